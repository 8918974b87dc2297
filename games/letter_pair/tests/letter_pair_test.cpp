#include "games/letter_pair/letter_pair.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/run_game.h"
#include "console/tone_track.h"
#include "tests/support/replay_harness.h"
#include "tests/support/tone_edges.h"

namespace alir {
namespace {

using testing::records;
using testing::replay;
using testing::ReplaySetup;
using testing::same_word_records;

ReplaySetup list_of(const std::string& motlst) {
  ReplaySetup setup;
  setup.motlst = motlst;
  return setup;
}

// Through the banner, the rules and the level question, until the first
// step of the first turn is up (it then stays still for two seconds).
std::string to_first_step(const std::string& level) {
  return "until 1 8 \"REGLE DU JEU\" 6000\nkey SPACE\nuntil 22 3 \"Quel est ton niveau (DE 1 A 20) ? _\"\ntype \"" +
         level + "\\r\"\nuntil 20 10 \"RECHERCHES [ \" 1000\n";
}

// The banner as the screen shows it, in UTF-8.
const std::vector<std::string> kBanner{
    "  █████┐   ██┐       ██┐  ██████┐   ███████┐", " ██┌──██┐  ██│       ██│  ██┌──██┐  └────██│",
    " ███████│  ██│       ██│  ██████┌┘      ██┌┘", " ██┌──██│  ██│       ██│  ██┌──██┐     ██┌┘ ",
    " ██│  ██│  ███████┐  ██│  ██│  ██│     ██│  ", " └─┘  └─┘  └──────┘  └─┘  └─┘  └─┘     └─┘  "};

TEST(LetterPair, BannerInThreeColoursOverARisingTone) {
  const struct {
    int at_ms;
    char colour;
  } phases[] = {{500, 'D'}, {1500, 'E'}, {2500, 'F'}, {4900, 'F'}};
  for (const auto& phase : phases) {
    const auto run =
        replay(play_letter_pair, "expect mode text80\nwait " + std::to_string(phase.at_ms) + "\nexpect mode text80\n",
               list_of(same_word_records("AB")));
    EXPECT_EQ(run.status, 0) << run.errors;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(run.cells(10 + i, 20, 44), kBanner[static_cast<std::size_t>(i)]) << "row " << 10 + i;
      EXPECT_EQ(run.colour(10 + i, 20 + 3), phase.colour) << "at " << phase.at_ms << " ms";
    }
    EXPECT_EQ(run.cells(10, 64, 17), std::string(17, ' '));
  }
  // 30 notes of 100 ms from 190 to 480 Hz without a break, then silence;
  // the rules come two seconds later.
  const auto run = replay(play_letter_pair, "until 1 8 \"REGLE DU JEU\" 5100\n", list_of(same_word_records("AB")));
  EXPECT_EQ(run.status, 0) << run.errors;
  std::istringstream log(run.log);
  std::vector<std::pair<long, std::string>> sounds;
  long t = 0;
  std::string event;
  while (log >> t >> event) {
    std::string rest;
    std::getline(log, rest);
    if (event == "tone" || event == "silence") sounds.emplace_back(t, event + rest);
  }
  ASSERT_EQ(sounds.size(), 31U) << run.log;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(sounds[static_cast<std::size_t>(i)].second, "tone " + std::to_string(190 + 10 * i));
    EXPECT_EQ(sounds[static_cast<std::size_t>(i + 1)].first - sounds[static_cast<std::size_t>(i)].first, 100) << i;
  }
  EXPECT_EQ(sounds.back().second, "silence");
}

// Started on another screen, the program takes the 80-column text screen
// for its banner.
TEST(LetterPair, BannerWholeFromA40ColumnOrGraphicsScreen) {
  const GameEntry from_40 = [](Console& console) {
    console.text_mode(40);
    return play_letter_pair(console);
  };
  const GameEntry from_graphics = [](Console& console) {
    console.graphics_mode();
    return play_letter_pair(console);
  };
  for (const GameEntry& game : {from_40, from_graphics}) {
    const auto run = replay(game, "wait 2000\nexpect mode text80\n", list_of(same_word_records("AB")));
    EXPECT_EQ(run.status, 0) << run.errors;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(run.cells(10 + i, 20, 44), kBanner[static_cast<std::size_t>(i)]);
  }
}

TEST(LetterPair, EscapeOnTheRulesEndsBeforeTheLevelQuestion) {
  const auto run =
      replay(play_letter_pair, "until 1 8 \"REGLE DU JEU\" 6000\nkey ESC\nuntil exit 1000\nexpect mode text80\n",
             list_of(same_word_records("AB")));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.log.find("file open"), std::string::npos);
}

