#include "zoqrt/list_read.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace zoq::rt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// A real constant: [sign] digits [. digits] [(E|D|Q) [sign] digits | sign digits], at least one
// digit before the exponent; or INF, INFINITY, NAN.
std::optional<double> parseReal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view rest = text.substr(i);
  if (equalsNoCase(rest, "INF") || equalsNoCase(rest, "INFINITY")) {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  if (equalsNoCase(rest, "NAN")) return std::numeric_limits<double>::quiet_NaN();

  std::string normal = negative ? "-" : "";
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) normal.push_back(text[i++]), ++digits;
  if (i < text.size() && text[i] == '.') {
    normal.push_back(text[i++]);
    while (i < text.size() && isDigit(text[i])) normal.push_back(text[i++]), ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (c == 'E' || c == 'D' || c == 'Q') ++i;
    else if (c != '+' && c != '-') return std::nullopt;
    normal.push_back('e');
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
    std::size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) normal.push_back(text[i++]), ++exponentDigits;
    if (exponentDigits == 0 || i != text.size()) return std::nullopt;
  }
  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: infinity, or zero for an underflow.
    const bool huge = normal.find("e-") == std::string::npos;
    return huge ? (negative ? -HUGE_VAL : HUGE_VAL) : (negative ? -0.0 : 0.0);
  }
  if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()) return std::nullopt;
  return value;
}

// The items of a line up to its end, its slash, its first fault or the item that completes `wanted`
// values. A null value is an empty item, or a fault with its sentence when `nullsAreFaults`.
ListItems scanItems(std::string_view line, bool nullsAreFaults, std::size_t wanted) {
  ListItems items;
  auto fail = [&](const std::string& what) {
    items.fault = what;
    return items;
  };
  std::size_t i = 0;
  int position = 0;        // of the value being read, from 1
  std::size_t taken = 0;   // values the items hold
  while (taken < wanted) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i >= line.size()) break;
    if (line[i] == '/') {
      items.endedBySlash = true;
      break;
    }
    ++position;
    // Commas after values are taken with them: a comma here follows another or starts the line.
    if (line[i] == ',') {
      if (nullsAreFaults) return fail("value " + std::to_string(position) + " is empty (a null value)");
      items.items.emplace_back();
      ++taken;
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i]) && line[i] != ',' && line[i] != '/') ++i;
    std::string_view token = line.substr(start, i - start);

    std::size_t repeats = 1;
    if (const auto star = token.find('*'); star != std::string_view::npos) {
      const std::string_view count = token.substr(0, star);
      unsigned long long r = 0;
      const auto parsed = std::from_chars(count.data(), count.data() + count.size(), r);
      if (count.empty() || parsed.ec != std::errc() || parsed.ptr != count.data() + count.size() || r == 0 ||
          r > 1000000) {
        return fail("\"" + std::string(token) + "\" (value " + std::to_string(position) + ") has a bad repeat count");
      }
      token = token.substr(star + 1);
      repeats = static_cast<std::size_t>(r);
    }
    std::optional<double> value;
    if (token.empty()) {
      if (nullsAreFaults) {
        return fail("\"" + std::string(line.substr(start, i - start)) + "\" (value " + std::to_string(position) +
                    ") stands for null values");
      }
    } else if (!(value = parseReal(token))) {
      return fail("\"" + std::string(line.substr(start, i - start)) + "\" (value " + std::to_string(position) +
                  ") is not a number");
    }
    items.items.push_back(ListItem{repeats, value});
    taken += repeats;
    // A comma that follows the value, after blanks, is its separator and no null value.
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] == ',') ++i;
  }
  return items;
}

}  // namespace

ListItems readListItems(std::string_view line, std::size_t wanted) { return scanItems(line, false, wanted); }

std::optional<std::vector<double>> readListDirected(std::string_view line, std::string* error) {
  ListItems items = scanItems(line, true, SIZE_MAX);
  if (items.fault) {
    if (error) *error = *items.fault;
    return std::nullopt;
  }
  std::vector<double> values;
  for (const auto& item : items.items) values.insert(values.end(), item.count, *item.value);
  return values;
}

}  // namespace zoq::rt
