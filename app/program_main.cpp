#include "app/program_main.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <variant>

#include "app/chain.h"
#include "app/key_recording.h"
#include "app/key_script_input.h"
#include "app/options.h"
#include "app/standard_output.h"
#include "console/backend/key_script.h"
#include "console/backend/main_access.h"
#include "console/backend/replay.h"
#include "console/backend/sdl_backend.h"
#include "console/exit_status.h"
#include "console/messages.h"
#include "console/output_file.h"
#include "console/png_file.h"
#include "console/program_folder.h"
#include "console/render.h"
#include "console/screen_text.h"
#include "journal/journal_book.h"
#include "lists/word_folder.h"

namespace alir {
namespace {

// Reports a file that could not be written; gives false.
bool cannot_write(const std::string& name, const std::string& path, const std::string& reason) {
  std::cerr << format(tr("%1: cannot write %2: %3"), {name, path, reason}) << "\n";
  return false;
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
  // A log on standard output is written out before a hand-over can replace
  // the program.
  bool close(const Options& options, const std::string& name) {
    if (!log) return true;
    if (!file) return standard_output_written(name);
    return file->close(reason) || cannot_write(name, *options.log, reason);
  }
};

// Reports an output file that cannot be written before the game starts, so
// that no run is played for nothing.
bool writable(const LogSink& sink, const Options& options, const std::string& name) {
  return !sink.failed() || cannot_write(name, *options.log, sink.reason);
}

// Gives false when a file could not be written.
bool write_final_screen(const Options& options, const Screen& screen, const std::string& name) {
  bool written = true;
  if (options.screen) {
    if (*options.screen == "-") {
      std::cout << screen_as_text(screen);
    } else if (auto reason = write_whole_file(*options.screen, screen_as_text(screen)); !reason.empty()) {
      written = cannot_write(name, *options.screen, reason);
    }
  }
  if (options.png) {
    if (auto reason = write_png(*options.png, render_screen(screen)); !reason.empty()) {
      written = cannot_write(name, *options.png, reason);
    }
  }
  return written;
}

// A run that ended well but lost some of its output ends with a file error.
int with_output(int status, bool written) { return status == kExitOk && !written ? kExitFileError : status; }

int replay(const Options& options, const std::string& name, const GameEntry& game) {
  const auto cannot_read = [&](const std::string& why) {
    std::cerr << format(tr("%1: cannot read the key script %2: %3"), {name, *options.replay, why}) << "\n";
    return kExitFileError;
  };
  const auto mistake = [&](const std::string& what) {
    std::cerr << name << ": " << *options.replay << ": " << what << "\n";
    return kExitUsage;
  };
  std::string reason;
  const std::unique_ptr<KeyScriptInput> input = KeyScriptInput::open(*options.replay, reason);
  if (!input) return cannot_read(reason);
  std::optional<KeyScriptReader> script;
  try {
    script.emplace(input->stream());
  } catch (const ScriptError& e) {
    return mistake(e.what());
  }
  if (!input->error().empty()) return cannot_read(input->error());
  LogSink sink(options.log);
  if (!writable(sink, options, name)) return kExitFileError;
  ReplayOptions replay;
  replay.start_time = options.start_time;
  replay.random_keys = options.random_keys;
  replay.log = sink.log.get();
  replay.png = write_png;
  replay.program = ProgramBuild{name, ALIR_VERSION};
  const ReplayResult result = run_replay(game, *script, replay);
  int status = result.status;
  // Found as the script played: the run stopped at that line.
  if (result.script_error) status = mistake(*result.script_error);
  if (!input->error().empty()) status = cannot_read(input->error());
  bool written = write_final_screen(options, result.screen, name);
  written = sink.close(options, name) && written;
  return with_output(status, written);
}

// Shows the chain's failure on a console of its own until a key.
void hold_chain_failure(Session& session, SdlBackend& backend, const std::string& program, const ChainTarget& target) {
  try {
    Console console(session);
    show_chain_failure(console, program, target);
    backend.hold_until_key();
  } catch (const SessionEnded&) {
  }
}

// On failure the message goes to standard error and on the screen, which
// stays up until a key; the program then ends with kExitFailed. The window
// closes before the other program opens its own, so a failed start opens a
// new one.
int chain_to(const std::string& program, Session& session, std::unique_ptr<SdlBackend>& backend,
             const WindowOptions& window, const std::string& name) {
  ChainTarget target = find_beside(program_folder(), program);
  if (!target.problem.empty()) {
    std::cerr << chain_failure_text(name, target) << "\n";
    hold_chain_failure(session, *backend, program, target);
    return kExitFailed;
  }
  backend.reset();
  target.problem = exec_program(target.path);
  std::cerr << chain_failure_text(name, target) << "\n";
  try {
    backend = std::make_unique<SdlBackend>(window);
  } catch (const NoDisplay&) {
    return kExitFailed;
  }
  Session fresh(*backend);
  hold_chain_failure(fresh, *backend, program, target);
  return kExitFailed;
}

int in_window(const Options& options, const std::string& name, const GameEntry& game) {
  LogSink sink(options.log);
  if (!writable(sink, options, name)) return kExitFileError;
  std::unique_ptr<KeyRecordingFile> record_file;
  if (options.record) {
    std::string reason;
    record_file = KeyRecordingFile::open(*options.record, reason);
    if (!record_file) return cannot_write(name, *options.record, reason), kExitFileError;
  }
  std::unique_ptr<SdlBackend> backend;
  WindowOptions window = options.window;
  window.title = name;
  try {
    backend = std::make_unique<SdlBackend>(window);
  } catch (const NoDisplay& e) {
    std::cerr << format(tr("%1: %2. Play it on a desktop (with a display), or run a key script without a window: "
                           "%1 --replay FILE"),
                        {name, e.what()})
              << "\n";
    return kExitFailed;
  }
  Session session(*backend, sink.log.get());
  std::optional<KeyRecording> recording;
  if (record_file) {
    // Said at once, in the window too; the game goes on.
    recording.emplace(*record_file, session, ProgramBuild{name, ALIR_VERSION}, [&](const std::string& reason) {
      cannot_write(name, *options.record, reason);
      backend->show_message(format(tr("cannot write %1: %2"), {*options.record, reason}));
    });
    session.set_key_recorder(&*recording);
  }
  std::optional<GameOutcome> outcome;
  try {
    outcome = run_game(session, game);
  } catch (const SessionEnded&) {
    // The window was closed.
  }
  session.set_key_recorder(nullptr);
  bool written = !recording || recording->finish(session.now());
  written = sink.close(options, name) && written;
  if (!outcome) return with_output(kExitOk, written);
  if (outcome->kind == GameOutcome::Kind::chained) return chain_to(outcome->program, session, backend, window, name);
  if (!outcome->error.empty()) {
    std::cerr << outcome->error << "\n";
    try {
      backend->hold_until_key();
    } catch (const SessionEnded&) {
    }
  }
  return with_output(outcome->code, written);
}

// The journal of a run and the book that the session's events feed; made
// before the run's session, so that it outlives it.
struct Keeping {
  std::unique_ptr<Journal> journal;
  std::unique_ptr<JournalBook> book;
  std::optional<JournalProblem> problem;  // why there is no book

