#pragma once
// The print job: the windows of the print list, one after another on one flow of pages of the
// program's one printer. The printer is the one Print Setup configures; with no printer set up the
// job goes to a PDF file that the user names.
#include <QList>
#include <QPointer>
#include <QString>

class QPrinter;
class QWidget;

namespace zoqedit {

class ChildWindow;

// The program's printer, as Print Setup leaves it.
QPrinter& ThePrinter();

// Where the job goes: the printer itself when one is set up or it already writes a named file,
// else a PDF file asked of the user. False when the user cancelled. namedNow tells that the file
// was named for this job only.
bool ChoosePrintOutput(QPrinter& printer, QWidget* parent, bool& namedNow);

// The messages of a job that fails.
QString PrintStartFailedMessage(const QPrinter& printer);
QString PrintPageFailedMessage(int page);

// Prints the windows in order. On every path the document is ended (or aborted after a failure)
// and Printing is cleared; a failure is reported and gives false.
bool PrintWindows(QPrinter& printer, const QList<QPointer<ChildWindow>>& windows, double screenPPI);

}  // namespace zoqedit
