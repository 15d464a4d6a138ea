#pragma once
// Run Table: the steps that write one deck per table run and run ZOQEXE on each in turn, kept
// apart from the windows that carry them out. The shell answers through TableRunHost; the deck's
// window (a deck editor or a ZOQSED form) answers through TableDeckWindow.
#include <QString>
#include <QStringList>

#include "common/core/run_program.h"
#include "common/core/table_deck_window.h"
#include "common/core/window_kind.h"

namespace zoqedit {

inline constexpr const char* RunTableCaption = "Run Table";
inline constexpr const char* StopTableCaption = "Stop table";

enum class TableSaveAnswer { Yes, No, Cancel };

class TableRunHost {
 public:
  virtual ~TableRunHost() = default;
  // The window that shows the table's deck (found by its file); nullptr when none does.
  virtual TableDeckWindow* deckWindow() = 0;
  virtual TableSaveAnswer askSave(const QString& question) = 0;
  // From here to endRun the menu item reads "Stop table" and the table and deck stay open.
  virtual void beginRun() = 0;
  virtual void endRun() = 0;
  // WriteTableDeck: the names of the run decks, or Failed set (the reason has been shown).
  virtual QStringList writeRunDecks(bool& Failed) = 0;
  virtual bool stopRequested() = 0;
  // The simulation executable of a folder.
  virtual QString executableIn(const QString& folder) = 0;
  // The folder-selection dialog; "" when cancelled.
  virtual QString chooseZoqmixFolder(const QString& start) = 0;
  virtual bool runProgram(const RunCommand& command) = 0;
  // Shows the progress window with the run number (0 before the first run), hides it.
  virtual void showProgress(int run) = 0;
  virtual void hideProgress() = 0;
  virtual void processEvents() = 0;
  virtual void deleteRunDeck(const QString& name) = 0;
  virtual void updateMenu() = 0;
};

struct TableRunSettings {
  QString* zoqmixFolder = nullptr;  // the settings' ZOQMIX folder; a chosen folder is kept there
  QString deck;                     // the table's deck
  QString programFolder;
  bool hideZoqmix = false;
  bool keepRunDecks = false;  // "Save file names after running table"
};

enum class TableRunOutcome { Cancelled, Failed, Ended, Ran };

TableRunOutcome RunTableSteps(TableRunHost& host, const TableRunSettings& settings);

QString SaveBeforeTableQuestion(const QString& deck);
// ZOQEXE, the run deck, "/N" and "/H" when hidden; its line as the messages show it.
RunCommand TableRunCommand(const QString& executable, const QString& runDeck, bool hide);

}  // namespace zoqedit
