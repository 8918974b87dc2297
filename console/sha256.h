// SHA-256, for naming a file's contents in a recording's header: the same
// digest as sha256sum prints, so that a list can be checked by hand.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace alir {

class Sha256 {
 public:
  Sha256();
  void add(std::string_view bytes);
  // The digest of everything added, in lower-case hex; ends the hashing.
  std::string hex();

 private:
  void block(const std::uint8_t* data);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> pending_{};
  std::size_t pending_size_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace alir
