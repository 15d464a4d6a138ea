// The .ZSP plot file: its size and offsets, a byte-for-byte round trip, and the damaged files it refuses.
#include "plots/core/plot_records.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include "../../test_support.h"
#include "common/core/binary_io.h"
#include "plot_fixture.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::samplePlot;

// Starts a fresh reader on each call, so the offset counts from the start of the file and checks
// can come in any order.
std::int32_t i32At(const QByteArray& b, int at) {
  BinaryReader r(b);
  r.seek(at);
  return r.i32();
}

TEST(PlotFile, ThreeLinesOfHundredPointsAtTheirOffsets) {
  PlotWindowInfoRec info = samplePlot(3, 100);
  info.GridLines = {true, false};
  info.LogLinear = {0, 1};
  info.MinV[1] = 0.1L;
  info.PlotLine[1].Smoothing = true;
  const QByteArray b = EncodePlotFile(info);
  ASSERT_EQ(b.size(), 13129);
  EXPECT_EQ(i32At(b, 0), 0);
  EXPECT_EQ(i32At(b, 4), 3);                        // NPlots
  EXPECT_EQ(b[4 + 8], 6);                           // AxisLabel[1] length
  EXPECT_EQ(b.mid(4 + 9, 6), "TIME h");
  EXPECT_EQ(b.mid(4 + 39, 1).at(0), 6);             // AxisLabel[2] length
  BinaryReader r(b);
  // An extended takes 10 bytes, so the reads that follow walk on from 70 to 80 and 90 without
  // another seek.
  r.seek(4 + 70);
  EXPECT_EQ(r.extended(), 0.0L);
  EXPECT_EQ(r.extended(), 0.1L);                    // MinV[2]
  EXPECT_EQ(r.extended(), 40.0L);                   // MaxV[1] at 90
  EXPECT_EQ(b[4 + 110], 1);                         // GridLines[1]
  EXPECT_EQ(i32At(b, 4 + 112), 1);                  // MinorTicks[1]
  EXPECT_EQ(i32At(b, 4 + 120), 8);                  // MajorTicks[1]
  EXPECT_EQ(i32At(b, 4 + 124), 10);
  EXPECT_EQ(b[4 + 129], 1);                         // LogLinear[2]
  EXPECT_EQ(b[4 + 130], 1);                         // Form[1] style FixedDecimal
  EXPECT_EQ(b[4 + 133], 1);                         // Form[2] style
  EXPECT_EQ(b[4 + 134], 1);                         // Form[2] digits
  EXPECT_EQ(b[4 + 136], 1);                         // Legend
  // Line records start at 137 in the window record and take 154 bytes each.
  const int line2 = 4 + 137 + 154;                  // the second line record inside the window record
  EXPECT_EQ(i32At(b, line2 + 0), 100);              // NPts
  EXPECT_EQ(i32At(b, line2 + 12), 2);               // LineNumber
  EXPECT_EQ(i32At(b, line2 + 20), 2);               // YCol
  // A name has a slot of 21 bytes, a length byte and then the text, so Names[2] starts 21 bytes
  // after Names[1] and its text one byte later.
  EXPECT_EQ(b.mid(line2 + 24 + 21 + 1, 5), "Line2"); // Names[2]
  EXPECT_EQ(b.mid(line2 + 66 + 1, 1), "h");         // Units[1]
  EXPECT_EQ(i32At(b, line2 + 108), 0);              // references written 0
  EXPECT_EQ(i32At(b, line2 + 120), 100);            // ToRow
  EXPECT_EQ(i32At(b, line2 + 128), 1);              // SymbolNo
  EXPECT_EQ(i32At(b, line2 + 132), 2);              // ColorNo
  EXPECT_EQ(b[line2 + 136], 1);                     // Smoothing
  // The window record has room for 50 lines however many are used: 137 + 50 * 154 = 7837, and 26
  // zero bytes bring it to 7863.
  EXPECT_EQ(b.mid(4 + 7837, 26), QByteArray(26, '\0'));
  // After the window record: each line's record again, its X values, then its Y values.
  const int first = 4 + 7863;
  EXPECT_EQ(b.mid(first, 154), b.mid(4 + 137, 154));
  double x1, y0;
  // The doubles lie at odd offsets, so they are copied out and not read through a cast pointer.
  // X[1] is 8 bytes into the X values; Y[0] follows all 100 of them, 800 bytes in.
  std::memcpy(&x1, b.constData() + first + 154 + 8, 8);
  std::memcpy(&y0, b.constData() + first + 154 + 800, 8);
  EXPECT_EQ(x1, info.PlotLine[0].X[1]);
  EXPECT_EQ(y0, info.PlotLine[0].Y[0]);
  // The next line's block starts 154 + 2 * 800 = 1754 bytes on, and its record repeats the one
  // inside the window record.
  EXPECT_EQ(b.mid(first + 1754, 154), b.mid(line2, 154));
}

