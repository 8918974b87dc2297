// --record: the keys of a window session written to a key script as they
// come, so that a session that ends abruptly (killed, the machine off) leaves
// a script that replays up to its last second.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "console/backend.h"
#include "console/backend/key_script.h"
#include "console/backend/script_origin.h"
#include "console/session.h"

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

// The session's key recorder for a window: every key that comes in is
// written at once, with the time the session gave it, and the time that
// passes at least every second of virtual time (which a window keeps in step
// with real time), once the session has a key to record. The header, written
// with the first key, names the program and the lists the session opens then.
class KeyRecording final : public KeyRecorder {
 public:
  // on_failure is called once, with the reason, when the file cannot be written.
  KeyRecording(KeyRecordingFile& file, const Session& session, ProgramBuild program,
               std::function<void(const std::string&)> on_failure);

  void record(VirtualMs at, KeyStroke key) override;
  void reached(VirtualMs t) override;
  bool keeps_up() const override { return true; }

  // The session ended at t: writes the time up to there and closes the file.
  // Gives false when some of the recording could not be written.
  bool finish(VirtualMs t);

 private:
  void put(const std::string& text);
  void start();

  KeyRecordingFile& file_;
  const Session& session_;
  ProgramBuild program_;
  std::function<void(const std::string&)> on_failure_;
  KeyScriptWriter writer_;
  bool failed_ = false;
};

}  // namespace alir
