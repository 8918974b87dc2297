// The journal: the cost of writing one game session (its own transaction,
// as the suite writes it when a game ends), and the size of the database
// after 10,000 sessions. Prints the measured time against the 5 ms budget.
//   bench_journal_write [FOLDER]   (default: a new folder under /tmp)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "journal/journal.h"

int main(int argc, char** argv) {
  using namespace alir;
  namespace fs = std::filesystem;
  std::string folder = argc > 1 ? argv[1] : (fs::temp_directory_path() / "alir-bench-XXXXXX").string();
  // mkdtemp writes the name it made over the X's in folder itself, so the paths below must be
  // built after it.
  if (argc <= 1 && !mkdtemp(folder.data())) return 1;
  const fs::path path = fs::path(folder) / "journal.sqlite";
  // A folder given as argument may hold an earlier run's database, whose rows would add to the
  // size. SQLite keeps the -wal and -shm files beside the database, so they go with it.
  fs::remove(path);
  fs::remove(path.string() + "-wal");
  fs::remove(path.string() + "-shm");
  constexpr int kSessions = 10000;
  constexpr const char* kGames[] = {"char_spot", "series_spot", "tangled_words", "word_guess", "phrase_rebuild",
                                    "word_grid", "word_recall", "word_locate",   "letter_pair"};
  try {
    std::vector<double> ms;
    {
      // Destroyed at the end of this block, before the file sizes are taken.
      Journal journal(path);
      for (int i = 0; i < kSessions; ++i) {
        // Gives 25 players 400 sessions each. As 25 and 9 share no factor, each player meets all
        // nine games: session 26 is ELEVE1 in game 8, session 51 ELEVE1 in game 6.
        const std::string player = "ELEVE" + std::to_string(i % 25);
        JournalEntry e{player, kGames[i % 9], "2026-01-05 10:00:00", "2026-01-05 10:04:00", i % 20, i % 7,
                       10,     i % 50,        SessionEnd::escape,    std::nullopt};
        // Started once the entry is built, so that only add is timed.
        const auto start = std::chrono::steady_clock::now();
        journal.add(e);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
    std::sort(ms.begin(), ms.end());
    double total = 0;
    for (double m : ms) total += m;
    const double median = ms[ms.size() / 2];
    // Of 10000 sorted times this is index 9900, with 99 at or above it; the median is index 5000.
    const double p99 = ms[ms.size() * 99 / 100];
    std::printf(
        "journal: writing a session: median %.3f ms, 99th percentile %.3f ms, mean %.3f ms; "
        "median / 5 ms budget = %.3f\n",
        median, p99, total / kSessions, median / 5.0);
    std::uintmax_t bytes = fs::file_size(path);
    for (const char* side : {"-wal", "-shm"}) {
      // A side file that is not there sets ec and is left out of the sum, where the form without
      // ec would throw.
      std::error_code ec;
      const auto size = fs::file_size(path.string() + side, ec);
      if (!ec) bytes += size;
    }
    std::printf("journal: %d sessions of 25 players in %.1f KiB (%.0f bytes a session)\n", kSessions,
                static_cast<double>(bytes) / 1024.0, static_cast<double>(bytes) / kSessions);
    // Only a folder made here is deleted; one given as argument keeps its database.
    if (argc <= 1) fs::remove_all(folder);
    return 0;
  } catch (const JournalError& e) {
    std::fprintf(stderr, "journal: %s\n", e.what());
    return 1;
  }
}
