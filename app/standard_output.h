// Standard output as every program writes it (its results, --help,
// --version, --screen -, --log -): each write and the close checked, so that
// output lost on a full disk or a broken pipe never passes for a success.
#pragma once

#include <functional>
#include <string>

namespace alir {

enum class ResultStreams {
  output,             // standard error only says what went wrong
  output_and_errors,  // standard error carries a result too (motlst's reports)
};

// Runs body, a program's main, with std::cout written straight to file
// descriptor 1 through a buffer that keeps the first failure and its reason,
// then writes what is left and checks the close. Output that was lost is
// said on standard error ("NAME: cannot write standard output: REASON") and
// ends the program with kExitFileError, whatever body gave.
int with_checked_output(const std::string& name, const std::function<int()>& body,
                        ResultStreams streams = ResultStreams::output);

// Writes now what std::cout holds, as a program does before another takes
// its place; false when some standard output was lost, said once (under
// with_checked_output, which alone can tell).
bool standard_output_written(const std::string& name);

}  // namespace alir
