// List-directed reading of reals from one line of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoq::rt {

// The reals of a line. Values are separated by blanks or tabs, or by a comma with blanks around it;
// a slash ends the list (the rest of the line is not read); r*c stands for r copies of c. A real may
// carry an exponent with E or D (or a signed exponent alone, as in 1.5+3). An empty line gives no
// values. A value that is not a real, a null value (two commas in a row, a comma first, r*) or a bad
// repeat gives nullopt and, when `error` is given, a sentence naming the value and its position.
std::optional<std::vector<double>> readListDirected(std::string_view line, std::string* error = nullptr);

// One item of a list as written: r*c is one item of r copies of c, kept as a count and a value so
// that a line of repeats costs no more than its text. A null value is an item without a value.
struct ListItem {
  std::size_t count = 1;
  std::optional<double> value;
  bool operator==(const ListItem&) const = default;
};

// The same line as a read of a list of variables meets it: every item in order, a null value as an
// empty item (the read leaves its variable as it was); whether a slash ended the list; and, for a
// value that is not a real or a bad repeat, the sentence above, with the items before it kept. The
// scan stops once the items hold `wanted` values: a read never looks at what it does not take.
struct ListItems {
  std::vector<ListItem> items;
  bool endedBySlash = false;
  std::optional<std::string> fault;
};
ListItems readListItems(std::string_view line, std::size_t wanted = SIZE_MAX);

}  // namespace zoq::rt
