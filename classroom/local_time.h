// The device's local time now, as the journal and the class's files write
// it; read once by a command, and passed to what it computes.
#pragma once

#include <string>

namespace alir {

// "YYYY-MM-DD HH:MM:SS".
std::string local_time();

}  // namespace alir