  // Opens the journal of the user's data folder; on failure the message
  // goes to standard error and nothing is kept.
  explicit Keeping(const std::string& name) {
    const auto path = journal_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    try {
      if (!path) throw JournalError(no_user_folder(std::getenv("XDG_DATA_HOME")), JournalProblem::no_folder);
      journal = std::make_unique<Journal>(*path);
    } catch (const JournalError& e) {
      std::cerr << format(tr("%1: the journal cannot be opened, nothing is kept: %2"), {name, e.what()}) << "\n";
      problem = e.problem();
      return;
    }
    book = std::make_unique<JournalBook>(*journal, local_time_stamp(0), std::cerr);
  }
  // A run that ended well without keeping what it was to keep ends with a
  // file error.
  int status(int run_status) const { return with_output(run_status, !problem); }
};

// The book listens to the session the program runs on, whose start of day
// gives the sessions' times.
void listen(Console& console, JournalBook& book) {
  Session& session = MainAccess::session(console);
  book.set_stamp(local_time_stamp(session.start_time_of_day()));
  session.set_report_listener(&book);
}

// A game's program keeping its sessions: the game's end goes to the book as
// run_game makes it, and passes on.
GameEntry kept_game(const std::string& name, const GameEntry& game, JournalBook& book) {
  return [name, game, &book](Console& console) {
    listen(console, book);
    book.game_started(name, console.now());
    try {
      const int code = game(console);
      book.game_ended({GameOutcome::Kind::exited, code, {}, {}}, console.now());
      return code;
    } catch (const ProgramEnded& end) {
      book.game_ended({GameOutcome::Kind::exited, end.code, end.error, {}}, console.now());
      throw;
    } catch (const ProgramChained& chain) {
      book.game_ended({GameOutcome::Kind::chained, 0, {}, chain.name}, console.now());
      throw;
    } catch (const SessionEnded&) {
      book.game_interrupted(console.now());
      throw;
    }
  };
}

// The options, or the exit status when the program ends with them (help,
// version, a wrong option).
std::variant<Options, int> read_options(int argc, char** argv, const std::string& name,
                                        const std::string& word_list_places) {
  init_messages();
  try {
    Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << usage_text(name, word_list_places);
      return kExitOk;
    }
    if (options.version) {
      std::cout << name << " (alir) " << ALIR_VERSION << "\n";
      return kExitOk;
    }
    return options;
  } catch (const std::invalid_argument& e) {
    std::cerr << format(tr("%1: %2"), {name, e.what()}) << "\n"
              << format(tr("%1 --help lists the options"), {name}) << "\n";
    return kExitUsage;
  }
}

int run(const Options& options, const std::string& name, const GameEntry& game) {
  return options.replay ? replay(options, name, game) : in_window(options, name, game);
}

}  // namespace

