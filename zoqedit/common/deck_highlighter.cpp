#include "common/deck_highlighter.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace zoqedit {

namespace {

// Lines coloured at once around a change or a view, beyond what fills the window.
constexpr int kLinesAtOnce = 64;
// Time one idle slice may take, so that typing and scrolling never wait for it.
constexpr int kIdleSliceMs = 8;

bool sameLooks(const DeckTextLooks& a, const DeckTextLooks& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].colour != b[i].colour || a[i].style != b[i].style) return false;
  return true;
}

}  // namespace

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

DeckHighlighter::DeckHighlighter(QPlainTextEdit* editor)
    : QObject(editor->document()),
      editor_(editor),
      document_(editor->document()),
      idle_(new QTimer(this)),
      rules_(std::make_unique<DeckLineRules>(QStringList{})) {
  for (std::size_t i = 0; i < formats_.size(); ++i) formats_[i] = formatOf(looks_[i]);
  idle_->setInterval(0);
  connect(idle_, &QTimer::timeout, this, &DeckHighlighter::colourSomeWhileIdle);
  connect(document_, &QTextDocument::contentsChange, this, &DeckHighlighter::contentsChanged);
  // Whatever brings lines into view (scrolling, a jump, a find, a resize, an edit) ends in a paint
  // of the view: the lines it shows are coloured just before.
  editor_->viewport()->installEventFilter(this);
  recolourEverything();
}

void DeckHighlighter::setLooks(const QStringList& keywords, const DeckTextLooks& looks) {
  if (keywords == keywords_ && sameLooks(looks, looks_)) return;
  keywords_ = keywords;
  looks_ = looks;
  rules_ = std::make_unique<DeckLineRules>(keywords);
  for (std::size_t i = 0; i < formats_.size(); ++i) formats_[i] = formatOf(looks_[i]);
  recolourEverything();
}

void DeckHighlighter::colourAll() {
  for (QTextBlock block = document_->findBlockByNumber(nextUncoloured_); block.isValid(); block = block.next())
    colour(block);
  nextUncoloured_ = document_->blockCount();
  idle_->stop();
}

bool DeckHighlighter::allColoured() const { return nextUncoloured_ >= document_->blockCount(); }

// Every line waits for its colour again; those in view get it at once.
void DeckHighlighter::recolourEverything() {
  ++generation_;
  nextUncoloured_ = 0;
  colourInView();
  idle_->start();
}

void DeckHighlighter::contentsChanged(int position, int /*removed*/, int added) {
  const QTextBlock first = document_->findBlock(position);
  // The block of the last character added (a change that only removed touches the one block).
  QTextBlock last = document_->findBlock(std::max(position, position + added - 1));
  if (!last.isValid()) last = document_->lastBlock();
  const int changedLines = last.blockNumber() - first.blockNumber() + 1;
  if (changedLines > kLinesAtOnce) {
    // A new text or a large paste: cheaper to let every line wait than to mark each one.
    ++generation_;
    nextUncoloured_ = 0;
  } else {
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
      block.setUserState(-1);
      if (block == last) break;
    }
    nextUncoloured_ = std::min(nextUncoloured_, first.blockNumber());
  }
  // The changed lines are where the user is looking (the view may not be laid out yet).
  colourFrom(first, std::min(changedLines, kLinesAtOnce));
  idle_->start();
}

bool DeckHighlighter::eventFilter(QObject* watched, QEvent* event) {
  // The kind first: while the editor is being destroyed its viewport still sends events here, and
  // the editor may no longer be asked for anything; it never paints then.
  if (event->type() == QEvent::Paint && watched == editor_->viewport()) colourInView();
  return false;
}

void DeckHighlighter::colourInView() {
  const QTextBlock top = editor_->cursorForPosition(QPoint(0, 0)).block();
  const QTextBlock bottom = editor_->cursorForPosition(QPoint(0, editor_->viewport()->height())).block();
  colourFrom(top, std::max(bottom.blockNumber() - top.blockNumber() + 1, kLinesAtOnce));
}

void DeckHighlighter::colourSomeWhileIdle() {
  QElapsedTimer slice;
  slice.start();
  QTextBlock block = document_->findBlockByNumber(nextUncoloured_);
  while (block.isValid() && slice.elapsed() < kIdleSliceMs) {
    for (int i = 0; i < 256 && block.isValid(); ++i, block = block.next()) colour(block);
  }
  nextUncoloured_ = block.isValid() ? block.blockNumber() : document_->blockCount();
  if (allColoured()) idle_->stop();
}

void DeckHighlighter::colourFrom(QTextBlock block, int count) {
  for (int i = 0; i < count && block.isValid(); ++i, block = block.next()) colour(block);
}

void DeckHighlighter::colour(QTextBlock block) {
  if (isColoured(block)) return;
  QList<QTextLayout::FormatRange> ranges;
  const DeckLineKind kind = rules_->classify(block.text());
  if (kind != DeckLineKind::Plain) ranges.append({0, block.length() - 1, formats_[std::size_t(kind)]});
  block.setUserState(generation_);
  QTextLayout* layout = block.layout();
  if (layout->formats() == ranges) return;  // a plain line stays plain: nothing to lay out again
  layout->setFormats(ranges);
  document_->markContentsDirty(block.position(), block.length());
}

}  // namespace zoqedit
