#include "app/program_main.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <variant>

#include "app/chain.h"
#include "app/key_recording.h"
#include "app/options.h"
#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/backend/sdl_backend.h"
#include "console/output_file.h"
#include "console/png_file.h"
#include "console/render.h"
#include "console/screen_text.h"
#include "journal/journal_book.h"

namespace alir {
namespace {

constexpr int kDefaultStartTime = 12 * 3600;

bool read_all(const std::string& path, std::string& out) {
  // A read that fails midway (a folder opens, then cannot be read) throws.
  try {
    if (path == "-") {
      out.assign(std::istreambuf_iterator<char>(std::cin), {});
      return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
  } catch (const std::ios_base::failure&) {
    return false;
  }
}

// Reports a file that could not be written; gives false.
bool cannot_write(const std::string& name, const std::string& path, const std::string& reason) {
  std::cerr << name << ": cannot write " << path << ": " << reason << "\n";
  return false;
}

// Standard output, written and flushed; false, once said, when it refused.
bool stdout_written(const std::string& name) {
  errno = 0;
  if (std::cout.flush()) return true;
  return cannot_write(name, "standard output", errno != 0 ? std::strerror(errno) : "write error");
}

// The event log goes to a file or, for "-", to standard output.
struct LogSink {
  std::unique_ptr<OutputFile> file;
  std::unique_ptr<EventLog> log;
  std::string reason;

  explicit LogSink(const std::optional<std::string>& path) {
    if (!path) return;
    if (*path == "-") {
      log = std::make_unique<EventLog>(std::cout);
      return;
    }
    file = OutputFile::open(*path, reason);
    if (file) log = std::make_unique<EventLog>(file->stream());
  }
  // A log was asked for and its file could not be made.
  bool failed() const { return !log && !reason.empty(); }
  // At the end of the run: false, once said, when some of the log was lost.
  bool close(const Options& options, const std::string& name) {
    if (!log) return true;
    if (!file) return stdout_written(name);
    return file->close(reason) || cannot_write(name, *options.log, reason);
  }
};

// Reports an output file that cannot be written before the game starts, so
// that no run is played for nothing.
bool writable(const LogSink& sink, const Options& options, const std::string& name) {
  return !sink.failed() || cannot_write(name, *options.log, sink.reason);
}

// Gives false when a file could not be written.
bool write_final_screen(const Options& options, const Console& console, const std::string& name) {
  bool written = true;
  if (options.screen) {
    if (*options.screen == "-") {
      std::cout << screen_as_text(console.screen());
    } else if (auto reason = write_whole_file(*options.screen, screen_as_text(console.screen())); !reason.empty()) {
      written = cannot_write(name, *options.screen, reason);
    }
  }
  if (options.png) {
    if (auto reason = write_png(*options.png, render_screen(console.screen())); !reason.empty()) {
      written = cannot_write(name, *options.png, reason);
    }
  }
  return written;
}

// A run whose own status is 0 but some of whose output was lost ends with 2.
int with_output(int status, bool written) { return status == 0 && !written ? 2 : status; }

// What a program plays on its console: the game, with or without the
// journal.
using Play = std::function<GameOutcome(Console&)>;

int replay(const Options& options, const std::string& name, const Play& play) {
  std::string text;
  if (!read_all(*options.replay, text)) {
    std::cerr << name << ": cannot read the key script " << *options.replay << "\n";
    return 2;
  }
  KeyScript script;
  try {
    script = parse_key_script(text);
  } catch (const ScriptError& e) {
    std::cerr << name << ": " << *options.replay << ": " << e.what() << "\n";
    return 2;
  }
  const int start = options.start_time.value_or(script.start_time.value_or(kDefaultStartTime));
  LogSink sink(options.log);
  if (!writable(sink, options, name)) return 2;
  HeadlessBackend backend(std::move(script), start, options.random_keys, std::cerr);
  Console console(backend, sink.log.get());
  const GameOutcome outcome = play(console);
  if (!outcome.error.empty()) std::cerr << outcome.error << "\n";
  const int status = backend.exit_status(outcome);
  bool written = write_final_screen(options, console, name);
  written = sink.close(options, name) && written;
  written = stdout_written(name) && written;
  return with_output(status, written);
}

std::filesystem::path own_folder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : self.parent_path();
}

// On failure the message goes to standard error and on the screen, which
// stays up until a key; the exit code is then 1. The window closes before
// the other program opens its own, so a failed start opens a new one.
int chain_to(const std::string& program, Console& console, std::unique_ptr<SdlBackend>& backend,
             const WindowOptions& window, const std::string& name) {
  ChainTarget target = find_beside(own_folder(), program);
  std::unique_ptr<Console> fresh;
  Console* shown = &console;
  if (target.problem.empty()) {
    backend.reset();
    target.problem = exec_program(target.path);
    std::cerr << chain_failure_text(name, target) << "\n";
    try {
      backend = std::make_unique<SdlBackend>(window);
    } catch (const NoDisplay&) {
      return 1;
    }
    fresh = std::make_unique<Console>(*backend);
    shown = fresh.get();
  } else {
    std::cerr << chain_failure_text(name, target) << "\n";
  }
  show_chain_failure(*shown, program, target);
  try {
    backend->hold_until_key();
  } catch (const SessionClosed&) {
  }
  return 1;
}

int in_window(const Options& options, const std::string& name, const Play& play) {
  LogSink sink(options.log);
  if (!writable(sink, options, name)) return 2;
  std::unique_ptr<KeyRecordingFile> record_file;
  if (options.record) {
    std::string reason;
    record_file = KeyRecordingFile::open(*options.record, reason);
    if (!record_file) return cannot_write(name, *options.record, reason), 2;
  }
  std::unique_ptr<SdlBackend> backend;
  WindowOptions window = options.window;
  window.title = name;
  try {
    backend = std::make_unique<SdlBackend>(window);
  } catch (const NoDisplay& e) {
    std::cerr << name << ": " << e.what() << ". Play it on a desktop (with a display), or run a key script "
              << "without a window: " << name << " --replay FILE\n";
    return 1;
  }
  std::optional<RecordingBackend> recording;
  if (record_file) {
    // Said at once, in the window too; the game goes on.
    recording.emplace(*backend, *record_file, [&](const std::string& reason) {
      cannot_write(name, *options.record, reason);
      backend->show_message("cannot write " + *options.record + ": " + reason);
    });
  }
  Console console(recording ? static_cast<Backend&>(*recording) : *backend, sink.log.get());
  const GameOutcome outcome = play(console);
  bool written = !recording || recording->finish(console.now());
  written = sink.close(options, name) && written;
  switch (outcome.kind) {
    case GameOutcome::Kind::chained:
      return chain_to(outcome.program, console, backend, window, name);
    case GameOutcome::Kind::closed:
      return with_output(0, written);
    default:
      break;
  }
  if (!outcome.error.empty()) {
    std::cerr << outcome.error << "\n";
    try {
      backend->hold_until_key();
    } catch (const SessionClosed&) {
    }
  }
  return with_output(outcome.code, written);
}

// The journal of a run, with the book that the console's events feed.
struct Keeping {
  Console& console;
  std::unique_ptr<Journal> journal;
  std::unique_ptr<JournalBook> book;

