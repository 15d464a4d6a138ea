#pragma once
// How a deck line is coloured: its kind decides, and the settings give each kind a colour and a style.

#include "common/core/settings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

namespace zoqedit {

// The four kinds of deck text that the settings colour, in the order of their colour and style fields,
// plus the plain text that keeps the editor's default look.
enum class DeckLineKind { Markup = 0, DisabledMarkup = 1, Comment = 2, Keyword = 3, Plain = 4 };

struct DeckTextLook {
  std::uint32_t colour = 0;  // red in the lowest byte, then green, then blue
  TextStyle style = TextStyle::Normal;
};

// The looks of the four coloured kinds, indexed by DeckLineKind (Plain has none).
using DeckTextLooks = std::array<DeckTextLook, 4>;

// The looks as the settings keep them; a style index outside 0 to 3 is normal.
DeckTextLooks deckTextLooksFrom(const PathSettingsRec& settings);

// Decides the kind of a line. Built once from the keyword list, so that colouring a long deck does no
// allocation per line.
class DeckLineRules {
 public:
  explicit DeckLineRules(const QStringList& keywords);

  DeckLineKind classify(QStringView line) const;

 private:
  bool holdsKeyword(QStringView text) const;

  // Keywords upper-cased (they are ASCII), bucketed by first letter for the substring scan.
  std::array<std::vector<QString>, 128> byFirstLetter_;
};

}  // namespace zoqedit
