#pragma once
// The program's start-up: mode and program folder from the executable, the long-lived windows
// in their order, the About box, and the file the command line or the project names.
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace zoqedit {

class ZoqShellForm;
class SetupDialog;
class AboutBox;
class PlotSetupDialog;

// The project index dialog of markup-run mode, provided by the ZOQSED forms; while no one
// provides it, the open dialog stands in for it.
inline std::function<void(QWidget* owner, const QString& indexFile)> ShowProjectIndexDialog;

struct StartedProgram {
  std::unique_ptr<ZoqShellForm> shell;  // owns the dialogs as its children
  SetupDialog* setup = nullptr;
  PlotSetupDialog* plotSetup = nullptr;
  AboutBox* about = nullptr;
  ~StartedProgram();
};

// Runs the start-up up to the message loop. Returns nothing when the program must stop (the
// settings file is missing, or markup-run mode was given a file that is not a ZOQSED deck); the
// caller then ends with a non-zero code.
std::unique_ptr<StartedProgram> StartZoqEdit(const QString& executablePath, const QString& firstArgument);

// The executable's path as it was started (a link keeps its own name, which selects the mode).
QString ExecutablePathFromArgv0(const QString& argv0);

}  // namespace zoqedit
