// Parsing of edit-descriptor layouts into items, and their execution over a list of values.
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "zoqrt/format.h"
#include "zoqrt/units.h"

namespace zoq::rt {

namespace {

struct Item {
  enum class Kind { Literal, Skip, Slash, Scale, Edit, Group };
  Kind kind = Kind::Literal;
  // For a skip or a slash the count may be 0, which moves nothing or ends no line. The parser
  // refuses 0 for groups and edit items.
  int count = 1;  // repeats of an edit item or a group; positions of a skip; lines of a slash
  char code = 0;  // I F E G A
  int w = 0, d = 0, e = 0, m = -1;  // m: minimum digits of I; w = 0 for A means the text's own width
  int scale = 0;
  std::string text;
  // Filled for groups alone. The items are held by value, so copying a group copies everything
  // nested in it.
  std::vector<Item> children;

  static Item of(Kind kind) {
    Item item;
    item.kind = kind;
    return item;
  }
};

// Looks into nested groups too, so a layout whose sole value item sits deep inside parentheses
// still counts as able to take values.
bool hasEdit(const std::vector<Item>& items) {
  for (const Item& item : items) {
    if (item.kind == Item::Kind::Edit) return true;
    if (item.kind == Item::Kind::Group && hasEdit(item.children)) return true;
  }
  return false;
}

// Recursive descent over the layout with one cursor, pos_. list() reads items up to its closing
// character, item() reads one and calls list() again for a group, and a fault leaves through
// fail(). The items copy the characters they need, so the layout text has to live no longer than
// the parse.
class Parser {
 public:
  explicit Parser(std::string_view layout) : text_(layout) {}

  std::vector<Item> parse() {
    skipBlanks();
    // Enclosing parentheses around the whole layout are optional.
    std::vector<Item> items;
    // The parentheses enclose the layout when the first one closes at the last nonblank character.
    // In "(I3),(F5.1)" the first closes at column 4, so both pairs stay groups. This matters
    // later: stripped parentheses are no group to resume at. An unclosed parenthesis gives npos,
    // fails the comparison, and is reported by list() as a missing ')'.
    if (peek() == '(' && closingOf(pos_) == text_.size() - 1 - trailingBlanks()) {
      ++pos_;
      items = list(')');
      // list() stops on its closing character without consuming it, so the caller steps over it.
      ++pos_;
    } else {
      items = list('\0');
    }
    skipBlanks();
    // list('\0') also stops at a NUL character inside the text, because peek() returns the same
    // value there as at the end. What follows such a character is rejected here.
    if (pos_ < text_.size()) fail("unexpected character '" + std::string(1, text_[pos_]) + "'");
    return items;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;

  // The column is where the cursor stands when the fault is noticed, which can be past its cause:
  // "0F5.1" is reported at column 2, after the count has been read.
  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument("layout \"" + std::string(text_) + "\": " + what + " at column " +
                                std::to_string(pos_ + 1));
  }
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  // toupper is undefined for negative values other than EOF, hence the cast for characters above
  // 127.
  char upperPeek() const { return static_cast<char>(std::toupper(static_cast<unsigned char>(peek()))); }
  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  std::size_t trailingBlanks() const {
    std::size_t n = 0;
    while (n < text_.size() && (text_[text_.size() - 1 - n] == ' ' || text_[text_.size() - 1 - n] == '\t')) ++n;
    return n;
  }
  // Position of the parenthesis closing the one at `open`, outside quoted texts.
  std::size_t closingOf(std::size_t open) const {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open; i < text_.size(); ++i) {
      const char c = text_[i];
      if (quote) {
        // A doubled quote needs no case of its own: the first closes the text and the second
        // reopens it at once, with no parenthesis between them.
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        return i;
      }
    }
    return std::string_view::npos;
  }

  // Reads an unsigned number and leaves the cursor on the next nonblank character. Without a digit
  // it returns false and leaves `value` alone, so callers set their default beforehand. Blanks
  // between digits are skipped: "1 2" is 12.
  bool number(int& value) {
    skipBlanks();
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return false;
    long long n = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      n = n * 10 + (text_[pos_++] - '0');
      // Checked after each digit, so n never passes 1000009 and the conversion to int below cannot
      // overflow. 100000 itself is accepted.
      if (n > 100000) fail("a number too large");
      skipBlanks();
    }
    value = static_cast<int>(n);
    return true;
  }

