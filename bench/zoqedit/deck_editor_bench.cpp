// Loading a deck of 100 000 lines: the deck editor window (file read, Windows-1252 decoding, colouring of
// every line) against a plain QPlainTextEdit that is handed the same text, both then scrolled to the end.

#include "common/core/deck_keywords.h"
#include "common/core/deck_line_rules.h"
#include "common/core/deck_text_file.h"
#include "shell/deck_editor_window.h"
#include "common/core/settings.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include "ratios.h"

namespace {

using namespace zoqedit;

constexpr int kDeckLines = 100000;

QApplication& application() {
  static int argc = 1;
  static char name[] = "zoqedit_deck_editor_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A deck of the usual mix: unit blocks with parameters and inputs, comments, markup and trailing comments.
QByteArray longDeck() {
  QByteArray deck;
  deck += "VERSION 16\r\nSIMULATION 0 8760 1\r\n";
  for (int i = 0, lines = 2; lines < kDeckLines; ++i, lines += 9) {
    const QByteArray n = QByteArray::number(i);
    deck += "* Unit " + n + ": buried pipe section\r\n";
    deck += "*| Value \"Length\" 0 1000 " + n + "\r\n";
    deck += "UNIT " + n + " TYPE 952 Pipe " + n + "\r\n";
    deck += "PARAMETERS 12\r\n";
    deck += "  100.0 0.05 0.06 0.08 1.5 2.0 1000 4.19 0.6 3 2 " + n + " ! length and radii\r\n";
    deck += "INPUTS 3\r\n";
    deck += "  " + n + ",1 " + n + ",2 0,0\r\n";
    deck += "  20.0 100.0 10.0\r\n";
    deck += "\r\n";
  }
  return deck;
}

// The looks of the four kinds of deck text, as a settings file gives them.
void useDeckColours() {
  PathSettings.TextColors = {0x0000FF, 0x808080, 0x008000, 0xFF0000};
  PathSettings.TextStyles = {1, 2, 0, 0};
  GeneralSettings.FontIndex = 1;
  GeneralSettings.FontSize = 10;
}

struct DeckFile {
  QTemporaryDir dir;
  QString path = dir.filePath("long.dck");
  DeckFile() {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(longDeck());
  }
};

const DeckFile& deckFile() {
  static const DeckFile file;
  return file;
}

void scrollToEnd(QPlainTextEdit& edit) {
  edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
  edit.viewport()->repaint();
}

void BM_DeckEditorOpenColourScroll(benchmark::State& state) {
  application();
  useDeckColours();
  const QString path = deckFile().path;
  for (auto _ : state) {
    DeckEditorWindow window;
    window.resize(800, 600);
    window.show();
    window.open(path);
    scrollToEnd(*window.editor());
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.editor()->document()->blockCount());
  }
}
BENCHMARK(BM_DeckEditorOpenColourScroll)->Unit(benchmark::kMillisecond);

void BM_PlainTextEditSameText(benchmark::State& state) {
  application();
  QFile file(deckFile().path);
  file.open(QIODevice::ReadOnly);
  const QString text = QString::fromLatin1(file.readAll()).remove(u'\r');
  for (auto _ : state) {
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.resize(800, 600);
    edit.show();
    edit.setPlainText(text);
    scrollToEnd(edit);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(edit.document()->blockCount());
  }
}
BENCHMARK(BM_PlainTextEditSameText)->Unit(benchmark::kMillisecond);

}  // namespace
// The two GUI-free parts of the editor's load, apart: reading and decoding the lines, and deciding the
// kind of every line.
namespace {

void BM_ReadDeckLines(benchmark::State& state) {
  const QString path = deckFile().path;
  for (auto _ : state) {
    QStringList lines;
    readTextLines(path, lines);
    benchmark::DoNotOptimize(lines.join(u'\n'));
  }
}
BENCHMARK(BM_ReadDeckLines)->Unit(benchmark::kMillisecond);

void BM_ClassifyDeckLines(benchmark::State& state) {
  QStringList lines;
  readTextLines(deckFile().path, lines);
  const DeckLineRules rules(DeckKeywords());
  for (auto _ : state) {
    int coloured = 0;
    for (const QString& line : lines) coloured += rules.classify(line) != DeckLineKind::Plain;
    benchmark::DoNotOptimize(coloured);
  }
}
BENCHMARK(BM_ClassifyDeckLines)->Unit(benchmark::kMillisecond);

}  // namespace

ZOQ_BENCHMARK_RATIO(BM_DeckEditorOpenColourScroll, BM_PlainTextEditSameText);
