#include "console/backend/browser_backend.h"

#include <emscripten.h>

#include <array>
#include <string_view>

#include "console/backend/key_map.h"
#include "console/render.h"

namespace alir {
namespace {

// clang-format off
EM_JS(int, page_next_key, (char* buffer, int size, double* at), {
  const key = Module.alirPage.nextKey();
  if (key === null) return 0;
  HEAPF64[at >> 3] = key.at;
  return stringToUTF8(key.item, buffer, size);
});
EM_ASYNC_JS(void, page_sleep_until_key, (double ms), {
  await Module.alirPage.sleepUntilKey(ms);
});
EM_JS(void, page_present, (const std::uint8_t* rgba, int width, int height), {
  Module.alirPage.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, page_speaker, (int kind, int hz), {
  Module.alirPage.speaker(kind, hz);
});
EM_JS(int, page_time_of_day, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
});
// clang-format on

}  // namespace

BrowserBackend::BrowserBackend() : PacedBackend(PaceClock::page()), start_time_(page_time_of_day()) { start_clock(); }

double BrowserBackend::real_ms() const { return emscripten_get_now(); }

// The page queues keys as "t" and typed text, "c" and a letter typed with
// Ctrl, or "d" and the browser's name of a key without text, each with the
// time of its event on the page's clock: the key is stamped with the
// virtual time that moment stands for, and enters the buffer when the
// program reaches it.
void BrowserBackend::take_keys() {
  // The page's handlers run only while the program sleeps: with no sleep
  // since the last look the queue holds nothing new.
  if (!slept_) return;
  slept_ = false;
  std::array<char, 64> buffer{};
  for (;;) {
    double typed_at = 0;
    const int n = page_next_key(buffer.data(), static_cast<int>(buffer.size()), &typed_at);
    if (n <= 0) return;
    const std::string_view item(buffer.data(), static_cast<std::size_t>(n));
    const std::string_view rest = item.substr(1);
    std::vector<KeyStroke> keys;
    if (item[0] == 't') {
      keys = typed_text_keys(rest);
    } else if (item[0] == 'c') {
      if (auto key = rest.size() == 1 ? ctrl_letter_key(static_cast<char32_t>(rest[0])) : std::nullopt) {
        keys.push_back(*key);
      }
    } else if (auto special = key_from_dom_name(rest)) {
      keys.push_back(*special);
    }
    for (KeyStroke key : keys) key_arrived(typed_at, key);
  }
}

// A key ends the sleep of a key wait: the page's promise resolves at its
// time or with the next key.
void BrowserBackend::sleep(int ms, bool key_ends) {
  if (key_ends) {
    page_sleep_until_key(ms);
  } else {
    emscripten_sleep(static_cast<unsigned>(ms));
  }
  slept_ = true;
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
  wait_for_frame(t);
  page_present(rgba_.data(), image.width, image.height);
}

void BrowserBackend::speaker(const SpeakerCommand& command) {
  keep_deadline(command.at);
  // The page's numbers: 0 a tone, 1 silence, 2 a beep.
  switch (command.kind) {
    case SpeakerCommand::Kind::tone:
      page_speaker(0, command.hz);
      break;
    case SpeakerCommand::Kind::silence:
      page_speaker(1, 0);
      break;
    case SpeakerCommand::Kind::beep:
      page_speaker(2, command.hz);
      break;
  }
}

}  // namespace alir
