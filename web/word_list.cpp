// The page's word list: a teacher's text list (one word a line, built as
// `motlst build` builds it, a short list repeated up to 300 records) or a
// built MOTLST (checked as `motlst check` checks it) becomes the MOTLST of
// the page's folder; the report of a refused list is in French, the page's
// language. The shipped list is kept aside to come back to.
#include "web/word_list.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "lists/motlst_records.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "suite/word_list_line.h"
#include "web/bridge.h"
#include "web/page_class.h"

namespace {

namespace motlst = alir::motlst;

constexpr const char* kInUse = "MOTLST";  // in the page's current folder
constexpr const char* kShipped = "/shipped/MOTLST";
constexpr std::size_t kShownProblems = 10;
constexpr std::size_t kShownCharacters = 24;

std::string report;
bool from_school = false;  // the list in use is the school's, beside the page

// A line as it is quoted in the report: valid UTF-8, cut when long.
std::string in_quotes(std::string_view text) {
  const std::vector<char32_t> chars = alir::utf8_decode(text);
  std::string out = "« ";
  for (std::size_t i = 0; i < chars.size() && i < kShownCharacters; ++i) out += alir::utf8_encode(chars[i]);
  if (chars.size() > kShownCharacters) out += "…";
  return out + " »";
}

std::string line_problem(const motlst::LineError& e) {
  const std::string at = "ligne " + std::to_string(e.line) + " : ";
  switch (e.problem) {
    case motlst::LineProblem::empty_line:
      return at + "ligne vide";
    case motlst::LineProblem::blank_inside:
      return at + in_quotes(e.text) + " : une espace dans le mot (un mot par ligne)";
    case motlst::LineProblem::not_utf8:
      return at + in_quotes(e.text) + " : ce n'est pas du texte UTF-8 (enregistrez la liste en UTF-8)";
    case motlst::LineProblem::control_character:
      return at + in_quotes(e.text) + " : un caractère de contrôle (code " + e.character + ")";
    case motlst::LineProblem::not_a_letter:
      return at + in_quotes(e.text) + " : « " + e.character + " » n'est pas une lettre";
    case motlst::LineProblem::too_long:
      return at + in_quotes(e.text) + " a " + std::to_string(e.letters) + " lettres, plus de 10";
  }
  return at;
}

std::string record_problem(const motlst::RecordProblem& p) {
  if (p.issue == motlst::RecordIssue::too_few_records) {
    return "seulement " + std::to_string(p.count) +
           " enregistrements : les jeux tirent leurs mots des 300 premiers et s'arrêtent sur un manquant";
  }
  const std::string at = "enregistrement " + std::to_string(p.record + 1) + " : ";
  switch (p.issue) {
    case motlst::RecordIssue::empty_record:
      return at + "vide";
    case motlst::RecordIssue::blank_inside:
      return at + "une espace dans le mot";
    case motlst::RecordIssue::not_a_capital:
      return at + "un caractère autre qu'une lettre capitale";
    case motlst::RecordIssue::short_last_record:
      return at + "incomplet (" + std::to_string(p.count) + " octets au lieu de 10)";
    case motlst::RecordIssue::text_list:
      return "une liste de mots en texte, pas un MOTLST : chargez-la sous un nom en .txt";
    case motlst::RecordIssue::too_few_records:
      break;
  }
  return at;
}

// The first problems, one a line, then how many more.
template <typename Problems, typename Say>
std::string first_problems(const Problems& problems, Say say) {
  std::string out;
  for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i) out += say(problems[i]) + "\n";
  if (problems.size() > kShownProblems) {
    const std::size_t more = problems.size() - kShownProblems;
    out += "… et " + std::to_string(more) + (more == 1 ? " autre problème.\n" : " autres problèmes.\n");
  }
  return out;
}

