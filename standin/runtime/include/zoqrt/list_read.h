// List-directed reading of reals from one line of text.
#pragma once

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

}  // namespace zoq::rt
