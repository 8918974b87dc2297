#include "console/backend/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

#include "console/backend/destroyed_x_window.h"
#include "console/backend/key_map.h"
#include "console/backend/screenshot_file.h"
#include "console/backend/speaker.h"
#include "console/backend/unmanaged_x.h"
#include "console/backend/window_picture.h"
#include "console/messages.h"
#include "console/program_end.h"
#include "console/render.h"

namespace alir {
namespace {

using Clock = std::chrono::steady_clock;

// A program that runs without sleeping still looks at the window this often.
constexpr double kPumpEveryMs = 4;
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

// SDL's sound device, at the speaker's rate.
class SdlSoundDevice final : public SoundDevice {
 public:
  bool open(Speaker& speaker) override {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &fill;
    want.userdata = &speaker;
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    return id_ != 0;
  }
  void start() override { SDL_PauseAudioDevice(id_, 0); }
  void close() override {
    SDL_CloseAudioDevice(id_);
    id_ = 0;
  }

 private:
  static void fill(void* speaker, Uint8* stream, int len) {
    static_cast<Speaker*>(speaker)->fill(reinterpret_cast<std::int16_t*>(stream), len / 2);
  }
  SDL_AudioDeviceID id_ = 0;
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
  RgbImage frame;       // the screen as last presented
  FrameRows rows;       // which brings frame up to date
  WindowCanvas canvas;  // what the window shows
  bool stale = true;    // the canvas must be drawn whole
  SdlSoundDevice sound;
  std::optional<Speaker> speaker;  // none: muted, or no sound system
  std::optional<UnmanagedX> unmanaged;
  // Made before SDL starts its video, ended after it has ended it.
  DestroyedXWindow destroyed;
  SDL_Rect windowed{};  // the window's place and size out of full screen
  RgbImage message;     // shown over the bottom of the picture until message_until
  Clock::time_point message_until;
};

SdlBackend::SdlBackend(const WindowOptions& options)
    : PacedBackend(PaceClock::window()), impl_(std::make_unique<Impl>()), start_(Clock::now()) {
  impl_->options = options;
  // With neither an X nor a Wayland display only the Linux console's own
  // graphics can show a window; asking the others only prints their errors.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw NoDisplay(format(tr("no display to open a window on (%1)"), {SDL_GetError()}));
  }
  // Without a display SDL falls back to drivers that show nothing; they are
  // for tests, which ask for them by name.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_Quit();
    throw NoDisplay(tr("no display to open a window on"));
  }
  // On X the window's own shared-memory picture takes a changed band at the
  // cost of that band; a GL texture in its place (SDL's choice otherwise)
  // redraws the whole window every frame, in software under Xvfb.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = std::max(1, options.scale);
  impl_->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale, 240 * scale,
                       SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // The picture is drawn into the window's own surface, band by band.
  if (!impl_->window || !SDL_GetWindowSurface(impl_->window)) {
    const std::string why = SDL_GetError();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
    throw NoDisplay(format(tr("cannot open a window (%1)"), {why}));
  }
  impl_->windowed = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale, 240 * scale};
  impl_->unmanaged.emplace(impl_->window);
  impl_->destroyed.watch(impl_->window);
  if (options.fullscreen) impl_->unmanaged->fit(impl_->window);
  SDL_StartTextInput();
  // Under nohup a hang-up stays ignored.
  if (std::signal(SIGHUP, on_hang_up) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  if (!options.mute && sound_card_present() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    impl_->speaker.emplace(
        impl_->sound, [this] { return real_ms(); }, kSampleRate, kVolume);
  }
  const std::time_t wall = std::time(nullptr);
  std::tm local{};
  localtime_r(&wall, &local);
  start_time_ = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  start_clock();
}

