#include "console/messages.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <libintl.h>

#include <clocale>
#endif

namespace alir {
namespace {

#ifndef __EMSCRIPTEN__
constexpr const char* kDomain = "alir";

const char* first_set(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return nullptr;
}

bool is_c_locale(const char* name) { return !name || !std::strcmp(name, "C") || !std::strcmp(name, "POSIX"); }

// The catalogues: share/locale above the program's folder (bin/ in the
// build folder and once installed, libexec/alir/ once installed).
std::filesystem::path catalogue_folder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const auto& up : {self.parent_path() / "..", self.parent_path() / ".." / ".."}) {
    const auto folder = (up / "share" / "locale").lexically_normal();
    if (std::filesystem::exists(folder / "fr" / "LC_MESSAGES" / "alir.mo", ec)) return folder;
  }
  return {};
}
#endif

}  // namespace

const char* tr(const char* english) {
#ifdef __EMSCRIPTEN__
  return english;
#else
  return dgettext(kDomain, english);
#endif
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  FormatPattern(pattern).append(out, args);
  return out;
}

FormatPattern::FormatPattern(std::string_view pattern) : pattern_(pattern) {
  std::size_t first = 0;
  for (std::size_t mark = pattern.find('%'); mark != std::string_view::npos; mark = pattern.find('%', mark + 1)) {
    const char next = mark + 1 < pattern.size() ? pattern[mark + 1] : '\0';
    if (next < '1' || next > '9') continue;
    pieces_.push_back({first, mark - first, static_cast<std::size_t>(next - '1')});
    first = mark + 2;
    mark = first - 1;
  }
  pieces_.push_back({first, pattern.size() - first, kNoArg});
}

void FormatPattern::append(std::string& out, std::initializer_list<std::string_view> args) const {
  for (const Piece& p : pieces_) {
    out.append(pattern_, p.first, p.size);
    if (p.arg < args.size()) {
      out += *(args.begin() + p.arg);
    } else if (p.arg != kNoArg) {
      (out += '%') += static_cast<char>('1' + p.arg);  // no such argument: left as written
    }
  }
}

void init_messages() {
#ifndef __EMSCRIPTEN__
  // Only the messages follow the locale: numbers and character classes stay
  // those of the C library's default.
  if (is_c_locale(std::setlocale(LC_MESSAGES, ""))) {
    // A locale asked for but not generated here: gettext then reads
    // LANGUAGE, which it ignores under "C" but not under "C.UTF-8".
    const char* wanted = first_set({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (!is_c_locale(wanted) && std::setlocale(LC_MESSAGES, "C.UTF-8")) {
      if (!first_set({"LANGUAGE"})) {
        std::string language(wanted);
        language = language.substr(0, language.find_first_of(".@"));
        setenv("LANGUAGE", language.c_str(), 1);
      }
    }
  }
  if (const auto folder = catalogue_folder(); !folder.empty()) bindtextdomain(kDomain, folder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
#endif
}

}  // namespace alir
