// motlst: makes and checks the word list MOTLST that five games read.
//   motlst build LIST.txt MOTLST   one word a line; nothing is written on an error
//   motlst install LIST.txt        the same, into the player's own folder
//   motlst list MOTLST             the words, with the records the games cannot use
//   motlst check MOTLST            exit 0 when every game can use the file
//   motlst phrases check|install PHRASES.txt   phrase_rebuild's sentence list
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/standard_output.h"
#include "console/exit_status.h"
#include "console/messages.h"
#include "console/user_files.h"
#include "lists/motlst_files.h"
#include "lists/motlst_records.h"
#include "lists/phrase_list.h"
#include "lists/word_folder.h"

namespace {

namespace fs = std::filesystem;
using alir::motlst::kRecordSize;

// The usage, in the language of the messages.
const char* usage_text() {
  return alir::tr(
      "usage: motlst build [--force] LIST.txt MOTLST   make MOTLST from a text list, one word a line\n"
      "       motlst install [--force] LIST.txt        the same, into your own folder, where alir looks first\n"
      "       motlst list MOTLST                       the words, each record the games cannot use flagged\n"
      "       motlst check MOTLST                      exit 0 when every game can use the file\n"
      "       motlst phrases check PHRASES.txt         exit 0 when game 5 (A L I R 6) can play them\n"
      "       motlst phrases install PHRASES.txt       checks them, then installs them into your own folder\n"
      "A sentence list holds 1 to 33 sentences, one a line, its four groups separated by \" / \".\n"
      "A list of 1 to 299 words is repeated in order to fill the 300 records the games draw from.\n"
      "--force replaces a read-only MOTLST (it stays read-only). Lists larger than 1024 kB are refused.\n");
}

int usage() {
  std::cerr << usage_text();
  return alir::kExitUsage;
}

int fail(const std::string& message) {
  std::cerr << alir::format(alir::tr("%1: %2"), {"motlst", message}) << "\n";
  return alir::kExitFailed;
}

std::string no_home_folder() {
  return alir::format(alir::tr("no home folder (%1)"), {alir::no_user_folder(std::getenv("XDG_DATA_HOME"))});
}

// The player's own folder, made when missing (for the player alone); empty
// when there is no home.
std::optional<fs::path> own_folder() {
  const auto folder = alir::user_word_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) return std::nullopt;
  alir::make_private_folders(*folder);  // a failure is the write's to report
  return folder;
}

// readers: who may read out_path once written.
int build(const std::string& list_path, const std::string& out_path, bool force, alir::Readers readers) {
  alir::motlst::Replacement out(out_path, list_path, force, readers);
  if (out.error()) return fail(*out.error());
  alir::motlst::RecordsBuilder builder;
  const auto stopped = alir::motlst::read_lines(
      list_path, [&](std::string_view line, std::size_t length) { builder.add_line(line, length); });
  if (stopped) return fail(alir::format(alir::tr("%1; %2 not written"), {*stopped, out_path}));
  const auto built = builder.finish();
  for (const auto& e : built.errors) std::cerr << list_path << ":" << e.line << ": " << e.message << "\n";
  if (!built.errors.empty())
    return fail(
        alir::format(alir::tr("%1 bad line(s); %2 not written"), {std::to_string(built.errors.size()), out_path}));
  if (built.words == 0) return fail(alir::format(alir::tr("%1 holds no word; %2 not written"), {list_path, out_path}));
  if (!out.commit(built.bytes)) return fail(*out.error());
  const std::string words = std::to_string(built.words);
  std::cout << (built.repeated ? alir::format(alir::tr("%1: %2 words, repeated in order to fill the 300 records the "
                                                       "games draw from: each word comes up more often"),
                                              {out_path, words})
                               : alir::format(alir::tr("%1: %2 words"), {out_path, words}))
            << "\n";
  return alir::kExitOk;
}

int install(const std::string& list_path, bool force) {
  const auto folder = own_folder();
  if (!folder) return fail(no_home_folder());
  const std::string target = (*folder / "MOTLST").string();
  const int status = build(list_path, target, force, alir::Readers::owner);
  if (status == alir::kExitOk)
    std::cout << alir::format(alir::tr("alir now plays with %1 (delete it to go back to the shipped list)"), {target})
              << "\n";
  return status;
}

int list_or_check(const std::string& path, bool list) {
  std::string bytes;
  if (const auto error = alir::motlst::read_bounded(path, bytes)) return fail(*error);
  const auto problems = alir::motlst::check_records(bytes);
  if (list && !alir::motlst::is_text_list(bytes)) {
    // Every record, a short last one too.
    const std::size_t records = (bytes.size() + kRecordSize - 1) / kRecordSize;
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
      std::cout << alir::format(alir::tr("%1: %2 records; every game can use it"),
                                {path, std::to_string(bytes.size() / kRecordSize)})
                << "\n";
  }
  return problems.empty() ? alir::kExitOk : alir::kExitFailed;
}

// Checks a sentence list, and with install copies it, as checked, into the
// player's own folder.
int phrases(const std::string& path, bool install) {
  alir::phrases::SentencesBuilder builder;
  std::string text;
  const auto stopped = alir::motlst::read_lines(path, [&](std::string_view line, std::size_t length) {
    builder.add_line(line, length);
    text.append(line).append("\n");
  });
  if (stopped) return fail(*stopped);
  const auto parsed = builder.finish();
  for (const auto& e : parsed.errors) {
    std::cerr << path << (e.line > 0 ? ":" + std::to_string(e.line) : std::string()) << ": " << e.message << "\n";
  }
  if (!parsed.errors.empty())
    return fail(alir::format(alir::tr("%1 problem(s); game 5 keeps its own sentences"),
                             {std::to_string(parsed.errors.size())}));
  std::cout << alir::format(alir::tr("%1: %2 sentences, played in this order and then again"),
                            {path, std::to_string(parsed.sentences.size())})
            << "\n";
  if (!install) return alir::kExitOk;
  const auto folder = own_folder();
  if (!folder) return fail(no_home_folder());
  const std::string target = (*folder / "PHRASES").string();
  alir::motlst::Replacement out(target, path, false, alir::Readers::owner);
  if (!out.commit(text)) return fail(*out.error());
  std::cout << alir::format(alir::tr("game 5 (A L I R 6) now plays %1 (delete it to go back to its own sentences)"),
                            {target})
            << "\n";
  return alir::kExitOk;
}

// The command of the command line; gives the exit status.
int run(std::vector<std::string> args) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << usage_text();
    return alir::kExitOk;
  }
  bool force = false;
  if (args.size() >= 2 && args[1] == "--force") {
    force = true;
    args.erase(args.begin() + 1);
  }
  const std::string command = args.empty() ? "" : args[0];
  if (command == "build" && args.size() == 3) return build(args[1], args[2], force, alir::Readers::usual);
  if (command == "install" && args.size() == 2) return install(args[1], force);
  if (force) return usage();
  if (command == "list" && args.size() == 2) return list_or_check(args[1], true);
  if (command == "check" && args.size() == 2) return list_or_check(args[1], false);
  if (command == "phrases" && args.size() == 3 && (args[1] == "check" || args[1] == "install"))
    return phrases(args[2], args[1] == "install");
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  alir::init_messages();
  // What motlst says of a list on standard error is its result too.
  return alir::with_checked_output(
      "motlst", [=] { return run(std::vector<std::string>(argv + 1, argv + argc)); },
      alir::ResultStreams::output_and_errors);
}
