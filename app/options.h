// The command line of every program: the platform options only; none of them
// changes what a game does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/backend/headless_backend.h"
#include "console/backend/sdl_backend.h"

namespace alir {

struct Options {
  WindowOptions window;
  std::optional<std::string> record;
  std::optional<std::string> replay;
  std::optional<int> start_time;
  std::optional<std::string> screen;
  std::optional<std::string> png;
  std::optional<std::string> log;
  RandomKeys random_keys;
  std::optional<std::string> player;        // keeps the sessions in the journal, as this player's
  std::optional<std::string> class_folder;  // alir only: plays for the class of this folder, this once
  bool help = false;
  bool version = false;
};

// Throws std::invalid_argument with a message for the user.
Options parse_options(const std::vector<std::string>& args);
// word_list_places: where the program reads MOTLST, when not from the
// current folder only.
std::string usage_text(const std::string& program, const std::string& word_list_places = {});

}  // namespace alir
