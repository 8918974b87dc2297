#include "frame/drill_frame.h"

#include <string>

namespace alir {
namespace {

// The title screen: nested frames narrowing to the middle, a block of
// blanks in colour 3 with the maker's name and the title in it.
constexpr int kTitleFrames = 77;  // the last inset
constexpr int kTitleFrameStep = 4;
constexpr int kTitleBlockTop = 7;
constexpr int kTitleBlockBottom = 19;
constexpr int kTitleBlockCol = 11;
constexpr int kTitleBlockWidth = 20;
constexpr int kMakerRow = 8;
constexpr int kMakerCol = 12;
constexpr int kTitleRow = 12;  // with a line of blanks above and below
constexpr int kTitleMs = 4000;

// The rules screen: the heading, then rule line k on row 3 + 2k.
constexpr PanelBox kRulesBox{1, 5, 315, 195};
constexpr int kHeadingRow = 1;
constexpr int kHeadingCol = 8;
constexpr int kFirstRuleRow = 3;
constexpr int kRuleCol = 2;
constexpr TextAt kEscapeLine{21, 2, "  >> ESC POUR FINIR LE JEU          "};
constexpr TextAt kContinueLine{23, 2, "  POUR CONTINUER, TAPEZ UNE TOUCHE  "};

// The level question, in one box along the bottom.
constexpr PanelBox kLevelBox{0, 145, 319, 199};
constexpr TextAt kLevelHint{24, 3, "(NIVEAU 1=FACILE)"};
constexpr int kLevelPromptCol = 3;

// The playing screen's three bottom boxes, their labels and values.
constexpr PanelBox kTimeBox{0, 145, 50, 199};
constexpr PanelBox kReponseBox{55, 145, 250, 199};
constexpr PanelBox kGainBox{255, 145, 319, 199};
constexpr TextAt kTimeLabel{kLabelRow, 2, "TEMPS"};
constexpr TextAt kReponseLabel{kLabelRow, 16, "REPONSE"};
constexpr TextAt kGainLabel{kLabelRow, 34, "GAIN"};
constexpr int kSecondsCol = 3;
constexpr int kGainedCol = 34;
constexpr TextAt kOutOf{kAnswerRow, 36, "/"};
constexpr int kAskedCol = 37;

// The turn list, word i on row 3 + i.
constexpr int kFirstListRow = 3;
constexpr int kListCol = 2;

// The messages on row 24, each up for 1.5 s or until a key.
constexpr int kMessageRow = 24;
constexpr int kMessageMs = 1500;
constexpr int kRightCol = 15;
constexpr int kWrongCol = 10;

}  // namespace

bool drop_waiting_keys(Console& console) {
  bool escape = false;
  while (console.key_waiting()) escape |= console.wait_key() == keys::kEscape;
  return escape;
}

void pause_or_key(Console& console, int n) {
  // The first pause comes before the first look at the keyboard: a message is
  // shown even when a key is already waiting.
  console.pause_ms(1);
  console.pause_until_key(n - 1);
  drop_waiting_keys(console);
}

static void reset_screen(Console& console, DrillState& state) {
  console.graphics_mode();
  console.select_palette(3);
  state.frame_colour = 2;
  console.set_colour(1);
}

void drill_start(Console& console, DrillState& state) {
  console.seed_random();
  reset_screen(console, state);
  state.quit = false;
}

void reset_score(DrillState& state) {
  state.gained = 0;
  state.asked = 0;
  state.last_key = 0;
  state.answer.clear();
}

void draw_drill_box(Console& console, const DrillState& state, PanelBox box) {
  console.draw_box(box.x1, box.y1, box.x2, box.y2, state.frame_colour);
}

void erase_drill_box(Console& console, DrillState& state, PanelBox box) {
  state.frame_colour = 0;
  draw_drill_box(console, state, box);
  state.frame_colour = 2;
}

void drill_title(Console& console, DrillState& state, std::string_view maker, std::string_view title, int title_col) {
  state.frame_colour = 1;
  for (int i = 1; i <= kTitleFrames; i += kTitleFrameStep) {
    // Inset by i at the sides, by about 5i/8 at the top and 3i/5 at the bottom.
    draw_drill_box(console, state, {i, (50 * i) / 80, 319 - i, 199 - (48 * i) / 80});
  }
  state.frame_colour = 2;
  console.set_colour(3);
  for (int row = kTitleBlockTop; row <= kTitleBlockBottom; ++row) {
    console.write_at(row, kTitleBlockCol, std::string(kTitleBlockWidth, ' '));
  }
  console.set_colour(2);
  console.write_at(kMakerRow, kMakerCol, maker);
  console.set_colour(1);
  const std::string blank(title.size(), ' ');
  console.write_at(kTitleRow - 1, title_col, blank);
  console.write_at(kTitleRow, title_col, title);
  console.write_at(kTitleRow + 1, title_col, blank);
  pause_or_key(console, kTitleMs);
}

void drill_rules(Console& console, DrillState& state, std::string_view heading, const RuleLines& lines) {
  reset_screen(console, state);
  draw_drill_box(console, state, kRulesBox);
  console.write_line_at(kHeadingRow, kHeadingCol, heading);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    console.write_line_at(kFirstRuleRow + 2 * static_cast<int>(k), kRuleCol, lines[k]);
  }
  console.write_line_at(kEscapeLine);
  console.set_colour(3);
  console.write_line_at(kContinueLine);
  if (console.wait_key() == keys::kEscape) state.quit = true;
  reset_screen(console, state);
}

