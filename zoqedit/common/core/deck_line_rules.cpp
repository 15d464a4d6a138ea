#include "common/core/deck_line_rules.h"

namespace zoqedit {

DeckTextLooks deckTextLooksFrom(const PathSettingsRec& settings) {
  DeckTextLooks looks;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const std::int32_t style = settings.TextStyles[i];
    looks[i].colour = settings.TextColors[i];
    looks[i].style = style >= 0 && style <= 3 ? TextStyle(style) : TextStyle::Normal;
  }
  return looks;
}

namespace {

char16_t asciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

// Leading blanks and control characters (codes below 33, tabs among them) do not count.
QStringView withoutLeadingBlanks(QStringView line) {
  qsizetype i = 0;
  while (i < line.size() && line[i].unicode() < 33) ++i;
  return line.mid(i);
}

bool matchesUpperAt(QStringView text, qsizetype at, const QString& upperWord) {
  if (at + upperWord.size() > text.size()) return false;
  for (qsizetype k = 0; k < upperWord.size(); ++k)
    if (asciiUpper(text[at + k].unicode()) != upperWord[k].unicode()) return false;
  return true;
}

}  // namespace

DeckLineRules::DeckLineRules(const QStringList& keywords) {
  for (const QString& word : keywords) {
    if (word.isEmpty()) continue;
    const QString upper = word.toUpper();
    const char16_t first = upper[0].unicode();
    if (first < 128) byFirstLetter_[first].push_back(upper);
  }
}

// Every keyword gives the same look, so the walk in list order comes down to: does any keyword occur
// (as a plain substring, in any case) before the first "!" of the line.
bool DeckLineRules::holdsKeyword(QStringView text) const {
  const qsizetype bang = text.indexOf(u'!');
  const QStringView searched = bang < 0 ? text : text.first(bang);
  for (qsizetype i = 0; i < searched.size(); ++i) {
    const char16_t c = asciiUpper(searched[i].unicode());
    if (c >= 128) continue;
    for (const QString& word : byFirstLetter_[c])
      if (matchesUpperAt(searched, i, word)) return true;
  }
  return false;
}

DeckLineKind DeckLineRules::classify(QStringView line) const {
  const QStringView text = withoutLeadingBlanks(line);
  if (text.isEmpty() || text[0] == u'!') return DeckLineKind::Plain;
  if (text[0] == u'*' && text.size() >= 3) {
    if (text[1] == u'|') return text[2] == u'#' ? DeckLineKind::DisabledMarkup : DeckLineKind::Markup;
    return DeckLineKind::Comment;
  }
  return holdsKeyword(text) ? DeckLineKind::Keyword : DeckLineKind::Plain;
}

}  // namespace zoqedit
