// A year of a class merged into its report: 30 children, 10 devices, 50,000
// sessions written as the devices' results files in a class folder, then
// read, merged and made into its HTML page by alir class report's command.
// The report runs in a child process of its own, so that its peak memory is
// its own; prints each figure beside its goal (under 1 s, under 20 MB) and
// ends with 1, naming them, when one is missed.
//   bench_class_report [FOLDER]   (default: a new folder under /tmp)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "classroom/class_folder.h"
#include "classroom/class_report_command.h"
#include "classroom/class_results.h"
#include "classroom/results_file.h"
#include "journal/game_scores.h"

namespace {

using namespace alir;

constexpr int kChildren = 30;
constexpr int kDevices = 10;
constexpr int kSessions = 50000;
constexpr double kGoalSeconds = 1.0;
constexpr double kGoalMegabytes = 20.0;
constexpr const char* kClassId = "0123456789abcdef0123456789abcdef";

namespace fs = std::filesystem;

// Session i of the year, from September to June: each device's sessions
// one after the other, so that a merge meets them in no order of time.
ClassSession year_session(int i) {
  const int device = i % kDevices;
  const int n = i / kDevices;  // the device's n-th
  const int day = n * 300 / (kSessions / kDevices);
  const int month = 9 + day / 30;
  char started[32];
  std::snprintf(started, sizeof started, "%04d-%02d-%02d %02d:%02d:%02d", month > 12 ? 2027 : 2026,
                (month - 1) % 12 + 1, day % 28 + 1, 8 + n % 9, n % 60, i % 60);
  ClassSession s;
  char id[40];
  std::snprintf(id, sizeof id, "%08d%024d", device, n);
  s.id = id;
  s.class_id = kClassId;
  s.device = "Tablette " + std::to_string(device);
  const auto& game = game_scores()[static_cast<std::size_t>(i / 7 % 9)];
  s.entry = {"ELEVE " + std::to_string((i / 3) % kChildren),
             std::string(game.game),
             started,
             started,
             1 + n % 4,
             n % 10,
             10,
             n % 11,
             SessionEnd::normal,
             std::nullopt};
  return s;
}

// The class folder at the end of the year: its files, and each device's
// results file with its 5,000 sessions.
void write_class(const fs::path& folder) {
  fs::create_directories(folder / kResultsFolder);
  std::ofstream(folder / kClassFile) << class_file_text({"CM1", kClassId});
  std::ofstream roster(folder / kRosterFile);
  for (int c = 0; c < kChildren; ++c) roster << "Eleve " << c << "\n";
  std::vector<std::vector<ClassSession>> devices(kDevices);
  for (int i = 0; i < kSessions; ++i) devices[static_cast<std::size_t>(i % kDevices)].push_back(year_session(i));
  for (int d = 0; d < kDevices; ++d) {
    std::ofstream(folder / kResultsFolder / ("Tablette-" + std::to_string(d) + ".txt"))
        << results_text(devices[static_cast<std::size_t>(d)]);
  }
}

// In the child: alir class report on the folder.
int report(const fs::path& folder) {
  std::ostringstream out, err;
  const int status = class_report_command(
      {folder.string(), "--html", (folder / "rapport.html").string()}, read_reported_class, "2027-06-30 18:00:00",
      [](std::string_view game) { return std::string(game); }, out, err);
  const std::string expected = ": " + std::to_string(kChildren) + " children, " + std::to_string(kSessions);
  if (status != 0 || out.str().find(expected) == std::string::npos) {
    std::fprintf(stderr, "%s%s", out.str().c_str(), err.str().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : (fs::temp_directory_path() / "alir-bench-XXXXXX").string();
  if (argc <= 1 && !mkdtemp(folder.data())) return 1;
  write_class(folder);
  std::error_code ec;
  const auto files = fs::directory_iterator(fs::path(folder) / kResultsFolder, ec);
  std::uintmax_t bytes = 0;
  for (const fs::directory_entry& file : files) bytes += file.file_size();
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) _exit(report(folder));
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("class report: the report failed\n");
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double megabytes = static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;  // ru_maxrss is in KiB
  if (argc <= 1) fs::remove_all(folder, ec);
  std::printf(
      "class report: %d children, %d devices, %d sessions in results files of %.1f MB, merged into the report\n",
      kChildren, kDevices, kSessions, static_cast<double>(bytes) / 1e6);
  std::printf("class report: %.3f s (goal: under %.0f s)\n", seconds, kGoalSeconds);
  std::printf("class report: %.1f MB at most in memory (goal: under %.0f MB)\n", megabytes, kGoalMegabytes);
  std::string missed;
  if (seconds >= kGoalSeconds) missed += " time";
  if (megabytes >= kGoalMegabytes) missed += " memory";
  if (!missed.empty()) std::printf("class report: goals missed:%s\n", missed.c_str());
  return missed.empty() ? 0 : 1;
}
