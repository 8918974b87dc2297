#include "frame/word_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/data_file.h"
#include "console/messages.h"

namespace alir {
namespace {

constexpr const char* kAtOpen = "0001:0046";
constexpr const char* kAtRead = "0001:00B4";

std::string_view error_meaning(int error, PlainFile::Refused refused) {
  if (error == kUnusableList) return tr("it holds fewer than 300 words (make it with: motlst build LIST.txt MOTLST)");
  return DataFile::error_meaning(error, DataFile::Mode::read, refused);
}

std::unique_ptr<DataFile> open_word_list(Console& console) {
  // The games only read the list, so it is opened for reading only: a
  // read-only word list works.
  auto opened = DataFile::open(console, kWordListFile, DataFile::Mode::read);
  if (!opened.file) word_list_stop(console, opened.error, kAtOpen, opened.refused);
  return std::move(opened.file);
}

}  // namespace

void word_list_stop(Console& console, int error, const char* location, PlainFile::Refused refused) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %s.", error, location);
  // At the cursor, but whole: a line that would not fit on the rest of its
  // row starts the next one, so that it stays readable.
  if (static_cast<std::size_t>(console.cursor_col()) + std::strlen(line) >
      static_cast<std::size_t>(console.columns()) + 1) {
    console.write_line("");
  }
  console.write_line(line);
  console.stop_on_error(
      error, std::string(line) + " (" + kWordListFile + ": " + std::string(error_meaning(error, refused)) + ")");
}

std::vector<std::string> draw_words(Console& console, int count) {
  std::vector<std::string> words;
  auto file = open_word_list(console);
  for (int i = 0; i < count; ++i) {
    const int record = console.random_below(kDrawnRecords);
    char bytes[kRecordSize];
    if (file->read_at(static_cast<std::size_t>(record) * kRecordSize, bytes, kRecordSize) != kRecordSize) {
      file->close();
      word_list_stop(console, kUnusableList, kAtRead);
    }
    std::string word;
    for (char c : bytes) {
      if (c != ' ') word += c;
    }
    words.push_back(std::move(word));
  }
  file->close();
  return words;
}

std::string WordStore::slot(int record) const {
  std::string text(kSlot, ' ');
  const int first = kSlot * (record - 1);
  for (int i = 0; i < kSlot && first + i < kSize; ++i)
    text[static_cast<std::size_t>(i)] = chars_[static_cast<std::size_t>(first + i)];
  return text;
}

WordStore load_word_store(Console& console) {
  WordStore store;
  // The drill never closes the file: it stays open as long as the store, and
  // the console closes it when the program ends.
  store.file_ = open_word_list(console);
  const std::size_t size = store.file_->size();
  std::string text(size, '\0');
  text.resize(store.file_->read_at(0, text.data(), size));
  if (auto mark = text.find('\x1a'); mark != std::string::npos) text.resize(mark);  // the end-of-file mark
  int position = 1;
  auto store_char = [&](char c) {
    if (position <= WordStore::kSize) store.put(position, c);
    ++position;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    for (int i = 0; i < kRecordSize && at < text.size(); ++i, ++at) {
      if (static_cast<unsigned char>(text[at]) >= 32) store_char(text[at]);
    }
    store_char(' ');
  }
  return store;
}

std::vector<int> draw_record_numbers(Console& console) {
  std::vector<int> chosen;
  while (chosen.size() < 11) {
    const int k = console.random_below(299) + 1;
    if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) chosen.push_back(k);
  }
  return chosen;
}

}  // namespace alir
