/*
 * Builds a plot record in memory from a line count and a point count. Its values depend on those
 * two alone, so two calls with the same arguments give equal records and tests can compare whole
 * plots.
 */
#pragma once
// A small plot record for the plot tests: lines of n points on 0..40 by 0..1.
#include "plots/core/plot_records.h"

namespace zoqedit::test_support {

inline PlotWindowInfoRec samplePlot(int lines, int points) {
  PlotWindowInfoRec info;
  info.NPlots = lines;
  info.AxisLabel = {QStringLiteral("TIME h"), QStringLiteral("Tout C")};
  info.MinV = {0, 0};
  info.MaxV = {40, 1};
  info.MinorTicks = {1, 1};
  info.MajorTicks = {8, 10};
  info.Form = {DecForm{DecStyle::FixedDecimal, 0}, DecForm{DecStyle::FixedDecimal, 1}};
  info.Legend = true;
  for (int k = 0; k < lines; ++k) {
    PlotLineRec& l = info.PlotLine[k];
    l.NPts = points;
    l.NRows = points;
    l.LineNumber = k + 1;
    l.XCol = 0;
    l.YCol = k + 1;
    l.Names = {QStringLiteral("TIME"), QStringLiteral("Line%1").arg(k + 1)};
    l.Units = {QStringLiteral("h"), QStringLiteral("C")};
    l.FromRow = 1;
    l.ToRow = points;
    l.LineNo = 1;
    l.SymbolNo = k;
    l.ColorNo = k + 1;
    for (int i = 0; i < points; ++i) {
      // Five points step by 40 / 4 = 10 from 0 to 40; a single point divides by 1 and sits at 0.
      l.X.push_back(40.0 * i / (points > 1 ? points - 1 : 1));
      // Y cycles through 0.1, 0.5 and 0.9, shifted by one point from line to line.
      l.Y.push_back(0.5 + 0.4 * ((i + k) % 3 - 1));
    }
  }
  return info;
}

}  // namespace zoqedit::test_support