  // Commas separate items but are not required between them: "3X/I5" gives three items. A comma
  // must have an item on both sides, so ",I5", "I5,,I5" and "I5," all fail.
  std::vector<Item> list(char close) {
    std::vector<Item> items;
    for (;;) {
      skipBlanks();
      const char c = peek();
      if (c == close) {
        if (close == ')' && !items.empty() && pos_ > 0 && text_[pos_ - 1] == ',') fail("an item missing");
        return items;
      }
      if (c == '\0') fail(close == ')' ? "a missing ')'" : "an unexpected end");
      if (c == ',') {
        if (items.empty()) fail("an item missing");
        ++pos_;
        skipBlanks();
        if (peek() == ',' || peek() == close) fail("an item missing");
        continue;
      }
      item(items);
    }
  }

  void item(std::vector<Item>& items) {
    const char c = peek();
    if (c == '\'' || c == '"') {
      items.push_back(literal());
      return;
    }
    if (c == '/') {
      ++pos_;
      items.push_back(Item::of(Item::Kind::Slash));
      return;
    }
    bool negative = false;
    if (c == '-' || c == '+') {
      negative = c == '-';
      ++pos_;
    }
    int n = 1;
    const bool counted = number(n);
    // A sign is meant for P. A minus before another item fails just below, while a plus with a
    // number passes, so +2X equals 2X.
    if ((negative || c == '+') && !counted) fail("a sign without a number");
    const char code = upperPeek();
    if (negative && code != 'P') fail("a negative count");
    switch (code) {
      case '(': {
        if (counted && n < 1) fail("a repeat count of 0");
        Item group = Item::of(Item::Kind::Group);
        group.count = n;
        ++pos_;
        group.children = list(')');
        ++pos_;
        if (group.children.empty()) fail("an empty group");
        items.push_back(std::move(group));
        return;
      }
      case 'X': {
        ++pos_;
        Item skip = Item::of(Item::Kind::Skip);
        skip.count = n;
        items.push_back(skip);
        return;
      }
      case '/': {
        ++pos_;
        Item slash = Item::of(Item::Kind::Slash);
        slash.count = n;
        items.push_back(slash);
        return;
      }
      case 'P': {
        if (!counted) fail("P without a scale factor");
        ++pos_;
        Item scale = Item::of(Item::Kind::Scale);
        scale.scale = negative ? -n : n;
        items.push_back(scale);
        return;  // a descriptor may follow without a comma, as in 1PE12.5
      }
      case 'I': case 'F': case 'E': case 'G': case 'A': {
        if (counted && n < 1) fail("a repeat count of 0");
        ++pos_;
        items.push_back(edit(code, n));
        return;
      }
      default:
        fail(std::string("an unknown item '") + (peek() ? std::string(1, peek()) : std::string("end")) + "'");
    }
  }

  Item literal() {
    const char quote = text_[pos_++];
    Item item = Item::of(Item::Kind::Literal);
    for (;;) {
      if (pos_ >= text_.size()) fail("a quoted text without its closing quote");
      const char c = text_[pos_++];
      if (c == quote) {
        // A quote directly followed by the same quote adds one to the text: 'don''t' gives don't.
        // The other kind of quote is an ordinary character here.
        if (peek() != quote) break;
        ++pos_;
      }
      item.text.push_back(c);
    }
    return item;
  }

  Item edit(char code, int repeats) {
    Item item = Item::of(Item::Kind::Edit);
    item.code = code;
    item.count = repeats;
    const bool hasWidth = number(item.w);
    if (code == 'A') {
      if (hasWidth && item.w < 1) fail("a width of 0");
      return item;
    }
    if (!hasWidth || item.w < 1) fail(std::string("a width missing after ") + code);
    if (code == 'I') {
      if (peek() == '.') {
        ++pos_;
        if (!number(item.m)) fail("digits missing after I" + std::to_string(item.w) + ".");
        if (item.m > item.w) fail("more digits than width");
      }
      return item;
    }
    // The comma operator steps over the point before the decimals are read. F8.0 is valid, but F8
    // and F8. are not.
    if (peek() != '.' || (++pos_, !number(item.d))) fail(std::string("decimals missing after ") + code);
    // An E directly after the decimals is always taken as the exponent part. E12.4E3 has three
    // exponent digits, and two E items in a row need a comma: in E12.4E12.4 the second E would
    // claim 12 as its digits and the parse would fail at the point.
    if ((code == 'E' || code == 'G') && upperPeek() == 'E') {
      ++pos_;
      if (!number(item.e) || item.e < 1) fail("exponent digits missing");
    }
    return item;
  }
};

