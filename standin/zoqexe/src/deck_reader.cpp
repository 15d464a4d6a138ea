/*
 * Parses the text of a deck into its statements, going by keywords at the start of lines.
 * readDeck() splits the text into lines and gives them to a Scanner, which strips comments and
 * hands out words, values and sources; readStatements() loops over the statements and lets a
 * reader for each kind fill the Deck. Values may run on over several lines, so each reader must
 * consume all its values before the loop asks for the next statement. The first fault is thrown as
 * a DeckFault and ends the reading; readDeck() catches it and returns it beside what was read so
 * far.
 */
#include "deck_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>

namespace zoq::zoqexe {

namespace {

// The array size must equal the number of entries. A size too large would leave empty entries at
// the end, and these would match the empty first word of a line that begins with a quote or a
// minus sign, which would then pass for a keyword line.
constexpr std::array<std::string_view, 30> kKeywords = {
    "VERSION",     "SIMULATION", "TOLERANCES", "LIMITS",     "NAN_CHECK",   "OVERWRITE_CHECK",
    "TIME_REPORT", "CONSTANTS",  "EQUATIONS",  "ACCELERATE", "LOOP",        "DFQ",
    "NOCHECK",     "EQSOLVER",   "SOLVER",     "ASSIGN",     "DESIGNATE",   "INCLUDE",
    "END",         "UNIT",       "PARAMETERS", "INPUTS",     "DERIVATIVES", "TRACE",
    "ETRACE",      "FORMAT",     "NOLIST",     "LIST",       "MAP",         "WIDTH"};

// Keywords the runner reads; every other keyword of the list is listed as ignored. LABELS is not in
// the editor's keyword list but belongs to the subset the runner reads.
constexpr std::array<std::string_view, 13> kReadKeywords = {
    "VERSION", "CONSTANTS",  "EQUATIONS", "SIMULATION", "TOLERANCES",  "LIMITS", "ASSIGN",
    "UNIT",    "PARAMETERS", "INPUTS",    "LABELS",     "DERIVATIVES", "END"};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
// The casts here and below are needed because the character functions are undefined for negative
// values, which a plain char can have outside ASCII.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The line without its comment: a line whose first non-blank character is "*" is all comment, and
// "!" outside quotes starts a trailing comment.
std::string withoutComment(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  // Comment lines become empty but are not removed, so that row numbers still match the raw lines.
  if (first == std::string::npos || line[first] == '*') return {};
  // Holds the quote character that is open, or 0. The other kind of quote and "!" are plain text
  // until the same one closes it; a quote left open keeps the rest of the line.
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '!') {
      return line.substr(0, i);
    }
  }
  return line;
}

