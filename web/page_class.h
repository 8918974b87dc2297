// The page's class: opened with ?classe=<nom>, the page reads
// classes/<nom>/ beside index.html (web/class.js fetches it; the service
// worker keeps it for use with no network). The suite opens on "QUI JOUE ?"
// with the class's names, the games read the class's words and sentences,
// and each session a child plays is kept for the class, with an id of its
// own and the device's label, for this device's results file.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/class_identity.h"
#include "classroom/pupil.h"
#include "console/console.h"
#include "journal/journal_entry.h"
#include "journal/player_book.h"
#include "suite/menu.h"

namespace alir {

struct PageClass {
  ClassIdentity identity;
  std::vector<Pupil> pupils;
  bool sentences = false;  // phrases.txt is the PHRASES in use
  // What the menu says of the class's files: a bad line, the first.
  std::array<std::string, 2> notice;
  std::set<std::string, std::less<>> forgotten;  // oublis.txt's players
};

// Reads the class the page was opened for, if any (waits for the page);
// the sessions of its children forgotten in oublis.txt are forgotten on the
// page, and in the journal through forget.
void load_page_class(const std::function<void(const JournalEntry&)>& forget);
// The class read; none without one.
const PageClass* page_class();

// The suite with the page's class, if it has one: "QUI JOUE ?", the menu
// for the child chosen, and the teacher's page (F10) with the class at a
// glance from this device's sessions; without one, the menu.
int play_page_class(Console& console, const MenuParts& parts);

// The session kept for the class too, when the page has one.
void keep_class_session(const JournalEntry& entry);

// The menu's lines on the class's lists while they are in use: none when
// the words in use (MOTLST's records) are not the class's.
std::optional<std::string> class_list_line(std::string_view records_in_use);
std::string page_sentence_line();
std::array<std::string, 2> page_class_notice();

}  // namespace alir
