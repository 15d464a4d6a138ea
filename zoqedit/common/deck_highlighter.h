#pragma once
// Colours the lines of a deck by their kind, with the colours and styles of the settings.

#include "common/core/deck_line_rules.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>
#include <memory>

namespace zoqedit {

class DeckHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit DeckHighlighter(QTextDocument* document);

  // Takes new settings; the text is recoloured only when they differ from the ones in use.
  void setLooks(const QStringList& keywords, const DeckTextLooks& looks);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  std::unique_ptr<DeckLineRules> rules_;
  QStringList keywords_;
  DeckTextLooks looks_{};
  std::array<QTextCharFormat, 4> formats_;
};

QTextCharFormat formatOf(const DeckTextLook& look);

}  // namespace zoqedit
