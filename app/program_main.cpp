#include "app/program_main.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "app/chain.h"
#include "app/options.h"
#include "console/backend/key_script.h"
#include "console/backend/replay.h"
#include "console/backend/sdl_backend.h"
#include "console/png_file.h"
#include "console/render.h"
#include "console/screen_text.h"

namespace alir {
namespace {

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

void write_final_screen(const Options& options, const Screen& screen, const std::string& name) {
  if (options.screen) {
    if (*options.screen == "-") {
      std::cout << screen_as_text(screen);
    } else {
      std::ofstream out(*options.screen);
      out << screen_as_text(screen);
      if (!out) std::cerr << name << ": cannot write " << *options.screen << "\n";
    }
  }
  if (options.png && !write_png(*options.png, render_screen(screen))) {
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
  LogSink sink(options.log);
  if (!writable(sink, options, name)) return 2;
  ReplayOptions replay;
  replay.start_time = options.start_time;
  replay.random_keys = options.random_keys;
  replay.log = sink.log.get();
  replay.png = write_png;
  const ReplayResult result = run_replay(game, std::move(script), replay);
  write_final_screen(options, result.screen, name);
  return result.status;
}

std::filesystem::path own_folder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : self.parent_path();
}

// The keys of a window session, for --record.
class TypedKeys final : public KeyRecorder {
 public:
  void record(VirtualMs at, KeyStroke key) override { keys.emplace_back(at, key); }
  std::vector<std::pair<VirtualMs, KeyStroke>> keys;
};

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
// stays up until a key; the exit code is then 1. The window closes before
// the other program opens its own, so a failed start opens a new one.
int chain_to(const std::string& program, Session& session, std::unique_ptr<SdlBackend>& backend,
             const WindowOptions& window, const std::string& name) {
  ChainTarget target = find_beside(own_folder(), program);
  if (!target.problem.empty()) {
    std::cerr << chain_failure_text(name, target) << "\n";
    hold_chain_failure(session, *backend, program, target);
    return 1;
  }
  backend.reset();
  target.problem = exec_program(target.path);
  std::cerr << chain_failure_text(name, target) << "\n";
  try {
    backend = std::make_unique<SdlBackend>(window);
  } catch (const NoDisplay&) {
    return 1;
  }
  Session fresh(*backend);
  hold_chain_failure(fresh, *backend, program, target);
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
  Session session(*backend, sink.log.get());
  TypedKeys typed;
  if (options.record) session.set_key_recorder(&typed);
  std::optional<GameOutcome> outcome;
  try {
    outcome = run_game(session, game);
  } catch (const SessionEnded&) {
    // The window was closed.
  }
  session.set_key_recorder(nullptr);
  if (options.record) {
    record << write_key_script(backend->start_time_of_day(), typed.keys, session.now());
    record.close();
    if (!record) std::cerr << name << ": cannot write " << *options.record << "\n";
  }
  if (!outcome) return 0;
  if (outcome->kind == GameOutcome::Kind::chained) return chain_to(outcome->program, session, backend, window, name);
  if (!outcome->error.empty()) {
    std::cerr << outcome->error << "\n";
    try {
      backend->hold_until_key();
    } catch (const SessionEnded&) {
    }
  }
  return outcome->code;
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