// Every record "AB": the line is "AB" and nine blanks, eleven times; the
// window shows "B " at the first step and the pair at the second, then
// every eleven steps.
TEST(LetterPair, PlayingScreen) {
  const auto run = replay(play_letter_pair, to_first_step("1") + "wait 100\n", list_of(same_word_records("AB")));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.cells(20, 10, 17), "RECHERCHES [ AB ]");
  EXPECT_EQ(run.cells(8, 2, 38), "AB         AB         AB         AB   ");
  EXPECT_EQ(run.cells(9, 19, 4), "+--+");
  EXPECT_EQ(run.cells(10, 2, 38), "      AB         AB         AB        ");
  EXPECT_EQ(run.cells(11, 19, 4), "+--+");
  EXPECT_EQ(run.colour(10, 20), '2') << "the window";
  EXPECT_EQ(run.colour(9, 19), '2');
  EXPECT_EQ(run.colour(10, 8), '3');
  EXPECT_EQ(run.colour(8, 2), '3');
  EXPECT_EQ(run.cells(20, 2, 5), "TEMPS");
  EXPECT_EQ(run.cells(20, 34, 4), "GAIN");
  EXPECT_EQ(run.screen.find("REPONSE"), std::string::npos);
  EXPECT_EQ(run.cells(22, 34, 3), "0 /");
}

// A record of two words keeps its blank in the line.
TEST(LetterPair, RecordOfTwoWordsKeepsItsBlank) {
  const auto run = replay(play_letter_pair, to_first_step("1") + "wait 100\n", list_of(same_word_records("PORTE SAC")));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.cells(8, 2, 38), "PORTE SAC  PORTE SAC  PORTE SAC  PORTE");
}

// A key must wait before the pair comes: it is judged right after the next
// step is drawn, against what that step put in the window.
TEST(LetterPair, KeyBeforeThePairArrivesCatchesIt) {
  for (int count : {300, 5000}) {
    const auto run =
        replay(play_letter_pair,
               to_first_step("1") + "wait 2100\nkey SPACE\nuntil 22 10 \"C'EST BIEN !!!\" 500\nexpect 22 34 \"1 /1\"\n",
               list_of(same_word_records("AB", count)));
    EXPECT_EQ(run.status, 0) << count << " records: " << run.errors;
  }
}

// The first step stays up 2 s: keys typed 500 ms into it are judged at its
// end.
TEST(LetterPair, KeysInTheFirstStepAreOneJudgementOfTheFirstWindow) {
  const std::string script = to_first_step("1") +
                             "wait 500\ntype \"abc\"\n"
                             "until 22 10 \"Non, Recommencez\" 1600\nexpect 22 34 \"0 /1\"\n"
                             "until 22 10 \"Trop tard !!! \" 3000\nexpect 22 34 \"0 /2\"\n";
  const auto run = replay(play_letter_pair, script, list_of(same_word_records("AB")));
  EXPECT_EQ(run.status, 0) << run.errors;
}

// The pair stands in eleven places: eleven catches end the turn, and the
// next turn starts with its line from the start.
TEST(LetterPair, TurnEndsWhenEveryPlaceIsCaught) {
  std::string script = to_first_step("1") + "wait 2100\nkey SPACE\n";
  for (int hit = 1; hit <= 11; ++hit) {
    const std::string n = std::to_string(hit);
    script += "until 22 10 \"C'EST BIEN !!!\" 500\nexpect 22 34 \"" + n + (hit < 10 ? " /" : "/") + n +
              "\"\nuntil 22 10 \"                 \" 2100\n";
    // The message is seen gone as it goes; the pair comes back in the
    // window eleven steps after it was caught, the key a step before.
    if (hit < 11) script += "wait 4080\nkey SPACE\n";
  }
  script += "wait 500\nexpect 8 2 \"AB         AB \"\nexpect 20 10 \"RECHERCHES [ AB ]\"\n";
  const auto run = replay(play_letter_pair, script, list_of(same_word_records("AB")));
  EXPECT_EQ(run.status, 0) << run.errors;
}

// In AAAA the pair AA stands three times in a row: a player pressing all the
// time catches it on two steps between two end tests, and the hits pass the
// count without ever equalling it. The turn must still end.
TEST(LetterPair, ATurnEndsWhenTheHitsPassTheCount) {
  std::string script = to_first_step("20");
  // A step lasts one frame at level 20: a key waiting at every step.
  for (int i = 0; i < 3000; ++i) script += "key SPACE\nwait 17\n";
  const auto run = replay(play_letter_pair, script, list_of(same_word_records("AAAA")));
  EXPECT_EQ(run.status, 0) << run.errors;
  // Each turn ends after 122 steps; a turn that never ended would show ever
  // more seconds under TEMPS.
  const int seconds = std::stoi(run.cells(22, 3, 3));
  EXPECT_LT(seconds, 15) << run.screen;
}

