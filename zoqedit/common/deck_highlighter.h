#pragma once
// Colours the lines of a deck by their kind, with the colours and styles of the settings.
//
// A line's colour depends on its own text alone, so lines are coloured as they are needed: those in
// view (on opening, scrolling, jumping, finding, editing) at once, the rest a slice at a time while
// the program is idle, and all of them on request (printing). A long deck opens as fast as its text
// loads.

#include "common/core/deck_line_rules.h"

#include <QObject>
#include <QTextBlock>
#include <QTextCharFormat>

#include <array>
#include <memory>

class QPlainTextEdit;
class QTextDocument;
class QTimer;

namespace zoqedit {

class DeckHighlighter : public QObject {
  Q_OBJECT
 public:
  // Colours the text of `editor`; owned by the editor's document, so that it goes with its window.
  explicit DeckHighlighter(QPlainTextEdit* editor);

  // Takes new settings; the text is recoloured only when they differ from the ones in use.
  void setLooks(const QStringList& keywords, const DeckTextLooks& looks);

  // Colours every line not yet coloured, as a printout needs.
  void colourAll();

  // Whether every line has its colour (no idle colouring is left to do).
  bool allColoured() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void contentsChanged(int position, int removed, int added);
  void colourInView();
  void colourSomeWhileIdle();
  void colourFrom(QTextBlock block, int count);
  void colour(QTextBlock block);
  bool isColoured(const QTextBlock& block) const { return block.userState() == generation_; }
  void recolourEverything();

  QPlainTextEdit* editor_;
  QTextDocument* document_;
  QTimer* idle_;
  std::unique_ptr<DeckLineRules> rules_;
  QStringList keywords_;
  DeckTextLooks looks_{};
  std::array<QTextCharFormat, 4> formats_;
  int generation_ = 0;     // a block is coloured when its user state holds this number
  int nextUncoloured_ = 0;  // where idle colouring goes on; no line before it is waiting
};

QTextCharFormat formatOf(const DeckTextLook& look);

}  // namespace zoqedit
