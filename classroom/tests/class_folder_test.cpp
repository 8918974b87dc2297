// A class folder read by a device: its files as teachers save them, and
// the last good version of each kept in the device's data folder.
#include "classroom/class_folder.h"

#include <gtest/gtest.h>

#include "classroom/tests/temp_folder.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// Checks what read_class_folder makes of good, damaged, missing and unplugged class folders, and
// what parse_class_file makes of classe.txt alone. Each fixture test starts from the same good
// folder, spoils part of it and reads again. Reading has a lasting effect: a good file is kept in
// the data folder, so a test of the fallback must read once before it does any damage. This id
// ties a class folder to what was kept of it.
constexpr std::string_view kId = "0123456789abcdef0123456789abcdef";

class ClassFolderTest : public ::testing::Test {
 protected:
  // Two pupils, two words and one sentence, all without a problem: the counts that the tests below
  // expect to find again when a file falls back to its kept version.
  void SetUp() override {
    write_bytes(folder / "classe.txt", "nom : CP de Mme Martin\nid : " + std::string(kId) + "\n");
    write_bytes(folder / "eleves.txt", "Léa ; chat\nTom\n");
    write_bytes(folder / "mots.txt", "chat\nchien\n");
    write_bytes(folder / "phrases.txt", "Le chat / dort / sur le tapis / du salon.\n");
  }
  // Passes the data folder, so each call may also renew the kept versions; the number and order of
  // calls in a test matter.
  ClassFolder read() const { return read_class_folder(folder, data); }

  // Must come before the two paths, which are initialised from it.
  TempFolder temp;
  fs::path folder = temp.path() / "classe";
  fs::path data = temp.path() / "data";
};

TEST_F(ClassFolderTest, AGoodFolderGivesItsClassAndListsForTheGames) {
  const ClassFolder read = this->read();
  EXPECT_TRUE(read.reachable);
  EXPECT_EQ(read.identity, (ClassIdentity{"CP de Mme Martin", std::string(kId)}));
  EXPECT_EQ(read.pupils.size(), 2u);
  EXPECT_EQ(read.words, 2u);
  EXPECT_EQ(read.sentences, 1u);
  EXPECT_TRUE(read.problems.empty());
  ASSERT_TRUE(read.lists);
  EXPECT_EQ(fs::file_size(*read.lists / "MOTLST"), 3000u);
  EXPECT_EQ(read_bytes(*read.lists / "PHRASES"), "Le chat / dort / sur le tapis / du salon.\n");
}

TEST_F(ClassFolderTest, FilesOfWindowsEditorsReadAsUtf8Ones) {
  // UTF-8 with a byte-order mark and CRLF ends. The two lists below are Windows-1252 instead, so
  // each file has its encoding found for itself.
  write_bytes(folder / "classe.txt", "\xEF\xBB\xBFnom : CE1 \xC3\xA9toile\r\nid : " + std::string(kId) + "\r\n");
  // The literal is split because a hex escape takes in as many hex digits as follow: without the
  // break, the a of Léa would be read as part of the escape.
  write_bytes(folder / "eleves.txt",
              "L\xE9"
              "a ; c\x9C"
              "ur\r\nJ\xE9r\xF4me\r\n");
  write_bytes(folder / "mots.txt", "\xE9t\xE9\r\nNo\xEBl\r\n");
  const ClassFolder read = this->read();
  EXPECT_TRUE(read.problems.empty()) << read.problems.front().message;
  EXPECT_EQ(read.identity->name, "CE1 étoile");
  // The second field is the folded key, capitals without accents. The sign is folded too: the œ
  // written in the file becomes oe, which matches the list of signs.
  EXPECT_EQ(read.pupils, (std::vector<Pupil>{{"Léa", "LEA", "coeur"}, {"Jérôme", "JEROME", ""}}));
  EXPECT_EQ(read.words, 2u);
}