// ESC is seen at a judgement: the turn ends after the pair of steps, here
// after the second step's missed pair, and the program ends.
TEST(LetterPair, EscapeInATurnEndsTheProgram) {
  const auto run = replay(
      play_letter_pair,
      to_first_step("1") + "wait 500\nkey ESC\nuntil 22 10 \"Trop tard\" 3000\nuntil exit 3000\nexpect mode text80\n",
      list_of(same_word_records("AB")));
  EXPECT_EQ(run.status, 0) << run.errors;
}

// Only record 299 offers a pair: turns draw their eleven words again until
// it comes. A list whose first 299 records offer none stops at once.
TEST(LetterPair, WordListWithoutAPair) {
  std::vector<std::string> letters(298, "A");
  letters.push_back("OU");
  const auto late =
      replay(play_letter_pair, to_first_step("20") + "expect 20 10 \"RECHERCHES [ OU ]\"\n", list_of(records(letters)));
  EXPECT_EQ(late.status, 0) << late.errors;
  letters.back() = "O U";
  letters.push_back("OU");  // record 300 is never drawn
  for (const std::string& motlst : {records(letters), same_word_records(""), std::string()}) {
    const auto run =
        replay(play_letter_pair,
               "until 1 8 \"REGLE DU JEU\" 6000\nkey SPACE\nuntil 22 3 \"Quel est\"\ntype \"5\\r\"\nuntil exit 1000\n",
               list_of(motlst));
    EXPECT_EQ(run.status, 100) << run.errors;
    EXPECT_NE(run.errors.find("no word among the first 299 records has two letters"), std::string::npos) << run.errors;
    EXPECT_EQ(run.cells(22, 10, 17), "MOTLST sans paire");
  }
}

TEST(LetterPair, ShortListPlaysWithBlankSlots) {
  const auto run = replay(play_letter_pair, to_first_step("20") + "wait 3000\n", list_of(same_word_records("AB", 20)));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.cells(20, 10, 17), "RECHERCHES [ AB ]");
}

TEST(LetterPair, MissingListStopsAfterTheLevelQuestion) {
  const auto run =
      replay(play_letter_pair,
             "until 1 8 \"REGLE DU JEU\" 6000\nkey SPACE\nuntil 22 3 \"Quel est\"\ntype \"5\\r\"\nuntil exit 1000\n");
  EXPECT_EQ(run.status, 2) << run.errors;
  EXPECT_NE(run.errors.find("Runtime error 002 at "), std::string::npos);
}

// 300 different words: no two places of the line look alike.
std::string different_words() {
  std::vector<std::string> words;
  for (int i = 0; i < 300; ++i)
    words.push_back(std::string{'K', static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)});
  return records(words);
}

// Records the scroll row 8 of every frame shown; the keys go through the
// banner, the rules and the level question.
class FrameRecorder final : public Backend {
 public:
  explicit FrameRecorder(std::string level) : level_(std::move(level)) {}
  struct Frame {
    VirtualMs at;
    std::string row8;
  };
  void attach(BackendHost& host) override { host_ = &host; }
  void run_until(VirtualMs t) override {
    if (!keys_sent_ && t >= 5100) {
      for (char code : " " + level_ + "\r") host_->deliver_key(host_->now(), char_key(static_cast<std::uint8_t>(code)));
      keys_sent_ = true;
    }
    if (t >= stop_at_) throw SessionEnded{SessionEnded::Why::script_done};
  }
  void present(const Screen& screen, VirtualMs t, bool, int, int) override {
    if (!screen.is_graphics()) return;
    std::string row;
    for (int c = 2; c <= 39; ++c) row += static_cast<char>(screen_char(screen, 8, c));
    frames_.push_back({t, row});
  }
  void speaker(const SpeakerCommand&) override {}
  int start_time_of_day() const override { return 12 * 3600; }
  const std::vector<Frame>& frames() const { return frames_; }

 private:
  // The letters of the line are capitals and blanks: a cell with any pixel
  // in its top row's middle is not blank, so compare whole cells instead.
  static std::uint8_t screen_char(const Screen& screen, int row, int col) {
    std::uint64_t bits = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) bits = bits * 31 + (screen.pixel(8 * (col - 1) + x, 8 * (row - 1) + y) != 0);
    }
    return static_cast<std::uint8_t>(bits % 251);
  }

  std::string level_;
  BackendHost* host_ = nullptr;
  bool keys_sent_ = false;
  VirtualMs stop_at_ = 120000;
  std::vector<Frame> frames_;
};

