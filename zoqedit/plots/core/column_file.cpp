/*
 * Reads a plot file of whitespace-separated numbers into columns, and finds such files in a
 * folder. ReadPlt() loads the bytes and ParsePlt() does the rest: the first line fixes the column
 * count and tells titles from data, an optional second line gives units, and the remaining lines
 * are rows. Two cursors walk the same bytes, one for the heading and one for the rows, so the
 * bytes must stay alive and unchanged during the parse. A failure at any point empties the record
 * and returns a message.
 */
#include "plots/core/column_file.h"

#include <QDir>
#include <QFile>

#include <charconv>
#include <cmath>
#include <string_view>

#include "common/core/file_names.h"
#include "common/core/number_parse.h"
#include "common/core/short_string.h"

namespace zoqedit {
namespace {

// Starting values for a column's range, deliberately the wrong way round: a number between the two
// replaces both. A column with no finite number keeps them, so its minimum stays above its
// maximum.
constexpr double kNoMin = 9e30;
constexpr double kNoMax = -9e30;

// The cast matters: where char is signed, bytes from 128 up would be negative and count as blanks.
bool isBlank(char c) { return static_cast<unsigned char>(c) < 33; }

// One line of the file, without its line end (LF or CRLF).
struct LineCursor {
  const char* p;
  const char* end;
  // Lines handed out so far, thus the number of the current line once next() has returned true.
  int number = 0;
  bool next(const char*& begin, const char*& stop) {
    // A line feed at the very end of the file starts no further, empty line.
    if (p >= end) return false;
    begin = p;
    while (p < end && *p != '\n') ++p;
    stop = p;
    if (stop > begin && stop[-1] == '\r') --stop;
    if (p < end) ++p;
    ++number;
    return true;
  }
};

// Splits a names or units line into at most 25 non-empty fields, each cut to 20 characters.
QStringList splitFields(QString line) {
  QStringList fields;
  QString field;
  while (!line.isEmpty() && fields.size() < MaxPlotColumns) {
    NextField(line, field);
    // Empty fields, as between the commas of "A,,B", are skipped, so B becomes the second field.
    if (!field.isEmpty()) fields << field.left(ColumnNameLength);
  }
  return fields;
}

bool isLetter(QChar c) {
  const QChar u = c.toUpper();
  return u >= 'A' && u <= 'Z';
}

// Reads one number token; "nan" and "inf", which the run's printer writes, count as numbers.
bool readNumber(const char* begin, const char* stop, double& value) {
  // from_chars() does not accept a leading plus, so it is stepped over here; "+-5" must still be
  // refused, since the rest alone would pass.
  if (begin < stop && *begin == '+') {
    ++begin;
    if (begin < stop && (*begin == '+' || *begin == '-')) return false;
  }
  const auto [ptr, ec] = std::from_chars(begin, stop, value);
  // The whole token must be used up: "1.5x" stops at the x and is refused.
  if (ptr != stop) return false;
  if (ec == std::errc::result_out_of_range) {
    // Beyond the double range: a negative exponent stands for zero, any other for an infinity.
    const std::string_view token(begin, static_cast<std::size_t>(stop - begin));
    const auto e = token.find_first_of("eE");
    const bool negative = token.front() == '-';
    const bool tiny = e != std::string_view::npos && e + 1 < token.size() && token[e + 1] == '-';
    // For example "-1e999" becomes minus infinity and "1e-999" becomes 0.
    value = tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
    return true;
  }
  // A lone "+" gets this far with nothing left to read, and is refused here.
  return ec == std::errc();
}

QString lineText(const char* begin, const char* stop) {
  return fromWindows1252(QByteArray(begin, static_cast<int>(stop - begin)));
}

PltReadResult failure(PLTInfoRec& data, const QString& file, int line, const QString& what) {
  // The record is emptied, so the caller never sees columns that were half read.
  data = PLTInfoRec{};
  PltReadResult r;
  r.line = line;
  r.message = line > 0 ? file + QStringLiteral(", line ") + QString::number(line) + QStringLiteral(": ") + what
                       : file + QStringLiteral(": ") + what;
  return r;
}

}  // namespace

// Cuts the text up to the first blank, comma or tab off S into Field; without a separator Field
// takes all of S. S loses at least the separator each time, so repeated calls come to an end.
void NextField(QString& S, QString& Field) {
  qsizetype at = -1;
  for (qsizetype i = 0; i < S.size(); ++i)
    if (S[i] == ' ' || S[i] == ',' || S[i] == '\t') {
      at = i;
      break;
    }
  if (at < 0) {
    Field = S;
    S.clear();
    return;
  }
  Field = S.left(at);
  S = S.mid(at + 1);
  TrimBlanks(S);
}

PltReadResult ParsePlt(const QByteArray& bytes, const QString& FileName, PLTInfoRec& Data) {
  Data = PLTInfoRec{};
  LineCursor lines{bytes.constData(), bytes.constData() + bytes.size()};
  const char* begin;
  const char* stop;
  if (!lines.next(begin, stop)) return failure(Data, FileName, 0, QStringLiteral("the file is empty"));
  QString first = lineText(begin, stop);
  TrimBlanks(first);
  const QStringList names = splitFields(first);
  if (names.isEmpty()) return failure(Data, FileName, 1, QStringLiteral("the line names no columns"));
  Data.NCols = static_cast<std::int32_t>(names.size());
  // At least 1 here, because an empty list of names has already failed, and at most
  // MaxPlotColumns; the loops and the division below rely on it.
  const int ncols = Data.NCols;

  // Line 1 is data when neither of its first two characters is a letter.
  Data.HasTitles = (first.size() > 0 && isLetter(first[0])) || (first.size() > 1 && isLetter(first[1]));
  const char* rowsFrom = nullptr;  // where the data rows start
  int rowsFromLine = 0;
  // A first line "0 1.5 2.5" gives the columns TIME, Col 2 and Col 3. The rows then start at the
  // first byte, so that this line is read again as data.
  if (!Data.HasTitles) {
    Data.Names[0] = QStringLiteral("TIME");
    for (int i = 1; i < ncols; ++i) Data.Names[i] = QStringLiteral("Col ") + QString::number(i + 1);
    rowsFrom = bytes.constData();
    rowsFromLine = 0;
  } else {
    for (int i = 0; i < ncols; ++i) Data.Names[i] = names[i];
    // Kept because next() moves past the second line, which may turn out to be the first row.
    const char* afterFirst = lines.p;
    if (lines.next(begin, stop)) {
      const QString second = lineText(begin, stop);
      static const QString dataStart = QStringLiteral("0123456789.+-");
      if (!second.isEmpty() && dataStart.contains(second[0].toUpper())) {
        rowsFrom = afterFirst;
        rowsFromLine = 1;
      } else {
        // Anything that does not start like a number is taken as units, an empty line included.
        // Columns beyond the units given keep an empty one.
        Data.HasUnits = true;
        const QStringList units = splitFields(second);
        for (int i = 0; i < ncols && i < units.size(); ++i) Data.Units[i] = units[i];
        rowsFrom = lines.p;
        rowsFromLine = 2;
      }
    } else {
      // The file has a title line alone; the row loop finds nothing and the check for no rows
      // reports it.
      rowsFrom = lines.p;
      rowsFromLine = 1;
    }
  }

  for (int c = 0; c < ncols; ++c) {
    Data.PltMin[c] = kNoMin;
    Data.PltMax[c] = kNoMax;
  }
  // About one row per 12 bytes of each column is a fair first guess for printed numbers.
  const auto guess = static_cast<std::size_t>(bytes.size() / (12 * ncols) + 1);
  // With 3600 bytes and 3 columns, room for 101 numbers is reserved in each column; longer columns
  // still grow as needed.
  for (int c = 0; c < ncols; ++c) Data.PltData[c].reserve(guess);

  LineCursor rows{rowsFrom, bytes.constData() + bytes.size(), rowsFromLine};
  while (rows.next(begin, stop)) {
    const char* p = begin;
    while (p < stop && isBlank(*p)) ++p;
    if (p == stop) continue;  // a blank line is no row
    // A row adds one number to every column or fails the whole file, which keeps the columns
    // equally long. Text after the last expected number is ignored.
    for (int c = 0; c < ncols; ++c) {
      while (p < stop && isBlank(*p)) ++p;
      if (p == stop) {
        return failure(Data, FileName, rows.number,
                       QStringLiteral("the row holds %1 of its %2 numbers").arg(c).arg(ncols));
      }
      const char* token = p;
      while (p < stop && !isBlank(*p)) ++p;
      double v;
      if (!readNumber(token, p, v))
        return failure(Data, FileName, rows.number, QStringLiteral("\"") + lineText(token, p) +
                                                        QStringLiteral("\" is not a number"));
      Data.PltData[c].push_back(v);
      // NaN and infinities stay in the data but do not touch the range, which they would make
      // useless for scaling.
      if (std::isfinite(v)) {
        if (v < Data.PltMin[c]) Data.PltMin[c] = v;
        if (v > Data.PltMax[c]) Data.PltMax[c] = v;
      }
    }
  }
  // Any column would do for the count, as all have the same length.
  Data.NRows = static_cast<std::int32_t>(Data.PltData[0].size());
  if (Data.NRows == 0) return failure(Data, FileName, 0, QStringLiteral("the file holds no rows of numbers"));
  PltReadResult ok;
  ok.ok = true;
  return ok;
}

PltReadResult ReadPlt(const QString& FileName, PLTInfoRec& Data) {
  const QString name = UnquoteFileName(FileName);
  // When the search finds no match the name is used as given, so that open() fails with a proper
  // error text.
  QFile file(FindFileNoCase(name).isEmpty() ? name : FindFileNoCase(name));
  if (!file.open(QIODevice::ReadOnly)) {
    Data = PLTInfoRec{};
    return failure(Data, name, 0, QStringLiteral("the file cannot be read (") + file.errorString() + u')');
  }
  return ParsePlt(file.readAll(), name, Data);
}

// Lists .PLT files first, then files whose extension begins with .O, each group in name order;
// ZOQMIX.OUT is left out. Letter case does not matter.
QStringList ListPlotFiles(const QString& folder) {
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  QStringList plots, outputs;
  for (const QString& f : files) {
    const QString ext = FileExtension(f).toUpper();
    if (ext == QLatin1String(".PLT"))
      plots << f;
    else if (ext.startsWith(QLatin1String(".O")) && f.compare(QLatin1String("ZOQMIX.OUT"), Qt::CaseInsensitive) != 0)
      outputs << f;
  }
  return plots + outputs;
}

// Looks in the deck's own folder, or the current one when the name has no folder part, and stops
// at the first match.
bool PlotFilesExist(const QString& deckName) {
  if (deckName.isEmpty()) return false;
  const QString folder = FolderPart(UnquoteFileName(deckName));
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  for (const QString& f : dir.entryList(QDir::Files)) {
    const QString ext = FileExtension(f).toUpper();
    if (ext == QLatin1String(".PLT") || ext.startsWith(QLatin1String(".O"))) return true;
  }
  return false;
}

}  // namespace zoqedit
