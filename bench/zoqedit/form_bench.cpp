// A ZOQSED form of 5 000 items on 10 pages (groups, half of them starting hidden, check lists naming
// them, drop-downs with a list file): reading and laying it out in the core, building its widgets
// offscreen, and both with the screen's own measures, against reading the deck's lines alone; saving
// it against writing its lines alone; and a switch to its source page and back.

#include "common/core/deck_text_file.h"
#include "shell/form_source_page.h"
#include "zoqsed/core/deck_writer.h"
#include "zoqsed/core/markup_reader.h"
#include "zoqsed/form_measures.h"
#include "zoqsed/form_view.h"
#include "zoqsed/form_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace zoqedit;

constexpr int kPages = 10;
constexpr int kChunksPerPage = 50;  // 10 items each

QApplication& application() {
  static int argc = 1;
  static char name[] = "zoqedit_form_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

QByteArray chunk(int page, int k) {
  const QByteArray g = "G" + QByteArray::number(page) + "_" + QByteArray::number(k);
  const QByteArray hide = k % 2 ? "*|#" : "";
  QByteArray d;
  d += hide + "*|[" + g + "|Group " + g + "\r\n";
  for (int v = 0; v < 4; ++v) {
    d += hide + "V" + g + "_" + QByteArray::number(v) + "=  1.0000E+0000\r\n";
    d += hide + "*|Value " + QByteArray::number(v) + " of the group|m|ft|0|3.28|0|100.0|0\r\n";
  }
  d += hide + "*|]\r\n";
  d += "*|{L" + g + "|Options " + g + "\r\n*|Use " + g + "|" + g + "\r\n*|}\r\n";
  d += "M" + g + "=2\r\n*|<Month|months.lst|1|2|0\r\n";
  d += "*|*A line of text about " + g + "\r\n";
  d += "ASSIGN out" + g + ".dat 1" + QByteArray::number(k % 9) + "\r\n*|?Output file|0\r\n";
  d += "T" + g + "=20\r\n*|Temperature|C|F|32|1.8|-50|150.0|0\r\n";
  return d;
}

struct FormDeck {
  QTemporaryDir dir;
  QString path = dir.filePath("big.zqd");
  FormDeck() {
    QFile list(dir.filePath("months.lst"));
    list.open(QIODevice::WriteOnly);
    list.write("3\r\nJanuary,1\r\nFebruary,2\r\nMarch,3\r\n");
    QByteArray deck = "*ZOQSED\r\nVERSION 16\r\n";
    for (int p = 0; p < kPages; ++p) {
      if (p > 0) deck += "*|<TABWINDOW NAME=\"Page " + QByteArray::number(p) + "\">\r\n";
      for (int k = 0; k < kChunksPerPage; ++k) deck += chunk(p, k);
      if (p > 0) deck += "*|</TABWINDOW>\r\n";
    }
    deck += "END\r\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(deck);
  }
};

const FormDeck& formDeck() {
  static const FormDeck deck;
  return deck;
}

class FixedMetrics : public TextMetrics {
 public:
  int textHeight(const FontSlot& font) const override { return font.size + 5; }
  int textWidth(const FontSlot&, const QString& text) const override { return (int(text.size()) + 2) * 7; }
  int aveCharWidth(const FontSlot&) const override { return 7; }
  int digitWidth(const FontSlot&) const override { return 8; }
};

class NoPictures : public ImageSizes {
 public:
  std::optional<QSize> sizeOf(const QString&, PictureFormat) const override { return std::nullopt; }
};

FormModel readForm(const TextMetrics& metrics) {
  NoPictures images;
  ReaderOptions options;
  options.metrics = &metrics;
  options.images = &images;
  FormReading reading = ReadMarkupDeck(formDeck().path, options);
  if (!reading.form) std::abort();
  return std::move(*reading.form);
}

void BM_ReadFormDeckLinesAlone(benchmark::State& state) {
  const QString path = formDeck().path;
  for (auto _ : state) {
    QStringList lines;
    readTextLines(path, lines);
    benchmark::DoNotOptimize(lines.size());
  }
}
BENCHMARK(BM_ReadFormDeckLinesAlone)->Unit(benchmark::kMillisecond);

void BM_ReadAndLayOutFormInTheCore(benchmark::State& state) {
  const FixedMetrics metrics;
  for (auto _ : state) {
    const FormModel form = readForm(metrics);
    if (form.items.size() != size_t(kPages * kChunksPerPage * 10)) std::abort();
    benchmark::DoNotOptimize(form.items.size());
  }
}
BENCHMARK(BM_ReadAndLayOutFormInTheCore)->Unit(benchmark::kMillisecond);

void BM_BuildFormWidgetsOffscreen(benchmark::State& state) {
  application();
  const FixedMetrics metrics;
  const FormModel form = readForm(metrics);
  for (auto _ : state) {
    FormView view(form, {});
    view.resize(800, 600);
    view.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(view.count());
  }
}
BENCHMARK(BM_BuildFormWidgetsOffscreen)->Unit(benchmark::kMillisecond);

void BM_OpenFormWithScreenMeasures(benchmark::State& state) {
  application();
  for (auto _ : state) {
    const ScreenTextMetrics metrics;
    FormView view(readForm(metrics), {});
    view.resize(800, 600);
    view.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(view.count());
  }
}
BENCHMARK(BM_OpenFormWithScreenMeasures)->Unit(benchmark::kMillisecond);

void BM_WriteFormDeckLinesAlone(benchmark::State& state) {
  QStringList lines;
  readTextLines(formDeck().path, lines);
  const QString out = formDeck().dir.filePath("lines.zqd");
  for (auto _ : state) {
    if (!writeTextLines(out, lines).ok) std::abort();
  }
}
BENCHMARK(BM_WriteFormDeckLinesAlone)->Unit(benchmark::kMillisecond);

// Saved under its own name, with the backup copy; one value changed each time.
void BM_SaveFormDeck(benchmark::State& state) {
  const QString deck = formDeck().dir.filePath("saved.zqd");
  QFile::remove(deck);
  QFile::copy(formDeck().path, deck);
  const FixedMetrics metrics;
  NoPictures images;
  ReaderOptions options;
  options.metrics = &metrics;
  options.images = &images;
  FormModel form = std::move(*ReadMarkupDeck(deck, options).form);
  int n = 0;
  for (auto _ : state) {
    // A save puts a new model in place of the old one.
    form.items[1].InputBox->text = QString::number(++n % 90 + 1);
    if (!WriteDeck(form, deck, 1).ok) std::abort();
  }
}
BENCHMARK(BM_SaveFormDeck)->Unit(benchmark::kMillisecond);

// A value changed, the source page shown (the deck written and loaded into the editor), then the form
// page again (the text written and the form read and built anew).
void BM_SwitchToTheSourcePageAndBack(benchmark::State& state) {
  application();
  MakeSourcePage = DeckEditorSourcePage;
  const QString deck = formDeck().dir.filePath("switched.zqd");
  QFile::remove(deck);
  QFile::copy(formDeck().path, deck);
  TZOQSEDForm form(true, {});
  if (!form.ReadDeck(deck)) std::abort();
  form.resize(800, 600);
  form.show();
  int n = 0;
  for (auto _ : state) {
    form.view()->model().items[1].InputBox->text = QString::number(++n % 90 + 1);
    form.view()->model().items[1].InputBox->Modified = true;
    form.showSource();
    form.showPage(0);
    QCoreApplication::processEvents();
    if (form.showsSource()) std::abort();
  }
}
BENCHMARK(BM_SwitchToTheSourcePageAndBack)->Unit(benchmark::kMillisecond);

}  // namespace