std::optional<int> parseInteger(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars does not take a leading "+", so it is skipped here.
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole text must be the number: "12x", an empty text and a value too large for int all give
  // null.
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

// Walks the comment-stripped lines of a deck, statement by statement; values of a statement may run
// on over the following lines until a line that begins with a keyword.
class Scanner {
 public:
  // Keeps a reference to the lines, so they must outlive the scanner and stay unchanged. raw_ and
  // clean_ have the same rows: parsing uses clean_, errors show raw_.
  explicit Scanner(const std::vector<std::string>& lines) : raw_(lines) {
    for (const auto& line : lines) clean_.push_back(withoutComment(line));
  }

  // Moves to the next line that holds a statement; false at the end of the deck.
  bool nextStatementLine() {
    // The first call must look at row 0 itself, later ones go past the row where the last
    // statement ended. What is left of that row is dropped without a word, so a statement that
    // allows nothing more has to call expectLineEnd() first.
    if (started_) ++row_;
    started_ = true;
    while (row_ < clean_.size() && isEmptyFrom(row_, 0)) ++row_;
    col_ = 0;
    // After false, row_ lies behind the last line and the methods that read from the current row
    // must not be called.
    return row_ < clean_.size();
  }

  int line() const { return static_cast<int>(row_) + 1; }
  const std::string& rawLine() const { return raw_[row_]; }

  [[noreturn]] void fail(std::string message) const { fail(line(), std::move(message)); }
  [[noreturn]] void fail(int line, std::string message) const {
    // `line` has to be a line of the deck, from 1 to the number of lines, since its raw text is
    // looked up here.
    throw DeckFault(DeckError{line, std::move(message), raw_[static_cast<std::size_t>(line) - 1]});
  }

  // The next word on this line (letters, digits, "_"), or empty.
  std::string word() {
    skipBlanks();
    const std::string& s = clean_[row_];
    const std::size_t start = col_;
    while (col_ < s.size() && isNameChar(s[col_])) ++col_;
    return s.substr(start, col_ - start);
  }

  // The next blank-separated token on this line, or empty.
  std::string token() {
    skipBlanks();
    const std::string& s = clean_[row_];
    const std::size_t start = col_;
    while (col_ < s.size() && !isBlank(s[col_])) ++col_;
    return s.substr(start, col_ - start);
  }

  // Reads the n that follows a keyword such as PARAMETERS. 0 is allowed and means that no values
  // follow; a sign of minus, a fraction or a missing count is a fault.
  int count(std::string_view keyword) {
    const std::string text = token();
    const auto value = parseInteger(text);
    if (!value || *value < 0) {
      fail(text.empty() ? std::string(keyword) + " needs a count."
                        : "\"" + text + "\" is not a count for " + std::string(keyword) + ".");
    }
    return *value;
  }

  std::string restOfLine() {
    skipBlanks();
    std::string rest = clean_[row_].substr(col_);
    col_ = clean_[row_].size();
    while (!rest.empty() && isBlank(rest.back())) rest.pop_back();
    return rest;
  }

  // Catches surplus values on the line where a statement ends: after "PARAMETERS 2" the line "1 2
  // 3" fails here with "3" unread.
  void expectLineEnd(std::string_view statement) {
    const std::string rest = restOfLine();
    if (!rest.empty()) fail("unexpected \"" + rest + "\" after " + std::string(statement) + ".");
  }

  // The next value (number, name or expression): it ends at a blank or a comma outside parentheses.
  // Null when the values run out before a keyword line or the end of the deck.
  std::optional<DeckValue> value() {
    if (!continueToValue()) return std::nullopt;
    // Taken after continueToValue(), which may have moved to another row; a reference taken
    // earlier would be to the wrong line.
    const std::string& s = clean_[row_];
    const std::size_t start = col_;
    int depth = 0;
    while (col_ < s.size()) {
      const char c = s[col_];
      // Blanks and commas inside brackets belong to the value, so "max(a, b), 3" gives "max(a, b)"
      // and then "3". A value ends with its line even if a bracket is still open.
      if (depth == 0 && (isBlank(c) || c == ',')) break;
      if (c == '(' || c == '[') ++depth;
      // A closing bracket too many does not take the depth below 0; it stays in the text for
      // whoever evaluates it.
      if ((c == ')' || c == ']') && depth > 0) --depth;
      ++col_;
    }
    DeckValue v{s.substr(start, col_ - start), line()};
    skipBlanks();
    // One comma after the value is taken along, with blanks before it, so that the next call
    // starts on the next value.
    if (col_ < s.size() && s[col_] == ',') ++col_;
    return v;
  }

  // The next input source: "u,o" (blanks around the comma allowed), "0,0" or a name.
  std::optional<InputSource> source() {
    if (!continueToValue()) return std::nullopt;
    const std::string& s = clean_[row_];
    InputSource src;
    src.line = line();
    // continueToValue() has returned true, so col_ stands on a character that is not blank.
    if (isNameStart(s[col_])) {
      src.kind = InputSource::Kind::Name;
      src.name = toUpper(word());
      return src;
    }
    // The parts are read by hand, not with token(), because blanks may surround the comma: "12, 3"
    // and "12,3" both give unit 12, output 3.
    const std::string unitText = integerText();
    skipBlanks();
    if (unitText.empty() || col_ >= s.size() || s[col_] != ',')
      fail("\"" + unreadToken() + "\" is not an input source (u,o or a name).");
    ++col_;
    skipBlanks();
    const std::string outputText = integerText();
    const auto unit = parseInteger(unitText), output = parseInteger(outputText);
    // Null covers a part that is missing, only a sign, or too large for int, as in "12," where the
    // output is empty.
    if (!unit || !output || *unit < 0 || *output < 0) {
      fail("\"" + unitText + "," + outputText + "\" is not an input source (u,o or a name).");
    }
    src.unit = *unit;
    src.output = *output;
    src.kind = (*unit == 0 && *output == 0) ? InputSource::Kind::Unconnected : InputSource::Kind::Output;
    // Of the pairs with a 0 only "0,0" has a meaning, that of no connection; "0,4" and "4,0" are
    // faults.
    if (src.kind == InputSource::Kind::Output && (*unit == 0 || *output == 0)) {
      fail("\"" + unitText + "," + outputText + "\" is not an input source: unit and output count from 1.");
    }
    return src;
  }

  // The next quoted text ("..." or '...').
  std::optional<std::string> quoted() {
    if (!continueToValue()) return std::nullopt;
    const std::string& s = clean_[row_];
    const char quote = s[col_];
    if (quote != '"' && quote != '\'') fail("\"" + unreadToken() + "\" is not a quoted text.");
    // The text must close on its own line. There is no escape for the quote itself, but the other
    // kind may stand inside: "the room's air" is read whole.
    const auto end = s.find(quote, col_ + 1);
    if (end == std::string::npos) fail("a quoted text has no closing quote.");
    std::string text = s.substr(col_ + 1, end - col_ - 1);
    col_ = end + 1;
    return text;
  }

  // The next line of a block (CONSTANTS, EQUATIONS), unless it begins with a keyword.
  std::optional<std::string> blockLine() {
    // Starts with the row after the current one, so readStatements() checks with expectLineEnd()
    // that nothing follows the count.
    std::size_t r = row_ + 1;
    while (r < clean_.size() && isEmptyFrom(r, 0)) ++r;
    // On null the position is left unchanged, so the caller can still report and no keyword line
    // is skipped.
    if (r >= clean_.size() || beginsWithKeyword(r)) return std::nullopt;
    row_ = r;
    // The whole line is handed out at once; placing col_ at its end marks it as used.
    col_ = clean_[row_].size();
    return clean_[row_];
  }

 private:
  void skipBlanks() {
    const std::string& s = clean_[row_];
    while (col_ < s.size() && isBlank(s[col_])) ++col_;
  }

  bool isEmptyFrom(std::size_t row, std::size_t col) const {
    const std::string& s = clean_[row];
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(std::min(col, s.size())), s.end(), isBlank);
  }

  // Looks only at the first word of the row, in any case. A definition or value line whose first
  // word is a keyword therefore ends the block or the values: "list = 3" is taken for the LIST
  // statement.
  bool beginsWithKeyword(std::size_t row) const {
    const std::string& s = clean_[row];
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && isNameChar(s[j])) ++j;
    const std::string first = toUpper(std::string_view(s).substr(i, j - i));
    return isDeckKeyword(first) || first == "LABELS";
  }

  // Positions on the next value, moving to following lines when this one is used up.
  bool continueToValue() {
    skipBlanks();
    // Moves on only when the current row is used up, so a keyword in the middle of a row is read
    // as a value. A false return leaves the scanner on the used row, and nextStatementLine() then
    // finds the keyword line.
    while (col_ >= clean_[row_].size()) {
      std::size_t r = row_ + 1;
      while (r < clean_.size() && isEmptyFrom(r, 0)) ++r;
      if (r >= clean_.size() || beginsWithKeyword(r)) return false;
      row_ = r;
      col_ = 0;
      skipBlanks();
    }
    return true;
  }

  // May return a sign alone or nothing; parseInteger() refuses both.
  std::string integerText() {
    const std::string& s = clean_[row_];
    const std::size_t start = col_;
    if (col_ < s.size() && (s[col_] == '+' || s[col_] == '-')) ++col_;
    while (col_ < s.size() && std::isdigit(static_cast<unsigned char>(s[col_]))) ++col_;
    return s.substr(start, col_ - start);
  }

  std::string unreadToken() {
    const std::string& s = clean_[row_];
    std::size_t end = col_;
    while (end < s.size() && !isBlank(s[end])) ++end;
    return s.substr(col_, end - col_);
  }

  const std::vector<std::string>& raw_;
  std::vector<std::string> clean_;
  std::size_t row_ = 0, col_ = 0;
  bool started_ = false;
};

