// Plots: reading a year of hourly rows of 25 columns against a bare std::from_chars pass over the
// same bytes, and a full redraw of 24 lines of 8760 points in the default 500 x 340 window against
// a bare drawPolyline of the same points already in pixels.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plots/core/column_file.h"
#include "plots/core/plot_drawing.h"
#include "plots/plot_window.h"
#include "ratios.h"

namespace {

using namespace zoqedit;

constexpr int kRows = 8760;
constexpr int kColumns = 25;
constexpr int kLines = 24;

QApplication& application() {
  static int argc = 1;
  static char name[] = "zoqedit_plot_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A printer's column file: a names line, then every value with up to 17 significant digits.
const QByteArray& yearOfRows() {
  static const QByteArray bytes = [] {
    QByteArray b = "TIME";
    for (int c = 1; c < kColumns; ++c) b += " T" + QByteArray::number(c);
    b += "\r\n";
    char number[32];
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        const double v = c == 0 ? r : 10 + 8 * std::sin(0.26 * r + c) + 0.001 * r;
        const auto end = std::to_chars(number, number + sizeof number, v).ptr;
        if (c) b += ' ';
        b.append(number, static_cast<int>(end - number));
      }
      b += "\r\n";
    }
    return b;
  }();
  return bytes;
}

void BM_ReadColumnFile(benchmark::State& state) {
  const QByteArray& bytes = yearOfRows();
  for (auto _ : state) {
    PLTInfoRec data;
    const PltReadResult read = ParsePlt(bytes, QStringLiteral("year.out"), data);
    if (!read.ok) state.SkipWithError(read.message.toStdString().c_str());
    benchmark::DoNotOptimize(data.PltMax[kColumns - 1]);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadColumnFile)->Unit(benchmark::kMillisecond);

// The same file from the disk, as the set-up dialog reads it.
void BM_ReadColumnFileFromDisk(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("year.out"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(yearOfRows());
  file.close();
  for (auto _ : state) {
    PLTInfoRec data;
    benchmark::DoNotOptimize(ReadPlt(path, data).ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * yearOfRows().size());
}
BENCHMARK(BM_ReadColumnFileFromDisk)->Unit(benchmark::kMillisecond);

// The reference: every token of the rows through std::from_chars, nothing stored or checked.
void BM_BareFromChars(benchmark::State& state) {
  const QByteArray& bytes = yearOfRows();
  const char* begin = bytes.constData() + bytes.indexOf('\n') + 1;
  const char* end = bytes.constData() + bytes.size();
  for (auto _ : state) {
    double sum = 0;
    for (const char* p = begin; p < end;) {
      while (p < end && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
      double v = 0;
      const auto [next, ec] = std::from_chars(p, end, v);
      if (next == p) break;
      sum += v;
      p = next;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_BareFromChars)->Unit(benchmark::kMillisecond);

// 24 lines of a year's hours, each a smooth curve that stays inside the axes.
PlotWindowInfoRec yearPlot(bool symbols) {
  PlotWindowInfoRec info;
  info.NPlots = kLines;
  info.AxisLabel = {QStringLiteral("TIME h"), QStringLiteral("T C")};
  info.MinV = {0, 0};
  info.MaxV = {8760, 20};
  info.MinorTicks = {1, 1};
  info.MajorTicks = {6, 4};
  info.Form = {DecForm{DecStyle::FixedDecimal, 0}, DecForm{DecStyle::FixedDecimal, 0}};
  info.Legend = true;
  for (int k = 0; k < kLines; ++k) {
    PlotLineRec& l = info.PlotLine[k];
    l.NPts = l.NRows = l.ToRow = kRows;
    l.FromRow = 1;
    l.LineNumber = k + 1;
    l.Names = {QStringLiteral("TIME"), QStringLiteral("T%1").arg(k + 1)};
    l.LineNo = 1;
    l.SymbolNo = symbols ? 1 + k % 15 : 0;
    l.ColorNo = k % 16;
    for (int r = 0; r < kRows; ++r) {
      l.X.push_back(r);
      l.Y.push_back(10 + 8 * std::sin(0.26 * r + k));
    }
  }
  return info;
}

void redraw(benchmark::State& state, bool symbols) {
  application();
  PlotWindow window;
  window.resize(500, 340);
  window.PlotInfo = yearPlot(symbols);
  QImage image(500, 340, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    benchmark::DoNotOptimize(window.DisplayPlot(painter, DrawRequest{}).PlotMinMax.right);
  }
}
void BM_RedrawPlot(benchmark::State& state) { redraw(state, false); }
void BM_RedrawPlotWithSymbols(benchmark::State& state) { redraw(state, true); }
BENCHMARK(BM_RedrawPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPlotWithSymbols)->Unit(benchmark::kMillisecond);

// The reference: the same 24 polylines, already in pixels, drawn clipped to the plot area.
void BM_BareDrawPolyline(benchmark::State& state) {
  application();
  const PlotWindowInfoRec info = yearPlot(false);
  const PlotArea area;
  std::vector<std::vector<QPoint>> lines(kLines);
  for (int k = 0; k < kLines; ++k)
    for (int r = 0; r < kRows; ++r)
      lines[k].emplace_back(AxisPixel(info, area, 0, info.PlotLine[k].X[r]), AxisPixel(info, area, 1, info.PlotLine[k].Y[r]));
  QImage image(500, 340, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(area.H0, area.VMax), QPoint(area.HMax, area.V0)));
    for (const auto& line : lines) painter.drawPolyline(line.data(), static_cast<int>(line.size()));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_BareDrawPolyline)->Unit(benchmark::kMillisecond);

}  // namespace

ZOQ_BENCHMARK_RATIO(BM_ReadColumnFile, BM_BareFromChars);
ZOQ_BENCHMARK_RATIO(BM_RedrawPlot, BM_BareDrawPolyline);
