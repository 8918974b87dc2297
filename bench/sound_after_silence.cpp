// The first note after a long silence, heard on a sound server: the window
// closes its sound device in the silence and opens it again for the note.
// Records the server's default source (the monitor of a null sink, as
// bench/window_cpu.sh starts it) with parec while a program plays, three
// times over: a note with the device open, 3 s of silence, a tune of three
// notes, 1 s. Prints how far the first note of each tune comes from where it
// would have with the device left open (the note before it gives that
// place; goal: within 30 ms), how far the other notes come from theirs (to
// the sample; goal: 0), and whether the device was closed in each silence.
// Exits non-zero naming the goals missed. Run with SDL_AUDIODRIVER set and
// SDL_VIDEODRIVER=offscreen (or under a display).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "console/backend/sdl_backend.h"
#include "console/console.h"
#include "console/run_game.h"

namespace {

constexpr int kRate = 44100;
constexpr int kHz = 441;
constexpr int kNoteMs = 100;
constexpr int kSilenceMs = 3000;
constexpr int kTuneNotes = 3;
constexpr int kTuneStepMs = 200;
constexpr int kRounds = 3;

// parec writing the default source's samples into a pipe, read by a thread.
class Recorder {
 public:
  Recorder() {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    const std::string rate = "--rate=" + std::to_string(kRate);
    const char* argv[] = {"parec", "--raw", "--format=s16le", "--channels=1", rate.c_str(), "--latency-msec=10",
                          nullptr};
    const bool spawned = posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char* const*>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    if (!spawned) {
      ::close(pipe_ends[0]);
      return;
    }
    fd_ = pipe_ends[0];
    reader_ = std::thread([this] {
      char block[4096];
      ssize_t got;
      while ((got = ::read(fd_, block, sizeof block)) > 0) {
        bytes_.insert(bytes_.end(), block, block + got);
        recording = true;
      }
      ended = true;
    });
  }
  ~Recorder() { stop(); }
  // Whether parec runs, once its first samples came (or it ended).
  bool started() {
    while (fd_ >= 0 && !recording && !ended) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return recording;
  }
  void stop() {
    if (fd_ < 0) return;
    ::kill(pid_, SIGTERM);
    reader_.join();
    ::waitpid(pid_, nullptr, 0);
    ::close(fd_);
    fd_ = -1;
    samples.resize(bytes_.size() / 2);
    std::memcpy(samples.data(), bytes_.data(), samples.size() * 2);
  }

  std::vector<std::int16_t> samples;  // once stopped

 private:
  std::vector<char> bytes_;
  std::atomic<bool> recording = false;
  std::atomic<bool> ended = false;
  pid_t pid_ = 0;
  int fd_ = -1;
  std::thread reader_;
};

// Where each sound starts: its first sample after 20 ms of silence.
std::vector<std::int64_t> onsets(const std::vector<std::int16_t>& samples) {
  std::vector<std::int64_t> at;
  std::int64_t quiet = kRate;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) {
      ++quiet;
      continue;
    }
    if (quiet >= kRate / 50) at.push_back(static_cast<std::int64_t>(i));
    quiet = 0;
  }
  return at;
}

}  // namespace

int main() {
  using namespace alir;
  Recorder recorder;
  if (!recorder.started()) {
    std::fprintf(stderr, "sound after silence: cannot start parec (scripts/install-deps.sh bench)\n");
    return 1;
  }
  struct Note {
    VirtualMs at;
    bool after_silence;
  };
  std::vector<Note> played;
  std::vector<bool> closed;  // whether the device was closed in each long silence
  try {
    SdlBackend window(WindowOptions{"sound after silence", false, 1, false, false});
    Session session(window);
    run_game(session, [&](Console& console) {
      auto note = [&](bool after_silence = false) {
        played.push_back({session.now(), after_silence});
        console.sound_tone(kHz);
        console.pause_ms(kNoteMs);
        console.silence_tone();
      };
      console.pause_ms(200);
      note();  // the device opens for the first time
      console.pause_ms(1000 - kNoteMs);
      for (int round = 0; round < kRounds; ++round) {
        note();
        console.pause_ms(kSilenceMs - kNoteMs);
        closed.push_back(!window.sound_device_open());
        for (int n = 0; n < kTuneNotes; ++n) {
          note(n == 0);
          console.pause_ms(kTuneStepMs - kNoteMs);
        }
        console.pause_ms(1000 - kTuneStepMs);
      }
      note();
      console.pause_ms(500);  // played out and recorded
      return 0;
    });
  } catch (const NoDisplay& e) {
    std::fprintf(stderr, "sound after silence: %s (SDL_VIDEODRIVER=offscreen)\n", e.what());
    return 1;
  }
  recorder.stop();
  const std::vector<std::int64_t> heard = onsets(recorder.samples);
  std::string missed;
  if (heard.size() != played.size()) {
    std::printf("sound after silence: %zu notes heard of %zu played (goal: all)\n", heard.size(), played.size());
    std::printf("MISSED: notes heard\n");
    return 1;
  }
  // Note i's distance in samples from its place counted from note i - 1.
  auto off = [&](std::size_t i) {
    return heard[i] - heard[i - 1] - static_cast<std::int64_t>(played[i].at - played[i - 1].at) * kRate / 1000;
  };
  std::vector<double> first_ms;
  long long other_samples = 0;
  for (std::size_t i = 1; i < heard.size(); ++i) {
    if (played[i].after_silence) {
      first_ms.push_back(static_cast<double>(off(i)) * 1000 / kRate);
    } else {
      other_samples = std::max(other_samples, std::llabs(off(i)));
    }
  }
  double worst_ms = 0;
  std::string listed;
  for (const double ms : first_ms) {
    worst_ms = std::max(worst_ms, std::abs(ms));
    listed += (listed.empty() ? "" : ", ") + std::to_string(static_cast<int>(std::lround(ms)));
  }
  const bool all_closed = std::all_of(closed.begin(), closed.end(), [](bool c) { return c; });
  std::printf("sound device closed in each %d s silence: %s (goal: yes)\n", kSilenceMs / 1000,
              all_closed ? "yes" : "no");
  std::printf("first note after the silence: %s ms from its place with the device left open (goal: within 30 ms)\n",
              listed.c_str());
  std::printf("every other note: at most %lld samples from its place (goal: 0)\n", other_samples);
  if (!all_closed) missed += " device closed";
  if (worst_ms > 30) missed += " first note after a silence";
  if (other_samples != 0) missed += " other notes";
  if (!missed.empty()) {
    std::printf("MISSED:%s\n", missed.c_str());
    return 1;
  }
  return 0;
}
