// alir journal writing its rows as it reads them: output cut anywhere ends
// the command with a failure, and the export to a file is whole.
#include "journal/journal_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "console/exit_status.h"
#include "journal/journal.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// Takes limit characters, then refuses every one, as a full disk or a
// closed pipe does.
class CutBuffer final : public std::streambuf {
 public:
  explicit CutBuffer(std::size_t limit) : limit_(limit) {}

 protected:
  int_type overflow(int_type ch) override {
    if (taken_ == limit_) return traits_type::eof();
    ++taken_;
    return ch;
  }

 private:
  std::size_t limit_;
  std::size_t taken_ = 0;
};

class JournalCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "alir-journal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Journal journal(path());
    for (int i = 0; i < 40; ++i) {
      journal.add({i % 2 ? "LEA" : "TOM", "word_grid", "2026-01-05 10:00:" + std::to_string(10 + i),
                   "2026-01-05 10:05:00", 3, 2, 5, i, SessionEnd::escape, std::nullopt});
    }
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path path() const { return folder_ / "alir" / "journal.sqlite"; }

  int run(const std::vector<std::string>& args, std::ostream& out) {
    std::ostringstream err;
    const auto same = [](std::string_view game) { return std::string(game); };
    return journal_command(args, path(), same, same, out, err);
  }

  fs::path folder_;
};

TEST_F(JournalCommandTest, OutputCutAnywhereFails) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"export", "--csv", "-"}}) {
    std::ostringstream whole;
    ASSERT_EQ(run(args, whole), kExitOk);
    for (const std::size_t cut : {std::size_t{0}, std::size_t{40}, whole.str().size() / 2, whole.str().size() - 1}) {
      CutBuffer buffer(cut);
      std::ostream out(&buffer);
      EXPECT_EQ(run(args, out), kExitFileError) << args[0] << " cut at " << cut;
    }
  }
}

TEST_F(JournalCommandTest, TheExportToAFileIsTheWholeCsvAndNothingBeside) {
  std::ostringstream csv;
  ASSERT_EQ(run({"export", "--csv", "-"}, csv), kExitOk);
  const fs::path file = folder_ / "out.csv";
  std::ostringstream said;
  ASSERT_EQ(run({"export", "--csv", file.string()}, said), kExitOk);
  EXPECT_EQ(said.str(), file.string() + ": 40 sessions\n");
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), csv.str());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 2);  // alir/ and out.csv, no temporary
}

}  // namespace
}  // namespace alir
