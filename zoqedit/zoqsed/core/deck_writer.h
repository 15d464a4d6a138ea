#pragma once
// The deck writer: the deck's lines and the form's state in, the deck's new lines out. Every line that
// an item read is written in the item's form with the value the form holds; the lines of hidden groups
// get the disabled mark; the chosen radio button's line ends in "//checked". A line that no longer holds
// what its item read (the deck changed on disk) is kept as it is and its item reported.
#include "zoqsed/core/form_model.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zoqedit {

struct KeptLine {
  int item = -1;
  int lineNo = 0;
};

struct DeckWriting {
  QStringList lines;
  std::vector<KeptLine> kept;
};

// The drop-down values the deck is to hold, from the list files as they are now: the chosen row's
// value column, and a dependent input's value from the row its leading input chose. The message of a
// list file that cannot be read, nullopt when every one was read.
std::optional<QString> ResolveFileInputs(FormModel& form);

// The first edited value field whose text does not pass its check, with the check's message.
struct FieldProblem {
  int item = -1;
  QString message;
};
std::optional<FieldProblem> CheckEditedFields(const FormModel& form, int unitSystem);

// The new lines of the deck. Edited values are taken into the form (primary units) as they are written,
// and every item written remembers its new line.
DeckWriting WriteDeckLines(const QStringList& source, FormModel& form, int unitSystem);

// Saving a form's deck under NewFileName: the edited fields are checked, the drop-downs resolved, the
// deck read and its ".BAK" copy made when it is saved under its own name, and the new lines written
// whole. Every failure is reported in message and leaves the deck as it was.
struct DeckSave {
  bool ok = false;
  QString message;          // the failure, as shown to the user
  int problemItem = -1;     // the field whose check failed
  std::vector<KeptLine> kept;
};
DeckSave WriteDeck(FormModel& form, const QString& NewFileName, int unitSystem);

// The backup of a deck: its folder and its file name up to the first point, then ".BAK".
QString BackupNameOf(const QString& deck);
// The message for the lines kept because they changed on disk.
QString KeptLinesMessage(const FormModel& form, const std::vector<KeptLine>& kept);

}  // namespace zoqedit
