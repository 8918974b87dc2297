// A made MOTLST, as motlst check and motlst list read it. A file that passes
// the check gives the games 300 words of capitals, and its problems come in
// the order of their records, as motlst list prints them beside each one.
#include <cstdint>

#include "fuzz/expect.h"
#include "lists/motlst_records.h"

using alir::fuzz::expect;
using namespace alir::motlst;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = alir::fuzz::as_text(data, size);
  const auto problems = check_records(bytes);
  check_report("MOTLST", problems);
  for (std::size_t i = 1; i < problems.size(); ++i) {
    expect(problems[i - 1].record <= problems[i].record, "the problems come in the order of their records");
  }
  const std::size_t records = (bytes.size() + kRecordSize - 1) / kRecordSize;
  for (std::size_t r = 0; r < records; ++r) {
    const std::string word = record_text(bytes, r);
    if (!problems.empty() || r >= kRecordsNeeded) continue;
    expect(!word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos,
           "a list that passes holds a word of capitals in each of the 300 records the games draw from");
  }
  if (problems.empty())
    expect(records >= kRecordsNeeded && distinct_words(bytes) > 0, "a list that passes has 300 records");
  return 0;
}
