// A class as its folder names it (classe.txt): the name the teacher gave it
// and the random id made once, by which a device finds the folder again
// wherever it is mounted.
#pragma once

#include <filesystem>
#include <string>

namespace alir {

struct ClassIdentity {
  std::string name;  // "CP de Mme Martin"
  std::string id;    // 32 hexadecimal digits
  bool operator==(const ClassIdentity&) const = default;
};

struct ClassPlace {
  std::filesystem::path folder;
  ClassIdentity identity;
};

}  // namespace alir
