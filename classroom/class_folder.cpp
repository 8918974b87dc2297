#include "classroom/class_folder.h"

#include <functional>

#include "classroom/random_id.h"
#include "classroom/roster.h"
#include "classroom/text_fields.h"
#include "console/messages.h"
#include "console/user_files.h"
#include "lists/motlst_files.h"
#include "lists/motlst_records.h"
#include "lists/phrase_list.h"

namespace alir {
namespace fs = std::filesystem;
namespace {

bool is_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (const std::size_t at : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[at] < '0' || text[at] > '9') return false;
  }
  return true;
}

bool blank(std::string_view text) { return text.find_first_not_of(" \t\n") == std::string_view::npos; }

// What a file's text gives, and its problems.
using Check = std::function<std::vector<ClassProblem>(std::string_view text)>;

// The text of folder's file to use: the folder's when it is good (kept as
// the last good one), else the last good one, noting so.
std::optional<std::string> good_text(ClassFolder& read, const std::optional<fs::path>& kept, std::string_view name,
                                     const Check& check) {
  const auto text = read.reachable ? read_class_file(read.folder / name) : std::nullopt;
  if (text) {
    std::vector<ClassProblem> problems = check(*text);
    if (problems.empty()) {
      if (kept && read_class_file(*kept / name) != text) write_class_file(*kept / name, *text, Readers::owner);
      return text;
    }
    read.problems.insert(read.problems.end(), problems.begin(), problems.end());
  }
  auto last = kept ? read_class_file(*kept / name) : std::nullopt;
  if (last) {
    if (!text && read.reachable) read.problems.push_back({std::string(name), 0, tr("missing")});
    read.last_good.emplace_back(name);
  }
  return last;
}

// The list file for the games, replaced only when it changes.
void keep_list(const fs::path& file, std::string_view bytes) {
  std::string old;
  std::error_code ec;
  if (fs::exists(file, ec) && !motlst::read_bounded(file.string(), old) && old == bytes) return;
  write_class_file(file, bytes, Readers::owner);
}

void read_roster(ClassFolder& read, const std::optional<fs::path>& kept) {
  const auto text = good_text(read, kept, kRosterFile, [](std::string_view given) {
    std::vector<ClassProblem> problems;
    for (const RosterProblem& p : parse_roster(given).problems)
      problems.push_back({std::string(kRosterFile), p.line, p.message});
    return problems;
  });
  if (text) {
    read.pupils = parse_roster(*text).pupils;
  } else if (const auto bad = read.reachable ? read_class_file(read.folder / kRosterFile) : std::nullopt) {
    read.pupils = parse_roster(*bad).pupils;  // with no good version yet, its good lines
  }
}

void read_words(ClassFolder& read, const std::optional<fs::path>& kept) {
  const auto text = good_text(read, kept, kWordsFile, [](std::string_view given) {
    std::vector<ClassProblem> problems;
    if (blank(given)) return problems;
    const motlst::Built built = motlst::build_records(given);
    for (const motlst::LineError& e : built.errors) problems.push_back({std::string(kWordsFile), e.line, e.message});
    return problems;
  });
  const bool none = !text || blank(*text);
  const motlst::Built built = none ? motlst::Built{} : motlst::build_records(*text);
  read.words = built.words;
  if (!kept) return;
  std::error_code ec;
  if (none) {
    fs::remove(*kept / "MOTLST", ec);
    return;
  }
  keep_list(*kept / "MOTLST", built.bytes);
  read.lists = kept;
}

void read_sentences(ClassFolder& read, const std::optional<fs::path>& kept) {
  const auto text = good_text(read, kept, kSentencesFile, [](std::string_view given) {
    std::vector<ClassProblem> problems;
    if (blank(given)) return problems;
    for (const auto& e : phrases::parse_sentences(given).errors)
      problems.push_back({std::string(kSentencesFile), e.line, e.message});
    return problems;
  });
  const bool none = !text || blank(*text);
  read.sentences = none ? 0 : phrases::parse_sentences(*text).sentences.size();
  if (!kept) return;
  std::error_code ec;
  if (none) {
    fs::remove(*kept / "PHRASES", ec);
    return;
  }
  keep_list(*kept / "PHRASES", *text);
  read.lists = kept;
}

}  // namespace

ClassFile parse_class_file(std::string_view text) {
  ClassFile file;
  std::string name, id;
  const auto problem = [&file](int line, std::string message) {
    file.problems.push_back({std::string(kClassFile), line, std::move(message)});
  };
  for (const TextField& field : text_fields(text)) {
    if (field.key == "nom" && !field.value.empty()) {
      name = field.value;
    } else if (field.key == "id" && is_random_id(field.value)) {
      id = field.value;
    } else if (field.key == "id") {
      problem(field.line, tr("the id is 32 digits and small letters a to f, as alir class init made it"));
    } else if (field.key == "fermee" && is_date(field.value)) {
      file.closed = field.value;
    } else {
      problem(field.line, format(tr("%1: not a line of classe.txt (nom : ..., id : ..., fermee : YYYY-MM-DD)"),
                                 {motlst::excerpt(field.key.empty() ? field.value : field.key + " : " + field.value)}));
    }
  }
  if (name.empty()) problem(0, tr("no line nom : (the class's name)"));
  if (id.empty()) problem(0, tr("no line id : (the class's id)"));
  if (!name.empty() && !id.empty()) file.identity = ClassIdentity{name, id};
  return file;
}

std::string class_file_text(const ClassIdentity& identity, const std::optional<std::string>& closed) {
  std::string text = "nom : " + identity.name + "\nid : " + identity.id + "\n";
  if (closed) text += "fermee : " + *closed + "\n";
  return text;
}

fs::path kept_class_folder(const fs::path& data_folder, std::string_view class_id) {
  return data_folder / "classes" / fs::path(class_id);
}

ClassFolder read_class_folder(const fs::path& folder, const std::optional<fs::path>& data_folder,
                              std::string_view known_id) {
  ClassFolder read;
  read.folder = folder;
  auto text = read_class_file(folder / kClassFile);
  ClassFile file = text ? parse_class_file(*text) : ClassFile{};
  if (file.identity && !known_id.empty() && file.identity->id != known_id) {
    // Another class now stands there: this one is elsewhere, or unplugged.
    read.problems.push_back({std::string(kClassFile), 0, tr("the id is not the one this device knows the class by")});
    text.reset();
    file = {};
  } else if (!text) {
    read.problems.push_back(
        {std::string(kClassFile), 0, tr("missing: this is no class folder, or it cannot be reached")});
  }
  std::optional<fs::path> kept;
  const std::string id = file.identity ? file.identity->id : std::string(known_id);
  if (data_folder && !id.empty()) {
    kept = kept_class_folder(*data_folder, id);
    if (make_private_folders(*kept)) kept.reset();
  }
  read.reachable = text.has_value();
  read.problems.insert(read.problems.end(), file.problems.begin(), file.problems.end());
  if (text && file.identity) {
    if (kept && read_class_file(*kept / kClassFile) != text)
      write_class_file(*kept / kClassFile, *text, Readers::owner);
  } else if (const auto last = kept ? read_class_file(*kept / kClassFile) : std::nullopt) {
    // An unplugged key or a bad classe.txt: the class as last read.
    file = parse_class_file(*last);
    if (text) read.last_good.emplace_back(kClassFile);
  } else if (!text) {
    return read;
  }
  read.identity = file.identity;
  read.closed = file.closed;
  read_roster(read, kept);
  read_words(read, kept);
  read_sentences(read, kept);
  return read;
}

}  // namespace alir
