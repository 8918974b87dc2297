/*
 * Writes the present second in the device's time zone, 19 characters in a 32-byte buffer.
 */
#include "classroom/local_time.h"

#include <ctime>

namespace alir {

std::string local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace alir
