#include "console/backend/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <fstream>
#include <mutex>
#include <thread>

#include "console/backend/key_map.h"
#include "console/backend/screenshot_file.h"
#include "console/backend/unmanaged_x.h"
#include "console/program_end.h"
#include "console/render.h"

namespace alir {
namespace {

using Clock = std::chrono::steady_clock;

// Past this lag (a dragged window, a sleeping machine) the clock re-bases
// instead of racing to catch up.
constexpr auto kStall = std::chrono::milliseconds(250);
constexpr auto kPumpEvery = std::chrono::milliseconds(4);
constexpr auto kMessageFor = std::chrono::seconds(4);
constexpr int kSampleRate = 44100;
constexpr std::int16_t kVolume = 3000;

volatile std::sig_atomic_t hung_up = 0;

void on_hang_up(int) {
  hung_up = 1;
  std::signal(SIGHUP, SIG_DFL);  // a second one ends the program at once
}

// The keys without text, by SDL's name of them.
std::optional<KeyStroke> special_key(SDL_Keycode code) { return key_from_sdl_name(SDL_GetKeyName(code)); }

// The speaker: a square wave at the current pitch; a beep plays over it for
// its quarter second.
struct Speaker {
  std::mutex lock;
  int hz = 0;
  int beep_samples = 0;
  double phase = 0;

  static void fill(void* self, Uint8* stream, int len) {
    auto& s = *static_cast<Speaker*>(self);
    std::lock_guard guard(s.lock);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int samples = len / 2;
    for (int i = 0; i < samples; ++i) {
      int hz = s.hz;
      if (s.beep_samples > 0) {
        hz = 800;
        --s.beep_samples;
      }
      if (hz <= 0) {
        out[i] = 0;
        continue;
      }
      s.phase += static_cast<double>(hz) / kSampleRate;
      if (s.phase >= 1) s.phase -= 1;
      out[i] = s.phase < 0.5 ? kVolume : static_cast<std::int16_t>(-kVolume);
    }
  }
};

// A machine without a sound card plays silently; asking SDL for audio there
// would only fill the terminal with the sound system's complaints.
bool sound_card_present() {
  if (SDL_getenv("SDL_AUDIODRIVER")) return true;
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return !cards || !std::getline(cards, first) || first.find("no soundcards") == std::string::npos;
}

}  // namespace

struct SdlBackend::Impl {
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texture_width = 0;
  RgbImage frame;
  SDL_AudioDeviceID audio = 0;
  Speaker speaker;
  std::optional<UnmanagedX> unmanaged;
  SDL_Rect windowed{};  // the window's place and size out of full screen
  SDL_Texture* message = nullptr;
  int message_width = 0;
  Clock::time_point message_until;
};

SdlBackend::SdlBackend(const WindowOptions& options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  // With neither an X nor a Wayland display only the Linux console's own
  // graphics can show a window; asking the others only prints their errors.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw NoDisplay(std::string("no display to open a window on (") + SDL_GetError() + ")");
  }
  // Without a display SDL falls back to drivers that show nothing; they are
  // for tests, which ask for them by name.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_Quit();
    throw NoDisplay("no display to open a window on");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const int scale = std::max(1, options.scale);
  impl_->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale, 240 * scale,
                       SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (impl_->window) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
  if (!impl_->renderer) {
    const std::string why = SDL_GetError();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
    throw NoDisplay("cannot open a window (" + why + ")");
  }
  impl_->windowed = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale, 240 * scale};
  impl_->unmanaged.emplace(impl_->window);
  if (options.fullscreen) impl_->unmanaged->fit(impl_->window);
  SDL_StartTextInput();
  // Under nohup a hang-up stays ignored.
  if (std::signal(SIGHUP, on_hang_up) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  if (!options.mute && sound_card_present() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Speaker::fill;
    want.userdata = &impl_->speaker;
    impl_->audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (impl_->audio != 0) SDL_PauseAudioDevice(impl_->audio, 0);
    // No sound device: the games play silently.
  }
  const std::time_t wall = std::time(nullptr);
  std::tm local{};
  localtime_r(&wall, &local);
  start_time_ = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  origin_ = Clock::now();
}

SdlBackend::~SdlBackend() {
  if (impl_->audio) SDL_CloseAudioDevice(impl_->audio);
  if (impl_->message) SDL_DestroyTexture(impl_->message);
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  SDL_DestroyRenderer(impl_->renderer);
  SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

bool SdlBackend::audio_open() const { return impl_->audio != 0; }

void SdlBackend::run_until(VirtualMs t) {
  auto deadline = origin_ + std::chrono::milliseconds(t);
  const auto now = Clock::now();
  if (now > deadline + kStall) {
    origin_ += now - deadline;
    deadline = now;
  }
  for (;;) {
    // Asking the window for events costs more than a short sleep: a loop of
    // 1 ms waits looks at them every few ms only.
    if (Clock::now() - last_pump_ >= kPumpEvery) {
      last_pump_ = Clock::now();
      handle_events(false, 0);
    }
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    if (ms >= 2) {
      handle_events(true, static_cast<int>(ms - 1));  // sleeps in the event queue
    } else {
      std::this_thread::sleep_until(deadline);
    }
  }
}

void SdlBackend::handle_events(bool wait, int timeout_ms) {
  if (hung_up) throw SessionClosed{};
  if (impl_->message && Clock::now() >= impl_->message_until) {
    SDL_DestroyTexture(impl_->message);
    impl_->message = nullptr;
    SDL_SetWindowTitle(impl_->window, impl_->options.title.c_str());
    redraw();
  }
  SDL_Event event;
  bool got = wait ? SDL_WaitEventTimeout(&event, timeout_ms) != 0 : SDL_PollEvent(&event) != 0;
  while (got) {
    switch (event.type) {
      case SDL_QUIT:
        throw SessionClosed{};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          redraw();
        }
        break;
      case SDL_TEXTINPUT:
        for (KeyStroke key : typed_text_keys(event.text.text)) {
          key_seen_ = true;
          host_->deliver_key(key);
        }
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode code = event.key.keysym.sym;
        const Uint16 mod = event.key.keysym.mod;
        if ((mod & KMOD_ALT) && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) {
          toggle_fullscreen();
          break;
        }
        if (code == SDLK_F12) {
          take_screenshot();
          break;
        }
        std::optional<KeyStroke> key;
        if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT)) key = ctrl_letter_key(static_cast<char32_t>(code));
        if (!key) {
          key = special_key(code);
        }
        if (key) {
          key_seen_ = true;
          host_->deliver_key(*key);
        }
        break;
      }
      default:
        break;
    }
    got = SDL_PollEvent(&event) != 0;
  }
}

