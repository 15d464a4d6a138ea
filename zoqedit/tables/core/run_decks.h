#pragma once
// The run decks of a table: one copy of the table's deck per run, in which every constant statement
// of a table column gets the run's value and every file the deck assigns under its own name gets
// the run number, so that the runs do not overwrite each other's results.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "tables/core/parametric_table.h"

namespace zoqedit {

// A value above this counts as not defined (both marker values are above it).
inline constexpr long double UndefinedLimit = 1e20L;
inline constexpr const char* UndefinedValueTemplate = "Parameter in the col #%d, run #%d isn't defined";

// The deck's path cut at the first point of its file name, the run number, the deck's extension
// (from its last point, at most four characters): /work/pipe.dck, run 3 gives /work/pipe3.dck.
QString RunDeckName(const QString& deck, int run);
// The stem whose assigned files get the run number: the file name of the deck before its first point.
QString RunDeckStem(const QString& deck);

// The shortest text that reads back as the value's double.
QString RunValueText(long double value);

struct RunDeckValue {
  QString name;   // the column's title without surrounding blanks
  QString value;  // its text for this run
};

// The deck's lines as run run's deck has them.
QStringList RunDeckLines(const QStringList& deck, const QString& stem, int run, const std::vector<RunDeckValue>& values);

struct RunDeckOutcome {
  bool Failed = false;
  QString message;  // shown to the user when Failed and not cancelled
};

// Asked once, with the files a run deck would replace that this table did not write; false keeps them.
using ReplaceQuestion = std::function<bool(const QStringList& files)>;

// Writes the run decks of runs 1 to the last, recording each in Decknames; stops at the first run
// with an undefined value, at a failed read or write, or when the user keeps files it would replace.
RunDeckOutcome WriteTableDeck(ParametricTable& table, const ReplaceQuestion& mayReplace);

QString ReplaceRunDecksQuestion(const QStringList& files);

}  // namespace zoqedit
