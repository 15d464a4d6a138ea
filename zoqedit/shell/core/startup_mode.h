#pragma once
// The start-up rules: the mode from the executable's name, the program folder, and what the
// command line or the markup-run project opens.
#include <QString>
#include <functional>

namespace zoqedit {

// True (markup-run mode) unless the executable's file name begins with "ZOQSHELL" or "ZOQEDIT",
// compared without regard to case.
bool MarkupRunModeFor(const QString& executablePath);

// The executable's folder without its trailing separator ("" for a file at the root).
QString ProgramFolderFor(const QString& executablePath);

// The executable's path without a trailing ".exe" (any case): the base of the project files.
QString ProjectBaseFor(const QString& executablePath);

// The command-line file as the user meant it: a relative name (quotes dropped) is taken from the
// folder the program was started in, since start-up makes the program folder current before it
// opens the file. An absolute name, or none, is returned as it was given.
QString CommandLineFileFrom(const QString& argument, const QString& startFolder);

enum class StartupAction {
  Nothing,          // editor mode without a file
  ReadFile,         // ReadaFile(file), with EditSourceMode := editSource
  OpenDialog,       // File Open, so that the user picks a deck
  ProjectIndex,     // the project index dialog on file
};

struct StartupPlan {
  StartupAction action = StartupAction::Nothing;
  QString file;
  bool editSource = false;
};

// What start-up opens after the About box. `exists` tests a (possibly quoted) name and gives the
// existing spelling, or "" when there is none.
StartupPlan PlanStartup(bool markupRunMode, const QString& executablePath, const QString& firstArgument,
                        const std::function<QString(const QString&)>& exists);

}  // namespace zoqedit
