/*
 * Runs a game against a key script in a temporary current folder and gathers what it leaves
 * behind: status, screen text, log, errors, word list and key count. replay() does the work;
 * replay_restarting() wraps the game in an endless loop and passes that to replay() with an empty
 * script, so the loop is left only by an exception other than ProgramEnded. The Replay readers
 * pick rows and cells out of the screen text, and the record helpers build word lists for a setup.
 * The current folder belongs to the whole process, so two replays must not overlap.
 */
#include "tests/support/replay_harness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "console/backend/replay.h"
#include "console/console.h"
#include "console/screen_text.h"

namespace alir::testing {
namespace {

namespace fs = std::filesystem;

// A temporary folder that is the current folder while it lives.
class RunFolder {
 public:
  RunFolder() : previous_(fs::current_path()) {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "alir-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    fs::current_path(path_);
  }
  ~RunFolder() {
    // Step out of the folder before deleting it. The error code keeps a failed removal from
    // throwing out of the destructor.
    fs::current_path(previous_);
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

 private:
  fs::path previous_;
  fs::path path_;
};

// A file that cannot be opened reads as "".
std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string Replay::row(int r) const {
  std::istringstream lines(screen);
  std::string line;
  for (int i = 1; i <= r && std::getline(lines, line); ++i) {
  }
  return line;
}

std::string Replay::cells(int r, int c, int count) const {
  const std::string line = row(r);
  std::string text;
  int col = 1;
  for (std::size_t at = 0; at < line.size() && col < c + count; ++col) {
    // One cell is one UTF-8 character: a lead byte and its continuation bytes.
    std::size_t end = at + 1;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    // col counts characters and at counts bytes: in "é12", cell 2 is "1" although it starts at
    // byte 2. A short row gives fewer than count cells.
    if (col >= c) text += line.substr(at, end - at);
    at = end;
  }
  return text;
}

char Replay::colour(int r, int c) const {
  const std::string line = row(26 + r);
  return c >= 1 && static_cast<std::size_t>(c) <= line.size() ? line[static_cast<std::size_t>(c - 1)] : ' ';
}

Replay replay(const GameEntry& game, std::string_view script, const ReplaySetup& setup) {
  // Must outlive the run and the reading of MOTLST below, since its destructor deletes the folder.
  RunFolder folder;
  if (setup.motlst) {
    std::ofstream out("MOTLST", std::ios::binary);
    out << *setup.motlst;
  }
  std::ostringstream log_text;
  std::ostringstream errors;
  EventLog log(log_text);
  ReplayOptions options;
  options.start_time = setup.start_time;
  options.random_keys = setup.random_keys;
  options.log = &log;
  options.errors = &errors;
  options.png = write_png;
  const ReplayResult run = run_replay(game, parse_key_script(script), options);
  Replay result;
  result.status = run.status;
  result.screen = screen_as_text(run.screen);
  result.log = log_text.str();
  result.errors = errors.str();
  result.motlst = read_file("MOTLST");
  result.keys_read = run.keys_read;
  return result;
}

RestartingReplay replay_restarting(const GameEntry& game, const ReplaySetup& setup) {
  RestartingReplay result;
  const auto again_and_again = [&](Console& console) {
    for (;;) {
      // Counted before the game runs, so the start that the end of the keys cuts short is
      // included.
      ++result.starts;
      try {
        game(console);
      } catch (const ProgramEnded& end) {
        if (end.code != 0) result.nonzero_exits.push_back(end.code);
      }
    }
    return 0;
  };
  result.run = replay(again_and_again, "", setup);
  return result;
}

std::string records(const std::vector<std::string>& words) {
  std::string bytes;
  for (const auto& word : words) {
    // Longer words are cut to 10 bytes, so the records stay aligned.
    std::string record = word.substr(0, 10);
    record.resize(10, ' ');
    bytes += record;
  }
  return bytes;
}

std::string same_word_records(std::string_view word, int count) {
  return records(std::vector<std::string>(static_cast<std::size_t>(count), std::string(word)));
}

}  // namespace alir::testing
