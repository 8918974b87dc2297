// The frame of the four word drills: title and rules screens, the level
// question, the playing screen with its three bottom boxes, the turn clock,
// the answer field on row 22, the messages on row 24 and the end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace alir {

// What a drill keeps for the whole run.
struct DrillState {
  int level = 0;       // the internal level v (the speed factor in letter_pair)
  bool quit = false;   // set by ESC
  int gained = 0;      // right answers since the level question
  int asked = 0;       // questions counted since the level question
  std::string answer;  // the typed answer, at most 10 characters
  std::uint8_t last_key = 0;
  int clock_shown = 0;   // the seconds shown under TEMPS in the turn going on
  int frame_colour = 2;  // the pixel value rectangles are drawn with
};

// The level question of one drill.
struct LevelQuestion {
  std::string_view prompt;  // row 22, ends with "_"
  int highest;              // levels 1 to highest
  int offset;               // v = offset - n
  int outside;              // v for an entry outside the range
  bool hint;                // "(NIVEAU 1=FACILE)" on row 24, waiting keys dropped first
};

// Rule lines 1 to 9; lines 10 and 11 are the same in every drill.
using RuleLines = std::array<std::string_view, 9>;

inline constexpr int kAnswerMax = 10;
// The bottom of the playing screen: the labels of the three boxes, and the
// row of the time, the answer and the score below them.
inline constexpr int kLabelRow = 20;
inline constexpr int kAnswerRow = 22;

// Reads every waiting key and throws it away; gives true when one was ESC.
bool drop_waiting_keys(Console& console);
// Waits at most n ms, ending early when a key is waiting; the waiting keys
// are then thrown away.
void pause_or_key(Console& console, int n);

// Start-up: seed, graphics screen with palette 3, frame colour 2, colour 1.
void drill_start(Console& console, DrillState& state);
// Nothing gained, nothing asked, no key, no answer.
void reset_score(DrillState& state);
void drill_title(Console& console, DrillState& state, std::string_view maker, std::string_view title, int title_col);
void drill_rules(Console& console, DrillState& state, std::string_view heading, const RuleLines& lines);
// Asks the level; gives the internal level v.
int level_prompt(Console& console, DrillState& state, const LevelQuestion& question);

struct PanelBox {
  int x1, y1, x2, y2;
};
inline constexpr PanelBox kPlayingBox{0, 0, 319, 140};
void status_panel(Console& console, DrillState& state, bool with_reponse, PanelBox main_box);

// The opening of the drills with a typed answer: start-up, title, rules (ESC
// there ends the program), level question, score reset, the playing screen.
struct DrillOpening {
  std::string_view maker;
  std::string_view title;
  int title_col;
  const RuleLines& rules;
  LevelQuestion levels;
};
// Gives the internal level v.
int drill_opening(Console& console, DrillState& state, const DrillOpening& opening);

// The turn list in its rectangle, word i at (2 + i, 2) in the current colour.
inline constexpr PanelBox kListBox{5, 10, 120, 100};
void show_word_list(Console& console, const DrillState& state, const std::vector<std::string>& words);
// Blanks over each word and `lead` cells more (a number in front of it),
// then the rectangle erased.
void hide_word_list(Console& console, DrillState& state, const std::vector<std::string>& words, int lead = 0);
void draw_drill_box(Console& console, const DrillState& state, PanelBox box);
// Erases a rectangle: drawn again in colour 0.
void erase_drill_box(Console& console, DrillState& state, PanelBox box);
void write_gained(Console& console, const DrillState& state);
void write_asked(Console& console, const DrillState& state);
// Gained "/" asked.
void write_score(Console& console, const DrillState& state);

// The clock of a turn: 1000 ticks of 1 ms show one second under TEMPS.
class TurnClock {
 public:
  void start();
  void tick(Console& console);
  // Ticks while no key is waiting, up to the next second shown.
  void tick_until_key(Console& console);
  bool timed_out(int limit) const { return seconds_ > limit; }
  int seconds() const { return seconds_; }
  // The seconds written under TEMPS (0 before the first tick).
  int shown() const { return seconds_ - 1; }

 private:
  int steps_ = 1000;
  int seconds_ = 1;
};

// The answer field: letter k of the answer at (22, base + 2k).
void show_answer_dots(Console& console, int row, int first_col, int count);
enum class AnswerKey { edited, quit, enter };
AnswerKey apply_answer_key(Console& console, DrillState& state, int base, std::uint8_t key);

// The turn loop: keys edit the answer, each pass ticks the clock. on_enter
// judges an Enter and says whether the turn ends. Gives true when the clock
// timed out.
bool run_turn(Console& console, DrillState& state, TurnClock& turn_clock, int base, int limit,
              const std::function<bool()>& on_enter);

// The messages on row 24. feedback_right counts the point; before_pause
// lets a drill show more while the message is up.
void feedback_right(Console& console, DrillState& state, const std::function<void()>& before_pause = {});
void feedback_wrong(Console& console, const DrillState& state);
void feedback_timeout(Console& console, const DrillState& state);

// The end of a drill (by ESC): its score reported, 80-column text screen,
// exit code 0.
[[noreturn]] void drill_end(Console& console, const DrillState& state);

}  // namespace alir
