// The sentence list, read whole as phrase_rebuild and alir read it, and a
// line at a time as motlst phrases reads it. Every sentence kept is one the
// game can play: four groups of 2 to 21 characters the keyboard types, the
// first starting with a capital, none ending with a blank.
#include <cstdint>

#include "fuzz/expect.h"
#include "lists/motlst_files.h"
#include "lists/phrase_list.h"

using alir::fuzz::expect;
using namespace alir::phrases;

namespace {

void check_parsed(const Parsed& parsed) {
  for (const Groups& groups : parsed.sentences) {
    for (const std::string& group : groups) {
      expect(group.size() >= kMinGroup && group.size() <= kMaxGroup, "a group has 2 to 21 characters");
      for (char c : group) expect(c >= ' ' && c <= '~', "a group holds only what the keyboard types");
      expect(group.back() != ' ', "a group does not end with a blank");
    }
    expect(groups[0][0] >= 'A' && groups[0][0] <= 'Z', "a sentence starts with a capital");
  }
  if (parsed.errors.empty()) {
    expect(!parsed.sentences.empty() && parsed.sentences.size() <= kMaxSentences,
           "a list without a problem holds 1 to 33 sentences");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = alir::fuzz::as_text(data, size);
  check_parsed(parse_sentences(text));
  SentencesBuilder builder;
  alir::motlst::for_each_line(text, [&builder](std::string_view line) {
    builder.add_line(line.substr(0, alir::motlst::kKeptLine), line.size());
  });
  check_parsed(builder.finish());
  return 0;
}
