// motlst: makes and checks the word list MOTLST that five games read.
//   motlst build LIST.txt MOTLST   one word a line; nothing is written on an error
//   motlst list MOTLST             the words, with the records the games cannot use
//   motlst check MOTLST            exit 0 when every game can use the file
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/motlst_records.h"

namespace {

bool read_file(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // A folder opens, then throws on the first read.
  try {
    out.assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return true;
}

int usage() {
  std::cerr << "usage: motlst build LIST.txt MOTLST | motlst list MOTLST | motlst check MOTLST\n";
  return 2;
}

int build(const char* list_path, const char* out_path) {
  std::string text;
  if (!read_file(list_path, text)) {
    std::cerr << "motlst: cannot read " << list_path << "\n";
    return 1;
  }
  const auto built = alir::motlst::build_records(text);
  for (const auto& e : built.errors) std::cerr << list_path << ":" << e.line << ": " << e.message << "\n";
  if (!built.errors.empty()) {
    std::cerr << "motlst: " << built.errors.size() << " bad line(s); " << out_path << " not written\n";
    return 1;
  }
  if (built.words < alir::motlst::kRecordsNeeded) {
    std::cerr << "motlst: " << list_path << " holds " << built.words
              << " words, fewer than 300: the games draw every word from one of the first 300 records of "
                 "MOTLST and stop with an error when the record drawn is missing. "
              << out_path << " not written\n";
    return 1;
  }
  // Written beside the target, then put in its place: a failed write leaves
  // the list that was there.
  const std::string part = std::string(out_path) + ".part";
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  out << built.bytes;
  out.close();
  std::error_code ec;
  if (!out || (std::filesystem::rename(part, out_path, ec), ec)) {
    std::cerr << "motlst: cannot write " << out_path << "\n";
    std::filesystem::remove(part, ec);
    return 1;
  }
  std::cout << out_path << ": " << built.words << " words\n";
  return 0;
}

int list_or_check(const char* path, bool list) {
  std::string bytes;
  if (!read_file(path, bytes)) {
    std::cerr << "motlst: cannot read " << path << "\n";
    return 1;
  }
  const auto problems = alir::motlst::check_records(bytes);
  if (list) {
    // Every record, a short last one too.
    const std::size_t records = (bytes.size() + alir::motlst::kRecordSize - 1) / alir::motlst::kRecordSize;
    std::size_t next = 0;
    for (std::size_t r = 0; r < records; ++r) {
      std::cout << r + 1 << "\t" << alir::motlst::record_text(bytes, r);
      for (; next < problems.size() && problems[next].record == r; ++next)
        std::cout << "\t<- " << problems[next].message;
      std::cout << "\n";
    }
    for (; next < problems.size(); ++next) std::cout << "<- " << problems[next].message << "\n";
  } else {
    std::cerr << alir::motlst::check_report(path, problems);
    if (problems.empty())
      std::cout << path << ": " << bytes.size() / alir::motlst::kRecordSize << " records; every game can use it\n";
  }
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (command == "build" && argc == 4) return build(argv[2], argv[3]);
  if (command == "list" && argc == 3) return list_or_check(argv[2], true);
  if (command == "check" && argc == 3) return list_or_check(argv[2], false);
  return usage();
}
