// A year of a class merged into its report: 30 children, 10 devices, 50,000
// sessions, made into the class at a glance and its HTML page, as alir
// class report does. The merge runs in a child process of its own, so that
// its peak memory is its own; prints each figure beside its goal (under 1 s,
// under 20 MB) and ends with 1, naming them, when one is missed.
//   bench_class_report
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "classroom/class_overview.h"
#include "classroom/class_report_html.h"
#include "journal/game_scores.h"

namespace {

using namespace alir;

constexpr int kChildren = 30;
constexpr int kDevices = 10;
constexpr int kSessions = 50000;
constexpr double kGoalSeconds = 1.0;
constexpr double kGoalMegabytes = 20.0;

std::vector<Pupil> roster() {
  std::vector<Pupil> pupils;
  for (int c = 0; c < kChildren; ++c)
    pupils.push_back({"Élève " + std::to_string(c), "ELEVE " + std::to_string(c), ""});
  return pupils;
}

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
  s.id = std::to_string(device) + "-" + std::to_string(n);
  s.class_id = "0123456789abcdef0123456789abcdef";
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

// In the child: the merge and the page; the page's size as the exit code's
// stand-in is not needed, only that it was made.
int merge() {
  OverviewBuilder builder(roster(), {"2027-06-30 18:00:00", "", ""});
  for (int i = 0; i < kSessions; ++i) builder.add(year_session(i));
  const ClassOverview overview = std::move(builder).finish();
  const std::string html =
      class_report_html({"CM1", &overview, [](std::string_view game) { return std::string(game); }, false});
  return overview.sessions == kSessions && !html.empty() ? 0 : 1;
}

}  // namespace

int main() {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) _exit(merge());
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("class report: the merge failed\n");
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  std::printf("class report: %d children, %d devices, %d sessions merged into the report\n", kChildren, kDevices,
              kSessions);
  std::printf("class report: %.3f s (goal: under %.0f s)\n", seconds, kGoalSeconds);
  std::printf("class report: %.1f MB at most in memory (goal: under %.0f MB)\n", megabytes, kGoalMegabytes);
  std::string missed;
  if (seconds >= kGoalSeconds) missed += " time";
  if (megabytes >= kGoalMegabytes) missed += " memory";
  if (!missed.empty()) std::printf("class report: goals missed:%s\n", missed.c_str());
  return missed.empty() ? 0 : 1;
}
