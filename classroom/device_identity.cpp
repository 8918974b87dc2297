/*
 * Keeps the device's id and label in one small text file of keys and values. Both the reader and
 * the label's setter load what the file holds, draw an id if there is none, and write the file
 * whole, so that a change of label leaves the id as it was.
 */
#include "classroom/device_identity.h"

#include "classroom/random_id.h"
#include "classroom/text_fields.h"
#include "console/cp437.h"
#include "console/messages.h"
#include "console/user_files.h"
#include "lists/motlst_records.h"

namespace alir {
namespace {

constexpr std::string_view kFile = "appareil.txt";

std::string file_text(const DeviceIdentity& device) {
  return "# " + std::string(tr("This device, as the class folders' results files name it.")) + "\nid : " + device.id +
         "\nnom : " + device.label + "\n";
}

std::optional<std::string> keep(const std::filesystem::path& data_folder, const DeviceIdentity& device) {
  if (const std::error_code ec = make_private_folders(data_folder)) {
    return format(tr("%1: %2"), {data_folder.string(), ec.message()});
  }
  return write_class_file(data_folder / kFile, file_text(device), Readers::owner);
}

// The identity appareil.txt holds, the id empty when it holds none.
DeviceIdentity kept(const std::filesystem::path& data_folder) {
  DeviceIdentity device;
  const auto text = read_class_file(data_folder / kFile);
  if (!text) return device;
  for (const TextField& field : text_fields(*text)) {
    // A value that fails its check leaves the field empty: a damaged id counts as missing, and a
    // new one is drawn. With a key given twice, the last good value stays.
    if (field.key == "id" && is_random_id(field.value)) device.id = field.value;
    if (field.key == "nom" && device_label(field.value)) device.label = field.value;
  }
  return device;
}

}  // namespace

std::optional<DeviceIdentity> device_identity(const std::filesystem::path& data_folder, std::string& why) {
  DeviceIdentity device = kept(data_folder);
  if (!device.id.empty()) return device;
  device.id = random_id();
  // An id that could not be kept is not handed out: the next start would draw another, and the
  // device would write under two names.
  if (auto error = keep(data_folder, device)) {
    why = std::move(*error);
    return std::nullopt;
  }
  return device;
}

std::optional<std::string> device_label(std::string_view typed) {
  std::string label;
  for (const char32_t ch : utf8_decode(typed)) {
    const std::string plain = motlst::plain_letters(ch);
    if (!plain.empty()) {
      label += plain;
    } else if ((ch >= '0' && ch <= '9') || ch == ' ' || ch == '-') {
      label += static_cast<char>(ch);
    } else {
      return std::nullopt;
    }
  }
  // The length is that of the folded text, not of what was typed. Empty is tested first, since
  // front and back need a character.
  if (label.empty() || label.size() > kLabelMax || label.front() == ' ' || label.back() == ' ') return std::nullopt;
  if (label.front() == '-' || label.back() == '-') return std::nullopt;
  return label;
}

std::optional<std::string> set_device_label(const std::filesystem::path& data_folder, const std::string& label) {
  DeviceIdentity device = kept(data_folder);
  if (device.id.empty()) device.id = random_id();
  // Taken as given: a label that device_label refuses would be written, then read back as none.
  device.label = label;
  return keep(data_folder, device);
}

}  // namespace alir
