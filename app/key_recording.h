// --record: the keys of a window session written to a key script as they
// come, so that a session that ends abruptly (killed, the machine off) leaves
// a script that replays up to its last second.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "console/backend.h"
#include "console/backend/key_script.h"

namespace alir {

// The file of a recording. Every line goes to the system at once, with no
// buffer of our own, so a killed program loses nothing already written.
class KeyRecordingFile {
 public:
  // Opens path for writing without emptying it: an earlier recording stays
  // as it was until this session writes its first line. Gives null and the
  // reason when the file cannot be opened.
  static std::unique_ptr<KeyRecordingFile> open(const std::string& path, std::string& reason);
  ~KeyRecordingFile();
  KeyRecordingFile(const KeyRecordingFile&) = delete;
  KeyRecordingFile& operator=(const KeyRecordingFile&) = delete;

  // Both give false, and keep the reason, when the system refuses.
  bool write(const std::string& text);
  bool close();
  const std::string& reason() const { return reason_; }
  bool started() const { return started_; }

 private:
  explicit KeyRecordingFile(int fd) : fd_(fd) {}
  bool fail();
  int fd_;
  bool started_ = false;
  std::string reason_;
};

// Stands between the console and the window's backend: every key that comes
// in is written at once, and the time that passes at least every second of
// virtual time (which a window keeps in step with real time), once the
// session has a key to record.
class RecordingBackend final : public Backend, public BackendHost {
 public:
  // on_failure is called once, with the reason, when the file cannot be written.
  RecordingBackend(Backend& window, KeyRecordingFile& file, std::function<void(const std::string&)> on_failure);

  void attach(BackendHost& host) override;
  void run_until(VirtualMs t) override;
  void present(const Screen& screen, VirtualMs t, bool blink_on, int cursor_row, int cursor_col) override {
    window_.present(screen, t, blink_on, cursor_row, cursor_col);
  }
  void speaker(const SpeakerCommand& command) override { window_.speaker(command); }
  int start_time_of_day() const override { return window_.start_time_of_day(); }

  void deliver_key(KeyStroke key) override;
  const Screen& screen() const override { return host_->screen(); }
  VirtualMs now() const override { return host_->now(); }
  long keys_read() const override { return host_->keys_read(); }

  // The session ended at t: writes the time up to there and closes the file.
  // Gives false when some of the recording could not be written.
  bool finish(VirtualMs t);

 private:
  void put(const std::string& text);

  Backend& window_;
  KeyRecordingFile& file_;
  std::function<void(const std::string&)> on_failure_;
  KeyScriptWriter writer_;
  BackendHost* host_ = nullptr;
  bool failed_ = false;
};

}  // namespace alir
