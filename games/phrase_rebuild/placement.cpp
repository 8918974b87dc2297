#include "games/phrase_rebuild/placement.h"

#include <algorithm>
#include <cmath>

namespace alir::phrase {

std::array<GroupPlace, kGroupCount> place_groups(const std::array<int, kGroupCount>& lengths,
                                                 const std::function<double()>& unit) {
  std::array<GroupPlace, kGroupCount> places{};
  for (std::size_t k = 0; k < places.size(); ++k) {
    int col = 0;
    do {
      col = static_cast<int>(std::floor((36 - lengths[k]) * unit()));
    } while (col < 5);
    const auto taken = [&](int row) {
      return std::any_of(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(k),
                         [row](const GroupPlace& p) { return p.row == row; });
    };
    int row = 0;
    do {
      row = static_cast<int>(std::floor(16 * unit()));
    } while (row < 5 || row > 15 || taken(row));
    places[k] = {row, col};
  }
  return places;
}

}  // namespace alir::phrase
