// The exit statuses of alir's programs (the game programs, alir, MENU.EXE,
// motlst, alir journal) and of a key script replayed on the web page.
//
//   0         the run ended well: a game's own way out or ESC, a replay whose
//             script ran out first, a command that did its job
//   1         the program could not do what was asked: no display, a
//             hand-over to another program that failed; for motlst, also a
//             file it cannot read or write; for alir journal, an export it
//             cannot write
//   2         a wrong command line or key script (kExitUsage); for a game's
//             program, a file of the run that cannot be read or written: the
//             key script, the log, the recording, --screen, --png, a
//             script's screen or png; for every program, standard output
//             (and motlst's standard error) that could not be written whole,
//             whatever the run gave; the journal that alir journal cannot
//             open, read or write, or that a run that was to keep its
//             sessions (the suite in a window, --player) cannot open (the
//             run then ends so where it would have ended with 0)
//             (kExitFileError)
//   2-5, 100  a game's own codes, passed on unchanged: the runtime error of a
//             word list it cannot open (DataFile's 2 to 5) or play
//             (kUnusableList); 2 is then "not found", which standard error
//             tells apart from a wrong command line
//   90        a check of a replayed key script failed
//   128+N     not ours: the program was killed by signal N
#pragma once

namespace alir {

enum ExitStatus : int {
  kExitOk = 0,
  kExitFailed = 1,
  kExitUsage = 2,
  kExitFileError = 2,
  kExitCheckFailed = 90,
};

}  // namespace alir
