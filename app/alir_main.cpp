// alir, and MENU.EXE beside the games: the menu of the suite in a window.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/class_keeping.h"
#include "app/class_main.h"
#include "app/class_run.h"
#include "app/options.h"
#include "app/program_main.h"
#include "app/standard_output.h"
#include "classroom/class_command.h"
#include "classroom/class_journal_command.h"
#include "console/backend/main_access.h"
#include "console/data_file.h"
#include "console/exit_status.h"
#include "console/messages.h"
#include "console/program_folder.h"
#include "journal/journal.h"
#include "journal/journal_command.h"
#include "lists/motlst_records.h"
#include "lists/phrase_list.h"
#include "lists/word_folder.h"
#include "suite/class_notice.h"
#include "suite/class_suite.h"
#include "suite/menu.h"
#include "suite/suite_games.h"
#include "suite/word_list_line.h"

namespace {

namespace fs = std::filesystem;

// Where the games may find their lists: the class's, the current folder,
// the player's own folder, or the lists installed with the programs.
alir::WordPlaces list_places(const std::optional<fs::path>& class_lists) {
  std::error_code ec;
  alir::WordPlaces places;
  places.class_lists = class_lists;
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

// What the menu and standard error say of the lists found.
struct Lists {
  std::string word_line;      // the menu's line on the word list
  std::string sentence_line;  // the menu's line on the sentences, when the teacher's are in use
  std::string no_words;       // when no MOTLST was found: the folders looked in
};

// A game that finds no MOTLST says it is not in the current folder: the
// suite looked in more folders than that, and says which.
std::string with_folders(std::string message, const Lists& lists) {
  const std::string_view here = alir::DataFile::error_meaning(alir::DataFile::kNotFound, alir::DataFile::Mode::read);
  const std::size_t at = message.find(here);
  if (!lists.no_words.empty() && at != std::string::npos) message.replace(at, here.size(), lists.no_words);
  return message;
}

// Finds MOTLST and PHRASES, tells the session where, says on standard error
// which lists the games read, and gives what the menu shows of them.
Lists find_lists(alir::Session& session, const std::optional<fs::path>& class_lists) {
  Lists lists;
  const alir::WordPlaces places = list_places(class_lists);
  const alir::FoundList words = alir::find_list(places, "MOTLST", alir::word_list_problem);
  say_skipped(words);
  session.set_data_folder(folder_for_console(places, words));
  const std::size_t count = alir::motlst::distinct_words(words.bytes);
  if (words.found) {
    const std::string path = (words.folder / "MOTLST").lexically_normal().string();
    std::cerr << alir::format(words.from_class ? alir::tr("alir: word list %1 (the class's, %2 words)")
                              : words.shipped  ? alir::tr("alir: word list %1 (the one that comes with alir, %2 words)")
                                               : alir::tr("alir: word list %1 (your own, %2 words)"),
                              {path, std::to_string(count)})
              << "\n";
  } else {
    std::string folders;
    for (const fs::path& folder : words.searched) {
      folders += (folders.empty() ? "" : ", ") + folder.lexically_normal().string();
    }
    lists.no_words = alir::format(alir::tr("it is in none of the folders alir looks in: %1"), {folders});
    std::cerr << alir::tr("alir: no word list any game can use; the games will say so") << "\n";
  }
  const alir::FoundList sentences =
      alir::find_list(places, "PHRASES", [](std::string_view bytes) -> std::optional<std::string> {
        const auto parsed = alir::phrases::parse_sentences(bytes);
        if (parsed.errors.empty()) return std::nullopt;
        return alir::tr("game 5 cannot play it (motlst phrases check says why)");
      });
  say_skipped(sentences);
  if (sentences.found) {
    session.set_file_folder("PHRASES", folder_for_console(places, sentences));
    std::cerr << alir::format(alir::tr("alir: sentence list %1"),
                              {(sentences.folder / "PHRASES").lexically_normal().string()})
              << "\n";
  }
  lists.word_line =
      words.from_class ? alir::class_word_list_line(count) : alir::word_list_line(words.found, words.shipped, count);
  lists.sentence_line = sentences.from_class ? alir::class_sentence_line()
                                             : alir::sentence_list_line(sentences.found && !sentences.shipped);
  return lists;
}

// alir journal ...: the journal of the user's data folder.
int journal_main(int argc, char** argv) {
  const auto path = alir::journal_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!path) {
    std::cerr << alir::format(alir::tr("alir journal: %1"), {alir::no_user_folder(std::getenv("XDG_DATA_HOME"))})
              << "\n";
    return alir::kExitFileError;
  }
  const auto game_of = [](std::string_view game) -> const alir::SuiteGame* {
    for (const alir::SuiteGame& g : alir::suite_games()) {
      if (g.name == game) return &g;
    }
    return nullptr;
  };
  const auto title = [&game_of](std::string_view game) {
    const alir::SuiteGame* g = game_of(game);
    return g ? std::string(g->title) : std::string(game);
  };
  // As the menu shows the game: its title, and what it trains.
  const auto listed = [&game_of](std::string_view game) {
    const alir::SuiteGame* g = game_of(game);
    return g ? std::string(g->title) + " (" + std::string(g->trains) + ")" : std::string(game);
  };
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (args == std::vector<std::string>{"--help"}) {
    std::cout << alir::journal_usage() << alir::class_journal_usage();
    return alir::kExitOk;
  }
  if (alir::is_class_journal_command(args)) {
    return alir::class_journal_command(args, *path, title, std::cout, std::cerr);
  }
  return alir::journal_command(args, *path, title, listed, std::cout, std::cerr);
}

// The class of this run, read once its options are known to be good (the
// suite says what is wrong with them), and not for --help or --version.
alir::RunClass run_class(int argc, char** argv) {
  try {
    const alir::Options options = alir::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help || options.version) return {};
    return alir::run_class(options.class_folder, std::cerr);
  } catch (const std::invalid_argument&) {
    return {};
  }
}

}  // namespace

