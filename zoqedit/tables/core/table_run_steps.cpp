/*
 * Takes a table through its whole run: it settles unsaved deck text, has the host write one deck
 * per run, finds the executable and starts it on each deck between the form's own programs. The
 * outcome tells how far it came: Cancelled by an answer of the user, Failed before any program was
 * started, Ended when a program returned false, and Ran otherwise, also after a stop between runs.
 */
#include "tables/core/table_run_steps.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/result_files.h"

namespace zoqedit {

namespace {

bool isForm(WindowKind kind) { return kind == WindowKind::FormPage || kind == WindowKind::FormSource; }

// What the run needs of the deck's window, taken once: the window stays open while the table runs.
struct DeckRunTexts {
  // None is neither form kind, so without a deck window no form program is run.
  WindowKind kind = WindowKind::None;
  QString beforeTable, afterTable, beforeRun, afterRun;
};

DeckRunTexts runTextsOf(const TableDeckWindow* window) {
  if (!window) return {};
  return {window->kind(), window->beforeTable(), window->afterTable(), window->beforeRun(), window->afterRun()};
}

// A program of the form, when it is set and the window's kind runs it; false when it failed.
bool runIfSet(TableRunHost& host, bool applies, const QString& text) {
  // A program that does not apply or is not set counts as success; only one that was run can give
  // false.
  return !applies || !RunTextIsSet(text) || host.runProgram(CommandFromText(text));
}

// Pairs beginRun with endRun on each way out of the block, including the early returns in the
// middle of the loop.
class RunGuard {
 public:
  explicit RunGuard(TableRunHost& host) : host_(host) { host_.beginRun(); }
  ~RunGuard() { host_.endRun(); }

 private:
  TableRunHost& host_;
};

}  // namespace

QString SaveBeforeTableQuestion(const QString& deck) {
  return QStringLiteral("Do you wish to save file ") + deck + QStringLiteral(" before running the table?");
}

RunCommand TableRunCommand(const QString& executable, const QString& runDeck, bool hide) {
  // The arguments start the program and the line shows it, so a switch added to one must be added
  // to the other, as with /H below.
  RunCommand command{executable, {runDeck, QStringLiteral("/N")},
                     executable + QStringLiteral(" \"") + runDeck + QStringLiteral("\"  /N")};
  if (hide) {
    command.arguments << QStringLiteral("/H");
    command.line += QStringLiteral(" /H");
  }
  return command;
}

TableRunOutcome RunTableSteps(TableRunHost& host, const TableRunSettings& settings) {
  DeckModified = false;
  TableDeckWindow* window = host.deckWindow();
  if (window && window->changed()) {
    switch (host.askSave(SaveBeforeTableQuestion(settings.deck))) {
      case TableSaveAnswer::Cancel:
        return TableRunOutcome::Cancelled;
      case TableSaveAnswer::Yes:
        // A deck that could not be written is not run: the runs would show results of its old text.
        if (!window->save()) return TableRunOutcome::Failed;
        break;
      case TableSaveAnswer::No:
        break;
    }
  }
  const DeckRunTexts texts = runTextsOf(window);

  const QString startDirectory = QDir::currentPath();
  {
    RunGuard guard(host);
    // A stop requested before the decks are written ends the run as Failed, with no deck written.
    bool failed = host.stopRequested();
    QStringList decks;
    if (!failed) decks = host.writeRunDecks(failed);
    if (failed) return TableRunOutcome::Failed;

    // A reference into the caller's settings: the fallback and the chosen folder both outlast the
    // run.
    QString& folder = *settings.zoqmixFolder;
    if (folder.isEmpty() || !QFileInfo(localPath(folder)).isDir()) folder = settings.programFolder;
    QString executable = host.executableIn(folder);
    if (!QuotedFileExists(executable)) {
      const QString chosen = host.chooseZoqmixFolder(startDirectory);
      if (chosen.isEmpty()) return TableRunOutcome::Cancelled;
      folder = chosen;
      executable = host.executableIn(chosen);
    }

    host.showProgress(0);
    if (!runIfSet(host, texts.kind == WindowKind::FormPage, texts.beforeTable)) return TableRunOutcome::Ended;
    // Runs count from 1 and decks from 0. A stop only leaves the loop; the program after the table
    // still runs.
    for (int i = 1; i <= decks.size() && !host.stopRequested(); ++i) {
      host.showProgress(i);
      if (!runIfSet(host, isForm(texts.kind), texts.beforeRun)) return TableRunOutcome::Ended;
      if (!host.runProgram(TableRunCommand(executable, decks[i - 1], settings.hideZoqmix)))
        return TableRunOutcome::Ended;
      host.processEvents();  // a Stop table press is handled here
      if (!runIfSet(host, isForm(texts.kind), texts.afterRun)) return TableRunOutcome::Ended;
    }
    host.hideProgress();
    if (!runIfSet(host, texts.kind == WindowKind::FormPage, texts.afterTable)) return TableRunOutcome::Ended;
    if (!settings.keepRunDecks)
      for (const QString& deck : decks) host.deleteRunDeck(deck);
  }
  // The block above has closed, so endRun has been called before the menu is brought up to date.
  host.updateMenu();
  QDir::setCurrent(startDirectory);
  return TableRunOutcome::Ran;
}

}  // namespace zoqedit
