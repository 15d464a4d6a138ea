#include "gfunction_file.h"

#include <cctype>
#include <cstdlib>

namespace borecomp {
namespace {

bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r'; }

std::vector<std::string_view> valuesOf(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    const std::size_t begin = i;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    if (i > begin) tokens.push_back(line.substr(begin, i - begin));
  }
  return tokens;
}

std::size_t digitsFrom(std::string_view s, std::size_t i) {
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

}  // namespace

std::optional<double> parseListDirectedReal(std::string_view token) {
  std::string normal;
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  const std::size_t intEnd = digitsFrom(token, i);
  std::size_t fracEnd = intEnd;
  if (fracEnd < token.size() && token[fracEnd] == '.') fracEnd = digitsFrom(token, fracEnd + 1);
  const std::size_t mantissaDigits = (intEnd - i) + (fracEnd > intEnd ? fracEnd - intEnd - 1 : 0);
  if (mantissaDigits == 0) return std::nullopt;
  normal.assign(token.substr(0, fracEnd));
  std::size_t end = fracEnd;
  if (end < token.size()) {
    const char e = static_cast<char>(std::toupper(static_cast<unsigned char>(token[end])));
    if (e != 'E' && e != 'D' && e != 'Q') return std::nullopt;
    std::size_t j = end + 1;
    if (j < token.size() && (token[j] == '+' || token[j] == '-')) ++j;
    const std::size_t expEnd = digitsFrom(token, j);
    if (expEnd == j || expEnd != token.size()) return std::nullopt;
    normal += 'E';
    normal.append(token.substr(end + 1, expEnd - end - 1));
    end = expEnd;
  }
  if (end != token.size()) return std::nullopt;
  return std::strtod(normal.c_str(), nullptr);
}

GFunctionFile readGFunctionRecords(const std::function<bool(std::string&)>& nextLine) {
  GFunctionFile file;
  std::string line;
  for (;;) {
    double values[2] = {0, 0};
    int have = 0;
    while (have < 2) {
      if (!nextLine(line)) return file;
      for (std::string_view token : valuesOf(line)) {
        const auto value = parseListDirectedReal(token);
        if (!value) return file;
        values[have] = *value;
        if (have == 0) file.lastLogTime = *value;
        if (++have == 2) break;
      }
    }
    file.records.push_back({values[0], values[1]});
  }
}

}  // namespace borecomp
