// Where the suite runs the games: the first folder that holds a list the
// games can use, the player's own before the one that comes with alir.
#include "lists/word_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace alir {
namespace {

namespace fs = std::filesystem;

std::string good_list(const std::string& word) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += word + std::string(10 - word.size(), ' ');
  return bytes;
}

class WordFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "alir-folder-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    root_ = pattern;
    for (const char* name : {"current", "user", "shipped"}) fs::create_directories(root_ / name);
    places_ = {root_ / "current", root_ / "user", {root_ / "missing", root_ / "shipped"}, std::nullopt};
  }
  void TearDown() override { fs::remove_all(root_); }
  void put(const std::string& folder, const std::string& bytes) {
    std::ofstream(root_ / folder / "MOTLST", std::ios::binary) << bytes;
  }
  FoundList find() { return find_list(places_, "MOTLST", word_list_problem); }

  fs::path root_;
  WordPlaces places_;
};

TEST_F(WordFolder, TheFirstUsableListWinsThePlayersBeforeTheShipped) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // folder: MOTLST's bytes ("/" makes a folder of that name)
    std::string folder;                        // the one found, "" for none
    std::size_t skipped;
  };
  const std::string good = good_list("CHAT");
  const std::vector<Case> cases{
      {"none: the games say so", {}, "", 0},
      {"shipped only", {{"shipped", good}}, "shipped", 0},
      {"the player's before the shipped", {{"shipped", good}, {"user", good}}, "user", 0},
      {"the current folder first", {{"shipped", good}, {"user", good}, {"current", good}}, "current", 0},
      {"an empty list is passed over", {{"current", ""}, {"user", good}}, "user", 1},
      {"a list that fails check is passed over",
       {{"current", good.substr(10)}, {"user", "chat\nchien\n"}, {"shipped", good}},
       "shipped",
       2},
      {"a folder named MOTLST is passed over", {{"user", "/"}, {"shipped", good}}, "shipped", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* folder : {"current", "user", "shipped"}) fs::remove_all(root_ / folder / "MOTLST");
    for (const auto& [folder, bytes] : c.files) {
      if (bytes == "/")
        fs::create_directories(root_ / folder / "MOTLST");
      else
        put(folder, bytes);
    }
    const FoundList found = find();
    EXPECT_EQ(found.found, !c.folder.empty());
    EXPECT_EQ(found.folder, c.folder.empty() ? root_ / "current" : root_ / c.folder);
    EXPECT_EQ(found.shipped, c.folder == "shipped");
    EXPECT_EQ(found.skipped.size(), c.skipped);
    if (found.found) {
      EXPECT_EQ(found.bytes, good);
    }
  }
}

// Started beside its programs (the build folder), the suite still puts the
// player's own list first.
TEST_F(WordFolder, TheCurrentFolderCountsAsShippedWhenItIsOne) {
  places_.current = root_ / "shipped";
  put("shipped", good_list("CHAT"));
  EXPECT_TRUE(find().shipped);
  put("user", good_list("ZEBRE"));
  const FoundList found = find();
  EXPECT_EQ(found.folder, root_ / "user");
  EXPECT_FALSE(found.shipped);
}

// The class's list comes before the player's own; without one, the search
// is as before.
TEST_F(WordFolder, TheClassListComesFirst) {
  places_.class_lists = root_ / "class";
  fs::create_directories(root_ / "class");
  put("current", good_list("CHAT"));
  EXPECT_FALSE(find().from_class);
  put("class", good_list("LOUP"));
  const FoundList found = find();
  EXPECT_EQ(found.folder, root_ / "class");
  EXPECT_TRUE(found.from_class);
  EXPECT_FALSE(found.shipped);
}

// What the suite says when no list is found: every folder it looked in, a
// shipped one that does not exist left out.
TEST_F(WordFolder, NoneFoundNamesTheFoldersLookedIn) {
  const FoundList found = find();
  EXPECT_FALSE(found.found);
  EXPECT_EQ(found.searched, (std::vector<fs::path>{root_ / "current", root_ / "user", root_ / "shipped"}));
}

TEST(UserWordFolder, FromXdgDataHomeOrHome) {
  EXPECT_EQ(user_word_folder("/data", "/home/ana"), fs::path("/data/alir"));
  EXPECT_EQ(user_word_folder(nullptr, "/home/ana"), fs::path("/home/ana/.local/share/alir"));
  EXPECT_EQ(user_word_folder("relative", "/home/ana"), fs::path("/home/ana/.local/share/alir"));
  EXPECT_EQ(user_word_folder(nullptr, nullptr), std::nullopt);
  EXPECT_EQ(user_word_folder("relative", nullptr), std::nullopt);
  EXPECT_EQ(no_user_folder(nullptr), "neither XDG_DATA_HOME nor HOME is set");
  EXPECT_EQ(no_user_folder(""), "neither XDG_DATA_HOME nor HOME is set");
  EXPECT_EQ(no_user_folder("relative"), "XDG_DATA_HOME is not an absolute path (relative), and HOME is not set");
}

}  // namespace
}  // namespace alir