int main(int argc, char** argv) {
  alir::init_messages();  // for the journal's messages and the text below, made before the options are read
  if (argc > 1 && std::string_view(argv[1]) == "journal")
    return alir::with_checked_output("alir journal", [=] { return journal_main(argc, argv); });
  if (argc > 1 && std::string_view(argv[1]) == "class")
    return alir::with_checked_output("alir class", [=] { return alir::class_main(argc, argv); });
  // --help: the options, where the lists are read, and the teacher's commands.
  const std::string more_help =
      std::string(alir::tr(
          "The games read the word list MOTLST (and game 5 its sentences, PHRASES) from the first of:\n"
          "the current folder; your own list, $XDG_DATA_HOME/alir/ (~/.local/share/alir/); the list installed\n"
          "with the programs. A list no game can use is passed over; alir says which one it took.\n"
          "The lists of a class (alir class use, --class) come before all of these.\n")) +
      alir::journal_usage() + alir::class_journal_usage() + alir::class_usage() +
      alir::tr("Word and sentence lists of your own: motlst --help\n");
  return alir::with_checked_output("alir", [&] {
    const alir::RunClass run = run_class(argc, argv);
    if (run.refused) return static_cast<int>(alir::kExitUsage);
    return alir::suite_main(
        argc, argv, "alir",
        [&run](alir::Console& console, alir::JournalBook* book, std::optional<alir::JournalProblem> unkept) {
          alir::Session& session = alir::MainAccess::session(console);
          alir::ClassKeeping keeping(book, run, std::cerr);
          const alir::ClassFolder* playing = nullptr;  // the class chosen
          Lists lists;
          if (run.classes.empty()) lists = find_lists(session, std::nullopt);
          const alir::MenuParts parts{
              alir::built_game,
              // What the game's own program would print on standard error.
              [&lists](const std::string& message) { std::cerr << with_folders(message, lists) << "\n"; }, book,
              [&lists] { return lists.word_line; }, [&lists] { return lists.sentence_line; },
              [unkept] { return unkept; },
              [&playing, &keeping] {
                std::array<std::string, 2> notice =
                    playing ? alir::class_notice(*playing) : std::array<std::string, 2>{};
                if (notice[0].empty()) notice[0] = keeping.menu_line();
                return notice;
              }};
          // The games play the lists of the class chosen.
          return alir::play_class_suite(
              console, alir::class_rolls(run), parts,
              [&](std::size_t k) {
                playing = &run.classes[k];
                keeping.chosen(k);
                lists = find_lists(session, playing->lists);
              },
              [&run](std::size_t k) { return alir::class_overview_now(run.classes[k]); });
        },
        more_help, !run.classes.empty());
  });
}