Definition readDefinition(Scanner& scan, std::string_view keyword, int count, int statementLine) {
  const auto text = scan.blockLine();
  // Too few definitions are reported at the statement with the count; by now the scanner stands on
  // the last definition found.
  if (!text) {
    scan.fail(statementLine, std::string(keyword) + " " + std::to_string(count) + " gives fewer definitions.");
  }
  // The first "=" divides the line, so a further one stays in the expression.
  const auto eq = text->find('=');
  std::string name = eq == std::string::npos ? std::string() : text->substr(0, eq);
  // For a text of blanks the search gives npos, and erase() then empties the whole string, which
  // is the result wanted.
  name.erase(0, name.find_first_not_of(" \t"));
  while (!name.empty() && isBlank(name.back())) name.pop_back();
  std::string expression = eq == std::string::npos ? std::string() : text->substr(eq + 1);
  expression.erase(0, expression.find_first_not_of(" \t"));
  while (!expression.empty() && isBlank(expression.back())) expression.pop_back();
  const bool nameOk = !name.empty() && isNameStart(name[0]) && std::all_of(name.begin(), name.end(), isNameChar);
  if (!nameOk || expression.empty()) scan.fail("\"" + *text + "\" is not a definition NAME = expression.");
  return Definition{toUpper(name), expression, scan.line()};
}

