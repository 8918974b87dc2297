// alir journal forget and list under the name rule: an accented name finds
// its player, and names an older journal kept apart that fold alike are
// said, never merged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "console/exit_status.h"
#include "journal/journal.h"
#include "journal/journal_command.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

class JournalCommandNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "alir-journal-command-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A journal that holds these players, one session each.
  void holding(const std::vector<std::string>& players) {
    Journal journal(path());
    for (const std::string& p : players) {
      journal.add({p, "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:01:00", 3, 1, 2, 1, SessionEnd::normal, {}});
    }
  }
  std::vector<std::string> players() {
    Journal journal(path());
    std::vector<std::string> names;
    for (const PlayerSummary& p : journal.players()) names.push_back(p.name);
    return names;
  }
  int run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    const GameTitle title = [](std::string_view game) { return std::string(game); };
    return journal_command(args, path(), title, title, out_, err_);
  }
  fs::path path() const { return folder_ / "journal.sqlite"; }

  fs::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(JournalCommandNamesTest, ForgetFoldsTheNameAsTheWindowDid) {
  holding({"JEROME", "LEA"});
  EXPECT_EQ(run({"forget", "Jérôme", "--yes"}), kExitOk) << err_.str();
  EXPECT_EQ(players(), std::vector<std::string>{"LEA"});
  EXPECT_EQ(run({"forget", "léa"}), kExitFailed);  // found, but without --yes
  EXPECT_NE(err_.str().find("removes LEA and their 1 sessions"), std::string::npos) << err_.str();
}

TEST_F(JournalCommandNamesTest, NamesAlikeAreSaidNeverMerged) {
  holding({"LEA", "Léa", "TOM"});
  EXPECT_EQ(run({"list"}), kExitOk);
  EXPECT_NE(out_.str().find("alike and are kept apart: LEA, Léa"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("TOM,"), std::string::npos) << out_.str();

  // Either of them, by a name that folds to both: neither is removed.
  EXPECT_EQ(run({"forget", "lea", "--yes"}), kExitFailed);
  EXPECT_NE(err_.str().find("lea may be any of LEA, Léa"), std::string::npos) << err_.str();
  EXPECT_EQ(players().size(), 3u);

  // The name as the list shows it removes that one, and says the other stays.
  EXPECT_EQ(run({"forget", "Léa", "--yes"}), kExitOk) << err_.str();
  EXPECT_NE(err_.str().find("LEA, whose name is alike, is another player and is kept"), std::string::npos)
      << err_.str();
  EXPECT_EQ(players(), (std::vector<std::string>{"LEA", "TOM"}));
  EXPECT_EQ(run({"list"}), kExitOk);
  EXPECT_EQ(out_.str().find("alike"), std::string::npos) << out_.str();
}

}  // namespace
}  // namespace alir
