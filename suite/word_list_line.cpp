#include "suite/word_list_line.h"

#include "console/data_file.h"
#include "lists/motlst_records.h"

namespace alir {

namespace {

std::string word_count(std::size_t words) { return std::to_string(words) + (words == 1 ? " MOT" : " MOTS"); }

}  // namespace

std::string word_list_line(bool found, bool shipped, std::size_t words) {
  if (!found) return "LISTE DE MOTS : AUCUNE";
  return (shipped ? "LISTE DU JEU, " : "LISTE : MES MOTS, ") + word_count(words);
}

std::string school_list_line(std::size_t words) { return "LISTE DE L'ECOLE, " + word_count(words); }

std::string sentence_list_line(bool own) { return own ? "PHRASES : LES MIENNES" : ""; }

std::string class_word_list_line(std::size_t words) { return "LISTE DE LA CLASSE, " + word_count(words); }

std::string class_sentence_line() { return "PHRASES : CELLES DE LA CLASSE"; }

std::string data_folder_list_line(Console& console) {
  auto opened = DataFile::open(console, "MOTLST", DataFile::Mode::read);
  if (!opened.file) return word_list_line(false, true, 0);
  std::string bytes(opened.file->size(), '\0');
  bytes.resize(opened.file->read_at(0, bytes.data(), bytes.size()));
  opened.file->close();
  return word_list_line(motlst::check_records(bytes).empty(), true, motlst::distinct_words(bytes));
}

}  // namespace alir
