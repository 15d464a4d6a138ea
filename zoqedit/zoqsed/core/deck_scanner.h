#pragma once
// The deck scanner: the constants of a deck's CONSTANTS statements, each with the description and unit
// of the description line that follows it, or the label of the unit it belongs to, for the parametric
// tables. The deck is read as plain text; no form is built.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zoqedit {

struct TEqEntry {
  QString Name;      // as before "=", upper-cased, leading blanks gone; a repeated name numbered
  QString UnitText;  // "[" unit "]", the unit's label, or empty
  QString Comment;   // at most 60 characters; "No description available" without a description line
  int DupIndex = 0;
  friend bool operator==(const TEqEntry&, const TEqEntry&) = default;
};

// nullopt when the deck has no CONSTANTS statement; unitSystem chooses which unit a description gives.
std::optional<std::vector<TEqEntry>> ScanDeckUnits(const QStringList& lines, int unitSystem);

// The list the tables read; absent before the first scan, after a deck that cannot be read and after
// one without constants.
inline std::optional<std::vector<TEqEntry>> DeckUnitList;
// Rebuilds DeckUnitList from the deck file, with the unit system of the settings.
void ReadDeckUnits(const QString& DeckName);

// Template with each "%d", from the left, replaced by the next value.
void FillTemplate(const QString& Template, const std::array<int, 10>& Values, QString& Result);

}  // namespace zoqedit
