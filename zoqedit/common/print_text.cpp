/*
 * Draws lines of text on a printed page, with one shared loop and two ways to draw a line. The
 * loop sets the font, hands each line to the drawing function and advances the page flow, which
 * moves PrintY; the drawing functions read PrintY afresh for each line.
 */
#include "common/print_text.h"

#include <QFontInfo>

#include "common/core/print_flow.h"

namespace zoqedit {

QFont PrintFont(const QFont& base, const QString& family, bool fixedPitch) {
  QFont font = base;
  font.setFamily(family);
  font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::AnyStyle);
  font.setFixedPitch(fixedPitch);
  return font;
}

void DrawTextTop(QPainter& painter, int x, int y, const QString& text) {
  // drawText() takes the baseline, so the ascent is added: with y 100 and ascent 40 the baseline
  // is at 140.
  painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

namespace {

// For "a<tab>b", "a" is drawn at 0 and "b" at the first stop NextTabStop() gives after the width
// of "a". A leading tab yields an empty first part, which draws nothing.
void DrawExpanded(QPainter& painter, int left, int y, const QString& line, const std::vector<int>& stops) {
  int x = 0;  // from the left margin
  const QStringList parts = line.split(QLatin1Char('\t'));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) x = NextTabStop(x, stops);
    if (!parts[i].isEmpty()) DrawTextTop(painter, left + x, y, parts[i]);
    x += painter.fontMetrics().horizontalAdvance(parts[i]);
  }
}

template <typename DrawLine>
void PrintLines(PrintTarget& target, const QStringList& lines, DrawLine draw) {
  QPainter& painter = target.painter;
  painter.setFont(PrintFont(painter.font(), QStringLiteral("MS LineDraw"), true));
  for (const QString& line : lines) {
    // Tested before each line, so a failed page ends the job's drawing at once.
    if (PrintPageFailed) return;
    draw(painter, line);
    NextPrintLine(PrintLineHeight);
  }
}

}  // namespace

void PrintEditorLines(PrintTarget& target, const QStringList& lines) {
  const std::vector<int> stops = EditorTabStops(PrinterPPI, static_cast<int>(target.screenPPI));
  PrintLines(target, lines, [&](QPainter& painter, const QString& line) {
    DrawExpanded(painter, PrintMarginX, PrintY, line, stops);
  });
}

void PrintViewerLines(PrintTarget& target, const QStringList& lines) {
  PrintLines(target, lines, [](QPainter& painter, const QString& line) {
    // The painter would expand a tab; unexpanded it keeps one character cell, as a blank does.
    if (!line.isEmpty())
      DrawTextTop(painter, PrintMarginX, PrintY, QString(line).replace(QLatin1Char('\t'), QLatin1Char(' ')));
  });
}

}  // namespace zoqedit
