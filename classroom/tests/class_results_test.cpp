// The class's results merged from parties/: every file that parses,
// whatever its name, each session once by its id, forgotten names left out.
#include "classroom/class_results.h"

#include <gtest/gtest.h>

#include "classroom/forgotten.h"
#include "classroom/results_file.h"
#include "classroom/tests/class_fixture.h"

namespace alir {
namespace {

using testing::played;

std::vector<std::string> ids(const std::vector<ClassSession>& sessions) {
  std::vector<std::string> out;
  for (const ClassSession& s : sessions) out.push_back(s.id.substr(28));
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ClassResults, MergesEveryFileOnceBySessionId) {
  testing::TemporaryFolder folder;
  const auto parties = folder.path() / kResultsFolder;
  std::filesystem::create_directory(parties);
  const auto write = [&parties](const std::string& name, const std::vector<ClassSession>& sessions) {
    testing::write_file(parties / name, results_text(sessions));
  };
  write("PC1-aaaa.txt", {played(1, "LEA"), played(2, "TOM")});
  // The sync tools' copies of a file written on two sides at once.
  write("PC1-aaaa (1).txt", {played(1, "LEA"), played(2, "TOM"), played(3, "LEA")});
  write("PC1-aaaa.sync-conflict-20260105-101500-ABCDEFG.txt", {played(2, "TOM"), played(4, "ZOE")});
  // A device whose clock is a day off: the same child at the same time is
  // another session when its id is another.
  write("tablette-bbbb.txt", {played(5, "LEA", "2026-01-06 10:00:00"), played(6, "LEA")});
  // Cut short by a reader copying it, a file of something else: refused.
  const std::string whole = results_text({played(7, "LEA")});
  testing::write_file(parties / "PC2-cccc.txt", whole.substr(0, whole.size() - 4));
  testing::write_file(parties / "notes.txt", "nothing here\n");
  std::filesystem::create_directory(parties / "old");

  std::vector<std::string> refused;
  std::vector<ClassSession> merged;
  each_class_session(
      folder.path(), [&merged](const ClassSession& s) { merged.push_back(s); },
      [&refused](const std::string& why) { refused.push_back(why); });
  const std::vector<std::string> all{"0001", "0002", "0003", "0004", "0005", "0006"};
  EXPECT_EQ(ids(merged), all);
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_NE(refused[0].find("PC2-cccc.txt: line 4"), std::string::npos) << refused[0];
  EXPECT_NE(refused[1].find("notes.txt: line 1"), std::string::npos) << refused[1];

  ASSERT_EQ(forget_in_class_folder(folder.path(), "LEA", "2026-01-07"), std::nullopt);
  EXPECT_EQ(ids(class_sessions(folder.path())), (std::vector<std::string>{"0002", "0004"}));
  EXPECT_EQ(testing::read_file(folder.path() / kForgottenFile), "2026-01-07 ; LEA\n");
}

TEST(ClassResults, AFolderWithoutResultsHasNone) {
  testing::TemporaryFolder folder;
  EXPECT_TRUE(class_sessions(folder.path()).empty());
  EXPECT_TRUE(class_sessions(folder.path() / "unplugged").empty());
}

TEST(ClassResults, ForgottenNamesAreReadAsTheTeacherMayHaveEditedThem) {
  EXPECT_EQ(forgotten_names("\xEF\xBB\xBF"
                            "2026-01-07 ; LEA\r\n"
                            "# a note\n"
                            "2026-01-08 ;  Jérôme \n"
                            "2026-01-08 ; \n"
                            "2026-01-09;jean-luc"),
            (std::set<std::string, std::less<>>{"JEAN-LUC", "JEROME", "LEA"}));
}

}  // namespace
}  // namespace alir