// Returns exactly `count` values or fails. If they run out, the error points at the statement, not
// at the last value, and says how many were found: "PARAMETERS 3 gives 2 values."
std::vector<DeckValue> readValues(Scanner& scan, std::string_view keyword, int count, int statementLine,
                                  std::string_view what) {
  std::vector<DeckValue> values;
  for (int i = 0; i < count; ++i) {
    auto v = scan.value();
    if (!v) {
      scan.fail(statementLine, std::string(keyword) + " " + std::to_string(count) + " gives " + std::to_string(i) +
                                   " " + std::string(what) + ".");
    }
    values.push_back(std::move(*v));
  }
  return values;
}

// The values that stand on the rest of the statement's own line, between `least` and `most` of them.
std::vector<DeckValue> readLineValues(Scanner& scan, std::string_view keyword, std::size_t least, std::size_t most) {
  std::vector<DeckValue> values;
  const int line = scan.line();
  while (true) {
    // token() stays on this line and splits at blanks alone, so an expression here must be written
    // without blanks inside.
    std::string text = scan.token();
    if (text.empty()) break;
    values.push_back(DeckValue{text, line});
  }
  // The checker relies on these bounds when it indexes the values, such as the three of
  // SIMULATION.
  if (values.size() < least || values.size() > most) {
    scan.fail(std::string(keyword) + " takes " +
              (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
              " values.");
  }
  return values;
}

// Takes the file name first, in quotes or up to the first blank, and treats all that is left as
// the logical unit. Quotes are needed for a name with blanks: "my data.txt" 20 gives the file my
// data.txt on unit 20.
Assignment readAssignment(Scanner& scan) {
  Assignment a;
  a.line = scan.line();
  std::string rest = scan.restOfLine();
  std::string luText;
  if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
    const auto end = rest.find(rest[0], 1);
    if (end == std::string::npos) scan.fail("the file name has no closing quote.");
    a.file = rest.substr(1, end - 1);
    luText = rest.substr(end + 1);
  } else {
    const auto blank = rest.find_first_of(" \t");
    a.file = rest.substr(0, blank);
    luText = blank == std::string::npos ? std::string() : rest.substr(blank);
  }
  luText.erase(0, luText.find_first_not_of(" \t"));
  // The rest must be one whole number, so a second word after the logical unit is a fault too.
  const auto lu = parseInteger(luText);
  if (a.file.empty()) scan.fail("ASSIGN needs a file name and a logical unit.");
  if (!lu || *lu < 1) {
    scan.fail(luText.empty() ? "ASSIGN needs a logical unit after the file name."
                             : "\"" + luText + "\" is not a logical unit number.");
  }
  a.logicalUnit = *lu;
  return a;
}

