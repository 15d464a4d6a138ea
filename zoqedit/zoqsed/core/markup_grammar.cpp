/*
 * Sorts a deck line into its kind and reads the pieces such lines are made of: fields, numbers,
 * colours, styles, tabs, quoted attributes, list rows, map areas and ASSIGN statements. The
 * functions keep no state between calls and report bad input through an empty optional, a flag or
 * a result code, leaving it to the caller to decide whether reading stops. Several of them expect
 * text that is already upper-cased, as their parameter names say. Bar-separated fields are taken
 * by calling TakeField repeatedly on the same string, which shrinks with each call.
 */
#include "zoqsed/core/markup_grammar.h"

#include "common/core/number_parse.h"

#include <QRegularExpression>

#include <cmath>

namespace zoqedit {

namespace {

// The keyword counts wherever it stands in the line, not just at the start.
bool isTagKeyword(const QString& upper, const char* keyword) { return upper.contains(QLatin1String(keyword)); }

bool startsAfterMark(const QString& upper, const char* word) {
  return QStringView(upper).mid(2).startsWith(QLatin1String(word));
}

}  // namespace

ClassifiedLine ClassifyMarkupLine(const QString& line) {
  ClassifiedLine out;
  out.text = line;
  // "*|#*|[pump" becomes "*|[pump" with enabled false. What is left must begin with "*|" itself,
  // or the line is no markup.
  if (out.text.startsWith(QLatin1String("*|#"))) {
    out.text.remove(0, 3);
    out.enabled = false;
  }
  const QString& s = out.text;
  if (s.size() < 2 || !s.startsWith(QLatin1String("*|"))) return out;
  const QString upper = s.toUpper();
  const bool tag = s.contains(u'>');
  using K = MarkupLineKind;
  auto is = [&](K kind) {
    out.kind = kind;
    return out;
  };
  // These three marks are searched in the whole line and before all tags, so a handler has to look
  // up where its mark stands instead of assuming the start.
  if (s.contains(QLatin1String("*|{"))) return is(K::CheckList);
  if (s.contains(QLatin1String("*|("))) return is(K::RadioList);
  if (s.contains(QLatin1String("*|["))) return is(K::GroupOpen);
  // The close mark is accepted at the start or behind exactly three other characters.
  if (s.startsWith(QLatin1String("*|]")) || QStringView(s).mid(3).startsWith(QLatin1String("*|]")))
    return is(K::GroupClose);
  // A tag without its ">" fails this test and falls through; "*|<FONT1" ends up as a DropDownInput
  // because of its "<".
  if (tag && isTagKeyword(upper, "*|<FONT")) return is(K::FontTag);
  // Has to come before the TAB test, since "*|<TABWINDOW" contains "*|<TAB" as well.
  if (isTagKeyword(upper, "*|<TABWINDOW")) return is(K::TabWindowOpen);
  if (isTagKeyword(upper, "*|</TABWINDOW")) return is(K::TabWindowClose);
  if (tag && isTagKeyword(upper, "*|<ALIGN")) return is(K::AlignTag);
  if (tag && isTagKeyword(upper, "*|<TAB")) return is(K::TabTag);
  if (tag && isTagKeyword(upper, "*|<SIZE")) return is(K::SizeTag);
  if (tag && isTagKeyword(upper, "*|<STYLE")) return is(K::StyleTag);
  if (tag && isTagKeyword(upper, "*|<COLOR")) return is(K::ColorTag);
  if (tag && upper.startsWith(QLatin1String("*|<APPLINK"))) return is(K::AppLinkPicture);
  if (upper.startsWith(QLatin1String("*|<IMG "))) return is(K::ImageMap);
  if (upper.startsWith(QLatin1String("*|<PICTURE>"))) return is(K::Picture);
  if (s.size() > 2 && s[2] == u'*') return is(K::Text);
  for (const char* word : {"<BACKGROUND>", "<BEFORE>", "<AFTER>", "<BEFORE1>", "<AFTER1>", "<WINDOWSIZE"})
    if (startsAfterMark(upper, word)) return is(K::WindowCommand);
  // Must precede the tests below, which read the third character.
  if (s.size() == 2) return is(K::Empty);
  if (s[2] == u'?') return is(K::OpenFileInput);
  if (s[2] == u'<') return is(K::DropDownInput);
  return is(K::ValueInput);
}

// The bar is dropped along with the field: "a|b" gives "a" and leaves "b". An empty field and a
// missing bar look alike to the caller, so a last field without a closing bar has to be read from
// rest.
QString TakeField(QString& rest) {
  const qsizetype bar = rest.indexOf(u'|');
  if (bar < 0) return {};
  QString field = rest.left(bar);
  rest.remove(0, bar + 1);
  return field;
}

// Empty text, "3.0" and numbers outside the int range all give nullopt; a sign is accepted.
std::optional<int> WholeNumber(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(n) : std::nullopt;
}

const std::array<ColorWord, 14>& ColorNames() {
  static const std::array<ColorWord, 14> words = {{{"BLACK", 0x000000},
                                                   {"RED", 0x0000FF},
                                                   {"BLUE", 0xFF0000},
                                                   {"GREEN", 0x008000},
                                                   {"GRAY", 0x808080},
                                                   {"PURPLE", 0x800080},
                                                   {"AQUA", 0xFFFF00},
                                                   {"YELLOW", 0x00FFFF},
                                                   {"SILVER", 0xC0C0C0},
                                                   {"NAVY", 0x800000},
                                                   {"FUCHSIA", 0xFF00FF},
                                                   {"LIME", 0x00FF00},
                                                   {"WHITE", 0xFFFFFF},
                                                   {"DEF", 0xFFFFFF}}};
  return words;
}

// "RGB(255,128,0)" gives 255 + 128 * 256 = 0x0080FF. The text must be upper-cased and trimmed at
// the front, as ColorFromName passes it.
ColorReading ParseRGBColor(const QString& upperText) {
  if (!upperText.startsWith(QLatin1String("RGB("))) return {};
  QStringView rest = QStringView(upperText).mid(4);
  ColorReading out{ColorParse::Known, 0};
  const char separators[3] = {',', ',', ')'};
  int parts[3] = {255, 255, 255};
  for (int i = 0; i < 3; ++i) {
    qsizetype end = rest.indexOf(QLatin1Char(separators[i]));
    if (end < 0) {
      // Without its separator a part reaches to the closing bracket or the end; nothing left is 255.
      out.result = ColorParse::Broken;
      // "RGB(10,20)" shows the recovery: 10 is read normally, 20 ends at the bracket for lack of a
      // comma, and the third part finds nothing and stays 255, giving 0xFF140A with a Broken
      // result.
      end = rest.indexOf(u')');
      if (end < 0) end = rest.size();
      if (rest.left(end).trimmed().isEmpty()) continue;
    }
    bool ok = false;
    parts[i] = rest.left(end).trimmed().toInt(&ok);
    if (!ok) {
      // A part that is no number cannot be read as a colour at all.
      out.result = ColorParse::Broken;
      parts[i] = 255;
    }
    rest = rest.mid(end + 1);
  }
  // The masks keep a part from spilling into its neighbours: 256 counts as 0 and -1 as 255.
  out.value = ColorValue(parts[0] & 0xFF) | ColorValue(parts[1] & 0xFF) << 8 | ColorValue(parts[2] & 0xFF) << 16;
  return out;
}

ColorReading ColorFromName(const QString& text) {
  const QString word = text.trimmed().toUpper();
  // Names are compared as whole words and tried first; text that is neither a name nor an RGB form
  // comes back Unknown, not Broken.
  for (const ColorWord& c : ColorNames())
    if (word == QLatin1String(c.name)) return {ColorParse::Known, c.value};
  return ParseRGBColor(word);
}

bool IsFontStyleWord(const QString& word) {
  const QString w = word.trimmed().toUpper();
  for (const char* style : {"BOLD", "ITALIC", "UNDERLINE", "NONE"})
    if (w.contains(QLatin1String(style))) return true;
  return false;
}

std::uint8_t StyleFromWords(const QString& upperArgument) {
  std::uint8_t style = 0;
  if (upperArgument.contains(QLatin1String("BOLD"))) style |= StyleBold;
  if (upperArgument.contains(QLatin1String("ITALIC"))) style |= StyleItalic;
  if (upperArgument.contains(QLatin1String("UNDERLINE"))) style |= StyleUnderline;
  // Tested last, so "NONE" wins wherever it stands: "NONE BOLD" gives 0.
  if (upperArgument.contains(QLatin1String("NONE"))) style = 0;
  return style;
}

QStringList SplitTagWords(const QString& argument) {
  QStringList words;
  qsizetype i = 0;
  const qsizetype n = argument.size();
  while (i < n) {
    while (i < n && argument[i] == u' ') ++i;
    if (i >= n) break;
    if (argument[i] == u'"') {
      // Without a closing quote the word runs to the end of the argument. A pair of quotes with
      // nothing between them gives an empty word, which fontTag skips.
      const qsizetype close = argument.indexOf(u'"', i + 1);
      const qsizetype end = close < 0 ? n : close;
      words << argument.mid(i + 1, end - i - 1);
      i = end + 1;
    } else {
      qsizetype end = i;
      while (end < n && argument[end] != u' ') ++end;
      words << argument.mid(i, end - i);
      i = end;
    }
  }
  return words;
}

std::optional<int> AlignmentFromWords(const QString& upperArgument) {
  // The order of the tests decides, not the order in the text: "CENTER LEFT" gives 2.
  std::optional<int> alignment;
  if (upperArgument.contains(QLatin1String("LEFT"))) alignment = 0;
  if (upperArgument.contains(QLatin1String("RIGHT"))) alignment = 1;
  if (upperArgument.contains(QLatin1String("CENTER"))) alignment = 2;
  return alignment;
}

std::optional<int> TabPixels(const QString& upperArgument) {
  const QString arg = upperArgument.trimmed();
  // Splits the argument into number and unit. "2.54CM" gives 96, "1.5IN" gives 144 and a plain
  // "10" stays 10 pixels.
  qsizetype end = 0;
  while (end < arg.size() && QStringLiteral("-0123456789.").contains(arg[end])) ++end;
  const QString unit = arg.mid(end).trimmed();
  // Tested before the conversion, because "DEF" comes with no number in front of it.
  if (unit.startsWith(QLatin1String("DEF"))) return -1;
  long double number = 0;
  if (!TryStrToExt(arg.left(end), number)) return std::nullopt;
  long double pixels = number;
  if (unit.contains(QLatin1String("CM")))
    pixels = number * 96 / 2.54L;
  else if (unit.contains(QLatin1String("IN")))
    pixels = number * 96;
  return static_cast<int>(std::nearbyint(static_cast<double>(pixels)));  // halves to even
}

std::optional<AttributeValue> FindAttribute(const QString& line, const QString& name) {
  // The word boundary keeps the name from matching the tail of a longer word, and the opening
  // quote is part of the pattern, so an unquoted value counts as no attribute at all.
  const QRegularExpression pattern(QStringLiteral("\\b%1\\s*=\\s*\"").arg(QRegularExpression::escape(name)),
                                   QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(line);
  if (!m.hasMatch()) return std::nullopt;
  AttributeValue out;
  out.start = m.capturedStart();
  const qsizetype open = m.capturedEnd();
  const qsizetype close = line.indexOf(u'"', open);
  if (close < 0) {
    out.missingQuote = true;
    out.value = line.mid(open);
    out.end = line.size();
  } else {
    out.value = line.mid(open, close - open);
    out.end = close + 1;
  }
  return out;
}

QString GetListField(const QString& row, int column) {
  // Each round cuts one field off the front: for "a, b,c" and column 2 the first round leaves "
  // b,c" and the second takes "b". A column below 1 or beyond the last field gives empty text.
  // Blanks before a separator stay, so "a ,b" yields "a " first.
  QString rest = row;
  QString field;
  for (int i = 0; i < column; ++i) {
    rest = rest.trimmed();
    qsizetype end = rest.size();
    for (qsizetype k = 0; k < rest.size(); ++k)
      if (rest[k] == u',' || rest[k] == u'\t') {
        end = k;
        break;
      }
    field = rest.left(end);
    rest = rest.mid(end + 1);
  }
  return field;
}

ListFile ParseListFile(const QStringList& lines) {
  ListFile list;
  if (lines.isEmpty()) return list;
  list.declaredCount = WholeNumber(lines.first());
  // An unreadable or negative count gives no rows; a count larger than the file takes the rows
  // there are.
  const int count = list.declaredCount.value_or(0);
  for (qsizetype i = 1; i < lines.size() && list.rows.size() < count; ++i) list.rows << lines[i];
  return list;
}

namespace {

QString rightTrimmed(const QString& s) {
  qsizetype end = s.size();
  while (end > 0 && s[end - 1].unicode() <= ' ') --end;
  return s.left(end);
}

}  // namespace

ListEntry FindListEntry(const ListFile& list, int displayColumn, int valueColumn, const QString& textValue,
                        long double numberValue) {
  // Only the right side is trimmed, so leading blanks in the wanted text still count. The first
  // matching row wins. With empty text and no number given, that is the first row whose value
  // reads as 0.
  const QString wanted = rightTrimmed(textValue).toUpper();
  for (qsizetype i = 0; i < list.rows.size(); ++i) {
    const QString value = rightTrimmed(GetListField(list.rows[i], valueColumn));
    bool match = false;
    if (!wanted.isEmpty()) {
      match = value.toUpper() == wanted;
    } else {
      long double number = 0;
      match = TryStrToExt(value, number) && number == numberValue;
    }
    if (match) return {static_cast<int>(i), GetListField(list.rows[i], displayColumn)};
  }
  return {};
}

MapFileReading ParseMapFile(const QStringList& lines) {
  MapFileReading out;
  // The line is a copy because a page target may be cut out of it. HREF is read first, so a HINT
  // or COORDS on the same line goes to the area that line begins.
  for (QString line : lines) {
    auto fail = [&](bool& flag) {
      flag = true;
      out.errorLine = line;
      return out;
    };
    if (auto href = FindAttribute(line, QStringLiteral("HREF"))) {
      if (href->missingQuote) return fail(out.missingQuote);
      out.areas.push_back({href->value.trimmed(), {}, {}, false});
      // A page target is taken out of the line so that the rest of it is read on its own.
      if (out.areas.back().target.startsWith(u'#')) line.remove(href->start, href->end - href->start);
    }
    if (auto hint = FindAttribute(line, QStringLiteral("HINT"))) {
      if (hint->missingQuote) return fail(out.missingQuote);
      if (!out.areas.empty()) out.areas.back().hint = hint->value;
    }
    if (auto coords = FindAttribute(line, QStringLiteral("COORDS"))) {
      if (coords->missingQuote) return fail(out.missingQuote);
      // Commas and blanks separate alike, in runs of any length: "0, 0 10,20" holds four numbers.
      static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
      const QStringList parts = coords->value.trimmed().split(separators, Qt::SkipEmptyParts);
      std::array<int, 4> numbers{};
      if (parts.size() != 4) return fail(out.badCoords);
      for (int i = 0; i < 4; ++i) {
        const auto n = WholeNumber(parts[i]);
        if (!n) return fail(out.badCoords);
        numbers[i] = *n;
      }
      // COORDS ahead of the first HREF are dropped only after the checks above, so malformed ones
      // still end the reading.
      if (!out.areas.empty()) {
        out.areas.back().coords = numbers;
        out.areas.back().hasCoords = true;
      }
    }
  }
  return out;
}

// For ASSIGN "my file.dat" 12 the name is "my file.dat" with its quotes and the rest is 12. A
// statement without a blank gives an empty result.
AssignStatement SplitAssignStatement(const QString& statement) {
  AssignStatement out;
  const qsizetype blank = statement.indexOf(u' ');
  if (blank < 0) return out;
  QString rest = statement.mid(blank + 1);
  qsizetype lead = 0;
  while (lead < rest.size() && rest[lead] == u' ') ++lead;
  rest.remove(0, lead);
  bool quoted = false;
  qsizetype end = 0;
  for (; end < rest.size(); ++end) {
    // A quote left open makes the blanks after it part of the name, which then runs to the end.
    if (rest[end] == u'"') quoted = !quoted;
    if (rest[end] == u' ' && !quoted) break;
  }
  out.fileName = rest.left(end);
  out.hasBlankAfterName = end < rest.size();
  out.rest = rest.mid(end + 1).trimmed();
  return out;
}

}  // namespace zoqedit
