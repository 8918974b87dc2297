#include "app/program_main.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "app/chain.h"
#include "app/options.h"
#include "console/backend/headless_backend.h"
#include "console/backend/key_script.h"
#include "console/backend/sdl_backend.h"
#include "console/png_file.h"
#include "console/program_folder.h"
#include "console/render.h"
#include "console/screen_text.h"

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

// The event log goes to a file or, for "-", to standard output.
struct LogSink {
  std::ofstream file;
  std::unique_ptr<EventLog> log;

  explicit LogSink(const std::optional<std::string>& path) {
    if (!path) return;
    if (*path == "-") {
      log = std::make_unique<EventLog>(std::cout);
      return;
    }
    file.open(*path);
    if (file) log = std::make_unique<EventLog>(file);
  }
  // A log was asked for and its file could not be made.
  bool failed() const { return !log && file.fail(); }
};

// Reports an output file that cannot be written before the game starts, so
// that no run is played for nothing.
bool writable(const LogSink& sink, const Options& options, const std::string& name) {
  if (!sink.failed()) return true;
  std::cerr << name << ": cannot write " << *options.log << "\n";
  return false;
}

void write_final_screen(const Options& options, const Console& console, const std::string& name) {
  if (options.screen) {
    if (*options.screen == "-") {
      std::cout << screen_as_text(console.screen());
    } else {
      std::ofstream out(*options.screen);
      out << screen_as_text(console.screen());
      if (!out) std::cerr << name << ": cannot write " << *options.screen << "\n";
    }
  }
  if (options.png && !write_png(*options.png, render_screen(console.screen()))) {
    std::cerr << name << ": cannot write " << *options.png << "\n";
  }
}

int replay(const Options& options, const std::string& name, const GameEntry& game) {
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
  const GameOutcome outcome = run_game(console, game);
  if (!outcome.error.empty()) std::cerr << outcome.error << "\n";
  const int status = backend.exit_status(outcome);
  write_final_screen(options, console, name);
  return status;
}

// On failure the message goes to standard error and on the screen, which
// stays up until a key; the exit code is then 1. The window closes before
// the other program opens its own, so a failed start opens a new one.
int chain_to(const std::string& program, Console& console, std::unique_ptr<SdlBackend>& backend,
             const WindowOptions& window, const std::string& name) {
  ChainTarget target = find_beside(program_folder(), program);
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

int in_window(const Options& options, const std::string& name, const GameEntry& game) {
  LogSink sink(options.log);
  if (!writable(sink, options, name)) return 2;
  std::ofstream record;
  if (options.record) {
    record.open(*options.record);
    if (!record) {
      std::cerr << name << ": cannot write " << *options.record << "\n";
      return 2;
    }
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
  Console console(*backend, sink.log.get());
  std::vector<std::pair<VirtualMs, KeyStroke>> typed;
  if (options.record) console.on_key([&typed](VirtualMs at, KeyStroke key) { typed.emplace_back(at, key); });
  const GameOutcome outcome = run_game(console, game);
  if (options.record) {
    record << write_key_script(backend->start_time_of_day(), typed, console.now());
    record.close();
    if (!record) std::cerr << name << ": cannot write " << *options.record << "\n";
  }
  switch (outcome.kind) {
    case GameOutcome::Kind::chained:
      return chain_to(outcome.program, console, backend, window, name);
    case GameOutcome::Kind::closed:
      return 0;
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
  return outcome.code;
}

}  // namespace

int program_main(int argc, char** argv, const std::string& name, const GameEntry& game) {
  Options options;
  try {
    options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << name << ": " << e.what() << "\n" << name << " --help lists the options\n";
    return 2;
  }
  if (options.help) {
    std::cout << usage_text(name);
    return 0;
  }
  if (options.version) {
    std::cout << name << " (alir) " << ALIR_VERSION << "\n";
    return 0;
  }
  return options.replay ? replay(options, name, game) : in_window(options, name, game);
}

}  // namespace alir