// Runs the items over the values, line by line.
class Writer {
 public:
  explicit Writer(std::span<const FormatValue> values) : values_(values) {}

  // False when the values ran out at an item that needs one: the output then ends.
  bool run(const std::vector<Item>& items, std::size_t from = 0) {
    for (std::size_t i = from; i < items.size(); ++i) {
      const Item& item = items[i];
      switch (item.kind) {
        case Item::Kind::Literal: put(item.text); break;
        case Item::Kind::Skip: position_ += static_cast<std::size_t>(item.count); break;
        case Item::Kind::Slash:
          for (int n = 0; n < item.count; ++n) endLine();
          break;
        case Item::Kind::Scale: scale_ = item.scale; break;
        case Item::Kind::Edit:
          for (int n = 0; n < item.count; ++n) {
            // Tested before each repeat, so 3F6.1 with two values writes two fields and ends. The
            // false return passes up through the enclosing groups, and nothing after this item is
            // written.
            if (next_ >= values_.size()) return false;
            put(edit(item, values_[next_++]));
          }
          break;
        case Item::Kind::Group:
          for (int n = 0; n < item.count; ++n) {
            if (!run(item.children)) return false;
          }
          break;
      }
    }
    return true;
  }

  bool valuesLeft() const { return next_ < values_.size(); }
  std::size_t used() const { return next_; }
  void endLine() {
    lines_.push_back(std::move(line_));
    line_.clear();
    position_ = 0;
  }
  // Ends the line in progress even if it is empty, so the result has at least one line, and a
  // layout ending in "/" gives an empty last one. The lines are moved out, so this is the writer's
  // last call.
  std::vector<std::string> finish() {
    endLine();
    return std::move(lines_);
  }

 private:
  std::span<const FormatValue> values_;
  std::size_t next_ = 0;
  std::vector<std::string> lines_;
  std::string line_;
  std::size_t position_ = 0;  // where the next character goes; beyond the line after X
  int scale_ = 0;

  // position_ never falls below the length of the line, so once the gap left by X is filled with
  // blanks the replace appends. Filling this late is what keeps an X at the end of a line from
  // leaving blanks.
  void put(const std::string& text) {
    if (position_ > line_.size()) line_.append(position_ - line_.size(), ' ');
    line_.replace(position_, text.size(), text);
    position_ += text.size();
  }

  // The caller has already advanced next_, so the messages count values from 1.
  std::string edit(const Item& item, const FormatValue& value) const {
    const bool text = value.kind() == FormatValue::Kind::Text;
    if (item.code == 'A' || (item.code == 'G' && text)) {
      if (!text) throw std::invalid_argument("value " + std::to_string(next_) + " is a number for an A item");
      const std::string_view s = value.text();
      if (item.w == 0) return std::string(s);
      // A text too long keeps its first w characters instead of turning into asterisks, and a
      // shorter one is right-justified: "abcd" gives "abc" under A3 and "  abcd" under A6.
      if (static_cast<int>(s.size()) >= item.w) return std::string(s.substr(0, static_cast<std::size_t>(item.w)));
      return std::string(static_cast<std::size_t>(item.w) - s.size(), ' ') + std::string(s);
    }
    if (text) {
      throw std::invalid_argument("value " + std::to_string(next_) + " is a text for a " + std::string(1, item.code) +
                                  " item");
    }
    switch (item.code) {
      case 'I': return editInteger(value.integer(), item.w, item.m);
      case 'F': return editFixed(value.real(), item.w, item.d, scale_);
      case 'E': return editExponent(value.real(), item.w, item.d, item.e, scale_);
      default:
        // G of an integer writes it as I does.
        if (value.kind() == FormatValue::Kind::Integer) return editInteger(value.integer(), item.w);
        return editGeneral(value.real(), item.w, item.d, item.e, scale_);
    }
  }
};

}  // namespace

