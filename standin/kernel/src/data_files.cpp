/*
 * Turns the text of a grid file into axes and values, and interpolates in the result. loadGrid
 * looks in a cache keyed by path, counts and dependents; on a miss it reads the whole file and
 * hands the text to parseGrid, which tokenizes it, checks the amount of numbers against the
 * requested shape and splits them up. A grid enters the cache only after it has passed these
 * checks, and interpolate relies on them without checking again.
 */
#include "data_files.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <tuple>

namespace zoq::kernel {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// Reads the numbers of the text in order; false with the offending token on a malformed one.
bool tokenize(const std::string& text, std::vector<double>& numbers, std::string& badToken) {
  // Each pass consumes a comment, one separator or one token. A token holds at least one
  // character, because the character at i is then neither a separator nor "!".
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '!') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (isSeparator(c)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !isSeparator(text[end]) && text[end] != '!') ++end;
    std::string token = text.substr(i, end - i);
    for (char& ch : token) {
      if (ch == 'D' || ch == 'd') ch = 'E';  // Fortran double exponent
    }
    // from_chars takes no leading plus sign, so it is stepped over. The end pointer must reach the
    // end of the token, or "1.5abc" would pass as 1.5; "1.5D+03" has become "1.5E+03" and gives
    // 1500.
    double value = 0;
    const char* first = token.data();
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, token.data() + token.size(), value);
    if (ec != std::errc() || ptr != token.data() + token.size()) {
      // Taken from the text again, since the token may have had its D changed to E.
      badToken = text.substr(i, end - i);
      return false;
    }
    numbers.push_back(value);
    i = end;
  }
  return true;
}

}  // namespace

bool parseGrid(const std::string& text, const std::vector<int>& counts, int dependents,
               const std::string& fileLabel, GridData& grid, std::string& error) {
  std::vector<double> numbers;
  std::string bad;
  if (!tokenize(text, numbers, bad)) {
    error = "Data file \"" + fileLabel + "\": \"" + bad + "\" is not a number.";
    return false;
  }
  if (counts.empty() || dependents < 1) {
    error = "Data file \"" + fileLabel + "\": the call asks for no independent or no dependent values.";
    return false;
  }
  // The grid's size, saturated: counts from a caller must not wrap the product around.
  constexpr std::size_t kBeyond = std::numeric_limits<std::size_t>::max();
  std::size_t axisValues = 0, points = 1;
  // Counts {2, 3} with 2 dependents give 5 axis values and 6 points, so 6 * 2 + 5 = 17 numbers are
  // needed. Once points has saturated, the additions below saturate needed as well.
  for (int n : counts) {
    if (n < 1) {
      error = "Data file \"" + fileLabel + "\": a variable is said to have " + std::to_string(n) + " values.";
      return false;
    }
    axisValues += static_cast<std::size_t>(n);
    if (__builtin_mul_overflow(points, static_cast<std::size_t>(n), &points)) points = kBeyond;
  }
  std::size_t needed = 0;
  if (__builtin_mul_overflow(points, static_cast<std::size_t>(dependents), &needed) ||
      __builtin_add_overflow(needed, axisValues, &needed)) {
    needed = kBeyond;
  }
  // Values left over mean a grid of another shape: read as this one, every value would be shifted.
  if (numbers.size() != needed) {
    error = "Data file \"" + fileLabel + "\" holds " + std::to_string(numbers.size()) + " values; the grid needs " +
            (needed == kBeyond ? std::string("more than can be held") : std::to_string(needed)) + ".";
    return false;
  }
  // From here on a failure leaves the grid partly filled, so a caller must drop it when the result
  // is false.
  grid.axes.clear();
  std::size_t at = 0;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    std::vector<double> axis(numbers.begin() + at, numbers.begin() + at + counts[k]);
    at += counts[k];
    for (std::size_t j = 1; j < axis.size(); ++j) {
      // Written as a negation so that a NaN is refused too. Equal neighbours would make
      // interpolate divide by zero.
      if (!(axis[j] > axis[j - 1])) {
        error = "Data file \"" + fileLabel + "\": the values of independent variable " + std::to_string(k + 1) +
                " do not increase.";
        return false;
      }
    }
    grid.axes.push_back(std::move(axis));
  }
  grid.dependents = dependents;
  grid.values.assign(numbers.begin() + at, numbers.begin() + needed);
  return true;
}

namespace {

using CacheKey = std::tuple<std::string, std::vector<int>, int>;
std::map<CacheKey, GridData>& cache() {
  static std::map<CacheKey, GridData> grids;
  return grids;
}

}  // namespace

// The pointer stays good while other grids are added, because map nodes do not move;
// clearDataFileCache ends it. A failure is not kept, so the next call tries the file again.
const GridData* loadGrid(const std::filesystem::path& file, const std::vector<int>& counts, int dependents,
                         std::string& error) {
  CacheKey key{file.string(), counts, dependents};
  auto it = cache().find(key);
  if (it != cache().end()) return &it->second;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "Data file \"" + file.string() + "\" cannot be opened.";
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  GridData grid;
  if (!parseGrid(text.str(), counts, dependents, file.string(), grid, error)) return nullptr;
  return &cache().emplace(std::move(key), std::move(grid)).first->second;
}

void clearDataFileCache() { cache().clear(); }

void interpolate(const GridData& grid, const double* x, double* y) {
  const std::size_t n = grid.axes.size();
  std::vector<std::size_t> lower(n);
  std::vector<double> weight(n);  // weight of the upper neighbour
  std::vector<std::size_t> stride(n);
  std::size_t s = 1;
  // Walks from the last axis, which varies fastest: axes of 2 and 3 values get strides 3 and 1.
  for (std::size_t k = n; k-- > 0;) {
    stride[k] = s;
    s *= grid.axes[k].size();
  }
  for (std::size_t k = 0; k < n; ++k) {
    const auto& axis = grid.axes[k];
    if (axis.size() == 1 || x[k] <= axis.front()) {
      lower[k] = 0;
      weight[k] = 0;
    } else if (x[k] >= axis.back()) {
      // At or above the top edge the last interval is used with full weight on its upper end, so
      // lower + 1 remains a valid index.
      lower[k] = axis.size() - 2;
      weight[k] = 1;
    } else {
      std::size_t i = 0;
      while (axis[i + 1] < x[k]) ++i;
      lower[k] = i;
      weight[k] = (x[k] - axis[i]) / (axis[i + 1] - axis[i]);
    }
  }
  const int m = grid.dependents;
  for (int d = 0; d < m; ++d) y[d] = 0;
  // Bit k of corner picks the upper neighbour on axis k. With weights 0.25 and 0.5, corner 1
  // counts 0.25 * 0.5 = 0.125, and the weights of the four corners add up to 1.
  for (std::size_t corner = 0; corner < (std::size_t{1} << n); ++corner) {
    double w = 1;
    std::size_t point = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const bool upper = (corner >> k) & 1;
      // An axis with a single value has no upper neighbour; the corner is left before a point
      // outside the grid is formed.
      if (upper && grid.axes[k].size() == 1) {
        w = 0;
        break;
      }
      w *= upper ? weight[k] : 1 - weight[k];
      point += (lower[k] + (upper ? 1 : 0)) * stride[k];
    }
    if (w == 0) continue;
    for (int d = 0; d < m; ++d) y[d] += w * grid.values[point * m + d];
  }
}

}  // namespace zoq::kernel
