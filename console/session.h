// A session: one run of a program's main on one backend. It keeps what goes
// on from one program to the next when the suite starts a game: the virtual
// clock and the pacing of frames, the event log, the recording of keys and
// the folder of the data files. Each program runs on a Console of its own,
// made on the session (run_game makes one), which holds what belongs to that
// program: its screen, cursor, keyboard buffer, random numbers and files.
//
// Time is virtual: the session lets it run in the backend in steps that end
// at every frame, every change of the cursor's blinking, the end of the
// program's wait and the next moment the backend says it must act at.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/event_log.h"
#include "console/game_report.h"
#include "console/key.h"
#include "console/program_terminal.h"
#include "console/screen.h"

namespace alir {

class ReportListener;

inline constexpr int kFrameMs = 17;  // frames at most 60 times a second

// Takes every key that enters the keyboard (or is dropped from a full one)
// with its virtual time: a recording of the session.
class KeyRecorder {
 public:
  virtual ~KeyRecorder() = default;
  virtual void record(VirtualMs at, KeyStroke key) = 0;
  // Virtual time has reached t (a recording on disk keeps up with it).
  virtual void reached(VirtualMs) {}
  // Whether it wants to hear of the time often (a tenth of a second) even
  // while nothing happens.
  virtual bool keeps_up() const { return false; }
};

class Session {
 public:
  explicit Session(Backend& backend, EventLog* log = nullptr);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  VirtualMs now() const { return now_; }
  // What the display shows: the screen of the program running, or the one
  // the last program left.
  const Screen& screen() const;
  int start_time_of_day() const { return backend_.start_time_of_day(); }
  void log_event(std::string_view event);
  // The folder data files are opened in; empty: the current folder. A file
  // may be given a folder of its own, as the suite finds each of its lists
  // where it stands.
  void set_data_folder(std::string folder) { data_folder_ = std::move(folder); }
  void set_file_folder(const std::string& name, std::string folder) { file_folders_[name] = std::move(folder); }
  // Where the data file of that name is opened.
  std::string data_path(const std::string& name) const;
  void set_key_recorder(KeyRecorder* recorder) { recorder_ = recorder; }
  // The keys the programs have taken from the keyboard buffer so far (a key
  // typed into a full buffer is dropped, never read).
  long keys_read() const { return keys_read_; }
  // A game's report (console/game_reporter.h): its line of the log, and the
  // report itself to the listener, if any (the journal of the players).
  void report(const GameReport& report);
  void set_report_listener(ReportListener* listener) { report_listener_ = listener; }

  // --- what a program's console does on its session ----------------------
  // A program starts on its console, or the one running ends; the screen it
  // left stays up, with the program that started it or with the session.
  void enter(ProgramTerminal& program);
  void leave(Screen left);
  void advance(VirtualMs ms);
  // Passes of pass ms, at most max_passes, until a key is in the buffer, as
  // advance(pass) in a loop; gives how many passes ran.
  VirtualMs wait_for_key(VirtualMs pass, VirtualMs max_passes);
  // Presents the screen if it changed since the last frame.
  void flush_frame();
  void speaker(SpeakerCommand command);
  // The program took a key from its buffer.
  void key_read() { ++keys_read_; }

 private:
  class Host final : public BackendHost {
   public:
    explicit Host(Session& session) : session_(session) {}
    void deliver_key(VirtualMs at, KeyStroke key) override;
    const Screen& screen() const override { return session_.screen(); }
    VirtualMs now() const override { return session_.now_; }
    long keys_read() const override { return session_.keys_read_; }

   private:
    Session& session_;
  };

  // The end of the backend's next step towards t: t, or the moment the
  // backend must act at before it.
  VirtualMs step_to(VirtualMs t) const;
  void run_to(VirtualMs t);
  // Lets ms pass as advance(ms) does; in a key wait (key_wait) the backend
  // runs it as one, so a key ends its sleeps.
  void pass_time(VirtualMs ms, bool key_wait);
  // Runs a key wait to t, stopping at the first key when stop_at_key.
  void run_to_key(VirtualMs t, bool stop_at_key);
  bool frame_pending() const;
  void present_now();

  Backend& backend_;
  EventLog* log_;
  Host host_{*this};
  ProgramTerminal* console_ = nullptr;   // the program running
  std::vector<ProgramTerminal*> outer_;  // those that started it, the first one first
  Screen left_screen_;                   // shown when no program runs
  KeyRecorder* recorder_ = nullptr;
  ReportListener* report_listener_ = nullptr;
  std::string data_folder_;
  std::map<std::string, std::string> file_folders_;

  VirtualMs now_ = 0;
  long keys_read_ = 0;
  VirtualMs keys_from_ = 0;           // keys delivered in a step come no earlier
  VirtualMs last_frame_ = -kFrameMs;  // the last frame that showed a changed screen
  std::uint64_t shown_version_ = 0;
  bool shown_blink_ = false;
};

}  // namespace alir