int program_main(int argc, char** argv, const std::string& name, const GameEntry& game,
                 const std::string& word_list_places) {
  const auto options = read_options(argc, argv, name, word_list_places);
  if (const int* status = std::get_if<int>(&options)) return *status;
  const Options& o = std::get<Options>(options);
  if (o.class_folder) {
    std::cerr << format(tr("%1: --class is for alir, the suite of the games"), {name}) << "\n";
    return kExitUsage;
  }
  if (!o.player) return run(o, name, game);
  Keeping keeping(name);
  if (!keeping.book) return keeping.status(run(o, name, game));
  keeping.book->choose(*o.player);
  return run(o, name, kept_game(name, game, *keeping.book));
}

int suite_main(int argc, char** argv, const std::string& name, const SuiteEntry& suite,
               const std::string& word_list_places, bool for_class) {
  const auto options = read_options(argc, argv, name, word_list_places);
  if (const int* status = std::get_if<int>(&options)) return *status;
  const Options& o = std::get<Options>(options);
  std::optional<Keeping> keeping;
  if (o.player || for_class || !o.replay) keeping.emplace(name);
  JournalBook* book = keeping ? keeping->book.get() : nullptr;
  if (book && o.player) book->choose(*o.player);
  const std::optional<JournalProblem> unkept = keeping ? keeping->problem : std::nullopt;
  const int status = run(o, name, [&suite, book, unkept](Console& console) {
    if (!book) return suite(console, nullptr, unkept);
    listen(console, *book);
    try {
      return suite(console, book, unkept);
    } catch (const SessionEnded&) {
      book->game_interrupted(console.now());
      throw;
    }
  });
  return keeping ? keeping->status(status) : status;
}

}  // namespace alir
