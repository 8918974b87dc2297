// Handing over to another program (chain_program): it is looked for beside
// the running program only, never in the current folder or on the search
// path, so that a stray file of that name cannot take its place.
#pragma once

#include <filesystem>
#include <string>

#include "console/console.h"

namespace alir {

// The program to start, or why it cannot be started.
struct ChainTarget {
  std::filesystem::path path;
  std::string problem;  // empty when the program can be started
};

// own_folder is the folder of the running program; empty when unknown.
ChainTarget find_beside(const std::filesystem::path& own_folder, const std::string& program);

// Replaces this process with the program; comes back only when that fails,
// with the reason.
std::string exec_program(const std::filesystem::path& path);

// The failure for standard error, on one line.
std::string chain_failure_text(const std::string& name, const ChainTarget& target);

// The failure on the screen: the 80-column text screen with the reason.
void show_chain_failure(Console& console, const std::string& program, const ChainTarget& target);

}  // namespace alir
