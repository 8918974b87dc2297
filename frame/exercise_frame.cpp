#include "frame/exercise_frame.h"

namespace alir {

void draw_boxes(Console& console, std::span<const FrameBox> boxes) {
  for (const FrameBox& b : boxes) console.draw_box(b.x1, b.y1, b.x2, b.y2, b.colour);
}

void screen_reset(Console& console) {
  console.clear_screen();
  console.graphics_mode();
}

void draw_grid_rules(Console& console, const GridRules& rules) {
  console.draw_line(rules.x_from, 1, rules.x_to, 1, 1);
  for (int y = rules.y_second; y <= rules.y_last; y += rules.y_step)
    console.draw_line(rules.x_from, y, rules.x_to, y, 1);
  for (int x = rules.x_first; x <= rules.x_last; x += rules.x_step) console.draw_line(x, 1, x, rules.y_to, 1);
}

void title_screen(Console& console, const TitleText& text) {
  screen_reset(console);
  console.draw_box(10, 10, 310, 180, 1);
  console.write_at({2, 4, text.title});
  console.write_at({6, 4, text.stars});
  for (std::size_t i = 0; i < text.rules.size(); ++i) {
    console.write_at({8 + 2 * static_cast<int>(i), 5, text.rules[i]});
  }
  console.write_at({16, 4, text.stars});
  console.write_at({20, 5, text.validate});
  console.write_at({22, 5, text.quit});
}

Continue wait_to_continue(Console& console) {
  for (;;) {
    const KeyStroke key = console.poll_until_key_drawing();
    if (key.extended()) continue;
    switch (key.code) {
      case keys::kEscape:
        console.end_program(GameEnd::escape);
      case keys::kCtrlL:
        return Continue::results;
      case keys::kEnter:
        screen_reset(console);
        return Continue::next;
      default:
        break;
    }
  }
}

void answer_bar(Console& console, std::span<const FrameBox> layout) { draw_boxes(console, layout); }

void AnswerClock::write(Console& console) {
  console.move_cursor(kAnswerBarRow, 2);
  console.write_field(steps, 3);
  written_steps_ = steps;
  written_screen_ = console.screen_version();
}

std::optional<KeyStroke> AnswerClock::poll(Console& console, int limit) {
  const bool as_shown = written_steps_ == steps && written_screen_ == console.screen_version();
  if (!as_shown || steps >= limit) return console.poll_key();
  return console.poll_key_counting(kPassesPerStep - passes, [this] { advance(); });
}

void AnswerClock::advance() {
  if (++passes == kPassesPerStep) {
    passes = 0;
    ++steps;
  }
}

void score_strip(Console& console, std::span<const StripStep> layout, const ExerciseTotals& totals) {
  for (const StripStep& step : layout) {
    console.move_cursor(step.row, step.col);
    switch (step.what) {
      case StripStep::What::text:
        console.write_text(step.text);
        break;
      case StripStep::What::perte:
        console.write_number(totals.perte);
        break;
      case StripStep::What::gain:
        console.write_number(totals.gain);
        break;
    }
  }
}

void play_exercises(Console& console, const TitleText& title, const std::function<void()>& run,
                    const std::function<void()>& results) {
  console.set_wrap_rule(WrapRule::exercise);
  title_screen(console, title);
  bool results_now = wait_to_continue(console) == Continue::results;
  for (;;) {
    if (!results_now) run();
    results_now = false;
    results();
  }
}

int key_digit_value(const std::optional<KeyStroke>& key) {
  if (!key || key->extended() || key->code < '0' || key->code > '9') return 0;
  return key->code - '0';
}

namespace {

void write_total(Console& console, const TextAt& label, int total) {
  console.write_at(label);
  console.write_number(total);
}

}  // namespace

void results_screen(Console& console, const ResultsLayout& layout, const ExerciseTotals& totals, int extra_number) {
  screen_reset(console);
  draw_boxes(console, layout.frames);
  write_total(console, layout.perte, totals.perte);
  write_total(console, layout.gain, totals.gain);
  write_total(console, layout.score, totals.score());
  console.reporter().result({.gain = totals.gain, .perte = totals.perte, .score = totals.score()});
  if (layout.extra) {
    write_total(console, {layout.extra->row, layout.extra->col, layout.extra->label}, extra_number);
    console.write_text(layout.extra->suffix);
  }
  console.write_at(layout.resume);
  draw_boxes(console, std::span<const FrameBox>(&layout.choice, 1));
  console.write_at(layout.stop);
  for (;;) {
    const int choice = key_digit_value(console.poll_until_key());
    if (choice == 1) return;
    if (choice == 2) console.end_program(GameEnd::normal);
  }
}

}  // namespace alir
