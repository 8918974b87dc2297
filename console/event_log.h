// The event log of a run: one line an event, "virtual-ms event details".
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace alir {

class EventLog {
 public:
  explicit EventLog(std::ostream& out) : out_(out) {}
  void write(std::int64_t ms, std::string_view event) { out_ << ms << ' ' << event << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace alir
