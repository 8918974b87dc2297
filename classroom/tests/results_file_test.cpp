// The results file's format: what is written reads back the same, and a
// file that is not whole or not as the format says is refused whole.
#include "classroom/results_file.h"

#include <gtest/gtest.h>

namespace alir {
namespace {

// The fixed fields matter to the refusal cases below, which search the written line for pieces
// such as "\t3\t4\t" (the counts) and "\tesc\t" (the ending).
ClassSession sample(std::string id, std::string device, std::string player, std::optional<int> level) {
  return {std::move(id), std::string(32, 'c'), std::move(device),
          JournalEntry{std::move(player), "word_grid", "2026-01-05 10:00:00", "2026-01-05 10:04:00", level, 3, 4,
                       std::nullopt, SessionEnd::escape, std::nullopt}};
}

TEST(ResultsFile, ReadsBackWhatItWrites) {
  // The first device name holds a tab, a backslash and a newline, signs that would break a
  // tab-separated line unless escaped. The second session has an empty device and no level, so
  // empty fields must survive too.
  const std::vector<ClassSession> sessions{
      sample(std::string(32, '1'), "Tablette\t2 \\ salle\nB", "LEA", 2),
      sample(std::string(32, '2'), "", "JEAN-LUC", std::nullopt),
  };
  const std::string text = results_text(sessions);
  EXPECT_TRUE(text.starts_with("alir-parties 1\nid\tclass_id\tdevice\tplayer\t")) << text;
  EXPECT_TRUE(text.ends_with("\nfin 2\n")) << text;
  const ResultsRead read = read_results(text);
  EXPECT_EQ(read.refused, std::nullopt);
  EXPECT_EQ(read.sessions, sessions);
  // Saved again by an editor on Windows.
  std::string crlf = "\xEF\xBB\xBF";
  // Every newline becomes CR LF, behind a byte order mark. The newline in the device name has to
  // be written as an escape: a raw one would change here and the sessions would no longer compare
  // equal.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(read_results(crlf).sessions, sessions);
  // A file of no sessions is valid, unlike the empty text refused in the next test.
  EXPECT_EQ(read_results(results_text({})).refused, std::nullopt);
}

TEST(ResultsFile, RefusesWhatIsNotWhole) {
  const std::string good = results_text({sample(std::string(32, '1'), "PC", "LEA", 2)});
  // The session's own line, from the first digit of its id up to, but without, the newline before
  // "fin".
  const std::string line = good.substr(good.find("1111"), good.find("\nfin") - good.find("1111"));
  // Works on a copy of good, so each case damages the text in one way only.
  const auto with_line = [&good, &line](const std::string& other) {
    std::string text = good;
    return text.replace(text.find(line), line.size(), other);
  };
  // The piece looked for must be in the line: otherwise find gives npos and replace throws
  // std::out_of_range.
  const auto replaced = [&line](std::string_view from, std::string_view to) {
    std::string l = line;
    return l.replace(l.find(from), from.size(), to);
  };
  // The first case drops only the final newline, so even a complete "fin 1" is refused without it.
  // The wrong count puts the line in twice while the end still says 1.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"cut in its last line", good.substr(0, good.size() - 1)},
      {"cut before its end line", good.substr(0, good.find("fin"))},
      {"cut inside a session", good.substr(0, good.find("LEA"))},
      {"a wrong count", with_line(line + "\n" + line)},
      {"another version", "alir-parties 2" + good.substr(good.find('\n'))},
      {"other columns", with_line(line).replace(good.find("device"), 6, "label")},
      {"empty", ""},
      {"a field missing", with_line(line.substr(0, line.rfind('\t')))},
      {"a field more", with_line(line + "\t")},
      {"a short id", with_line(line.substr(1))},
      {"a bad escape", with_line(replaced("PC", "P\\C"))},
      {"a count that is not a number", with_line(replaced("\t3\t4\t", "\tx\t4\t"))},
      {"a level that is not a number", with_line(replaced("\t2\t3\t", "\tdeux\t3\t"))},
      {"a name the journal would not keep", with_line(replaced("LEA", "Léa"))},
      {"a time not as the journal writes it", with_line(replaced("2026-01-05 10:00:00", "05/01/2026 10:00"))},
      {"an ending this version does not know", with_line(replaced("\tesc\t", "\tpaused\t"))},
  };
  for (const auto& [what, text] : cases) {
    const ResultsRead read = read_results(text);
    EXPECT_TRUE(read.refused) << what;
    EXPECT_TRUE(read.sessions.empty()) << what;
  }
}

}  // namespace
}  // namespace alir