DeckUnit readUnitStatement(Scanner& scan) {
  DeckUnit unit;
  unit.line = scan.line();
  const std::string numberText = scan.token();
  const auto number = parseInteger(numberText);
  // Unit numbers start at 1 because 0 in an input source stands for no connection.
  if (!number || *number < 1) scan.fail("\"" + numberText + "\" is not a unit number.");
  if (toUpper(scan.word()) != "TYPE") scan.fail("UNIT n must be followed by TYPE t.");
  const std::string typeText = scan.token();
  const auto type = parseInteger(typeText);
  if (!type || *type < 1) scan.fail("\"" + typeText + "\" is not a type number.");
  unit.number = *number;
  unit.type = *type;
  // Whatever follows the type is the label; comments are already gone, and the case is kept.
  unit.label = scan.restOfLine();
  return unit;
}

// The statements after a UNIT line belong to the last unit read. The reference holds only until
// another unit is added to the list.
DeckUnit& currentUnit(Scanner& scan, Deck& deck, std::string_view keyword) {
  if (deck.units.empty()) scan.fail(std::string(keyword) + " stands before any UNIT statement.");
  return deck.units.back();
}

// The unit's own statement of this keyword: a second one would leave the unit's values half of one
// and half of the other (a UNIT line left out between two units, most likely).
DeckUnit& unitStatement(Scanner& scan, Deck& deck, std::string_view keyword, int DeckUnit::*statementLine) {
  DeckUnit& unit = currentUnit(scan, deck, keyword);
  // `statementLine` selects which of the unit's line fields is meant, so one function serves all
  // four keywords. 0 means not seen yet, which works because lines count from 1.
  if (unit.*statementLine != 0) {
    scan.fail(std::string(keyword) + " of unit " + std::to_string(unit.number) + " stands already in line " +
              std::to_string(unit.*statementLine) + ".");
  }
  unit.*statementLine = scan.line();
  return unit;
}

// INPUTS n: n sources, then n initial values, in free format over lines.
void readInputs(Scanner& scan, DeckUnit& unit, int line) {
  // `line` is the line of the statement; it is passed in because the scanner moves on while the
  // sources are read.
  const int n = scan.count("INPUTS");
  for (int i = 0; i < n; ++i) {
    auto source = scan.source();
    if (!source) scan.fail(line, "INPUTS " + std::to_string(n) + " gives " + std::to_string(i) + " sources.");
    unit.inputs.push_back(std::move(*source));
  }
  // The initial values follow directly behind the sources and may begin on the same line as the
  // last one. With INPUTS 2, the texts "1,1 0,0 20 5" give two sources and then 20 and 5.
  unit.initialValues = readValues(scan, "INPUTS", n, line, "initial values");
  scan.expectLineEnd("the initial values");
}

void readLabels(Scanner& scan, DeckUnit& unit, int line) {
  const int n = scan.count("LABELS");
  for (int i = 0; i < n; ++i) {
    auto text = scan.quoted();
    // quoted() itself fails on a text without quotes; null means that a keyword line or the end of
    // the deck came too early.
    if (!text) scan.fail(line, "LABELS " + std::to_string(n) + " gives " + std::to_string(i) + " texts.");
    unit.labels.push_back(std::move(*text));
  }
  scan.expectLineEnd("the labels");
}

