// alir, and MENU.EXE beside the games: the menu of the suite in a window.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/program_main.h"
#include "console/messages.h"
#include "console/program_folder.h"
#include "journal/journal.h"
#include "journal/journal_command.h"
#include "lists/motlst_records.h"
#include "lists/phrase_list.h"
#include "lists/word_folder.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "suite/word_list_line.h"

namespace {

namespace fs = std::filesystem;

// Where the games may find their lists: the current folder, the player's
// own folder, or the lists installed with the programs.
alir::WordPlaces list_places() {
  std::error_code ec;
  alir::WordPlaces places;
  places.current = fs::current_path(ec);
  places.user = alir::user_word_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (const fs::path here = alir::program_folder(); !here.empty()) {
    // Beside the programs in the build folder; share/alir from bin/ and
    // from libexec/alir/ once installed.
    places.shipped = {here, here / ".." / "share" / "alir", here / ".." / ".." / "share" / "alir"};
  }
  return places;
}

std::string folder_for_console(const alir::WordPlaces& places, const alir::FoundList& list) {
  return list.folder == places.current ? std::string{} : list.folder.lexically_normal().string();
}

void say_skipped(const alir::FoundList& list) {
  for (const std::string& why : list.skipped) std::cerr << alir::format(alir::tr("alir: skipped %1"), {why}) << "\n";
}

// Finds MOTLST and PHRASES, tells the console where, says on standard error
// which lists the games read, and gives the menu's line on the word list.
std::string find_lists(alir::Console& console) {
  const alir::WordPlaces places = list_places();
  const alir::FoundList words = alir::find_list(places, "MOTLST", alir::word_list_problem);
  say_skipped(words);
  console.set_data_folder(folder_for_console(places, words));
  const std::size_t count = alir::motlst::distinct_words(words.bytes);
  if (words.found) {
    const std::string path = (words.folder / "MOTLST").lexically_normal().string();
    std::cerr << alir::format(words.shipped ? alir::tr("alir: word list %1 (the one that comes with alir, %2 words)")
                                            : alir::tr("alir: word list %1 (the player's own, %2 words)"),
                              {path, std::to_string(count)})
              << "\n";
  } else {
    std::cerr << alir::tr("alir: no word list any game can use; the games will say so") << "\n";
  }
  const alir::FoundList sentences =
      alir::find_list(places, "PHRASES", [](std::string_view bytes) -> std::optional<std::string> {
        const auto parsed = alir::phrases::parse_sentences(bytes);
        if (parsed.errors.empty()) return std::nullopt;
        return alir::tr("phrase_rebuild cannot play it (motlst phrases check says why)");
      });
  say_skipped(sentences);
  if (sentences.found) {
    console.set_file_folder("PHRASES", folder_for_console(places, sentences));
    std::cerr << alir::format(alir::tr("alir: sentence list %1"),
                              {(sentences.folder / "PHRASES").lexically_normal().string()})
              << "\n";
  }
  return alir::word_list_line(words.found, words.shipped, count);
}

// alir journal ...: the journal of the user's data folder.
int journal_main(int argc, char** argv) {
  const auto path = alir::journal_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!path) {
    std::cerr << alir::tr("alir journal: neither XDG_DATA_HOME nor HOME is set") << "\n";
    return 1;
  }
  const auto title = [](std::string_view game) {
    for (const alir::SuiteGame& g : alir::suite_games()) {
      if (g.name == game) return std::string(g.title);
    }
    return std::string(game);
  };
  return alir::journal_command(std::vector<std::string>(argv + 2, argv + argc), *path, title, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  alir::init_messages();  // for the journal's messages and the text below, made before the options are read
  if (argc > 1 && std::string_view(argv[1]) == "journal") return journal_main(argc, argv);
  // --help: the options, where the lists are read, and the teacher's commands.
  const std::string more_help =
      std::string(alir::tr(
          "The games read the word list MOTLST (and phrase_rebuild its sentences, PHRASES) from the first of:\n"
          "the current folder; your own list, $XDG_DATA_HOME/alir/ (~/.local/share/alir/); the list installed\n"
          "with the programs. A list no game can use is passed over; alir says which one it took.\n")) +
      alir::journal_usage() + alir::tr("Word and sentence lists of your own: motlst --help\n");
  return alir::suite_main(
      argc, argv, "alir",
      [](alir::Console& console, alir::PlayerBook* book) {
        const std::string list_line = find_lists(console);
        // What the game's own program would print on standard error.
        return alir::play_menu(
            console, alir::built_game, [](const std::string& message) { std::cerr << message << "\n"; }, book,
            [&list_line] { return list_line; });
      },
      more_help);
}
