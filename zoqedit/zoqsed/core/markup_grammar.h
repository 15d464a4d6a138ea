#pragma once
// The line syntax of ZOQSED markup: which kind a "*|" line is, how its fields are taken, and the small
// words it uses (colours, font styles, tab units, attributes). Nothing here knows about a form.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zoqedit {

// The kinds of a deck line, in the order in which a markup line is tested.
enum class MarkupLineKind {
  NotMarkup,
  CheckList,        // "*|{"
  RadioList,        // "*|("
  GroupOpen,        // "*|["
  GroupClose,       // "*|]"
  FontTag,          // "*|<FONTn>"
  TabWindowOpen,    // "*|<TABWINDOW"
  TabWindowClose,   // "*|</TABWINDOW"
  AlignTag,         // "*|<ALIGNn>"
  TabTag,           // "*|<TABn>"
  SizeTag,          // "*|<SIZEn>"
  StyleTag,         // "*|<STYLEn>"
  ColorTag,         // "*|<COLORn>"
  AppLinkPicture,   // "*|<APPLINKn>"
  ImageMap,         // "*|<IMG "
  Picture,          // "*|<PICTURE>"
  Text,             // "*|*"
  WindowCommand,    // "*|<BACKGROUND>", "<BEFORE>", "<AFTER>", "<BEFORE1>", "<AFTER1>", "<WINDOWSIZE"
  OpenFileInput,    // "*|?"
  DropDownInput,    // "*|<"
  ValueInput,       // any other "*|" line with text after the mark
  Empty,            // "*|" and nothing more
};

struct ClassifiedLine {
  MarkupLineKind kind = MarkupLineKind::NotMarkup;
  QString text;          // the line without a leading "*|#"
  bool enabled = true;   // false when the line began with "*|#"
};

// Removes a leading "*|#" and applies the tests in their order.
ClassifiedLine ClassifyMarkupLine(const QString& line);

// Takes the text before the first "|" out of rest; without a "|" the field is empty and rest stays.
QString TakeField(QString& rest);

// Whole decimal numbers of the markup (font sizes, columns, help and unit numbers), blanks around allowed.
std::optional<int> WholeNumber(const QString& text);

// Colours are kept with red in the lowest byte, then green, then blue.
using ColorValue = std::uint32_t;

struct ColorWord {
  const char* name;
  ColorValue value;
};
// The 14 colour words of the markup in the order of their table, read down each column; "DEF" is white.
const std::array<ColorWord, 14>& ColorNames();

enum class ColorParse { Known, Unknown, Broken };
struct ColorReading {
  ColorParse result = ColorParse::Unknown;
  ColorValue value = 0;
};
// "RGB(" r "," g "," b ")": a missing separator gives that part 255 and a Broken result; a part that is
// not a whole number is Broken too. Unknown when the text does not begin with "RGB(".
ColorReading ParseRGBColor(const QString& upperText);
// A colour word (trimmed, any case) or the RGB form.
ColorReading ColorFromName(const QString& text);

// True when the trimmed, upper-cased word contains "BOLD", "ITALIC", "UNDERLINE" or "NONE".
bool IsFontStyleWord(const QString& word);

enum FontStyleBit : std::uint8_t { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4 };
// The style set of a style tag's argument: each style word found adds its style, "NONE" clears them all.
std::uint8_t StyleFromWords(const QString& upperArgument);

// The words of a font tag's argument: split at blanks, a word in double quotes may hold blanks.
QStringList SplitTagWords(const QString& argument);

// The alignment of an alignment tag: 0 left, 1 right, 2 center; the last of them present wins.
std::optional<int> AlignmentFromWords(const QString& upperArgument);

// A tab tag's argument in screen pixels (96 per inch): nullopt when the number does not convert; -1 for "DEF".
std::optional<int> TabPixels(const QString& upperArgument);

// The value of NAME="value" in a line, names in any case. missingQuote is set when the value has no
// closing quote. nullopt when the attribute is not there.
struct AttributeValue {
  QString value;
  bool missingQuote = false;
  qsizetype start = 0;  // where the attribute's name begins
  qsizetype end = 0;    // just after its closing quote
};
std::optional<AttributeValue> FindAttribute(const QString& line, const QString& name);

// A list file row's N-th field (counted from 1): fields end at the first comma or tab, blanks around a
// field are dropped before it is taken.
QString GetListField(const QString& row, int column);

// The rows of a list file: the first line holds their count, then up to that many rows follow.
struct ListFile {
  std::optional<int> declaredCount;  // nullopt when the first line is not a whole number
  QStringList rows;
};
ListFile ParseListFile(const QStringList& lines);

// The row whose value-column field matches: equal to textValue (both upper-cased, right-trimmed), or
// when textValue is empty, equal as a number to numberValue. index is -1 without a match.
struct ListEntry {
  int index = -1;
  QString display;
};
ListEntry FindListEntry(const ListFile& list, int displayColumn, int valueColumn, const QString& textValue,
                        long double numberValue = 0);

// An area of an image map file: its target, hint and rectangle (left, top, right, bottom in picture pixels).
struct MapArea {
  QString target;
  QString hint;
  std::array<int, 4> coords{};
  bool hasCoords = false;
};
struct MapFileReading {
  std::vector<MapArea> areas;
  QString errorLine;  // the map line with an attribute whose quote is missing, or with COORDS that do not read
  bool missingQuote = false;
  bool badCoords = false;
  bool failed() const { return missingQuote || badCoords; }
};
// HINT and COORDS belong to the area the last HREF began; before the first HREF they are passed over.
MapFileReading ParseMapFile(const QStringList& lines);

// The file name of an ASSIGN statement and what follows it: after the first blank, the name ends at the
// first blank outside double quotes (quotes kept).
struct AssignStatement {
  QString fileName;
  QString rest;
  bool hasBlankAfterName = false;
};
AssignStatement SplitAssignStatement(const QString& statement);

}  // namespace zoqedit
