#include "web/browser_backend.h"

#include <emscripten.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend/key_map.h"
#include "console/render.h"
#include "web/bridge.h"

namespace alir {

namespace {

// "code,scan" pairs separated by blanks (page::kPcKeys).
std::vector<KeyStroke> pc_keys(std::string_view text) {
  std::vector<KeyStroke> keys;
  std::istringstream in{std::string(text)};
  unsigned code = 0;
  unsigned scan = 0;
  char comma = 0;
  while (in >> code >> comma >> scan) {
    keys.push_back(KeyStroke{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(scan)});
  }
  return keys;
}

}  // namespace

BrowserBackend::BrowserBackend() : PacedBackend(PaceClock::page()), start_time_(page::time_of_day()) { start_clock(); }

double BrowserBackend::real_ms() const { return emscripten_get_now(); }

// The page queues keys as typed text, a letter typed with Ctrl, or the
// browser's name of a key without text, each with the time of its event on
// the page's clock: the key is stamped with the virtual time that moment
// stands for, and enters the buffer when the program reaches it.
void BrowserBackend::take_keys() {
  // The page's handlers run only while the program sleeps: with no sleep
  // since the last look the queue holds nothing new.
  if (!slept_) return;
  slept_ = false;
  while (const std::optional<page::QueuedKey> queued = page::next_key()) {
    const std::string_view item = queued->item;
    const std::string_view rest = item.substr(1);
    std::vector<KeyStroke> keys;
    if (item[0] == page::kTypedText) {
      keys = typed_text_keys(rest);
    } else if (item[0] == page::kCtrlLetter) {
      if (auto key = rest.size() == 1 ? ctrl_letter_key(static_cast<char32_t>(rest[0])) : std::nullopt) {
        keys.push_back(*key);
      }
    } else if (item[0] == page::kNamedKey) {
      if (auto special = key_from_dom_name(rest)) keys.push_back(*special);
    } else if (item[0] == page::kPcKeys) {
      keys = pc_keys(rest);
    }
    for (KeyStroke key : keys) key_arrived(queued->at, key);
  }
  if (asked_ && key_wait_ && keys_arrived() == host().keys_read() && asked_->when(host().screen())) {
    key_arrived(real_ms(), asked_->key);
    asked_.reset();
  }
}

// A key ends the sleep of a key wait: the page's promise resolves at its
// time or with the next key.
void BrowserBackend::sleep(int ms, bool key_ends) {
  if (key_ends) {
    page::sleep_until_key(ms);
  } else {
    emscripten_sleep(static_cast<unsigned>(ms));
  }
  slept_ = true;
  key_wait_ = key_ends;
  take_keys();
}

void BrowserBackend::present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) {
  const RgbImage image = render_screen(screen, blink_on, cursor_row, cursor_col);
  rgba_.resize(image.pixels.size() * 4);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t rgb = image.pixels[i];
    rgba_[4 * i] = static_cast<std::uint8_t>(rgb >> 16);
    rgba_[4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
    rgba_[4 * i + 2] = static_cast<std::uint8_t>(rgb);
    rgba_[4 * i + 3] = 255;
  }
  wait_for_frame(t, screen);
  page::present(rgba_.data(), image.width, image.height);
}

void BrowserBackend::speaker(const SpeakerCommand& command) {
  keep_deadline(command.at);
  switch (command.kind) {
    case SpeakerCommand::Kind::tone:
      page::speaker(page::Speaker::tone, command.hz);
      break;
    case SpeakerCommand::Kind::silence:
      page::speaker(page::Speaker::silence, 0);
      break;
    case SpeakerCommand::Kind::beep:
      page::speaker(page::Speaker::beep, command.hz);
      break;
  }
}

}  // namespace alir
