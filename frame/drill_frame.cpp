#include "frame/drill_frame.h"

#include <string>

namespace alir {

bool drop_waiting_keys(Console& console) {
  bool escape = false;
  while (console.key_waiting()) escape |= console.wait_key() == keys::kEscape;
  return escape;
}

void pause_or_key(Console& console, int n) {
  // The first pause comes before the first look at the keyboard: a message is
  // shown even when a key is already waiting.
  int i = 1;
  do {
    console.pause_ms(1);
    ++i;
  } while (!console.key_waiting() && i <= n);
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
  console.graphics_mode();
  console.select_palette(3);
  state.quit = false;
  state.frame_colour = 2;
  console.set_colour(1);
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
  for (int i = 1; i <= 77; i += 4) draw_drill_box(console, state, {i, (50 * i) / 80, 319 - i, 199 - (48 * i) / 80});
  state.frame_colour = 2;
  console.set_colour(3);
  for (int row = 7; row <= 19; ++row) console.write_at(row, 11, std::string(20, ' '));
  console.set_colour(2);
  console.write_at(8, 12, maker);
  console.set_colour(1);
  const std::string blank(title.size(), ' ');
  console.write_at(11, title_col, blank);
  console.write_at(12, title_col, title);
  console.write_at(13, title_col, blank);
  pause_or_key(console, 4000);
}

void drill_rules(Console& console, DrillState& state, std::string_view heading, const RuleLines& lines) {
  reset_screen(console, state);
  draw_drill_box(console, state, {1, 5, 315, 195});
  console.write_line_at(1, 8, heading);
  for (std::size_t k = 0; k < lines.size(); ++k) console.write_line_at(3 + 2 * static_cast<int>(k), 2, lines[k]);
  console.write_line_at(21, 2, "  >> ESC POUR FINIR LE JEU          ");
  console.set_colour(3);
  console.write_line_at(23, 2, "  POUR CONTINUER, TAPEZ UNE TOUCHE  ");
  if (console.wait_key() == keys::kEscape) state.quit = true;
  reset_screen(console, state);
}

int level_prompt(Console& console, DrillState& state, const LevelQuestion& question) {
  if (question.hint) drop_waiting_keys(console);
  draw_drill_box(console, state, {0, 145, 319, 199});
  if (question.hint) console.write_at(24, 3, "(NIVEAU 1=FACILE)");
  console.write_at(22, 3, std::string(question.prompt) + "\b");
  const int n = console.read_number();
  state.level = (n < 1 || n > question.highest) ? question.outside : question.offset - n;
  reset_screen(console, state);
  return state.level;
}

void write_gained(Console& console, const DrillState& state) { console.write_at(22, 34, std::to_string(state.gained)); }

void write_asked(Console& console, const DrillState& state) { console.write_at(22, 37, std::to_string(state.asked)); }

void status_panel(Console& console, DrillState& state, bool with_reponse, PanelBox main_box) {
  draw_drill_box(console, state, main_box);
  draw_drill_box(console, state, {0, 145, 50, 199});
  draw_drill_box(console, state, {55, 145, 250, 199});
  draw_drill_box(console, state, {255, 145, 319, 199});
  console.write_at(20, 2, "TEMPS");
  if (with_reponse) console.write_at(20, 16, "REPONSE");
  console.write_at(20, 34, "GAIN");
  write_gained(console, state);
  console.write_at(22, 36, "/");
  write_asked(console, state);
}

int drill_opening(Console& console, DrillState& state, const DrillOpening& opening) {
  drill_start(console, state);
  drill_title(console, state, opening.maker, opening.title, opening.title_col);
  drill_rules(console, state, "REGLE DU JEU : ", opening.rules);
  if (state.quit) drill_end(console);
  const int v = level_prompt(console, state, opening.levels);
  state.gained = 0;
  state.asked = 0;
  state.last_key = 0;
  state.answer.clear();
  status_panel(console, state, true, kPlayingBox);
  return v;
}

void show_word_list(Console& console, const DrillState& state, const std::vector<std::string>& words) {
  draw_drill_box(console, state, kListBox);
  for (std::size_t i = 0; i < words.size(); ++i) console.write_at(3 + static_cast<int>(i), 2, words[i]);
}

void hide_word_list(Console& console, DrillState& state, const std::vector<std::string>& words, int lead) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    console.write_at(3 + static_cast<int>(i), 2, std::string(words[i].size() + static_cast<std::size_t>(lead), ' '));
  }
  erase_drill_box(console, state, kListBox);
}

void TurnClock::start() {
  steps_ = 1000;
  seconds_ = 1;
}

void TurnClock::tick(Console& console) {
  console.pause_ms(1);
  if (steps_ < 1000) {
    ++steps_;
    return;
  }
  steps_ = 1;
  console.write_at(22, 3, std::to_string(seconds_) + " ");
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
    console.write_at(22, base + 2 * (static_cast<int>(state.answer.size()) + 1), ".");
    return AnswerKey::edited;
  }
  const char capital = (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : static_cast<char>(key);
  if (state.answer.size() < kAnswerMax) state.answer += capital;
  // The key is shown as typed; past the tenth letter its echo overwrites it.
  const char typed = static_cast<char>(key);
  console.write_at(22, base + 2 * static_cast<int>(state.answer.size()), std::string_view(&typed, 1));
  return AnswerKey::edited;
}

bool run_turn(Console& console, DrillState& state, TurnClock& turn_clock, int base, int limit,
              const std::function<bool()>& on_enter) {
  bool ended = false;
  do {
    if (console.key_waiting()) {
      state.last_key = console.wait_key();
      if (apply_answer_key(console, state, base, state.last_key) == AnswerKey::enter) ended = on_enter();
    } else {
      state.last_key = 0;
    }
    turn_clock.tick(console);
  } while (!turn_clock.timed_out(limit) && !ended && !state.quit);
  return turn_clock.timed_out(limit);
}

static void message(Console& console, int col, std::string_view text, int blanks) {
  console.set_colour(3);
  console.move_cursor(24, col);
  console.write_line(text);
  pause_or_key(console, 1500);
  console.set_colour(1);
  console.move_cursor(24, col);
  console.write_line(std::string(static_cast<std::size_t>(blanks), ' '));
}

void feedback_right(Console& console, DrillState& state, const std::function<void()>& before_pause) {
  console.set_colour(3);
  console.move_cursor(24, 15);
  console.write_line("Tres Bien ...");
  if (before_pause) before_pause();
  pause_or_key(console, 1500);
  console.set_colour(1);
  console.move_cursor(24, 15);
  console.write_line(std::string(13, ' '));
  ++state.gained;
  write_gained(console, state);
}

void feedback_wrong(Console& console) { message(console, 10, "Non, recommencez ...", 20); }

void feedback_timeout(Console& console) { message(console, 10, "Tu n'as plus le temps", 22); }

void drill_end(Console& console) {
  console.text_mode(80);
  console.end_program();
}

}  // namespace alir
