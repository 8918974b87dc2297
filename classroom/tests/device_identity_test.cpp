// The device's id, made once and kept, and the label the teacher sets.
#include "classroom/device_identity.h"

#include <gtest/gtest.h>

#include "classroom/random_id.h"
#include "classroom/tests/temp_folder.h"

namespace alir {
namespace {

// The folder data/alir does not exist yet, so the first call has to succeed from nothing. The
// second call must find that id again rather than draw a new one.
TEST(DeviceIdentity, TheIdIsMadeOnceAndKeptWithTheLabel) {
  TempFolder temp;
  const auto data = temp.path() / "data" / "alir";
  std::string why;
  const auto first = device_identity(data, why);
  ASSERT_TRUE(first) << why;
  EXPECT_TRUE(is_random_id(first->id));
  EXPECT_EQ(first->label, "");
  EXPECT_EQ(device_identity(data, why)->id, first->id);

  // A false result goes with a label that was kept: the read after it gives the new label with the
  // id unchanged.
  EXPECT_FALSE(set_device_label(data, "tablette 3"));
  const auto labelled = device_identity(data, why);
  EXPECT_EQ(labelled->id, first->id);
  EXPECT_EQ(labelled->label, "tablette 3");
  EXPECT_NE(read_bytes(data / "appareil.txt").find("nom : tablette 3"), std::string::npos);
}

TEST(DeviceIdentity, TwoDataFoldersNeverShareAnId) {
  TempFolder temp;
  std::string why;
  EXPECT_NE(device_identity(temp.path() / "a", why)->id, device_identity(temp.path() / "b", why)->id);
}

TEST(DeviceIdentity, LabelsStandInAFileName) {
  EXPECT_EQ(device_label("Tablette-3"), "Tablette-3");
  // The accent is folded (É becomes E) while case and the inner blank stay.
  EXPECT_EQ(device_label("Salle Étoile"), "Salle Etoile");
  // Refused here: an empty label, a leading blank, a slash, two dots, a colon, and 25 letters.
  for (const std::string_view bad : {"", " PC", "a/b", "..", "PC:1", "ABCDEFGHIJKLMNOPQRSTUVWXY"}) {
    EXPECT_FALSE(device_label(bad)) << bad;
  }
}

}  // namespace
}  // namespace alir
