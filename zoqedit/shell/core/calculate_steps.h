#pragma once
// Calculate (F8): the steps that run the active deck through ZOQEXE, kept apart from the windows
// that carry them out. The windows answer through CalculateHost; the order of the steps, the save
// question, the choice of the ZOQMIX folder and the command are decided here.
#include <QString>

#include "common/core/run_program.h"
#include "common/core/window_kind.h"

namespace zoqedit {

// What Calculate needs of the active window.
struct RunTarget {
  WindowKind kind = WindowKind::None;
  QString deck;                 // the window's file, as it holds it (it may stand in double quotes)
  bool modified = false;        // the deck has changes that are not on disk
  bool hasSourceEditor = false; // a ZOQSED form that has its source page
  QString beforeRun;            // a ZOQSED form's programs to run before and after the simulation
  QString afterRun;
};

enum class SaveAnswer { Yes, No, Cancel };

class CalculateHost {
 public:
  virtual ~CalculateHost() = default;
  virtual RunTarget runTarget() = 0;
  // A ZOQSED form checks that the files its inputs name exist, and reports those that do not.
  virtual bool checkAssigns() = 0;
  virtual SaveAnswer askSave(const QString& question) = 0;
  // Writes the deck in the way its window's kind requires (a deck without a name yet asks for one);
  // false when it was not written.
  virtual bool saveDeck() = 0;
  // No to the save question on a ZOQSED form: the deck file goes back to its last saved text.
  virtual void restoreSavedDeck() = 0;
  virtual void refuse(const QString& message) = 0;
  // The folder-selection dialog; "" when cancelled.
  virtual QString chooseZoqmixFolder(const QString& start) = 0;
  virtual bool runProgram(const RunCommand& command) = 0;
  // Enters the listing, log, output and plot files of the deck in the Windows menu.
  virtual void loadResults(const QString& deck) = 0;
  virtual void updateMenu() = 0;
};

struct CalculateSettings {
  QString* zoqmixFolder = nullptr;  // the ZOQMIX folder of the settings; a chosen folder is kept there
  QString programFolder;
  bool markupRunMode = false;
  bool hideZoqmix = false;  // the check mark of "Hide ZOQMIX"
};

enum class CalculateOutcome { Refused, Cancelled, Failed, Ran };

CalculateOutcome RunCalculate(CalculateHost& host, const CalculateSettings& settings);

// The steps one by one.
bool CanCalculate(WindowKind kind);
QString NoDeckToRunMessage();
QString DeckWithoutFileMessage();
QString SaveBeforeRunQuestion(const QString& deck);
// The folder held in the settings when it is an existing folder, else the program folder; in
// markup-run mode always the program folder.
QString ZoqmixFolderForRun(const QString& stored, const QString& programFolder, bool markupRunMode);
// The simulation executable in a folder: one trailing separator dropped, then "ZOQEXE" (found in
// any case of its name).
QString SimulationExecutable(const QString& folder);
// ZOQEXE, the deck as one argument, and "/H" when the simulation is hidden.
RunCommand SimulationCommand(const QString& executable, const QString& deck, bool hide);

}  // namespace zoqedit
