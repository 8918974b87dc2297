// Who may read the files and folders the programs make. What is the user's
// own (the data folder, the journal, the installed lists, the exports the
// user names) is for the user alone, whatever the umask: a child's results
// are nobody else's to read.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace alir {

enum class Readers {
  usual,  // as the umask says: a list made for anyone to use
  owner,  // the user alone: files 0600, folders 0700
  // (A class folder shared with other users will be a kind of its own: its
  // files keep the folder's rights.)
};

// The permission bits of a file made for readers: a new one, or one that
// takes the place of a file of mode old (a replaced file keeps its rights,
// narrowed to the owner's for Readers::owner).
unsigned file_mode(Readers readers, std::optional<unsigned> old);

// Makes folder and its missing parents, each 0700 whatever the umask;
// folders that exist are left as they are.
std::error_code make_private_folders(const std::filesystem::path& folder);

}  // namespace alir