// Equal records show that nothing the comparison covers was lost; saving again and comparing bytes
// also covers what is in the file but not in that comparison.
TEST(PlotFile, ReopenedEqualAndResavedByteForByte) {
  QTemporaryDir dir;
  const PlotWindowInfoRec info = samplePlot(3, 100);
  QString error;
  ASSERT_TRUE(SavePlotFile(dir.filePath("p.zsp"), info, error)) << error.toStdString();
  PlotWindowInfoRec back;
  // The name is found without regard to case.
  ASSERT_TRUE(OpenPlotFile(dir.filePath("P.ZSP"), back, error)) << error.toStdString();
  EXPECT_EQ(back, info);
  ASSERT_TRUE(SavePlotFile(dir.filePath("again.zsp"), back, error));
  EXPECT_EQ(test_support::readBytes(dir.filePath("again.zsp")), test_support::readBytes(dir.filePath("p.zsp")));
}

// Each case damages one place in the same good file, so a refusal can be put down to that place.
TEST(PlotFile, DamagedFilesAreRefusedAndLeaveThePlot) {
  const QByteArray good = EncodePlotFile(samplePlot(2, 5));
  auto patchedI32 = [&](int at, std::int32_t v) {
    QByteArray b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  auto patchedExtended = [&](int at, long double v) {
    BinaryWriter w;
    w.extended(v);
    QByteArray b = good;
    // Replacing exactly 10 bytes keeps the length, so the size check cannot be what refuses the
    // file.
    b.replace(at, 10, w.data());
    return b;
  };
  // The NPts cases patch the line record that follows the window record, where NPts is the first
  // field, and not its copy inside the window record.
  const int firstLine = 4 + 7863;
  struct Case {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"no lines", patchedI32(4, 0)},
      {"51 lines", patchedI32(4, 51)},
      {"negative NPts", patchedI32(firstLine, -1)},
      {"zero NPts", patchedI32(firstLine, 0)},
      {"huge NPts", patchedI32(firstLine, 0x7fffffff)},
      {"short", good.left(good.size() - 1)},
      {"long", good + '\0'},
      {"header only", good.left(100)},
      {"MinV >= MaxV", patchedExtended(4 + 70, 40)},
      {"log axis from 0", [&] { QByteArray b = good; b[4 + 128] = 1; return b; }()},
      {"no major ticks", patchedI32(4 + 120, 0)},
      {"negative minor ticks", patchedI32(4 + 116, -1)},
  };
  for (const Case& c : cases) {
    // The target differs from the file's 2 lines of 5 points, so a decode that fills part of it
    // before failing would show.
    PlotWindowInfoRec info = samplePlot(1, 1);
    const PlotWindowInfoRec before = info;
    EXPECT_FALSE(DecodePlotFile(c.bytes, info).ok) << c.what;
    EXPECT_EQ(info, before) << c.what;
  }
  PlotWindowInfoRec info;
  EXPECT_TRUE(DecodePlotFile(good, info).ok);
  // A line of zero points is refused like the others, but noPoints lets the caller tell this cause
  // apart.
  EXPECT_TRUE(DecodePlotFile(patchedI32(firstLine, 0), info).noPoints);
}

TEST(PlotFile, UnwritablePlaceIsReported) {
  QTemporaryDir dir;
  QString error;
  EXPECT_FALSE(SavePlotFile(dir.filePath("no/such/folder/p.zsp"), samplePlot(1, 3), error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