void readStatements(Scanner& scan, Deck& deck) {
  // The statements that stand once in a deck: a second would silently replace the first.
  std::map<std::string, int> onceOnly = {{"VERSION", 0}, {"SIMULATION", 0}, {"TOLERANCES", 0}, {"LIMITS", 0}};
  while (scan.nextStatementLine()) {
    const std::string keyword = toUpper(scan.word());
    // Taken before any values are read, since reading them moves the scanner to later lines.
    const int line = scan.line();
    if (keyword.empty()) scan.fail("a statement must begin with a keyword.");
    if (keyword == "END") {
      // Reading stops here, so lines after END are not looked at and may hold anything.
      deck.endLine = line;
      return;
    }
    if (const auto once = onceOnly.find(keyword); once != onceOnly.end()) {
      if (once->second != 0) scan.fail(keyword + " stands already in line " + std::to_string(once->second) + ".");
      once->second = line;
    }
    if (keyword == "VERSION") {
      const std::string text = scan.token();
      const auto v = parseInteger(text);
      if (!v) scan.fail("\"" + text + "\" is not a version number.");
      deck.version = *v;
      scan.expectLineEnd("VERSION");
    } else if (keyword == "CONSTANTS" || keyword == "EQUATIONS") {
      const int n = scan.count(keyword);
      scan.expectLineEnd(keyword);
      auto& list = keyword == "CONSTANTS" ? deck.constants : deck.equations;
      // Definitions are appended, so a deck may have several CONSTANTS or EQUATIONS statements.
      for (int i = 0; i < n; ++i) list.push_back(readDefinition(scan, keyword, n, line));
    } else if (keyword == "SIMULATION") {
      deck.simulation = readLineValues(scan, keyword, 3, 3);
    } else if (keyword == "TOLERANCES") {
      deck.tolerances = readLineValues(scan, keyword, 1, 2);
    } else if (keyword == "LIMITS") {
      deck.limits = readLineValues(scan, keyword, 1, 3);
    } else if (keyword == "ASSIGN") {
      deck.assignments.push_back(readAssignment(scan));
    } else if (keyword == "UNIT") {
      DeckUnit unit = readUnitStatement(scan);
      // Numbers must be unique because connections name a unit by its number.
      for (const auto& other : deck.units) {
        if (other.number == unit.number) {
          scan.fail("unit " + std::to_string(unit.number) + " stands already in line " + std::to_string(other.line) +
                    ".");
        }
      }
      // This may move the units in memory, so a reference from unitStatement() must not be kept
      // across it.
      deck.units.push_back(std::move(unit));
    } else if (keyword == "PARAMETERS") {
      DeckUnit& unit = unitStatement(scan, deck, keyword, &DeckUnit::parametersLine);
      const int n = scan.count(keyword);
      unit.parameters = readValues(scan, keyword, n, line, "values");
      scan.expectLineEnd("the parameter values");
    } else if (keyword == "INPUTS") {
      readInputs(scan, unitStatement(scan, deck, keyword, &DeckUnit::inputsLine), line);
    } else if (keyword == "LABELS") {
      readLabels(scan, unitStatement(scan, deck, keyword, &DeckUnit::labelsLine), line);
    } else if (keyword == "DERIVATIVES") {
      DeckUnit& unit = unitStatement(scan, deck, keyword, &DeckUnit::derivativesLine);
      unit.derivatives = scan.count(keyword);
      // The values are read and dropped; the deck keeps only their number. They must still be
      // consumed, or the next line of values would be taken for a statement.
      readValues(scan, keyword, unit.derivatives, line, "initial values");
      scan.expectLineEnd("the initial values");
    } else if (isDeckKeyword(keyword)) {
      // Nothing more of the line is read; nextStatementLine() passes over the rest of it.
      deck.ignored.push_back(IgnoredStatement{keyword, line});
    } else {
      scan.fail("\"" + keyword + "\" is not a statement of the deck language.");
    }
  }
  const int last = std::max(1, static_cast<int>(deck.lines.size()));
  // Thrown directly because fail() looks up the text of the line, and an empty deck has none.
  if (deck.lines.empty()) throw DeckFault(DeckError{1, "the deck is empty.", ""});
  scan.fail(last, "the deck has no END statement.");
}

}  // namespace

std::string toUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool isDeckKeyword(std::string_view word) {
  return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end() ||
         std::find(kReadKeywords.begin(), kReadKeywords.end(), word) != kReadKeywords.end();
}

// Accepts both "\n" and "\r\n" line ends. A line end at the very end of the text adds no further
// line, while empty lines in between are kept, so indexes follow the line numbers: "a\r\n\nb"
// gives "a", "" and "b".
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // For a last line without a line end this goes past the size, which ends the loop.
    start = end + 1;
  }
  return lines;
}

std::string formatDeckError(const DeckError& error) {
  std::string text = "*** Error in line " + std::to_string(error.line) + ": " + error.message;
  if (!error.text.empty()) text += "\n    " + error.text;
  return text;
}

DeckReadResult readDeck(std::string_view text) {
  DeckReadResult result;
  result.deck.lines = splitLines(text);
  // The scanner refers to the lines inside `result`, so they are set before it is made and not
  // touched while it reads.
  Scanner scan(result.deck.lines);
  try {
    readStatements(scan, result.deck);
  } catch (const DeckFault& fault) {
    // The lines stay in the deck after a fault too, together with the statements read before it.
    result.error = fault.error;
  }
  return result;
}

}  // namespace zoq::zoqexe
