#include "common/core/deck_search.h"

namespace zoqedit {

namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

Qt::CaseSensitivity sensitivity(SearchOptions options) {
  return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// What stands just before a position of the text as the edits so far have left it. Replace All searches
// the untouched rest of the original text, so at the seam the character before is the end of the last
// replacement (or what stood before the replaced range when the replacement was empty).
struct Seam {
  qsizetype at = -1;
  bool hasCharBefore = false;
  QChar charBefore;
};

std::optional<TextRange> findFrom(const QString& text, const QString& what, qsizetype from, SearchOptions options,
                                  const Seam& seam) {
  if (what.isEmpty() || from < 0) return std::nullopt;
  for (qsizetype at = text.indexOf(what, from, sensitivity(options)); at >= 0;
       at = text.indexOf(what, at + 1, sensitivity(options))) {
    if (!options.wholeWord) return TextRange{at, what.size()};
    bool openBefore;
    if (at == seam.at)
      openBefore = !seam.hasCharBefore || !isWordCharacter(seam.charBefore);
    else
      openBefore = at == 0 || !isWordCharacter(text[at - 1]);
    const qsizetype end = at + what.size();
    const bool openAfter = end >= text.size() || !isWordCharacter(text[end]);
    if (openBefore && openAfter) return TextRange{at, what.size()};
  }
  return std::nullopt;
}

}  // namespace

std::optional<TextRange> findForward(const QString& text, const QString& what, qsizetype from, SearchOptions options) {
  return findFrom(text, what, from, options, Seam{});
}

qsizetype findStartPosition(TextRange selection, qsizetype caret, FindStart whenNothingSelected) {
  if (selection.length > 0) return selection.end();
  return whenNothingSelected == FindStart::AtCaret ? caret : 0;
}

ReplaceResult planReplace(const QString& text, TextRange selection, const QString& findText, const QString& replaceText,
                          SearchOptions options, bool all) {
  ReplaceResult result;
  qsizetype shift = 0;  // how far the edits so far moved the rest of the original text
  Seam seam;
  auto replace = [&](TextRange original) {
    result.edits.append({TextRange{original.start + shift, original.length}, replaceText});
    ++result.replacedCount;
    shift += replaceText.size() - original.length;
    const Seam before = seam;
    if (!replaceText.isEmpty())
      seam = Seam{original.end(), true, replaceText.back()};
    else if (original.start == before.at)
      seam = Seam{original.end(), before.hasCharBefore, before.charBefore};
    else if (original.start > 0)
      seam = Seam{original.end(), true, text[original.start - 1]};
    else
      seam = Seam{original.end(), false, {}};
    return original.end();
  };

  qsizetype from = selection.end();
  const QStringView selected = QStringView(text).mid(selection.start, selection.length);
  if (!findText.isEmpty() && selection.length > 0 && selected.compare(findText, sensitivity(options)) == 0)
    from = replace(selection);

  std::optional<TextRange> hit = findFrom(text, findText, from, options, seam);
  if (all) {
    while (hit) {
      from = replace(*hit);
      hit = findFrom(text, findText, from, options, seam);
    }
  }
  if (hit) result.nextHit = TextRange{hit->start + shift, hit->length};
  return result;
}

}  // namespace zoqedit
