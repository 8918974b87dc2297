// The suite with classes: "QUELLE CLASSE ?" when the device serves more
// than one, then "QUI JOUE ?", then the menu for the child chosen, and
// "QUI JOUE ?" again when they leave it. Only the teacher's page ends it.
#pragma once

#include <functional>
#include <vector>

#include "classroom/class_overview.h"
#include "suite/menu.h"
#include "suite/who_plays.h"

namespace alir {

// Said with the place of the class chosen, before its children are asked
// who plays: the lists the games read may be the class's.
using ClassChosen = std::function<void(std::size_t)>;

// The class at a glance of the class at that place, for the teacher's page.
using ClassOverviewOf = std::function<ClassOverview(std::size_t)>;

// Without a class, the menu as play_menu shows it.
int play_class_suite(Console& console, const std::vector<ClassRoll>& classes, const MenuParts& parts,
                     const ClassChosen& chosen = {}, const ClassOverviewOf& overview_of = {});

}  // namespace alir