void SdlBackend::present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) {
  (void)t;
  impl_->frame = render_screen(screen, blink_on, cursor_row, cursor_col);
  redraw();
}

void SdlBackend::redraw() {
  if (!draw_frame()) return;
  SDL_RenderPresent(impl_->renderer);
}

RgbImage SdlBackend::read_window() {
  RgbImage image;
  if (!draw_frame()) return image;
  SDL_GetRendererOutputSize(impl_->renderer, &image.width, &image.height);
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB888, image.pixels.data(), image.width * 4);
  for (auto& p : image.pixels) p &= 0xFFFFFF;
  SDL_RenderPresent(impl_->renderer);
  return image;
}

bool SdlBackend::draw_frame() {
  auto& im = *impl_;
  if (im.frame.pixels.empty()) return false;
  if (!im.texture || im.texture_width != im.frame.width) {
    if (im.texture) SDL_DestroyTexture(im.texture);
    im.texture = SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, im.frame.width,
                                   im.frame.height);
    im.texture_width = im.frame.width;
  }
  SDL_UpdateTexture(im.texture, nullptr, im.frame.pixels.data(), im.frame.width * 4);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(im.renderer, &w, &h);
  SDL_Rect area{};
  if (im.options.pixel_exact) {
    const int k = std::max(1, std::min(w / 320, h / 200));
    area = {(w - 320 * k) / 2, (h - 200 * k) / 2, 320 * k, 200 * k};
  } else {
    // The PC's pixels were taller than wide: the picture fills a 4:3 area.
    const int aw = std::min(w, h * 4 / 3);
    const int ah = aw * 3 / 4;
    area = {(w - aw) / 2, (h - ah) / 2, aw, ah};
  }
  SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
  SDL_RenderClear(im.renderer);
  SDL_RenderCopy(im.renderer, im.texture, nullptr, &area);
  draw_message(w, h);
  return true;
}

void SdlBackend::draw_message(int width, int height) {
  auto& im = *impl_;
  if (!im.message) return;
  // As large as fits, up to three times the font, at the bottom left.
  const int k = std::clamp(width / std::max(1, im.message_width), 1, 3);
  const SDL_Rect at{0, height - 12 * k, im.message_width * k, 12 * k};
  SDL_RenderCopy(im.renderer, im.message, nullptr, &at);
}

void SdlBackend::toggle_fullscreen() {
  auto& im = *impl_;
  const bool full = SDL_GetWindowFlags(im.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!full && im.unmanaged->active()) {
    SDL_GetWindowPosition(im.window, &im.windowed.x, &im.windowed.y);
    SDL_GetWindowSize(im.window, &im.windowed.w, &im.windowed.h);
  }
  SDL_SetWindowFullscreen(im.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full && im.unmanaged->active()) {
    // With no manager to give the window its old place and size back.
    SDL_SetWindowSize(im.window, im.windowed.w, im.windowed.h);
    SDL_SetWindowPosition(im.window, im.windowed.x, im.windowed.y);
  }
  im.unmanaged->fit(im.window);
}

void SdlBackend::show_message(const std::string& text) {
  auto& im = *impl_;
  SDL_SetWindowTitle(im.window, (im.options.title + " - " + text).c_str());
  const RgbImage image = render_message(text);
  if (im.message) SDL_DestroyTexture(im.message);
  im.message =
      SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (im.message) SDL_UpdateTexture(im.message, nullptr, image.pixels.data(), image.width * 4);
  im.message_width = image.width;
  im.message_until = Clock::now() + kMessageFor;
  redraw();
}

void SdlBackend::take_screenshot() {
  const std::time_t wall = std::time(nullptr);
  std::tm local{};
  localtime_r(&wall, &local);
  const SavedScreenshot saved =
      save_screenshot(pictures_folder(SDL_getenv("XDG_CONFIG_HOME"), SDL_getenv("HOME")), local,
                      impl_->frame.pixels.empty() ? render_screen(host_->screen()) : impl_->frame);
  show_message(saved.reason.empty() ? "screenshot " + saved.path
                                    : "no screenshot: cannot write " + saved.path + ": " + saved.reason);
}

void SdlBackend::speaker(const SpeakerCommand& command) {
  if (!impl_->audio) return;
  std::lock_guard guard(impl_->speaker.lock);
  switch (command.kind) {
    case SpeakerCommand::Kind::tone:
      impl_->speaker.hz = command.hz;
      break;
    case SpeakerCommand::Kind::silence:
      impl_->speaker.hz = 0;
      impl_->speaker.beep_samples = 0;
      break;
    case SpeakerCommand::Kind::beep:
      impl_->speaker.beep_samples = kSampleRate / 4;
      break;
  }
}

void SdlBackend::hold_until_key() {
  key_seen_ = false;
  while (!key_seen_) handle_events(true, 100);
}

}  // namespace alir
