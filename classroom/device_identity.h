// The device as the class's results files name it (appareil.txt in its
// data folder): a random id made once, so that no two devices ever write
// the same file, and the label the teacher may set ("tablette 3").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace alir {

struct DeviceIdentity {
  std::string id;     // 32 hexadecimal digits
  std::string label;  // "" until the teacher sets one
};

// The device's identity kept in data_folder/appareil.txt, made (id and
// folder) when missing. None when it cannot be kept, and why.
std::optional<DeviceIdentity> device_identity(const std::filesystem::path& data_folder, std::string& why);

// The label a text stands for: accents folded, letters (either case),
// digits, blanks and hyphens inside, 1 to kLabelMax of them, as it may
// stand in a file's name. None for any other text.
inline constexpr std::size_t kLabelMax = 24;
std::optional<std::string> device_label(std::string_view typed);

// Sets the label (a checked one) in appareil.txt, making the id when
// missing; the reason when it could not.
std::optional<std::string> set_device_label(const std::filesystem::path& data_folder, const std::string& label);

}  // namespace alir
