// The text word list, read as motlst build reads it (a line at a time, each
// cut to what the file reader keeps of it) and as the page reads it (whole).
// A list accepted without an error makes a MOTLST that motlst check accepts.
#include <cstdint>

#include "fuzz/expect.h"
#include "lists/motlst_files.h"
#include "lists/motlst_records.h"

using alir::fuzz::expect;
using namespace alir::motlst;

namespace {

void check_built(const Built& built) {
  if (!built.errors.empty() || built.words == 0) return;
  expect(check_records(built.bytes).empty(), "a list built without an error passes motlst check");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = alir::fuzz::as_text(data, size);
  RecordsBuilder builder;
  for_each_line(text, [&builder](std::string_view line) { builder.add_line(line.substr(0, kKeptLine), line.size()); });
  check_built(builder.finish());
  check_built(build_records(text));
  return 0;
}