  // Opens the journal of the user's data folder; on failure the message
  // goes to standard error and nothing is kept.
  Keeping(Console& on, const std::string& name) : console(on) {
    const auto path = journal_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    try {
      if (!path) throw JournalError("neither XDG_DATA_HOME nor HOME is set");
      journal = std::make_unique<Journal>(*path);
    } catch (const JournalError& e) {
      std::cerr << name << ": the journal cannot be opened, nothing is kept: " << e.what() << "\n";
      return;
    }
    // The time of day the run started at, from the console's clock.
    const double start = std::round(console.clock_seconds() - static_cast<double>(console.now()) / 1000.0);
    book = std::make_unique<JournalBook>(*journal, local_time_stamp(start), std::cerr);
    console.on_event([book = book.get()](VirtualMs at, std::string_view event) { book->event(at, event); });
  }
  // The console logs on (a key that closes a last screen) after the book.
  ~Keeping() { console.on_event({}); }
  Keeping(const Keeping&) = delete;
  Keeping& operator=(const Keeping&) = delete;
};

Play game_play(const Options& options, const std::string& name, const GameEntry& game) {
  return [&options, name, game](Console& console) {
    if (!options.player) return run_game(console, game);
    Keeping keeping(console, name);
    if (!keeping.book) return run_game(console, game);
    keeping.book->choose(*options.player);
    keeping.book->game_started(name, console.now());
    const GameOutcome outcome = run_game(console, game);
    keeping.book->game_ended(outcome, console.now());
    return outcome;
  };
}

Play suite_play(const Options& options, const std::string& name, const SuiteEntry& suite) {
  return [&options, name, suite](Console& console) {
    std::optional<Keeping> keeping;
    if (options.player || !options.replay) keeping.emplace(console, name);
    PlayerBook* book = keeping ? keeping->book.get() : nullptr;
    if (book && options.player) book->choose(*options.player);
    return run_game(console, [&](Console& c) { return suite(c, book); });
  };
}

// The options, or the exit status when the program ends with them (help,
// version, a wrong option).
std::variant<Options, int> read_options(int argc, char** argv, const std::string& name,
                                        const std::string& word_list_places) {
  try {
    Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << usage_text(name, word_list_places);
      return 0;
    }
    if (options.version) {
      std::cout << name << " (alir) " << ALIR_VERSION << "\n";
      return 0;
    }
    return options;
  } catch (const std::invalid_argument& e) {
    std::cerr << name << ": " << e.what() << "\n" << name << " --help lists the options\n";
    return 2;
  }
}

int run(const Options& options, const std::string& name, const Play& play) {
  return options.replay ? replay(options, name, play) : in_window(options, name, play);
}

}  // namespace

int program_main(int argc, char** argv, const std::string& name, const GameEntry& game,
                 const std::string& word_list_places) {
  const auto options = read_options(argc, argv, name, word_list_places);
  if (const int* status = std::get_if<int>(&options)) return *status;
  const Options& o = std::get<Options>(options);
  return run(o, name, game_play(o, name, game));
}

int suite_main(int argc, char** argv, const std::string& name, const SuiteEntry& suite,
               const std::string& word_list_places) {
  const auto options = read_options(argc, argv, name, word_list_places);
  if (const int* status = std::get_if<int>(&options)) return *status;
  const Options& o = std::get<Options>(options);
  return run(o, name, suite_play(o, name, suite));
}

}  // namespace alir
