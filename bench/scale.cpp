// Costs against the size of the work, at 1,000, 10,000 and 100,000:
// `alir journal list` and `alir journal export --csv FILE` on journals of so
// many sessions, and `word_recall --replay` of scripts of so many keys. Each
// program runs as its own process (wall time, median of a few runs; peak
// RSS, the largest); each figure is printed with its goal and with its ratio
// to the step before, which may be at most the 10x of the work. Exits 1
// naming the goals missed.
//   bench_scale [BIN]   (the folder of alir, word_recall and MOTLST; default: this build's)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 3> kSizes{1000, 10000, 100000};
constexpr int kRuns = 5;
constexpr double kStepGoal = 10.0;  // 10x the work

struct Run {
  double ms = 0;
  double rss_mb = 0;
  bool ok = false;
};

// Runs argv with XDG_DATA_HOME=data in folder, its standard output thrown
// away. A child's peak RSS counts what it held of this program's pages at
// fork: main prints this program's own peak, to show it is below.
Run run_once(const std::vector<std::string>& argv, const fs::path& folder, const fs::path& data) {
  const std::string xdg = "XDG_DATA_HOME=" + data.string();
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    if (::chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    char* env[] = {const_cast<char*>(xdg.c_str()), const_cast<char*>("LC_ALL=C"), nullptr};
    ::execve(args[0], args.data(), env);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  Run run;
  run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The median time and the largest RSS of kRuns runs; not ok if one failed.
Run measure(const std::vector<std::string>& argv, const fs::path& folder, const fs::path& data) {
  std::vector<double> ms;
  Run out;
  out.ok = true;
  for (int i = 0; i < kRuns; ++i) {
    const Run run = run_once(argv, folder, data);
    ms.push_back(run.ms);
    out.rss_mb = std::max(out.rss_mb, run.rss_mb);
    out.ok = out.ok && run.ok;
  }
  std::sort(ms.begin(), ms.end());
  out.ms = ms[ms.size() / 2];
  return out;
}

std::vector<std::string> missed;

// One figure: "VALUE UNIT", then its goal when it has one ("(goal <= 50
// ms)"); a miss is kept under what.
struct Goal {
  enum class Op { none, at_most, at_least };
  Op op = Op::none;
  double limit = 0;
};

std::string figure(double value, const char* unit, Goal goal, const std::string& what) {
  char text[160];
  std::snprintf(text, sizeof text, "%.1f %s", value, unit);
  if (goal.op == Goal::Op::none) return text;
  const bool at_most = goal.op == Goal::Op::at_most;
  std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), " (goal %s %.0f %s)",
                at_most ? "<=" : ">=", goal.limit, unit);
  if (at_most ? value > goal.limit : value < goal.limit) missed.push_back(what + ": " + text);
  return text;
}

// The ratio to the step before, against the step's goal; "" at the first.
std::string step(double value, double before, const std::string& what) {
  if (before <= 0) return "";
  const double ratio = value / before;
  char text[96];
  std::snprintf(text, sizeof text, "%.1fx the step before (goal <= %.0fx)", ratio, kStepGoal);
  if (ratio > kStepGoal) missed.push_back(what + ": " + text);
  return std::string(", ") + text;
}

// A session of each player in turn, ten minutes apart.
alir::JournalEntry session(int i) {
  constexpr std::array<const char*, 9> kGames{"char_spot",   "series_spot",    "tangled_words",
                                              "word_guess",  "phrase_rebuild", "word_grid",
                                              "word_recall", "word_locate",    "letter_pair"};
  std::time_t t = 1767600000 + static_cast<std::time_t>(i) * 600;
  const auto when = [&t] {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return std::string(text);
  };
  const std::string started = when();
  t += 240;
  return {"ELEVE" + std::to_string(i % 25),
          kGames[static_cast<std::size_t>(i) % kGames.size()],
          started,
          when(),
          i % 20,
          i % 7,
          10,
          i % 50,
          alir::SessionEnd::escape,
          std::nullopt};
}

