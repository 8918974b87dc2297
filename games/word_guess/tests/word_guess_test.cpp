#include "games/word_guess/word_guess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/replay_harness.h"

namespace alir::testing {
namespace {

constexpr const char* kToPrompt = R"(until 23 2 "Appuyez sur une touche --> "
key SPACE
until 22 7 " Quel mot as-tu vu? "
)";

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

Replay play(std::string_view script, std::optional<std::string> motlst = same_word_records("CHAT")) {
  ReplaySetup setup;
  setup.motlst = std::move(motlst);
  return replay(play_word_guess, script, setup);
}

TEST(WordGuess, CtrlAOnTheIntroEndsWithoutTouchingTheWordList) {
  const Replay r = play(R"(until 23 2 "Appuyez sur une touche --> "
expect mode graphics
expect 2 8 "9eme JEU DE LECTURE"
expect 8 8 "Vous allez tenter de deviner"
expect 9 2 "le mot que la machine essaie de vous"
expect 10 2 "cacher..."
expect 15 2 "Vous pourrez quitter le jeu en entrant"
expect 16 2 "le mot STOP ..."
key CTRL-A
until exit 1000
expect mode text80
)",
                        std::nullopt);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.log.find("file"), std::string::npos) << r.log;
}

TEST(WordGuess, StopOnTheFirstTurnShowsBothCountsAsZero) {
  const Replay r = play(std::string(kToPrompt) + R"(type "STOP\r"
until 11 2 "Nombre de bonnes  reponses  : 0 " 1000
expect 12 2 "Nombre de fausses reponses  : 0 "
expect 23 2 "appuie sur une touche "
key SPACE
until exit 1000
)");
  EXPECT_EQ(r.status, 0) << r.errors;
  const auto close = r.log.find("file close MOTLST");
  ASSERT_NE(close, std::string::npos) << r.log;
  EXPECT_LT(close, r.log.find("exit 0"));
}

// Three turns on one opening of the file: right, wrong (lower case), and
// STOP even though the word is STOP.
TEST(WordGuess, CountsRightAndWrongAnswers) {
  const Replay r = play(std::string(kToPrompt) + R"(type "CHAT\r"
until 22 4 "BIEN . Bravo                       " 1000
expect 24 7 "Appuie sur une touche"
key CTRL-A
until 22 7 " Quel mot as-tu vu? "
type "chat\r"
until 22 4 "Erreur. Il s'agissait de CHAT" 1000
key SPACE
until 22 7 " Quel mot as-tu vu? "
type "STOP\r"
until 11 2 "Nombre de bonnes  reponses  : 1 " 1000
expect 12 2 "Nombre de fausses reponses  : 1 "
key SPACE
until exit 1000
)");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(count_of(r.log, "file open MOTLST"), 1) << r.log;
  EXPECT_EQ(count_of(r.log, "file close MOTLST"), 1) << r.log;
}

TEST(WordGuess, StopEndsTheGameWhenTheWordIsStop) {
  const Replay r = play(std::string(kToPrompt) + R"(type "STOP\r"
until 11 2 "Nombre de bonnes  reponses  : 0 " 1000
expect 12 2 "Nombre de fausses reponses  : 0 "
)",
                        same_word_records("STOP"));
  EXPECT_EQ(r.status, 0) << r.errors;
}

TEST(WordGuess, AnswerLineTakesTenLettersAndErases) {
  const Replay r = play(std::string(kToPrompt) + R"(type "12 ABCDEFGHIJK"
key CTRL-A ESC
wait 200
expect 22 27 "ABCDEFGHIJ"
key BS LEFT F1
wait 100
expect 22 27 "ABCDEFG   "
key ENTER
until 22 4 "Erreur. Il s'agissait de CHATG" 1000
)");
  EXPECT_EQ(r.status, 0) << r.errors;
  // The prompt's beep, then the refused eleventh letter.
  EXPECT_EQ(count_of(r.log, " beep"), 2) << r.log;
}

TEST(WordGuess, ARecordBeginningWithABlankIsTheEmptyWord) {
  const Replay r = play(std::string(kToPrompt) + R"(key BS LEFT ENTER
until 22 4 "BIEN . Bravo" 1000
)",
                        same_word_records(" CHAT"));
  EXPECT_EQ(r.status, 0) << r.errors;
}

// Records past the end read as 10 bytes of 0: an invisible word that no
// answer matches.
TEST(WordGuess, MissingWordListIsCreatedEmpty) {
  const Replay r = play(std::string(kToPrompt) + R"(type "X\r"
until 22 4 "Erreur. Il s'agissait de " 1000
expect 22 29 "          "
key SPACE
until 22 7 " Quel mot as-tu vu? "
key ENTER
until 22 4 "Erreur. Il s'agissait de " 1000
)",
                        std::nullopt);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.log.find("file create MOTLST"), std::string::npos) << r.log;
  EXPECT_EQ(r.motlst, "");
}

TEST(WordGuess, WordListThatCannotBeOpenedStopsWithAMessage) {
  // A folder named MOTLST, taken away when the game has ended.
  struct Folder {
    Folder() { std::filesystem::create_directory("MOTLST"); }
    ~Folder() { std::filesystem::remove("MOTLST"); }
  };
  const auto game = [](Console& console) {
    const Folder folder;
    return play_word_guess(console);
  };
  const Replay r = replay(game, "key SPACE\nwait 1000\n");
  EXPECT_EQ(r.status, 5);
  EXPECT_NE(r.errors.find("cannot open the word list MOTLST in the current folder: it is a folder, not a file"),
            std::string::npos)
      << r.errors;
  EXPECT_NE(r.row(24).find("Le fichier MOTLST ne s'ouvre pas."), std::string::npos) << r.screen;
}

// An immutable file refuses writing even to root: the game reads it and
// plays on.
class Immutable {
 public:
  explicit Immutable(const char* path) : fd_(::open(path, O_RDONLY)) { ok_ = fd_ >= 0 && set(FS_IMMUTABLE_FL); }
  ~Immutable() {
    if (ok_) set(0);
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return ok_; }

 private:
  bool set(int flags) { return ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0; }
  int fd_;
  bool ok_ = false;
};

TEST(WordGuess, ReadOnlyWordListIsReadAndTheGameGoesOn) {
  bool locked = false;
  const auto game = [&locked](Console& console) {
    const Immutable guard("MOTLST");
    locked = guard.ok();
    return play_word_guess(console);
  };
  ReplaySetup setup;
  setup.motlst = same_word_records("CHAT");
  const Replay r = replay(game, std::string(kToPrompt) + R"(type "CHAT\r"
until 22 4 "BIEN . Bravo" 1000
)",
                          setup);
  if (!locked) GTEST_SKIP() << "this file system cannot make a file immutable";
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.log.find("file open MOTLST"), std::string::npos) << r.log;
  EXPECT_EQ(r.motlst, same_word_records("CHAT"));
}

}  // namespace
}  // namespace alir::testing
