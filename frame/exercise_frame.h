// The frame of the three exercise games (char_spot, series_spot,
// tangled_words): the title screen, the wait between screens, the framed
// boxes of the answer, the answer clock, the two running totals, the strip
// that shows them after a verdict and the results screen. Each game passes
// its own layout; the layouts of the three games are tables below.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "console/console.h"

namespace alir {

// A rectangle drawn with draw_box.
struct FrameBox {
  int x1, y1, x2, y2, colour;
};

void draw_boxes(Console& console, std::span<const FrameBox> boxes);

// Every screen of the exercises begins so; the cursor is then at (1, 1).
void screen_reset(Console& console);

// The row of the answer bar's texts: the clock, the question, the answer,
// the verdict.
inline constexpr int kAnswerBarRow = 23;

// The two running totals of a run; SCORE may be negative.
struct ExerciseTotals {
  int gain = 0;
  int perte = 0;
  int score() const { return gain - perte; }
};

// The rules of a grid, in colour 1: horizontal rules at y = 1 and then
// y_second, y_second + y_step, ... y_last, from x_from to x_to; vertical
// rules at x_first, x_first + x_step, ... x_last, from y = 1 to y_to.
struct GridRules {
  int x_from, x_to;
  int y_second, y_step, y_last;
  int x_first, x_step, x_last;
  int y_to;
};
void draw_grid_rules(Console& console, const GridRules& rules);

// --- title ---------------------------------------------------------------

struct TitleText {
  std::string_view title;                 // (2,4)
  std::string_view stars;                 // (6,4) and (16,4)
  std::array<std::string_view, 4> rules;  // (8,5), (10,5), (12,5), (14,5)
  std::string_view validate;              // (20,5)
  std::string_view quit;                  // (22,5)
};

// Screen reset, the frame (10,10)-(310,180) in colour 1, then the lines.
void title_screen(Console& console, const TitleText& text);

// --- between screens -----------------------------------------------------

enum class [[nodiscard]] Continue{
    next,     // Enter: the screen has been reset
    results,  // Ctrl+L: the game shows its results screen now
};

// Polls until Enter or Ctrl+L, drawing and discarding one random value on
// every pass, so the later draws depend on how long the player waited. ESC
// ends the program.
Continue wait_to_continue(Console& console);

// --- the answer ----------------------------------------------------------

inline constexpr std::array<FrameBox, 6> kCharSpotAnswerBar{{
    {1, 170, 52, 188, 1},
    {2, 171, 51, 187, 1},
    {58, 170, 262, 188, 2},
    {59, 171, 261, 187, 2},
    {268, 170, 319, 188, 1},
    {269, 171, 318, 187, 1},
}};
inline constexpr std::array<FrameBox, 5> kSeriesSpotAnswerBar{{
    {1, 170, 52, 188, 1},
    {2, 171, 51, 187, 1},
    {59, 170, 261, 188, 2},
    {268, 170, 319, 188, 1},
    {269, 171, 318, 187, 1},
}};
inline constexpr std::array<FrameBox, 6> kTangledWordsAnswerBar{{
    {1, 165, 52, 188, 1},
    {2, 166, 51, 187, 1},
    {58, 165, 262, 188, 2},
    {59, 166, 261, 187, 2},
    {268, 165, 319, 188, 1},
    {269, 166, 318, 187, 1},
}};

// The clock box, the question box and the answer box along the bottom.
void answer_bar(Console& console, std::span<const FrameBox> layout);

// The time of one answer: T grows by one every 100 passes of the entry
// loop, one pass being one poll of the keyboard.
struct AnswerClock {
  static constexpr int kPassesPerStep = 100;
  int steps = 0;   // T
  int passes = 0;  // 0..99

  // T in three columns at (23,2).
  void write(Console& console);
  void advance();
  // write, then advance: one pass of the entry loop.
  void tick(Console& console) {
    write(console);
    advance();
  }
  // The poll_key() of an entry loop whose passes without a key only write
  // T, look whether it reached limit and advance the clock: while T is shown
  // as it is and below limit, the passes before its next step run as one
  // key wait, each advancing the clock as its pass of the loop would.
  std::optional<KeyStroke> poll(Console& console, int limit);

