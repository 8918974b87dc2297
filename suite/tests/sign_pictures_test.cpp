// The signs' pictures: one for every sign a roster may give, each one a
// picture of its own.
#include "suite/sign_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classroom/signs.h"

namespace alir {
namespace {

TEST(SignPictures, EverySignHasAPictureOfItsSizeInTheMenusColours) {
  std::vector<std::string_view> seen;
  for (const std::string_view sign : kSigns) {
    SCOPED_TRACE(std::string(sign));
    const std::string_view picture = sign_picture(sign);
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(kSignPixels * kSignPixels));
    EXPECT_EQ(picture.find_first_not_of(".cmw"), std::string_view::npos) << picture;
    EXPECT_GE(std::count_if(picture.begin(), picture.end(), [](char c) { return c != '.'; }), 40)
        << "a picture a child can see";
    EXPECT_EQ(std::find(seen.begin(), seen.end(), picture), seen.end()) << "the picture of another sign";
    seen.push_back(picture);
  }
  EXPECT_EQ(sign_picture(""), "");
  EXPECT_EQ(sign_picture("Chat"), "");
}

}  // namespace
}  // namespace alir
