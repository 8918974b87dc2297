#include "web/browser_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/backend/key_map.h"
#include "console/render.h"
#include "web/bridge.h"

namespace alir {

BrowserBackend::BrowserBackend() : clock_(emscripten_get_now(), PaceClock::page()), start_time_(page::time_of_day()) {}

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
    }
    for (KeyStroke key : keys) {
      key_seen_ = true;
      keys_.add(clock_.virtual_at(queued->at), key);
    }
  }
}

void BrowserBackend::sleep_ms(double ms, bool key_ends) {
  if (key_ends) {
    page::sleep_until_key(std::max(0.0, ms));
  } else {
    emscripten_sleep(static_cast<unsigned>(std::max(0.0, ms)));
  }
  slept_ = true;
  clock_.woke(emscripten_get_now());
}

// Time that passes with nothing shown is never ahead of the page's clock
// (a few ms behind in a polling loop), so a key typed meanwhile is stamped
// with its own ms. In a key wait the program sleeps to t's deadline, and
// the first key typed meanwhile ends the sleep and the step.
VirtualMs BrowserBackend::run(VirtualMs t, bool stop_at_key) {
  keys_.begin_step(t);
  take_keys();
  for (;;) {
    if (const auto at = keys_.deliver(*host_, stop_at_key); at && stop_at_key) return *at;
    const double now = emscripten_get_now();
    const auto ms = stop_at_key ? clock_.sleep_before_key(t, now) : clock_.sleep_before_idle(t, now);
    if (!ms) return t;
    sleep_ms(*ms, stop_at_key);
    take_keys();
  }
}

void BrowserBackend::keep_deadline(VirtualMs t) {
  if (const auto ms = clock_.sleep_before_frame(t, emscripten_get_now())) sleep_ms(*ms);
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
  keep_deadline(t);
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

VirtualMs BrowserBackend::clock_now() const { return clock_.virtual_at(emscripten_get_now()); }

void BrowserBackend::hold_until_key() {
  key_seen_ = false;
  take_keys();
  while (!key_seen_) {
    sleep_ms(1000, true);
    take_keys();
  }
  keys_.clear();
}

}  // namespace alir