// The steps as shown: each new picture of the line, with when it came.
std::vector<FrameRecorder::Frame> shown_steps(const std::string& level) {
  const auto previous = std::filesystem::current_path();
  std::string folder = (std::filesystem::temp_directory_path() / "alir-pace-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return {};
  std::filesystem::current_path(folder);
  std::ofstream("MOTLST", std::ios::binary) << different_words();
  FrameRecorder recorder(level);
  Session session(recorder);
  EXPECT_THROW(run_game(session, play_letter_pair), SessionEnded);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
  std::vector<FrameRecorder::Frame> steps;
  for (const auto& frame : recorder.frames()) {
    if (steps.empty() || frame.row8 != steps.back().row8) steps.push_back(frame);
  }
  // The first pictures are the rules and the level screens.
  std::size_t first = 0;
  while (first + 1 < steps.size() && steps[first + 1].row8.substr(1) != steps[first].row8.substr(0, 37)) ++first;
  steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(first));
  return steps;
}

// Every step is shown, each new picture of the line being the last one
// moved by one place, and lasts 20 s ms; at level 20, where the step has no
// pause of its own, it lasts one frame. A message adds its two seconds.
TEST(LetterPair, EveryStepShownAtThePaceOfTheLevel) {
  const struct {
    const char* entry;
    int step_ms;
  } cases[] = {{"1", 380}, {"10", 200}, {"20", kFrameMs}, {"0", 400}, {"21", 400}};
  for (const auto& c : cases) {
    const auto steps = shown_steps(c.entry);
    ASSERT_GT(steps.size(), 100U) << "entry " << c.entry;
    int plain = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
      ASSERT_EQ(steps[i].row8.substr(1), steps[i - 1].row8.substr(0, 37)) << "entry " << c.entry << " step " << i;
      const VirtualMs lasted = steps[i].at - steps[i - 1].at;
      // The first step stays still for two seconds, a message for two.
      EXPECT_TRUE(lasted == c.step_ms || (lasted >= 2000 && lasted <= 4000 + c.step_ms && lasted % 2000 <= c.step_ms))
          << "entry " << c.entry << " step " << i << " lasted " << lasted;
      plain += lasted == c.step_ms;
    }
    EXPECT_GT(plain, static_cast<int>(steps.size()) / 2) << "entry " << c.entry;
  }
}

// The banner's tune through the speaker: 30 notes of 100 ms, 190 to 480 Hz,
// each coming out at its own millisecond in the samples.
class SpeakerRecorder final : public Backend {
 public:
  void attach(BackendHost&) override {}
  void run_until(VirtualMs t) override {
    if (t >= 3500) throw SessionEnded{SessionEnded::Why::script_done};
  }
  void present(const Screen&, VirtualMs, bool, int, int) override {}
  void speaker(const SpeakerCommand& command) override { commands.push_back(command); }
  int start_time_of_day() const override { return 12 * 3600; }
  std::vector<SpeakerCommand> commands;
};

TEST(LetterPair, TheBannerTuneComesOutNoteByNoteToTheMillisecond) {
  SpeakerRecorder recorder;
  Session session(recorder);
  EXPECT_THROW(run_game(session, play_letter_pair), SessionEnded);
  ASSERT_EQ(recorder.commands.size(), 31u);
  constexpr int kRate = 44100;
  ToneTrack track(kRate);
  track.set_zero(0);
  for (const auto& command : recorder.commands) track.add(command);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(kRate * 3.5));
  for (std::size_t at = 0; at < samples.size(); at += 512) {
    track.render(samples.data() + at, static_cast<int>(std::min<std::size_t>(512, samples.size() - at)));
  }
  const auto changes = testing::sign_changes(samples);
  const VirtualMs start = recorder.commands[0].at;
  for (int note = 0; note < 30; ++note) {
    const auto& command = recorder.commands[static_cast<std::size_t>(note)];
    EXPECT_EQ(command.hz, 190 + 10 * note);
    EXPECT_EQ(command.at, start + 100 * note) << "note " << note;
    // The pitch holds from 1 ms after the note's edge to 1 ms before the next.
    const std::int64_t from = (command.at + 1) * kRate / 1000;
    const std::int64_t to = (command.at + 99) * kRate / 1000;
    EXPECT_TRUE(testing::holds_pitch(changes, from, to, command.hz, kRate)) << "note " << note;
  }
  const std::int64_t end = recorder.commands.back().at * kRate / 1000;
  EXPECT_EQ(recorder.commands.back().kind, SpeakerCommand::Kind::silence);
  EXPECT_NE(samples[static_cast<std::size_t>(end - kRate / 1000)], 0);
  EXPECT_EQ(samples[static_cast<std::size_t>(end + kRate / 1000)], 0);
}

}  // namespace
}  // namespace alir
