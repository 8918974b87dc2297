// Where the suite runs the games: the first folder that holds MOTLST.
#include "suite/word_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace alir {
namespace {

namespace fs = std::filesystem;

class WordFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "alir-folder-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    root_ = pattern;
    for (const char* name : {"current", "user", "shipped"}) fs::create_directories(root_ / name);
    places_ = {root_ / "current", root_ / "user", {root_ / "missing", root_ / "shipped"}};
  }
  void TearDown() override { fs::remove_all(root_); }
  void put_list(const char* folder) { std::ofstream(root_ / folder / "MOTLST") << "CHAT      "; }

  fs::path root_;
  WordPlaces places_;
};

TEST_F(WordFolder, TheFirstThatHoldsTheListWins) {
  EXPECT_EQ(word_folder(places_), root_ / "current");  // none holds it: the games say so
  put_list("shipped");
  EXPECT_EQ(word_folder(places_), root_ / "shipped");
  put_list("user");
  EXPECT_EQ(word_folder(places_), root_ / "user");
  put_list("current");
  EXPECT_EQ(word_folder(places_), root_ / "current");
}

TEST_F(WordFolder, AFolderNamedMotlstIsNoList) {
  fs::create_directories(root_ / "user" / "MOTLST");
  put_list("shipped");
  EXPECT_EQ(word_folder(places_), root_ / "shipped");
}

TEST(UserWordFolder, FromXdgDataHomeOrHome) {
  EXPECT_EQ(user_word_folder("/data", "/home/ana"), fs::path("/data/alir"));
  EXPECT_EQ(user_word_folder(nullptr, "/home/ana"), fs::path("/home/ana/.local/share/alir"));
  EXPECT_EQ(user_word_folder("relative", "/home/ana"), fs::path("/home/ana/.local/share/alir"));
  EXPECT_EQ(user_word_folder(nullptr, nullptr), std::nullopt);
}

}  // namespace
}  // namespace alir
