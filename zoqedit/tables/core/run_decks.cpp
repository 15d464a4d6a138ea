/*
 * Turns a table into one input deck per run. WriteTableDeck reads the deck once, asks before
 * replacing files that Decknames does not list, then for each run collects the column values, has
 * RunDeckLines rewrite the lines and writes them under RunDeckName. The read and the question come
 * before the first write, so a refusal there leaves the disk untouched; a later failure keeps the
 * decks already written.
 */
#include "tables/core/run_decks.h"

#include <QFileInfo>

#include <charconv>

#include "common/core/deck_text_file.h"
#include "common/core/file_names.h"
#include "common/core/number_parse.h"
#include "common/core/result_files.h"
#include "zoqsed/core/deck_scanner.h"

namespace zoqedit {

namespace {

bool startsWholeName(const QString& line, qsizetype at) {
  if (at == 0) return true;
  const QChar before = line[at - 1];
  return before == u' ' || before == u'\t' || before == u'"' || before == u'\'' || IsPathSeparator(before);
}

// An ASSIGN statement's file named like the deck gets the run number after the stem; only a whole
// name counts, so that a deck named A leaves DATA.TXT alone.
QString numberAssignedFile(const QString& line, const QString& stem, const QString& runText) {
  if (!line.startsWith(QLatin1String("ASS"), Qt::CaseInsensitive) || stem.isEmpty()) return line;
  const QString key = stem + u'.';
  // Hits inside a longer word are passed over and the first whole name gets the number: with stem
  // pipe and run 3, ASSIGN pipe.out 20 becomes ASSIGN pipe3.out 20.
  for (qsizetype at = line.indexOf(key, 4, Qt::CaseInsensitive); at >= 0;
       at = line.indexOf(key, at + 1, Qt::CaseInsensitive))
    if (startsWholeName(line, at)) return QString(line).insert(at + stem.size(), runText);
  return line;
}

// Compares the whole text before the equals sign, ignoring case and outer blanks. Everything after
// the sign gives way to the value: with column DIAM at 0.75, the line DIAM = 0.5 becomes
// DIAM=0.75.
QString replaceConstant(const QString& line, const RunDeckValue& column) {
  const qsizetype equals = line.indexOf(u'=');
  if (equals <= 0 || !line.contains(column.name, Qt::CaseInsensitive)) return line;
  QString name = line.left(equals);
  TrimBlanks(name);
  if (name.compare(column.name, Qt::CaseInsensitive) != 0) return line;
  return name + u'=' + column.value;
}

}  // namespace

QString RunDeckName(const QString& deck, int run) {
  const QString path = UnquoteFileName(deck);
  return firstPointBase(path) + QString::number(run) + FileExtension(path).left(4);
}

QString RunDeckStem(const QString& deck) { return FileNamePart(firstPointBase(UnquoteFileName(deck))); }

// The cast drops the precision a long double may hold beyond a double. The shortest form of a
// double needs at most 24 characters, so 32 are enough, and to_chars writes no closing zero, hence
// the explicit length.
QString RunValueText(long double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value)).ptr;
  return QString::fromLatin1(text, end - text);
}

QStringList RunDeckLines(const QStringList& deck, const QString& stem, int run, const std::vector<RunDeckValue>& values) {
  const QString runText = QString::number(run);
  QStringList lines;
  lines.reserve(deck.size());
  for (QString line : deck) {
    line = numberAssignedFile(line, stem, runText);
    for (const RunDeckValue& column : values) line = replaceConstant(line, column);
    lines << line;
  }
  return lines;
}

// files must not be empty, as its first name is quoted; three files read as the first name and 2
// more.
QString ReplaceRunDecksQuestion(const QStringList& files) {
  QString text = QStringLiteral("The file ") + files.first();
  if (files.size() > 1) text += QStringLiteral(" and ") + QString::number(files.size() - 1) + QStringLiteral(" more");
  return text + QStringLiteral(" would be replaced by the decks of this table. Replace them?");
}

RunDeckOutcome WriteTableDeck(ParametricTable& table, const ReplaceQuestion& mayReplace) {
  RunDeckOutcome outcome;
  auto fail = [&outcome](const QString& message) {
    outcome.Failed = true;
    outcome.message = message;
    return outcome;
  };
  QStringList deck;
  if (const TextFileResult read = readTextLines(readablePath(table.FileName), deck); !read.ok)
    return fail(QStringLiteral("Error reading ") + table.FileName + QStringLiteral(": ") + read.error);

  // Files this table wrote before are its own to replace; any other is asked about once.
  QStringList foreign;
  for (int run = 1; run <= table.Runs; ++run) {
    const QString name = RunDeckName(table.FileName, run);
    if (QFileInfo::exists(localPath(name)) &&
        std::find(table.Decknames.begin(), table.Decknames.end(), name) == table.Decknames.end())
      foreign << name;
  }
  // An empty mayReplace counts as a refusal. message stays empty here, which tells a cancelled run
  // from an error.
  if (!foreign.isEmpty() && !(mayReplace && mayReplace(foreign))) {
    outcome.Failed = true;
    return outcome;
  }

  const QString stem = RunDeckStem(table.FileName);
  for (int run = 1; run <= table.Runs; ++run) {
    std::vector<RunDeckValue> values;
    for (int c = 1; c <= table.columnCount(); ++c) {
      const long double value = table.value(c, run);
      if (value > UndefinedLimit) return fail(FillTemplate(QString::fromLatin1(UndefinedValueTemplate), {c, run}));
      QString name = table.Columns[c - 1].Title;
      TrimBlanks(name);
      values.push_back({name, RunValueText(value)});
    }
    const QString name = RunDeckName(table.FileName, run);
    // Recorded before the write, so a deck left by a failed attempt counts as the table's own next
    // time and is not asked about.
    table.setDeckname(run, name);
    if (!writeTextLines(localPath(name), RunDeckLines(deck, stem, run, values)).ok)
      return fail(QStringLiteral("Error writing table file ") + name);
  }
  return outcome;
}

}  // namespace zoqedit
