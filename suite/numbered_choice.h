// The choice among numbered entries that "QUI JOUE ?" and "QUELLE CLASSE ?"
// make: nothing is chosen at first; digits choose the entry of the number
// typed so far, the arrows move from entry to entry in the order shown.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace alir {

class NumberedChoice {
 public:
  // The entries' numbers in the order shown.
  explicit NumberedChoice(std::vector<int> numbers) : numbers_(std::move(numbers)) {}

  // The place of the entry chosen in the order shown, if any.
  std::optional<std::size_t> chosen() const { return chosen_; }

  // A digit typed: the entry of the number typed so far followed by d when
  // there is one ("1" then "2" is 12), else that of d alone, else none.
  void digit(int d);
  // An arrow: by places in the order shown. One place wraps round; more
  // (the other column) moves only when there is an entry there. From
  // nothing chosen, forward chooses the first entry, backward the last.
  void step(int by);
  // Nothing chosen, nothing typed.
  void clear();

 private:
  std::optional<std::size_t> place_of(int number) const;

  std::vector<int> numbers_;
  std::optional<std::size_t> chosen_;
  bool typed_ = false;  // the entry chosen was typed: a digit goes on from its number
};

}  // namespace alir