int level_prompt(Console& console, DrillState& state, const LevelQuestion& question) {
  if (question.hint) drop_waiting_keys(console);
  draw_drill_box(console, state, kLevelBox);
  if (question.hint) console.write_at(kLevelHint);
  console.write_at(kAnswerRow, kLevelPromptCol, std::string(question.prompt) + "\b");
  const int n = console.read_number();
  state.level = (n < 1 || n > question.highest) ? question.outside : question.offset - n;
  console.reporter().level(question.offset - state.level);
  reset_screen(console, state);
  return state.level;
}

void write_gained(Console& console, const DrillState& state) {
  console.write_at(kAnswerRow, kGainedCol, std::to_string(state.gained));
}

void write_asked(Console& console, const DrillState& state) {
  console.write_at(kAnswerRow, kAskedCol, std::to_string(state.asked));
}

void write_score(Console& console, const DrillState& state) {
  write_gained(console, state);
  console.write_at(kOutOf);
  write_asked(console, state);
}

void status_panel(Console& console, DrillState& state, bool with_reponse, PanelBox main_box) {
  draw_drill_box(console, state, main_box);
  draw_drill_box(console, state, kTimeBox);
  draw_drill_box(console, state, kReponseBox);
  draw_drill_box(console, state, kGainBox);
  console.write_at(kTimeLabel);
  if (with_reponse) console.write_at(kReponseLabel);
  console.write_at(kGainLabel);
  write_score(console, state);
}

int drill_opening(Console& console, DrillState& state, const DrillOpening& opening) {
  drill_start(console, state);
  drill_title(console, state, opening.maker, opening.title, opening.title_col);
  drill_rules(console, state, "REGLE DU JEU : ", opening.rules);
  if (state.quit) drill_end(console, state);
  const int v = level_prompt(console, state, opening.levels);
  reset_score(state);
  status_panel(console, state, true, kPlayingBox);
  return v;
}

void show_word_list(Console& console, const DrillState& state, const std::vector<std::string>& words) {
  draw_drill_box(console, state, kListBox);
  for (std::size_t i = 0; i < words.size(); ++i) {
    console.write_at(kFirstListRow + static_cast<int>(i), kListCol, words[i]);
  }
}

void hide_word_list(Console& console, DrillState& state, const std::vector<std::string>& words, int lead) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string blanks(words[i].size() + static_cast<std::size_t>(lead), ' ');
    console.write_at(kFirstListRow + static_cast<int>(i), kListCol, blanks);
  }
  erase_drill_box(console, state, kListBox);
}

