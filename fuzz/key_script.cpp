// A key script, as --replay reads it. A mistake is a ScriptError naming its
// line, never another failure. The places a script checks are on the
// screen, and the keys it types, written again as a recording writes them,
// read back as the same keys.
#include "console/backend/key_script.h"

#include <cstdint>
#include <vector>

#include "fuzz/expect.h"

namespace {

using alir::ScriptCommand;
using alir::fuzz::expect;

bool on_screen(const ScriptCommand& c) {
  const bool anywhere = c.kind == ScriptCommand::Kind::until_text && c.row == 0 && c.col == 0;
  return anywhere || (c.row >= 1 && c.row <= alir::kRows && c.col >= 1 && c.col <= 80);
}

std::vector<alir::KeyStroke> keys_of(const alir::KeyScript& script) {
  std::vector<alir::KeyStroke> keys;
  for (const auto& c : script.commands) {
    if (c.kind == ScriptCommand::Kind::key) keys.push_back(c.key);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  alir::KeyScript script;
  try {
    script = alir::parse_key_script(alir::fuzz::as_text(data, size));
  } catch (const alir::ScriptError&) {
    return 0;
  }
  alir::KeyScriptWriter writer(script.start_time.value_or(0));
  std::string recorded = writer.header(script.origin);
  alir::VirtualMs t = 0;
  for (const auto& c : script.commands) {
    switch (c.kind) {
      case ScriptCommand::Kind::key:
        recorded += writer.key(t, c.key);
        break;
      case ScriptCommand::Kind::wait:
        t += c.ms;
        break;
      case ScriptCommand::Kind::until_text:
      case ScriptCommand::Kind::expect_text:
      case ScriptCommand::Kind::expect_not_text:
        expect(on_screen(c), "a checked place is on the screen");
        break;
      default:
        break;
    }
  }
  recorded += writer.end(t);
  const alir::KeyScript again = alir::parse_key_script(recorded);
  expect(again.start_time == script.start_time.value_or(0), "a recording keeps the time of day");
  expect(again.origin == script.origin, "a recording reads back as made where it was made");
  expect(keys_of(again) == keys_of(script), "a recording reads back as the keys it wrote");
  return 0;
}
