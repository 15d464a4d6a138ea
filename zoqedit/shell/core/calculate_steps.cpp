#include "shell/core/calculate_steps.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/result_files.h"

namespace zoqedit {

namespace {

bool isZoqsedForm(WindowKind kind) { return kind == WindowKind::FormPage || kind == WindowKind::FormSource; }

// The folder-selection step: true when the executable is there or a folder was chosen.
bool findExecutable(CalculateHost& host, const CalculateSettings& settings, QString& executable) {
  executable = SimulationExecutable(*settings.zoqmixFolder);
  if (QuotedFileExists(executable))
    return true;
  const QString chosen = host.chooseZoqmixFolder(settings.programFolder);
  if (chosen.isEmpty())
    return false;
  *settings.zoqmixFolder = chosen;
  executable = SimulationExecutable(chosen);  // not tested again: a wrong folder is reported by the start
  return true;
}

// The save question of a changed deck; false when the run is not to go on.
bool offerSave(CalculateHost& host, RunTarget& target) {
  switch (host.askSave(SaveBeforeRunQuestion(target.deck))) {
    case SaveAnswer::Cancel:
      return false;
    case SaveAnswer::Yes:
      // A deck that could not be written is not run: the run would show results of the old text.
      if (!host.saveDeck())
        return false;
      target.deck = host.runTarget().deck;  // a new deck has just been given its name
      return true;
    case SaveAnswer::No:
      if (isZoqsedForm(target.kind) && target.hasSourceEditor)
        host.restoreSavedDeck();
      return true;
  }
  return false;
}

}  // namespace

bool CanCalculate(WindowKind kind) { return kind == WindowKind::DeckEditor || isZoqsedForm(kind); }

QString NoDeckToRunMessage() {
  return QStringLiteral("There is no deck to calculate. Please activate the window of a deck first.");
}

QString DeckWithoutFileMessage() {
  return QStringLiteral("The deck has no file yet. Please save it before calling ZOQMIX.");
}

QString SaveBeforeRunQuestion(const QString& deck) {
  return QStringLiteral("Do you wish to save file ") + deck + QStringLiteral(" before calling ZOQMIX?");
}

QString ZoqmixFolderForRun(const QString& stored, const QString& programFolder, bool markupRunMode) {
  // Settings written on Windows give the folder with backslashes, often with one at the end.
  if (markupRunMode || stored.isEmpty() || !QFileInfo(localPath(stored)).isDir())
    return programFolder;
  return stored;
}

QString SimulationExecutable(const QString& folder) {
  QString base = folder;
  if (!base.isEmpty() && IsPathSeparator(base.back()))
    base.chop(1);
  const QString executable = JoinPath(base, QStringLiteral("ZOQEXE"));
  const QString found = FindFileNoCase(executable);
  return found.isEmpty() ? executable : found;
}

RunCommand SimulationCommand(const QString& executable, const QString& deck, bool hide) {
  const QString name = UnquoteFileName(deck);
  // Messages show the run as a command line, the deck in double quotes.
  RunCommand command{executable, {name}, executable + QStringLiteral(" \"") + name + QLatin1Char('"')};
  if (hide) {
    command.arguments << QStringLiteral("/H");
    command.line += QStringLiteral(" /H");
  }
  return command;
}

CalculateOutcome RunCalculate(CalculateHost& host, const CalculateSettings& settings) {
  RunTarget target = host.runTarget();
  DeckModified = false;
  // A run needs a deck window: any other window would start ZOQEXE on no deck at all.
  if (!CanCalculate(target.kind)) {
    host.refuse(NoDeckToRunMessage());
    return CalculateOutcome::Refused;
  }
  if (target.kind == WindowKind::FormPage && !host.checkAssigns())
    return CalculateOutcome::Cancelled;
  DeckModified = target.modified;

  if (DeckModified && !offerSave(host, target))
    return CalculateOutcome::Cancelled;

  if (UnquoteFileName(target.deck).isEmpty()) {
    host.refuse(DeckWithoutFileMessage());
    return CalculateOutcome::Refused;
  }

  const QString startDirectory = QDir::currentPath();
  *settings.zoqmixFolder = ZoqmixFolderForRun(*settings.zoqmixFolder, settings.programFolder, settings.markupRunMode);

  const bool form = isZoqsedForm(target.kind);
  if (form && RunTextIsSet(target.beforeRun) && !host.runProgram(CommandFromText(target.beforeRun)))
    return CalculateOutcome::Failed;

  QString executable;
  if (!findExecutable(host, settings, executable))
    return CalculateOutcome::Cancelled;
  if (!host.runProgram(SimulationCommand(executable, target.deck, settings.hideZoqmix)))
    return CalculateOutcome::Failed;

  host.loadResults(target.deck);
  if (form && RunTextIsSet(target.afterRun) && !host.runProgram(CommandFromText(target.afterRun)))
    return CalculateOutcome::Failed;

  host.updateMenu();
  QDir::setCurrent(startDirectory);
  return CalculateOutcome::Ran;
}

}  // namespace zoqedit