struct FormatLayout::Program {
  std::string text;
  std::vector<Item> items;
  std::size_t reversion = 0;  // the last top-level group, where a layout that ran out of items resumes
  bool hasEdit = false;
};

FormatLayout::FormatLayout(std::string_view layout) : program_(std::make_unique<Program>()) {
  program_->text = std::string(layout);
  program_->items = Parser(layout).parse();
  for (std::size_t i = 0; i < program_->items.size(); ++i) {
    // The last group found wins. Without one the index stays 0 and the whole layout is run again.
    if (program_->items[i].kind == Item::Kind::Group) program_->reversion = i;
  }
  program_->hasEdit = hasEdit(program_->items);
}

// Defaulted here, not in the header, because destroying the unique_ptr needs Program to be a
// complete type.
FormatLayout::~FormatLayout() = default;
FormatLayout::FormatLayout(FormatLayout&&) noexcept = default;
FormatLayout& FormatLayout::operator=(FormatLayout&&) noexcept = default;

std::vector<std::string> FormatLayout::lines(std::span<const FormatValue> values) const {
  const Program& p = *program_;
  if (!values.empty() && !p.hasEdit) {
    throw std::invalid_argument("layout \"" + p.text + "\" has no item for its " + std::to_string(values.size()) +
                                " values");
  }
  Writer writer(values);
  bool going = writer.run(p.items);
  // Each pass starts a new line and runs from the last top-level group, with its repeat count, to
  // the end of the layout. "I3,2(F6.1)" with four values writes three on the first line and the
  // fourth on a second, where the missing value ends the output.
  while (going && writer.valuesLeft()) {
    const std::size_t before = writer.used();
    writer.endLine();
    going = writer.run(p.items, p.reversion);
    // Every pass must take a value, or the loop would not end. "F5.1,('x')" with two values gets
    // here: the layout has an edit item, but not in the part that is resumed.
    if (writer.used() == before) {
      throw std::invalid_argument("layout \"" + p.text + "\" resumes at a part without an item for the values");
    }
  }
  return writer.finish();
}

namespace {
// Looks layouts up by their text without building a string for every call.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
}  // namespace

// The lock is held during the parse, so two threads cannot parse the same text twice. A faulty
// layout throws before anything is stored and is parsed again at its next use. Entries are never
// removed, so each distinct text stays in memory.
std::shared_ptr<const FormatLayout> FormatLayout::cached(std::string_view layout) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_ptr<const FormatLayout>, TextHash, std::equal_to<>> layouts;
  std::lock_guard lock(mutex);
  auto it = layouts.find(layout);
  if (it != layouts.end()) return it->second;
  auto parsed = std::make_shared<const FormatLayout>(layout);
  layouts.emplace(std::string(layout), parsed);
  return parsed;
}

std::vector<std::string> formatLines(std::string_view layout, std::span<const FormatValue> values) {
  return FormatLayout::cached(layout)->lines(values);
}

std::vector<std::string> formatLines(std::string_view layout, std::initializer_list<FormatValue> values) {
  return formatLines(layout, std::span<const FormatValue>(values.begin(), values.size()));
}

bool writeFormatted(int lu, std::string_view layout, std::span<const FormatValue> values) {
  std::vector<std::string> lines;
  try {
    // All lines are built before the unit is touched, so a faulty layout or value neither opens
    // the file nor leaves part of the output in it.
    lines = formatLines(layout, values);
  } catch (const std::invalid_argument&) {
    return false;
  }
  auto& units = LogicalUnits::instance();
  if (!units.isOpen(lu) && !units.open(lu, Access::Write, OpenStatus::Unknown)) return false;
  for (const std::string& line : lines) {
    // Lines written before a failing one stay written.
    if (!units.writeLine(lu, line)) return false;
  }
  return true;
}

bool writeFormatted(int lu, std::string_view layout, std::initializer_list<FormatValue> values) {
  return writeFormatted(lu, layout, std::span<const FormatValue>(values.begin(), values.size()));
}

}  // namespace zoq::rt