 private:
  int written_steps_ = -1;            // T as last written
  std::uint64_t written_screen_ = 0;  // the screen's version just after
};

// --- after a verdict -----------------------------------------------------

struct StripStep {
  enum class What { text, perte, gain };
  What what;
  int row, col;
  std::string_view text;  // for What::text
};

inline constexpr std::array<StripStep, 6> kCharSpotStrip{{
    {StripStep::What::text, 23, 2, "   "},
    {StripStep::What::text, 21, 2, "PERTE"},
    {StripStep::What::perte, 23, 2, {}},
    {StripStep::What::text, 21, 36, "GAIN"},
    {StripStep::What::text, 23, 35, "    "},
    {StripStep::What::gain, 23, 35, {}},
}};
inline constexpr std::array<StripStep, 6> kSeriesSpotStrip{{
    {StripStep::What::text, 23, 3, "   "},
    {StripStep::What::text, 23, 35, "    "},
    {StripStep::What::text, 21, 2, "PERTE"},
    {StripStep::What::perte, 23, 2, {}},
    {StripStep::What::text, 21, 36, "GAIN"},
    {StripStep::What::gain, 23, 35, {}},
}};
inline constexpr std::array<StripStep, 5> kTangledWordsStrip{{
    {StripStep::What::text, 23, 2, "   "},
    {StripStep::What::text, 21, 2, "PERTE"},
    {StripStep::What::perte, 23, 2, {}},
    {StripStep::What::text, 21, 35, "GAIN"},
    {StripStep::What::gain, 23, 35, {}},
}};

// The totals after a verdict, written step by step; totals with write_number.
void score_strip(Console& console, std::span<const StripStep> layout, const ExerciseTotals& totals);

// --- results ---------------------------------------------------------------

// A line of a label, a number (write_number) and a suffix.
struct NumberLine {
  int row, col;
  std::string_view label;
  std::string_view suffix;
};

struct ResultsLayout {
  std::span<const FrameBox> frames;  // drawn first
  TextAt perte, gain, score;         // labels; each total follows its label
  std::optional<NumberLine> extra;   // the game's own line, its number given by the game
  TextAt resume;                     // "REPRISE 1"
  FrameBox choice;                   // the frame between the resume and the stop line
  TextAt stop;                       // "ARRET   2"
};

inline constexpr std::array<FrameBox, 3> kCharSpotResultFrames{{
    {74, 10, 236, 61, 1},
    {50, 70, 260, 123, 2},
    {54, 74, 256, 119, 2},
}};
// series_spot and tangled_words share one frame above.
inline constexpr std::array<FrameBox, 1> kOneResultFrame{{{50, 10, 260, 120, 1}}};

inline constexpr ResultsLayout kCharSpotResults{
    kCharSpotResultFrames,
    {3, 13, "PERTE = "},
    {6, 13, "GAIN = "},
    {11, 13, "SCORE = "},
    NumberLine{13, 9, "PRENDRE ", " EXERCICES"},
    {19, 15, "REPRISE 1"},
    {100, 135, 210, 175, 1},
    {21, 15, "ARRET   2"},
};
inline constexpr ResultsLayout kSeriesSpotResults{
    kOneResultFrame, {5, 15, "PERTE = "},   {8, 15, "GAIN  = "},     {12, 15, "SCORE = "},
    std::nullopt,    {18, 15, "REPRISE 1"}, {100, 130, 210, 175, 2}, {20, 15, "ARRET   2"},
};
inline constexpr ResultsLayout kTangledWordsResults{
    kOneResultFrame,
    {5, 13, "PERTE = "},
    {8, 13, "GAIN  = "},
    {12, 13, "SCORE = "},
    NumberLine{1, 1, "NIVEAU ", ""},
    {18, 15, "REPRISE 1"},
    {100, 130, 210, 175, 2},
    {20, 15, "ARRET   2"},
};

// Screen reset, the layout's items in order, then polls until 1 (returns:
// the game starts a new run) or 2 (end_program); every other key, ESC
// included, is ignored. extra_number goes on the layout's extra line.
void results_screen(Console& console, const ResultsLayout& layout, const ExerciseTotals& totals, int extra_number = 0);

// The life of char_spot and series_spot: the exercises' wrap rule, the
// title screen, then for ever a run and the results screen (which ends the
// program on 2). Ctrl+L on the title screen shows the results at once.
// `run` plays one run up to where its results are due.
[[noreturn]] void play_exercises(Console& console, const TitleText& title, const std::function<void()>& run,
                                 const std::function<void()>& results);

// The value of a key's character read as a number: a digit gives its value,
// any other key (an extended key included) 0.
int key_digit_value(const std::optional<KeyStroke>& key);

}  // namespace alir
