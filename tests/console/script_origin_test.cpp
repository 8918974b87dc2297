// A recording's origin: the digest of a list is sha256sum's, and a replay
// says how the run differs from the one the script was recorded in, and
// replays all the same.
#include "console/backend/script_origin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/backend/main_access.h"
#include "console/backend/replay.h"
#include "console/console.h"
#include "console/sha256.h"

namespace alir {
namespace {

namespace fs = std::filesystem;

// printf 'CHAT      ' | sha256sum
constexpr const char* kChatDigest = "sha256:176eb0283cf4c53d39bcbc773eb04289e31324ee35cb4b2adbda0fb8636609ab";

TEST(Sha256Test, DigestsAreThoseOfTheStandardInOneGoOrInPieces) {
  struct Case {
    std::string bytes;
    const char* digest;
  };
  for (const auto& [bytes, digest] : {
           Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
           Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
           // 56 bytes: the length no longer fits in the last block.
           Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
           Case{std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
       }) {
    SCOPED_TRACE(bytes.substr(0, 8));
    Sha256 whole;
    whole.add(bytes);
    EXPECT_EQ(whole.hex(), digest);
    Sha256 pieces;
    for (std::size_t at = 0, size = 1; at < bytes.size(); at += size, size = size * 2 + 1) {
      pieces.add(std::string_view(bytes).substr(at, size));
    }
    EXPECT_EQ(pieces.hex(), digest);
  }
}

class ScriptOriginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "PHRASES");  // a folder, not a list
    std::ofstream(folder / "MOTLST") << "CHAT      ";
  }
  void TearDown() override { fs::remove_all(folder); }
  const fs::path folder = fs::temp_directory_path() / ("alir-script-origin-" + std::to_string(::getpid()));
};

TEST_F(ScriptOriginTest, AListIsNamedByItsDigestOrNone) {
  EXPECT_EQ(file_digest((folder / "MOTLST").string()), kChatDigest);
  EXPECT_EQ(file_digest((folder / "PHRASES").string()), "none");
  EXPECT_EQ(file_digest((folder / "nothing").string()), "none");
}

// The game finds its lists as the suite does, in a folder of its own, before
// its first key.
TEST_F(ScriptOriginTest, AReplaySaysHowItsRunDiffersAndReplaysAllTheSame) {
  const GameEntry game = [this](Console& console) {
    MainAccess::session(console).set_data_folder(folder.string());
    for (;;) {
      if (console.poll_key()) return 0;
    }
  };
  const std::string here =
      std::string("#@ program word_grid\n#@ version 1.0\n#@ MOTLST ") + kChatDigest + "\n#@ PHRASES none\n";
  struct Case {
    const char* name;
    std::string header;
    bool asked;
    std::string warnings;
  };
  for (const auto& [name, header, asked, warnings] : {
           Case{"an old script", "", true, ""},
           Case{"the same run", here, true, ""},
           Case{"another build", "#@ program word_grid\n#@ version 0.9\n", true,
                "replay: warning: recorded by word_grid 0.9, replayed by word_grid 1.0\n"},
           Case{"another program", "#@ program alir\n", true,
                "replay: warning: recorded by alir, replayed by word_grid 1.0\n"},
           Case{"other lists", "#@ MOTLST none\n#@ PHRASES sha256:0123\n", true,
                std::string("replay: warning: recorded with MOTLST none, replayed with ") + kChatDigest +
                    "\nreplay: warning: recorded with PHRASES sha256:0123, replayed with none\n"},
           Case{"no program to compare", "#@ program alir\n", false, ""},
       }) {
    SCOPED_TRACE(name);
    std::ostringstream errors;
    ReplayOptions options;
    options.errors = &errors;
    if (asked) options.program = ProgramBuild{"word_grid", "1.0"};
    const ReplayResult result =
        run_replay(game, parse_key_script(header + "time 09:00:00\nwait 50\nkey \"x\"\nwait 50\n"), options);
    EXPECT_EQ(errors.str(), warnings);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.outcome) << "the game read its key and ended";
  }
}

}  // namespace
}  // namespace alir
