// alir class as the teacher types it: a class made, checked, served,
// closed, and the device labelled.
#include "classroom/class_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "classroom/class_folder.h"
#include "classroom/device_classes.h"
#include "classroom/device_identity.h"
#include "classroom/tests/temp_folder.h"
#include "console/exit_status.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

class ClassCommandTest : public ::testing::Test {
 protected:
  int run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return class_command(args, {data, "", "2027-07-04"}, out, err);
  }
  TempFolder temp;
  fs::path data = temp.path() / "data";
  fs::path folder = temp.path() / "CP A";
  std::ostringstream out, err;
};

TEST_F(ClassCommandTest, InitMakesTheFilesAndNeverOverwritesAClass) {
  ASSERT_EQ(run({"init", folder.string(), "CP de Mme Martin"}), kExitOk) << err.str();
  for (const char* file : {"classe.txt", "eleves.txt", "mots.txt", "phrases.txt", "LISEZMOI.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
  }
  EXPECT_TRUE(fs::is_directory(folder / "parties"));
  const std::string readme = read_bytes(folder / "LISEZMOI.txt");
  for (const char* said : {"CP de Mme Martin", "F10", "Q y quitte", "chat, chien", "Lucas B.", "prénoms seulement",
                           "aucun service en ligne", "réseau", "nuage grand public"}) {
    EXPECT_NE(readme.find(said), std::string::npos) << said;
  }
  const ClassFolder made = read_class_folder(folder, std::nullopt);
  EXPECT_TRUE(made.problems.empty());
  EXPECT_TRUE(made.pupils.empty());

  const std::string classe = read_bytes(folder / "classe.txt");
  EXPECT_EQ(run({"init", folder.string(), "CE1"}), kExitFailed);
  EXPECT_EQ(read_bytes(folder / "classe.txt"), classe);

  const fs::path other = temp.path() / "CE1";
  ASSERT_EQ(run({"init", other.string(), "CE1"}), kExitOk);
  EXPECT_NE(read_class_folder(other, std::nullopt).identity->id, made.identity->id) << "each class its own id";
}

TEST_F(ClassCommandTest, CheckSaysEachProblemWithItsLine) {
  ASSERT_EQ(run({"init", folder.string(), "CP"}), kExitOk);
  write_bytes(folder / "eleves.txt", "Léa ; chat\nLucas\nLUCAS\n");
  write_bytes(folder / "mots.txt", "chat\nchien\n");
  EXPECT_EQ(run({"check", folder.string()}), kExitFailed);
  EXPECT_NE(err.str().find("eleves.txt, line 3: two LUCAS"), std::string::npos) << err.str();
  EXPECT_NE(out.str().find("CP: 2 children, 2 words, 0 sentences"), std::string::npos) << out.str();

  write_bytes(folder / "eleves.txt", "Léa ; chat\nLucas\nLucas B.\n");
  EXPECT_EQ(run({"check", folder.string()}), kExitOk);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(run({"check", (temp.path() / "nowhere").string()}), kExitFailed);
}

TEST_F(ClassCommandTest, UseCloseAndLabel) {
  ASSERT_EQ(run({"init", folder.string(), "CP"}), kExitOk);
  EXPECT_EQ(run({"use", folder.string()}), kExitOk) << err.str();
  EXPECT_EQ(served_classes(data).size(), 1u);

  EXPECT_EQ(run({"close", folder.string()}), kExitOk);
  const ClassFolder closed = read_class_folder(folder, std::nullopt);
  EXPECT_EQ(closed.closed, "2027-07-04");
  EXPECT_TRUE(closed.problems.empty());
  EXPECT_EQ(run({"use", folder.string()}), kExitFailed);

  EXPECT_EQ(run({"label", "Tablette 3"}), kExitOk);
  std::string why;
  EXPECT_EQ(device_identity(data, why)->label, "Tablette 3");
  EXPECT_EQ(run({"label", "a/b"}), kExitFailed);
  EXPECT_EQ(run({"frobnicate"}), kExitUsage);
}

}  // namespace
}  // namespace alir
