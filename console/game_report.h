// What a game says about its play (console/game_reporter.h): the level
// chosen, each verdict, the figures of its results or end screen, and how it
// ended, and the text of each as a line of the event log.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace alir {

// An answer judged on the screen: "right" and "wrong" as the game says them,
// "late" for a key that came after the moment ("Trop tard"), "timeout" when
// the turn clock ran out ("Tu n'as plus le temps").
enum class AnswerVerdict { right, wrong, late, timeout };

struct VerdictReport {
  AnswerVerdict verdict = AnswerVerdict::right;
  std::optional<int> clock_value;  // the clock shown on the screen at the verdict, where the game shows one
  bool operator==(const VerdictReport&) const = default;
};

// The figures of a results or end screen; a game fills those it shows.
struct ResultReport {
  std::optional<int> gain = std::nullopt;   // GAIN
  std::optional<int> perte = std::nullopt;  // PERTE
  std::optional<int> score = std::nullopt;  // SCORE
  std::optional<int> asked = std::nullopt;  // the number after the "/" of the drills' GAIN box
  std::optional<int> right = std::nullopt;  // counts of right and wrong answers
  std::optional<int> wrong = std::nullopt;
  bool operator==(const ResultReport&) const = default;
};

enum class GameEnd {
  normal,  // the game's own way out: ARRET, the word STOP
  escape,  // ESC (or the key that quits at the start)
  error,   // a stop on an error, with its code
};

struct EndReport {
  GameEnd end = GameEnd::normal;
  int code = 0;  // the error number of a stop on an error
  bool operator==(const EndReport&) const = default;
};

struct LevelReport {
  int level = 0;
  bool operator==(const LevelReport&) const = default;
};

using GameReport = std::variant<LevelReport, VerdictReport, ResultReport, EndReport>;

// The event text, as the log holds it after the time: "level 3",
// "verdict right 12", "result gain=50 perte=31 score=19", "end error 100".
std::string report_text(const GameReport& report);

}  // namespace alir
