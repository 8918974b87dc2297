/*
 * Turns the roster's text into pupils and a list of problems, one line at a time. A line passes
 * the name rule, the guest's name, the sign and then the search for a double; the first check that
 * fails records one problem and leaves the line out, and reading goes on with the next. The folded
 * name decides who is the same child, while the teacher's spelling is kept beside it.
 */
#include "classroom/roster.h"

#include <algorithm>
#include <map>

#include "classroom/signs.h"
#include "classroom/text_fields.h"
#include "console/messages.h"
#include "journal/journal_entry.h"
#include "journal/player_name.h"
#include "lists/motlst_records.h"

namespace alir {
namespace {

std::string in_quotes(std::string_view text) { return motlst::excerpt(text); }

// The sign's name as kSigns writes it: folded, in small letters.
std::string sign_name(std::string_view written) {
  std::string name = fold_name(written);
  // The folded name has capitals where kSigns has small letters, so "Chat" has to become "chat" to
  // be found.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return name;
}

}  // namespace

Roster parse_roster(std::string_view text) {
  Roster roster;
  std::map<std::string, int> line_of;  // player's name: the line that gave it first
  int number = 0;
  motlst::for_each_line(text, [&](std::string_view raw) {
    // Counted before blank lines and comments are skipped, so that a problem gives the line's
    // number in the file itself.
    ++number;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') return;
    const auto semicolon = line.find(';');
    // With no semicolon the count is npos, and the whole line is the name.
    const std::string_view written = trimmed(line.substr(0, semicolon));
    const std::string_view sign_written =
        semicolon == std::string_view::npos ? std::string_view{} : trimmed(line.substr(semicolon + 1));
    const auto problem = [&](std::string message) { roster.problems.push_back({number, std::move(message)}); };

    std::string undotted(written);
    // Dots are dropped for the name rule alone: "Lucas B." is looked up as "Lucas B" and keeps its
    // dot in written.
    std::erase(undotted, '.');
    const auto player = player_name(undotted);
    if (!player) {
      // The name was refused either way; its folded length picks which reason to give.
      if (fold_name(undotted).size() > kNameMax) {
        problem(format(tr("%1 is longer than %2 letters: shorten it"), {in_quotes(written), std::to_string(kNameMax)}));
      } else {
        problem(format(tr("%1 is not a first name: letters, digits, blanks and hyphens only"), {in_quotes(written)}));
      }
      return;
    }
    if (*player == kGuest) {
      problem(format(tr("%1 is the guest's name, whose sessions are not kept"), {in_quotes(written)}));
      return;
    }
    std::string sign;
    if (!sign_written.empty()) {
      sign = sign_name(sign_written);
      if (std::find(kSigns.begin(), kSigns.end(), sign) == kSigns.end()) {
        problem(format(tr("unknown sign %1; the signs: %2"), {in_quotes(sign_written), sign_list()}));
        return;
      }
    }
    if (const auto [at, added] = line_of.emplace(*player, number); !added) {
      problem(format(
          tr("two %1 (lines %2 and %3): write, e.g., %4"),
          {*player, std::to_string(at->second), std::to_string(number), in_quotes(std::string(written) + " B.")}));
      return;
    }
    roster.pupils.push_back({std::string(written), *player, sign});
  });
  return roster;
}

std::string sign_list() {
  std::string list;
  for (const std::string_view sign : kSigns) list += (list.empty() ? "" : ", ") + std::string(sign);
  return list;
}

}  // namespace alir
