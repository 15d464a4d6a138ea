// ZoqEdit: the editor and run shell for ZOQMIX decks.
#include <QApplication>

#include "shell/form_windows.h"
#include "shell/main_window.h"
#include "shell/startup.h"

// The program object is declared after app, so it is destroyed first, while the application still
// exists.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const QString executable = zoqedit::ExecutablePathFromArgv0(QString::fromLocal8Bit(argv[0]));
  zoqedit::InstallAreaWindows = zoqedit::InstallFormWindows;
  // value(1) gives an empty string when no argument was passed.
  auto program = zoqedit::StartZoqEdit(executable, arguments.value(1));
  if (!program) return 1;
  return app.exec();
}
