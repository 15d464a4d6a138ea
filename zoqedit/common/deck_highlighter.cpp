#include "common/deck_highlighter.h"

namespace zoqedit {

QTextCharFormat formatOf(const DeckTextLook& look) {
  QTextCharFormat format;
  const std::uint32_t c = look.colour;
  format.setForeground(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
  switch (look.style) {
    case TextStyle::Bold:
      format.setFontWeight(QFont::Bold);
      break;
    case TextStyle::Italic:
      format.setFontItalic(true);
      break;
    case TextStyle::Underline:
      format.setFontUnderline(true);
      break;
    case TextStyle::Normal:
      break;
  }
  return format;
}

DeckHighlighter::DeckHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(static_cast<QObject*>(nullptr)), rules_(std::make_unique<DeckLineRules>(QStringList{})) {
  for (std::size_t i = 0; i < formats_.size(); ++i) formats_[i] = formatOf(looks_[i]);
  // Attached only now, so that the first colouring runs once with the rules in place; owned by
  // the document from then on, so that it goes with its window.
  setDocument(document);
  setParent(document);
}

namespace {

bool sameLooks(const DeckTextLooks& a, const DeckTextLooks& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].colour != b[i].colour || a[i].style != b[i].style) return false;
  return true;
}

}  // namespace

void DeckHighlighter::setLooks(const QStringList& keywords, const DeckTextLooks& looks) {
  if (keywords == keywords_ && sameLooks(looks, looks_)) return;
  keywords_ = keywords;
  looks_ = looks;
  rules_ = std::make_unique<DeckLineRules>(keywords);
  for (std::size_t i = 0; i < formats_.size(); ++i) formats_[i] = formatOf(looks_[i]);
  rehighlight();
}

void DeckHighlighter::highlightBlock(const QString& text) {
  const DeckLineKind kind = rules_->classify(text);
  if (kind != DeckLineKind::Plain) setFormat(0, int(text.size()), formats_[std::size_t(kind)]);
}

}  // namespace zoqedit