SdlBackend::~SdlBackend() {
  impl_->speaker.reset();
  SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

bool SdlBackend::sound_device_open() const { return impl_->speaker && impl_->speaker->device_open(); }

double SdlBackend::real_ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

void SdlBackend::take_keys() {
  if (real_ms() - last_pump_ >= kPumpEveryMs) handle_events(0);
}

// Sleeps in the event queue: a key ends the sleep at once; the window's
// other events are handled and the sleep goes on. A silence long enough
// closes the sound device on the way.
void SdlBackend::sleep(int ms, bool key_ends) {
  const double end = real_ms() + ms;
  while (real_ms() < end) {
    double wait = end - real_ms();
    if (impl_->speaker) wait = std::min(wait, impl_->speaker->close_when_silent().value_or(wait));
    if (handle_events(wait) && key_ends) return;
  }
}

bool SdlBackend::handle_events(double timeout_ms) {
  if (hung_up || impl_->destroyed.gone()) throw SessionEnded{SessionEnded::Why::window_closed};
  if (!impl_->message.pixels.empty() && Clock::now() >= impl_->message_until) {
    impl_->message = {};
    SDL_SetWindowTitle(impl_->window, impl_->options.title.c_str());
    redraw();
  }
  SDL_Event event;
  bool got = timeout_ms > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(timeout_ms))) != 0
                            : SDL_PollEvent(&event) != 0;
  last_pump_ = real_ms();
  const long arrived_before = keys_arrived();
  while (got) {
    switch (event.type) {
      case SDL_QUIT:
        throw SessionEnded{SessionEnded::Why::window_closed};
      case SDL_SYSWMEVENT:
        if (impl_->destroyed.gone(event)) throw SessionEnded{SessionEnded::Why::window_closed};
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          redraw();
        }
        break;
      case SDL_TEXTINPUT:
        for (KeyStroke key : typed_text_keys(event.text.text)) key_arrived(real_ms(), key);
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
        if (key) key_arrived(real_ms(), *key);
        break;
      }
      default:
        break;
    }
    got = SDL_PollEvent(&event) != 0;
  }
  return keys_arrived() > arrived_before;
}

void SdlBackend::present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) {
  wait_for_frame(t, screen);
  show(impl_->rows.update(impl_->frame, screen, blink_on, cursor_row, cursor_col));
}

void SdlBackend::redraw() {
  impl_->stale = true;
  show({});
}

// Draws the frame's rows of bands (all of them when the window changed) and
// shows only those: a frame that changed nothing costs nothing.
void SdlBackend::show(const std::vector<RowBand>& bands) {
  auto& im = *impl_;
  if (im.frame.pixels.empty()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(im.window);
  if (!surface) return;
  std::vector<RowBand> drawn;
  if (im.stale || im.canvas.width() != surface->w || im.canvas.height() != surface->h) {
    drawn.push_back(im.canvas.draw_all(im.frame, surface->w, surface->h, im.options.pixel_exact));
    im.stale = false;
  } else {
    for (const RowBand band : bands) drawn.push_back(im.canvas.draw(im.frame, band));
  }
  draw_message(drawn);
  std::vector<SDL_Rect> rects;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (const RowBand rows : drawn) {
    if (rows.empty()) continue;
    SDL_ConvertPixels(surface->w, rows.end - rows.first, SDL_PIXELFORMAT_RGB888, im.canvas.row(rows.first),
                      surface->w * 4, surface->format->format,
                      static_cast<Uint8*>(surface->pixels) + rows.first * surface->pitch, surface->pitch);
    rects.push_back({0, rows.first, surface->w, rows.end - rows.first});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(im.window, rects.data(), static_cast<int>(rects.size()));
}

// The message, as large as fits, up to three times the font, at the bottom
// left, over the canvas rows drawn; the rows it covers are drawn too when
// they meet them, or when nothing else is.
void SdlBackend::draw_message(std::vector<RowBand>& drawn) {
  auto& im = *impl_;
  const RgbImage& message = im.message;
  if (message.pixels.empty()) return;
  const int k = std::clamp(im.canvas.width() / std::max(1, message.width), 1, 3);
  const RowBand strip{std::max(0, im.canvas.height() - message.height * k), im.canvas.height()};
  const bool meets = std::any_of(drawn.begin(), drawn.end(), [&](RowBand rows) {
    return !rows.empty() && rows.end > strip.first && rows.first < strip.end;
  });
  if (!meets && std::any_of(drawn.begin(), drawn.end(), [](RowBand rows) { return !rows.empty(); })) return;
  im.canvas.overlay(message, k, strip.first);
  drawn.push_back(strip);
}

RgbImage SdlBackend::read_window() {
  show({});
  return impl_->canvas.image();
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
  im.message = render_message(text);
  im.message_until = Clock::now() + kMessageFor;
  redraw();
}

void SdlBackend::take_screenshot() {
  const std::time_t wall = std::time(nullptr);
  std::tm local{};
  localtime_r(&wall, &local);
  const std::string folder = pictures_folder(SDL_getenv("XDG_CONFIG_HOME"), SDL_getenv("HOME"));
  if (folder.empty()) {
    show_message(tr("no screenshot: no home folder (HOME is not set)"));
    return;
  }
  const SavedScreenshot saved =
      save_screenshot(folder, local, impl_->frame.pixels.empty() ? render_screen(host().screen()) : impl_->frame);
  show_message(saved.reason.empty() ? format(tr("screenshot saved in %1: %2"),
                                             {folder, std::filesystem::path(saved.path).filename().string()})
                                    : format(tr("no screenshot: cannot write %1: %2"), {saved.path, saved.reason}));
}

void SdlBackend::speaker(const SpeakerCommand& command) {
  if (impl_->speaker) impl_->speaker->add(command);
}

}  // namespace alir