// A built MOTLST is records of 10 bytes and no line break; anything else is
// taken as a text list.
bool is_built_list(std::string_view name, std::string_view bytes) {
  const bool txt =
      name.size() >= 4 && (name.substr(name.size() - 4) == ".txt" || name.substr(name.size() - 4) == ".TXT");
  return !txt && !bytes.empty() && bytes.find('\n') == std::string_view::npos &&
         bytes.size() % motlst::kRecordSize == 0;
}

// Written beside the list in use, then put in its place (C stdio: the
// module carries no iostreams for it).
bool put_in_use(const std::string& records) {
  const std::string part = std::string(kInUse) + ".part";
  std::FILE* out = std::fopen(part.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(records.data(), 1, records.size(), out) == records.size();
  return std::fclose(out) == 0 && written && std::rename(part.c_str(), kInUse) == 0;
}

bool read_all(const char* path, std::string& out) {
  std::FILE* in = std::fopen(path, "rb");
  if (!in) return false;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) out.append(buffer, n);
  const bool ok = !std::ferror(in);
  std::fclose(in);
  return ok;
}

}  // namespace

extern "C" {

// Makes the list the page's MOTLST when the games can use it; gives the
// number of its words (0 when it is refused: the list in use stays) and
// leaves the French report in alir_word_list_report.
int alir_load_word_list(const char* name, const char* bytes, int size, int school) {
  const std::string_view data(bytes, static_cast<std::size_t>(size));
  const std::string_view shown_name(name);
  std::string records;
  bool repeated = false;  // a short text list, repeated up to 300 records
  if (is_built_list(shown_name, data)) {
    const auto problems = motlst::check_records(data);
    if (!problems.empty()) {
      report = std::string(shown_name) + " : cette liste MOTLST ne convient pas aux jeux.\n" +
               first_problems(problems, record_problem);
      return 0;
    }
    records = data;
  } else {
    const motlst::Built built = motlst::build_records(data);
    if (!built.errors.empty() || built.words == 0) {
      report = std::string(shown_name) + " : la liste est refusée, corrigez ces lignes.\n" +
               (built.errors.empty() ? std::string("aucun mot dans la liste\n")
                                     : first_problems(built.errors, line_problem));
      return 0;
    }
    records = motlst::fill_records(built.bytes);
    repeated = built.repeated;
  }
  if (!put_in_use(records)) {
    report = std::string(shown_name) + " : la liste ne peut pas être enregistrée.\n";
    return 0;
  }
  from_school = school != 0;
  // Counted as the menu counts them: a word repeated counts once.
  const std::size_t words = motlst::distinct_words(records);
  report = std::string(shown_name) + " : " + std::to_string(words) + (words == 1 ? " mot" : " mots");
  if (repeated) report += ", répétés dans l'ordre jusqu'à 300 (chacun revient plus souvent)";
  report += ".\n";
  return static_cast<int>(words);
}

const char* alir_word_list_report() { return report.c_str(); }

// Puts the shipped list back in use; gives its number of words.
int alir_use_shipped_word_list() {
  std::string records;
  if (!read_all(kShipped, records) || !put_in_use(records)) return 0;
  from_school = false;
  return static_cast<int>(motlst::distinct_words(records));
}

}  // extern "C"

std::string alir::page_list_line() {
  std::string in_use;
  std::string shipped;
  const bool found = read_all(kInUse, in_use) && motlst::check_records(in_use).empty();
  read_all(kShipped, shipped);
  if (const auto line = class_list_line(in_use)) return *line;
  const std::size_t words = motlst::distinct_words(in_use);
  return found && from_school ? school_list_line(words) : word_list_line(found, in_use == shipped, words);
}

std::string alir::page_word_records() {
  std::string in_use;
  return read_all(kInUse, in_use) ? in_use : std::string();
}

int alir::play_page_replay_suite(Console& console) {
  // Read again at every drawing of the menu: a teacher may load a list meanwhile.
  return play_menu(console, built_game, {}, nullptr, page_list_line);
}
