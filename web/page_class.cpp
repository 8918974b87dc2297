#include "web/page_class.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

#include "classroom/class_folder.h"
#include "classroom/class_identity.h"
#include "classroom/class_overview.h"
#include "classroom/class_session.h"
#include "classroom/class_text.h"
#include "classroom/forgotten.h"
#include "classroom/random_id.h"
#include "classroom/results_file.h"
#include "classroom/roster.h"
#include "lists/motlst_records.h"
#include "lists/phrase_list.h"
#include "suite/class_notice.h"
#include "suite/class_suite.h"
#include "suite/word_list_line.h"
#include "web/bridge.h"
#include "web/page_journal.h"
#include "web/word_list.h"

namespace alir {
namespace {

std::optional<PageClass> the_class;
std::vector<ClassSession> sessions;  // this device's, of every class
std::string class_records;           // mots.txt as MOTLST's records, once in use

// A class session as the page keeps it: its id, class and device, then
// the journal's session as the page passes it.
std::string session_line(const ClassSession& s) {
  return s.id + page::kSeparator + s.class_id + page::kSeparator + s.device + page::kSeparator +
         page_session_line(s.entry);
}

std::optional<ClassSession> session_of_line(std::string_view line) {
  std::array<std::string, 3> own;
  for (std::string& part : own) {
    const std::size_t end = line.find(page::kSeparator);
    if (end == std::string_view::npos) return std::nullopt;
    part = line.substr(0, end);
    line.remove_prefix(end + 1);
  }
  auto entry = page_session_of_line(line);
  if (!entry) return std::nullopt;
  return ClassSession{std::move(own[0]), std::move(own[1]), std::move(own[2]), std::move(*entry)};
}

// This device's sessions of the page's class.
std::vector<ClassSession> sessions_of_class() {
  std::vector<ClassSession> of_class;
  for (const ClassSession& s : sessions) {
    if (s.class_id == the_class->identity.id) of_class.push_back(s);
  }
  return of_class;
}

// The page's local time, "YYYY-MM-DD HH:MM:SS" (the browser's clock).
std::string local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
  return text.data();
}

bool blank(std::string_view text) { return text.find_first_not_of(" \t\n") == std::string_view::npos; }

// The class's files as the class folder's reader reads a folder, from the
// texts fetched (the page keeps no last good versions, and reads no folder:
// its code would weigh 16 kB more): the identity, the roster's good lines,
// and each file's bad lines in order.
template <typename Text>
ClassFolder read_fetched(const Text& text) {
  ClassFolder read;
  read.reachable = true;
  ClassFile file = parse_class_file(text(kClassFile));
  read.identity = file.identity;
  read.closed = file.closed;
  read.problems = std::move(file.problems);
  Roster roster = parse_roster(text(kRosterFile));
  read.pupils = std::move(roster.pupils);
  for (const RosterProblem& p : roster.problems) read.problems.push_back({std::string(kRosterFile), p.line, p.message});
  if (const std::string words = text(kWordsFile); !blank(words)) {
    for (const motlst::LineError& e : motlst::build_records(words).errors)
      read.problems.push_back({std::string(kWordsFile), e.line, e.message});
  }
  if (const std::string sentences = text(kSentencesFile); !blank(sentences)) {
    const phrases::Parsed parsed = phrases::parse_sentences(sentences);
    for (const auto& e : parsed.errors) read.problems.push_back({std::string(kSentencesFile), e.line, e.message});
    if (parsed.errors.empty()) read.sentences = parsed.sentences.size();
  }
  return read;
}

bool write_file(const char* path, std::string_view text) {
  std::FILE* out = std::fopen(path, "wb");
  if (!out) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace

void load_page_class(const std::function<void(const JournalEntry&)>& forget) {
  const page::ClassFiles fetched = page::class_read();
  for (const std::string& line : fetched.sessions) {
    if (auto s = session_of_line(line)) sessions.push_back(std::move(*s));
  }
  if (fetched.files.empty()) return;
  const auto text = [&](std::string_view name) {
    for (const auto& [n, bytes] : fetched.files) {
      if (n == name) return class_text(bytes);
    }
    return std::string();
  };
  const ClassFolder read = read_fetched(text);
  if (!read.identity) {
    page::class_opened("classe.txt n'a pas de nom et d'identifiant valables : les jeux sont ceux de tous.");
    return;
  }
  if (read.closed) {
    page::class_opened("La classe « " + read.identity->name + " » est fermée depuis le " + *read.closed +
                       " : les jeux sont ceux de tous.");
    return;
  }
  page::class_opened("");
  PageClass c{*read.identity, read.pupils, read.sentences > 0 && write_file("PHRASES", text(kSentencesFile)),
              class_notice(read), forgotten_names(text(kForgottenFile))};
  std::erase_if(sessions, [&](const ClassSession& s) {
    if (s.class_id != c.identity.id || !c.forgotten.contains(s.entry.player)) return false;
    page::class_session_forget(s.id, page_session_line(s.entry));
    forget(s.entry);
    return true;
  });
  the_class = std::move(c);
}

const PageClass* page_class() { return the_class ? &*the_class : nullptr; }

int play_page_class(Console& console, const MenuParts& parts) {
  std::vector<ClassRoll> rolls;
  if (the_class) rolls.push_back({the_class->identity, the_class->pupils});
  return play_class_suite(console, rolls, parts, {}, [](std::size_t) {
    return class_overview(the_class->pupils, sessions_of_class(), {local_now(), "", ""});
  });
}

void keep_class_session(const JournalEntry& entry) {
  if (!the_class) return;
  ClassSession s{random_id(), the_class->identity.id, page::device_label(), entry};
  page::class_session_add(session_line(s));
  sessions.push_back(std::move(s));
}

std::optional<std::string> class_list_line(std::string_view records_in_use) {
  if (class_records.empty() || records_in_use != class_records) return std::nullopt;
  return class_word_list_line(motlst::distinct_words(class_records));
}

std::array<std::string, 2> page_class_notice() { return the_class ? the_class->notice : std::array<std::string, 2>{}; }

std::string page_sentence_line() { return the_class && the_class->sentences ? class_sentence_line() : ""; }

}  // namespace alir

extern "C" {

// The class's words (mots.txt, read as every class file is) as the list in
// use, as alir_load_word_list takes a list.
int alir_load_class_word_list(const char* bytes, int size) {
  const std::string text = alir::class_text(std::string_view(bytes, static_cast<std::size_t>(size)));
  const int words = alir_load_word_list("mots.txt", text.data(), static_cast<int>(text.size()), 0);
  if (words > 0) alir::class_records = alir::page_word_records();
  return words;
}

// This device's results file for the page's class ("" without a class).
const char* alir_class_results() {
  static std::string text;
  text.clear();
  if (alir::the_class) {
    text = alir::results_text(alir::sessions_of_class());
  }
  return text.c_str();
}

}  // extern "C"
