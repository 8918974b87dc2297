// The folder of the running program, where the programs installed with it
// and the shipped word list are looked for.
#pragma once

#include <filesystem>

namespace alir {

// Empty when the system does not say.
std::filesystem::path program_folder();

}  // namespace alir
