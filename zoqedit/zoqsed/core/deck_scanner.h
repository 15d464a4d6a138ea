#pragma once
// The deck scanner: the constants of a deck's CONSTANTS statements, each with the description and
// unit of the ZOQSED description line that follows it, for the parametric tables to choose from.
// The deck is read as plain text; no form is built.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zoqedit {

// One constant of a deck.
struct TEqEntry {
  QString Name;      // as written before "=", leading blanks removed, upper case; a repeat carries a number
  QString UnitText;  // "[unit]" of its description line, or the label of its unit banner, or ""
  QString Comment;   // its description (at most 60 characters), or "No description available"
  int DupIndex = 0;  // 0 for the first constant of a name, else one more than that first one's
  void GetComment(QString& S) const { S = Comment; }
  QString GetComment() const { return Comment; }
};

// The constants the last scan found, in deck order. Absent before the first scan, after a deck
// that could not be read and after a deck without a CONSTANTS statement; a CONSTANTS statement
// that declares none gives an empty list. The list holds copies, so a later scan invalidates nothing.
inline std::optional<std::vector<TEqEntry>> DeckUnitList;

// Rebuilds DeckUnitList from the deck file (the name is used as it is given).
void ReadDeckUnits(const QString& DeckName);
// The same scan over lines already read; unitSystem is GeneralSettings' unit system.
std::optional<std::vector<TEqEntry>> ScanDeckUnits(const QStringList& lines, int unitSystem);

inline constexpr const char* NoDescriptionText = "No description available";

// Template with each "%d", from the left, replaced by the decimal text of the next value; at most
// ten are replaced.
QString FillTemplate(const QString& Template, const std::array<int, 10>& Values);

}  // namespace zoqedit