void TurnClock::start() {
  steps_ = 1000;
  seconds_ = 1;
}

void TurnClock::tick_until_key(Console& console) {
  if (steps_ < 1000) {
    steps_ += console.pause_until_key(1000 - steps_);
  } else {
    tick(console);
  }
}

void TurnClock::tick(Console& console) {
  console.pause_ms(1);
  if (steps_ < 1000) {
    ++steps_;
    return;
  }
  steps_ = 1;
  console.write_at(kAnswerRow, kSecondsCol, std::to_string(seconds_) + " ");
  ++seconds_;
}

void show_answer_dots(Console& console, int row, int first_col, int count) {
  std::string dots;
  for (int i = 0; i < count; ++i) dots += ". ";
  console.write_at(row, first_col, dots);
}

AnswerKey apply_answer_key(Console& console, DrillState& state, int base, std::uint8_t key) {
  if (key == keys::kEscape) {
    state.quit = true;
    return AnswerKey::quit;
  }
  if (key == keys::kEnter) return AnswerKey::enter;
  if (key == keys::kBackspace) {
    if (!state.answer.empty()) state.answer.pop_back();
    console.write_at(kAnswerRow, base + 2 * (static_cast<int>(state.answer.size()) + 1), ".");
    return AnswerKey::edited;
  }
  const char capital = (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : static_cast<char>(key);
  if (state.answer.size() < kAnswerMax) state.answer += capital;
  // The key is shown as typed; past the tenth letter its echo overwrites it.
  const char typed = static_cast<char>(key);
  console.write_at(kAnswerRow, base + 2 * static_cast<int>(state.answer.size()), std::string_view(&typed, 1));
  return AnswerKey::edited;
}

bool run_turn(Console& console, DrillState& state, TurnClock& turn_clock, int base, int limit,
              const std::function<bool()>& on_enter) {
  bool ended = false;
  state.clock_shown = turn_clock.shown();
  do {
    if (console.key_waiting()) {
      state.last_key = console.wait_key();
      if (apply_answer_key(console, state, base, state.last_key) == AnswerKey::enter) ended = on_enter();
      turn_clock.tick(console);
    } else {
      state.last_key = 0;
      turn_clock.tick_until_key(console);
    }
    state.clock_shown = turn_clock.shown();
  } while (!turn_clock.timed_out(limit) && !ended && !state.quit);
  return turn_clock.timed_out(limit);
}

static void message(Console& console, int col, std::string_view text, int blanks) {
  console.set_colour(3);
  console.write_line_at(kMessageRow, col, text);
  pause_or_key(console, kMessageMs);
  console.set_colour(1);
  console.write_line_at(kMessageRow, col, std::string(static_cast<std::size_t>(blanks), ' '));
}

void feedback_right(Console& console, DrillState& state, const std::function<void()>& before_pause) {
  console.set_colour(3);
  console.write_line_at(kMessageRow, kRightCol, "Tres Bien ...");
  console.reporter().verdict(AnswerVerdict::right, state.clock_shown);
  if (before_pause) before_pause();
  pause_or_key(console, kMessageMs);
  console.set_colour(1);
  console.write_line_at(kMessageRow, kRightCol, std::string(13, ' '));
  ++state.gained;
  write_gained(console, state);
}

void feedback_wrong(Console& console, const DrillState& state) {
  console.reporter().verdict(AnswerVerdict::wrong, state.clock_shown);
  message(console, kWrongCol, "Non, recommencez ...", 20);
}

void feedback_timeout(Console& console, const DrillState& state) {
  console.reporter().verdict(AnswerVerdict::timeout, state.clock_shown);
  message(console, kWrongCol, "Tu n'as plus le temps", 22);
}

void drill_end(Console& console, const DrillState& state) {
  console.reporter().result({.gain = state.gained, .asked = state.asked});
  console.text_mode(80);
  console.end_program(GameEnd::escape);
}

}  // namespace alir
