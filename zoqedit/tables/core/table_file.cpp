/*
 * Converts a table and its window place to the bytes of a table file and back. The format has no
 * tags, so EncodeTableFile and DecodeTableFile must go through the fields in the same order, as
 * must writeColumn and readColumn. TableFileSize states the same layout as a sum and has to change
 * with it. Disk access is left to ReadTableBytes and WriteTableBytes.
 */
#include "tables/core/table_file.h"

#include <QFile>
#include <QSaveFile>

#include "common/core/binary_io.h"
#include "common/core/short_string.h"

namespace zoqedit {

namespace {

constexpr int DeckNameCapacity = 255;

// The field sizes must match the seeks in readColumn: 2 + 4 bytes put the title at 6, its 31 bytes
// and 4 more put the style at 41, and NewColNo lands at 48.
void writeColumn(BinaryWriter& out, const TableColumnRec& column, int rows) {
  out.i16(column.ColNo);
  out.zeros(4);  // reserved
  out.shortString(column.Title, TableTitleLength);
  out.zeros(4);  // the values' address in memory
  out.u8(static_cast<std::uint8_t>(column.Format.Style));
  out.i16(column.Format.Digits);
  out.zeros(4);  // reserved
  out.i16(column.NewColNo);
  out.zeros(4);  // the next record's address in memory
  for (int r = 0; r < rows; ++r) out.extended(r < int(column.Values.size()) ? column.Values[r] : 0.0L);
}

TableColumnRec readColumn(BinaryReader& in, int rows) {
  TableColumnRec column;
  const int start = in.position();
  column.ColNo = in.i16();
  in.seek(start + 6);
  column.Title = in.shortString(TableTitleLength);
  in.seek(start + 41);
  column.Format.Style = static_cast<DecStyle>(in.u8());
  column.Format.Digits = in.i16();
  in.seek(start + 48);
  column.NewColNo = in.i16();
  in.seek(start + TableColumnRecSize);
  column.Values.resize(rows);
  for (long double& value : column.Values) value = in.extended();
  return column;
}

}  // namespace

qint64 TableFileSize(int runs, int columns) {
  // Index 0 is stored too, so 3 runs take 4 rows. The sum needs 64 bits: 32767 columns of 10000
  // rows at 10 bytes each exceed 3 billion.
  const qint64 rows = qint64(runs) + 1;
  return TableHeaderSize + 2 + rows * shortStringSize(TableDecknameCapacity) +
         qint64(columns) * (TableColumnRecSize + 10 * rows);
}

QByteArray EncodeTableFile(const ParametricTable& table, const TableWindowPlace& place) {
  const int rows = table.Runs + 1;
  BinaryWriter out;
  out.shortString(table.FileName, DeckNameCapacity);
  // Both counts are stored one higher than the table's: 2 columns and 5 runs are written as 3 and
  // 6, and the reader takes the one off again.
  out.i32(table.columnCount() + 1);
  out.i32(rows);
  out.i16(static_cast<std::int16_t>(place.origin.x()));
  out.i16(static_cast<std::int16_t>(place.origin.y()));
  out.i16(0);
  out.i16(0);
  out.i16(static_cast<std::int16_t>(place.client.width()));
  out.i16(static_cast<std::int16_t>(place.client.height()));
  for (int i = 1; i <= rows; ++i) out.shortString(table.deckname(i), TableDecknameCapacity);
  for (const TableColumnRec& column : table.Columns) writeColumn(out, column, rows);
  out.i16(0);
  return out.data();
}

TableFileReading DecodeTableFile(const QByteArray& bytes) {
  TableFileReading reading;
  BinaryReader in(bytes);
  ParametricTable& table = reading.table;
  table.FileName = in.shortString(DeckNameCapacity);
  const int columns = in.i32() - 1;
  const int runs = in.i32() - 1;
  // The counts must reproduce the exact file size before anything is allocated from them, so a
  // damaged count is refused early.
  if (columns < 1 || runs < 1 || runs > MaxTableRuns || columns > 0x7FFF ||
      TableFileSize(runs, columns) != bytes.size())
    return reading;
  // Read one at a time into variables, because C++ does not fix the order in which a call's
  // arguments are evaluated.
  const int x = in.i16();
  const int y = in.i16();
  reading.place.origin = QPoint(x, y);
  in.skip(4);  // the client rectangle's left and top are 0
  const int width = in.i16();
  const int height = in.i16();
  reading.place.client = QSize(width, height);
  table.Runs = runs;
  table.Decknames.assign(1, QString());
  for (int i = 1; i <= runs + 1; ++i) table.Decknames.push_back(in.shortString(TableDecknameCapacity));
  for (int c = 0; c < columns; ++c) table.Columns.push_back(readColumn(in, runs + 1));
  in.i16();
  reading.ok = in.ok() && in.remaining() == 0;
  table.Modified = false;
  table.FirstRun = 1;
  table.LastRun = runs;
  return reading;
}

QString BadTableFileMessage(const QString& fileName) {
  return fileName + QStringLiteral(" is not a table file, or it is damaged.");
}

bool ReadTableBytes(const QString& path, QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  bytes = file.readAll();
  return true;
}

// QSaveFile writes to a temporary file that commit puts in place, so a failed write leaves the
// former file as it was. An empty string means success.
QString WriteTableBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size() || !file.commit()) return file.errorString();
  return {};
}

}  // namespace zoqedit
