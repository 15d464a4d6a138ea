#pragma once
// The table file (".TBL"), little-endian, field by field:
//   0    String[255] the deck             256  i32 grid columns (columns + 1)
//   260  i32 grid rows (runs + 1)          264  2 x i16 screen x, y of the client area (not read)
//   268  4 x i16 client rect 0, 0, width, height
//   276  (runs + 1) x String[96] run deck names
//   then per column a 54-byte record and (runs + 1) x 10-byte extended values; then i16 0.
#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include "tables/core/parametric_table.h"

namespace zoqedit {

inline constexpr int TableHeaderSize = 276;
inline constexpr int TableDecknameCapacity = 96;
inline constexpr int TableColumnRecSize = 54;

// The size a file of these counts must have.
qint64 TableFileSize(int runs, int columns);

struct TableWindowPlace {
  QPoint origin;  // screen position of the client area
  QSize client;   // client width and height
};

QByteArray EncodeTableFile(const ParametricTable& table, const TableWindowPlace& place);

struct TableFileReading {
  bool ok = false;
  ParametricTable table;  // FileName (the stored deck), columns, values, names; FN not set
  TableWindowPlace place;
};
// Refuses counts outside one column and 1 to 9999 runs, and any size but theirs, so a damaged file
// never makes a table of what is not in it.
TableFileReading DecodeTableFile(const QByteArray& bytes);

QString BadTableFileMessage(const QString& fileName);

// Reads the whole file; false when it cannot be read.
bool ReadTableBytes(const QString& path, QByteArray& bytes);
// Writes the whole file or nothing; "" on success, else the reason.
QString WriteTableBytes(const QString& path, const QByteArray& bytes);

}  // namespace zoqedit
