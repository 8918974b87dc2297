#include "games/phrase_rebuild/sentence_source.h"

#include <string>

#include "console/data_file.h"
#include "games/phrase_rebuild/sentences.h"

namespace alir::phrase {
namespace {

// 33 sentences of four groups of at most 21 characters, with their
// separators and ends of line, are about 3 kB; a larger file is no list.
constexpr std::size_t kMaxListBytes = 64 * 1024;

std::vector<phrases::Groups> built_in() {
  std::vector<phrases::Groups> sentences;
  for (const Sentence& s : sentence_table()) {
    phrases::Groups groups;
    for (std::size_t k = 0; k < groups.size(); ++k) groups[k] = std::string(s.groups[k]);
    sentences.push_back(std::move(groups));
  }
  return sentences;
}

}  // namespace

std::vector<phrases::Groups> game_sentences(Console& console) {
  auto opened = DataFile::open(console, kSentenceListFile, DataFile::Mode::read);
  if (!opened.file) return built_in();
  std::string text;
  const std::size_t size = opened.file->size();
  if (size <= kMaxListBytes) {
    text.resize(size);
    text.resize(opened.file->read_at(0, text.data(), size));
  }
  opened.file->close();
  phrases::Parsed parsed = phrases::parse_sentences(text);
  // A list the game cannot play whole (motlst phrases check says why) leaves
  // the built-in table.
  if (text.empty() || !parsed.errors.empty()) return built_in();
  return std::move(parsed.sentences);
}

}  // namespace alir::phrase