// A word_recall session of at least keys keys; gives its virtual length in ms.
long write_script(const fs::path& path, int keys) {
  std::ofstream out(path);
  out << "until 1 8 \"REGLE DU JEU : \"\nkey SPACE\nuntil 22 3 \"Quel\"\ntype \"5\\r\"\n";
  long ms = 0;
  for (int typed = 3; typed < keys; typed += 11) {
    out << "wait 4000\ntype \"chat\\r\" 150\nwait 3000\ntype \"chien\\r\" 150\n";
    ms += 4000 + 4 * 150 + 3000 + 5 * 150;
  }
  return ms;
}

std::string size_name(int n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Prints the time and the peak RSS of one program at every size; the time
// has its goal, if any, at the largest.
void report(const std::string& what, const char* unit, const std::array<Run, kSizes.size()>& runs,
            std::optional<double> time_goal, double rss_goal) {
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const std::string at = what + ", " + size_name(kSizes[k]) + " " + unit;
    const Run& run = runs[k];
    if (!run.ok) missed.push_back(at + ": the program failed");
    const Goal time = k + 1 == runs.size() && time_goal ? Goal{Goal::Op::at_most, *time_goal} : Goal{};
    std::printf("%s: %s%s; peak RSS %s%s\n", at.c_str(), figure(run.ms, "ms", time, at + " time").c_str(),
                step(run.ms, k > 0 ? runs[k - 1].ms : 0, at + " time").c_str(),
                figure(run.rss_mb, "MB", {Goal::Op::at_most, rss_goal}, at + " peak RSS").c_str(),
                step(run.rss_mb, k > 0 ? runs[k - 1].rss_mb : 0, at + " peak RSS").c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path bin = fs::absolute(argc > 1 ? argv[1] : ALIR_BIN_DIR);
  std::string folder = (fs::temp_directory_path() / "alir-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  const fs::path work(folder);
  const fs::path data = work / "data";
  double load = 0;
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  std::printf("scale: programs of %s; median time and largest RSS of %d runs; load %.1f on %ld cores\n", bin.c_str(),
              kRuns, load, sysconf(_SC_NPROCESSORS_ONLN));

  std::array<Run, kSizes.size()> list, csv, replay;
  std::array<long, kSizes.size()> virtual_ms{};
  try {
    int written = 0;
    for (std::size_t k = 0; k < kSizes.size(); ++k) {
      {
        alir::Journal journal(data / "alir" / "journal.sqlite");
        for (; written < kSizes[k]; ++written) journal.add(session(written));
      }
      list[k] = measure({(bin / "alir").string(), "journal", "list"}, work, data);
      csv[k] = measure({(bin / "alir").string(), "journal", "export", "--csv", "out.csv"}, work, data);
    }
  } catch (const alir::JournalError& e) {
    std::fprintf(stderr, "scale: %s\n", e.what());
    return 1;
  }
  fs::copy_file(bin / "MOTLST", work / "MOTLST");
  for (std::size_t k = 0; k < kSizes.size(); ++k) {
    const fs::path script = work / ("keys" + std::to_string(kSizes[k]));
    virtual_ms[k] = write_script(script, kSizes[k]);
    replay[k] = measure({(bin / "word_recall").string(), "--replay", script.string()}, work, data);
  }
  fs::remove_all(work);

  report("journal list", "sessions", list, 50, 20);
  report("journal export", "sessions", csv, 200, 20);
  report("replay", "keys", replay, std::nullopt, 16);
  // The speed counts the program's start too: its goal is for the longest
  // script, where the start is a few ms of a second.
  for (std::size_t k = 0; k < kSizes.size(); ++k) {
    const std::string at = "replay speed, " + size_name(kSizes[k]) + " keys";
    const Goal goal = k + 1 == kSizes.size() ? Goal{Goal::Op::at_least, 50000} : Goal{};
    std::printf("%s: %s\n", at.c_str(),
                figure(static_cast<double>(virtual_ms[k]) / replay[k].ms, "x real time", goal, at).c_str());
  }

  rusage self{};
  ::getrusage(RUSAGE_SELF, &self);
  std::printf("scale: this program's own peak RSS %.1f MB\n", static_cast<double>(self.ru_maxrss) / 1024.0);
  if (missed.empty()) {
    std::printf("scale: every goal met\n");
    return 0;
  }
  std::printf("scale: %zu goals missed:\n", missed.size());
  for (const std::string& m : missed) std::printf("  %s\n", m.c_str());
  return 1;
}
