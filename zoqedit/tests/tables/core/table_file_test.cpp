// The table file: its layout at the offsets, the round trip, and the files it refuses.
#include "tables/core/table_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/core/binary_io.h"
#include "common/core/extended_real.h"
#include "tables/core/table_edits.h"
#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

// 5 runs of 2 columns: values, a blank, "Enter value" and -inf.
ParametricTable fiveByTwo() {
  ParametricTable table = NewParametricTable("/w/pipe.dck", {"L ", "DIAMETER "}, 5);
  // Entry 0 is a filler, so that first[r] belongs to run r.
  const long double first[] = {0, 1.5L, 2, InfinitySentinel, NotEnteredValue, -InfinitySentinel};
  for (int r = 1; r <= 5; ++r) {
    table.value(1, r) = first[r];
    table.value(2, r) = 0.1L * r;
  }
  // Gives the second column a format of its own, so that its stored style and digits can be told
  // from the first column's.
  table.Columns[1].Format = {DecStyle::FixedDecimal, 3};
  for (int r = 1; r <= 5; ++r) table.setDeckname(r, "/w/pipe" + QString::number(r) + ".dck");
  return table;
}

// Four different numbers, so that two swapped fields would show.
const TableWindowPlace kPlace{{120, 80}, {321, 171}};

// The sizes add up as follows: a header of 256 + 2 * 4 + 6 * 2 = 276 bytes, six names of 97 each,
// two columns of 54 + 6 * 10 = 114 each, and 2 closing bytes, 1088 in all. A short string takes
// one length byte more than its capacity.
TEST(TableFile, FieldsStandAtTheirOffsets) {
  const QByteArray bytes = EncodeTableFile(fiveByTwo(), kPlace);
  ASSERT_EQ(bytes.size(), 1088);
  ASSERT_EQ(TableFileSize(5, 2), 1088);
  BinaryReader in(bytes);
  EXPECT_EQ(in.shortString(255), "/w/pipe.dck");
  // Both counts are stored one higher than the table's own: 3 for two columns and 6 for five runs.
  EXPECT_EQ(in.i32(), 3);
  EXPECT_EQ(in.i32(), 6);
  EXPECT_EQ(in.i16(), 120);
  EXPECT_EQ(in.i16(), 80);
  EXPECT_EQ(in.i16(), 0);
  EXPECT_EQ(in.i16(), 0);
  EXPECT_EQ(in.i16(), 321);
  EXPECT_EQ(in.i16(), 171);
  EXPECT_EQ(in.position(), 276);
  EXPECT_EQ(in.shortString(96), "/w/pipe1.dck");
  in.seek(276 + 5 * 97);
  EXPECT_EQ(in.shortString(96), "");  // the file keeps one name more than there are runs
  // Skips the header, the six names and the whole first column, which is 54 bytes of column data
  // and six values of 10 bytes.
  const int column2 = 276 + 6 * 97 + 54 + 60;
  in.seek(column2);
  EXPECT_EQ(in.i16(), 2);
  in.seek(column2 + 6);
  EXPECT_EQ(in.shortString(30), "DIAMETER ");
  in.seek(column2 + 41);
  EXPECT_EQ(in.u8(), 1);
  EXPECT_EQ(in.i16(), 3);
  EXPECT_EQ(bytes.mid(column2 + 37, 4), QByteArray(4, '\0'));  // no address of memory in the file
  EXPECT_EQ(bytes.mid(column2 + 50, 4), QByteArray(4, '\0'));
  // Value 0 comes first in the column, so three values are skipped to reach run 3; the reads that
  // follow take runs 3, 4 and 5.
  in.seek(276 + 6 * 97 + 54 + 10 * 3);
  EXPECT_EQ(in.extended(), InfinitySentinel);
  EXPECT_EQ(in.extended(), NotEnteredValue);
  EXPECT_EQ(in.extended(), -InfinitySentinel);
  in.seek(1086);
  EXPECT_EQ(in.i16(), 0);
}

TEST(TableFile, ReadsBackAndSavesAgainByteForByte) {
  const ParametricTable table = fiveByTwo();
  const QByteArray bytes = EncodeTableFile(table, kPlace);
  const TableFileReading reading = DecodeTableFile(bytes);
  ASSERT_TRUE(reading.ok);
  EXPECT_EQ(reading.place.client, kPlace.client);
  EXPECT_EQ(reading.table.FileName, table.FileName);
  EXPECT_EQ(reading.table.Runs, 5);
  // The table that was encoded is still marked as modified; one just read from a file is not.
  EXPECT_FALSE(reading.table.Modified);
  ASSERT_EQ(reading.table.columnCount(), 2);
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(reading.table.Columns[c - 1].Title, table.Columns[c - 1].Title);
    EXPECT_EQ(reading.table.Columns[c - 1].Format, table.Columns[c - 1].Format);
    // Comparing the shown texts covers the blank, the unentered value and -inf as well as plain
    // numbers.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(reading.table.GetS(c, r), table.GetS(c, r));
  }
  EXPECT_EQ(reading.table.deckname(3), "/w/pipe3.dck");
  const QByteArray again = EncodeTableFile(reading.table, reading.place);
  ASSERT_EQ(again.size(), bytes.size());
  // Compared byte by byte, so that a failure names the first offset that differs; the size check
  // above keeps the index in range.
  for (int i = 0; i < bytes.size(); ++i) ASSERT_EQ(again[i], bytes[i]) << "at offset " << i;
}

TEST(TableFile, RefusesFilesOfAnotherSize) {
  const QByteArray good = EncodeTableFile(fiveByTwo(), kPlace);
  QByteArray lying = good;
  // The row count is stored low byte first at offset 260, so 0x12 and 0x27 read as 0x2712.
  lying[260] = char(0x12);  // 10002 rows: more names than a table has room for
  lying[261] = char(0x27);
  QByteArray noColumns = good;
  // The stored column count is one higher than the real one, so 1 means a table without columns.
  noColumns[256] = 1;
  // One byte short, one byte long, ending inside the first name, the two false counts, and an
  // empty file.
  for (const QByteArray& bytes : {good.left(1087), good + QByteArray(1, '\0'), good.left(200), lying, noColumns, QByteArray()})
    EXPECT_FALSE(DecodeTableFile(bytes).ok) << bytes.size();
}

TEST(TableFile, WritesWholeOrReportsTheReason) {
  QTemporaryDir dir;
  const QString path = dir.filePath("pipe.TBL");
  EXPECT_EQ(WriteTableBytes(path, "new"), "");
  EXPECT_EQ(test_support::readBytes(path), "new");
  // A missing folder is not created; the write fails and returns a text, where success returns an
  // empty one.
  EXPECT_NE(WriteTableBytes(dir.filePath("no/such/folder/pipe.TBL"), "x"), "");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
