// The classes a device serves: several of them, a USB key found again by
// its class's id wherever it mounts, and a closed class dropped.
#include "classroom/device_classes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "classroom/class_search.h"
#include "classroom/tests/temp_folder.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// Follows a device through its starts: serve_class records a class by id and folder, and
// start_classes reads the recorded classes again, looking through the mount places for one that
// has moved. The tests move, remove or close a class folder between two calls, then check what is
// returned, what is said on err and what stays recorded. Two ids are enough to tell the class
// looked for from another one met on the way.
constexpr std::string_view kIdA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr std::string_view kIdB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

// The smallest class folder the tests need: an identity and two pupils, whose number is checked
// again once the key is gone.
void make_class(const fs::path& folder, std::string_view name, std::string_view id) {
  write_bytes(folder / "classe.txt", "nom : " + std::string(name) + "\nid : " + std::string(id) + "\n");
  write_bytes(folder / "eleves.txt", "Léa\nTom\n");
}

class DeviceClassesTest : public ::testing::Test {
 protected:
  TempFolder temp;
  fs::path data = temp.path() / "data";
  fs::path media = temp.path() / "media";  // a mount place: /media/USER
  std::ostringstream err;
};

TEST_F(DeviceClassesTest, ADeviceServesSeveralClasses) {
  make_class(temp.path() / "cp", "CP", kIdA);
  make_class(temp.path() / "ce1", "CE1", kIdB);
  // serve_class returns a reason when it refuses, so a false result is the success.
  EXPECT_FALSE(serve_class(data, temp.path() / "cp"));
  EXPECT_FALSE(serve_class(data, temp.path() / "ce1"));
  EXPECT_FALSE(serve_class(data, temp.path() / "cp")) << "twice is once";
  const auto classes = start_classes(data, {media}, err);
  // The third call named a class already served and added nothing; the two come back in the order
  // in which they were served.
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(classes[0].identity->name, "CP");
  EXPECT_EQ(classes[1].identity->name, "CE1");
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(serve_class(data, temp.path() / "nowhere"));
}

TEST_F(DeviceClassesTest, AKeyMountedElsewhereIsFoundByItsId) {
  make_class(media / "KEY" / "CP", "CP", kIdA);
  ASSERT_FALSE(serve_class(data, media / "KEY" / "CP"));
  make_class(media / "OTHER", "CE1", kIdB);  // another class on the way
  // Stands for the key being mounted again under another name: the recorded path is gone, but the
  // id in classe.txt is the same.
  fs::rename(media / "KEY", media / "KEY1");
  // Points back at its own parent, so a search that followed it would go round in circles.
  fs::create_directory_symlink(media, media / "loop");  // never followed

  const auto classes = start_classes(data, {media}, err);
  // The class under OTHER is passed on the way but was never served here, so it must not be taken
  // up.
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_TRUE(classes[0].reachable);
  EXPECT_EQ(classes[0].folder, media / "KEY1" / "CP");
  EXPECT_NE(err.str().find((media / "KEY1" / "CP").string()), std::string::npos) << err.str();
  // The new place is written down under the same id, replacing the old one instead of adding a
  // second entry.
  EXPECT_EQ(served_classes(data), (std::vector<ServedClass>{{std::string(kIdA), media / "KEY1" / "CP"}}));
}

TEST_F(DeviceClassesTest, AnUnpluggedKeyStaysServedAsLastRead) {
  make_class(media / "KEY", "CP", kIdA);
  ASSERT_FALSE(serve_class(data, media / "KEY"));
  (void)start_classes(data, {media}, err);
  // The start just above has read the key, so its pupils are already kept on the device when it
  // disappears.
  fs::remove_all(media / "KEY");
  const auto classes = start_classes(data, {media}, err);
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_FALSE(classes[0].reachable);
  // The two names come from the kept copy, and the class stays on the device's list, ready for the
  // key's return.
  EXPECT_EQ(classes[0].pupils.size(), 2u);
  EXPECT_EQ(served_classes(data).size(), 1u);
}

TEST_F(DeviceClassesTest, AClosedClassIsDroppedAtTheNextStart) {
  make_class(temp.path() / "cp", "CP", kIdA);
  make_class(temp.path() / "ce1", "CE1", kIdB);
  ASSERT_FALSE(serve_class(data, temp.path() / "cp"));
  ASSERT_FALSE(serve_class(data, temp.path() / "ce1"));
  (void)start_classes(data, {}, err);
  // Makes sure there is something to remove, or the check at the end of this test would prove
  // nothing.
  ASSERT_TRUE(fs::exists(kept_class_folder(data, kIdA)));
  write_bytes(temp.path() / "cp" / "classe.txt", "nom : CP\nid : " + std::string(kIdA) + "\nfermee : 2027-07-04\n");

  const auto classes = start_classes(data, {}, err);
  // Only the closed class goes; the other is served as before. The message on err must give both
  // the name and the closing date.
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].identity->name, "CE1");
  EXPECT_NE(err.str().find("CP"), std::string::npos);
  EXPECT_NE(err.str().find("2027-07-04"), std::string::npos);
  EXPECT_EQ(served_classes(data).size(), 1u);
  EXPECT_FALSE(fs::exists(kept_class_folder(data, kIdA))) << "the names it kept go too";
  EXPECT_TRUE(serve_class(data, temp.path() / "cp")) << "a closed class is served no more";
}

TEST(ClassSearch, TheUsualMountPlaces) {
  // Two of the places are named after the user, so without a user name they are left out and only
  // the shared ones remain.
  EXPECT_EQ(mount_places("anne"), (std::vector<fs::path>{"/media/anne", "/run/media/anne", "/mnt", "/Volumes"}));
  EXPECT_EQ(mount_places(nullptr), (std::vector<fs::path>{"/mnt", "/Volumes"}));
}

}  // namespace
}  // namespace alir