TEST_F(ClassFolderTest, ABadOrMissingFileGivesWayToItsLastGoodVersion) {
  (void)read();
  write_bytes(folder / "eleves.txt", "Léa ; chat\nTom\nInès ; licorne\n");
  write_bytes(folder / "mots.txt", "chat\nchien!\nloup\n");
  fs::remove(folder / "phrases.txt");
  const ClassFolder read = this->read();
  EXPECT_EQ(read.problems, (std::vector<ClassProblem>{
                               {"eleves.txt", 3, read.problems[0].message},
                               {"mots.txt", 2, read.problems[1].message},
                               {"phrases.txt", 0, read.problems[2].message},
                           }));
  EXPECT_EQ(read.last_good, (std::vector<std::string>{"eleves.txt", "mots.txt", "phrases.txt"}));
  EXPECT_EQ(read.pupils.size(), 2u);
  EXPECT_EQ(read.words, 2u);
  EXPECT_TRUE(read.sentences);

  // Mended, the new version is the one in use, and the last good from now on.
  write_bytes(folder / "eleves.txt", "Léa ; chat\nTom\nInès ; lune\n");
  EXPECT_EQ(this->read().pupils.size(), 3u);
  // Bad again, but the last good version is now the mended one: three pupils, not the two of the
  // first read.
  write_bytes(folder / "eleves.txt", "Inès ; ?\n");
  EXPECT_EQ(this->read().pupils.size(), 3u);
}

TEST_F(ClassFolderTest, WithNoGoodVersionYetTheGoodLinesServe) {
  write_bytes(folder / "eleves.txt", "Léa\nLEA\nTom\n");
  const ClassFolder read = this->read();
  EXPECT_EQ(read.pupils.size(), 2u);
  EXPECT_TRUE(read.last_good.empty());
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].line, 2);
}

TEST_F(ClassFolderTest, AnUnpluggedFolderIsTheClassAsLastRead) {
  (void)read();
  const fs::path away = temp.path() / "away";
  // The folder does not exist, so the id given by the caller is what leads to the kept files.
  const ClassFolder read = read_class_folder(away, data, kId);
  EXPECT_FALSE(read.reachable);
  EXPECT_EQ(read.identity->id, kId);
  EXPECT_EQ(read.pupils.size(), 2u);
  EXPECT_EQ(read.words, 2u);
  EXPECT_EQ(read.problems.size(), 1u) << "one problem: the folder, not each file";
  EXPECT_FALSE(read_class_folder(away, data).identity) << "unknown to the device, it is no class";

  // Another class where this one was: none of its files are taken for this one's.
  write_bytes(away / "classe.txt", "nom : CE2\nid : ffffffffffffffffffffffffffffffff\n");
  write_bytes(away / "eleves.txt", "Paul\n");
  // The id found in the folder is not the one asked for, so the folder counts as out of reach.
  // Paul's list would give one pupil; the kept one gives two.
  const ClassFolder other = read_class_folder(away, data, kId);
  EXPECT_FALSE(other.reachable);
  EXPECT_EQ(other.identity->name, "CP de Mme Martin");
  EXPECT_EQ(other.pupils.size(), 2u);
}

TEST_F(ClassFolderTest, EmptyListsAreNoListsAndTakeTheOldOnesAway) {
  (void)read();
  // An empty file is a good version and not a missing one: it replaces what was kept instead of
  // falling back to it.
  write_bytes(folder / "mots.txt", "");
  write_bytes(folder / "phrases.txt", "\n\n");
  const ClassFolder read = this->read();
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.words, 0u);
  EXPECT_FALSE(read.sentences);
  // The first read had put a word list here; left behind, it would go on serving words the teacher
  // has taken out.
  EXPECT_FALSE(fs::exists(kept_class_folder(data, kId) / "MOTLST"));
}

TEST(ClassFile, ItsLinesAndTheirProblems) {
  const ClassFile good =
      parse_class_file("# made by alir class init\nnom : CP A\nid : " + std::string(kId) + "\nfermee : 2027-07-04\n");
  EXPECT_EQ(good.identity, (ClassIdentity{"CP A", std::string(kId)}));
  EXPECT_EQ(good.closed, "2027-07-04");
  // Writing and parsing must agree, so that a closing date put into the file is the one read back.
  EXPECT_EQ(parse_class_file(class_file_text(*good.identity, good.closed)).closed, good.closed);

  const ClassFile bad = parse_class_file("nom : CP A\nid : 12\nclasse CP\n");
  EXPECT_FALSE(bad.identity);
  ASSERT_EQ(bad.problems.size(), 3u);
  EXPECT_EQ(bad.problems[0].line, 2);
  EXPECT_EQ(bad.problems[1].line, 3);
  EXPECT_EQ(bad.problems[2].line, 0);
}

}  // namespace
}  // namespace alir
