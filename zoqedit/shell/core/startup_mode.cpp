/*
 * Turns the executable's path and the first command-line argument into a decision on what to open
 * at start-up. It works on text alone apart from the `exists` callback, and leaves carrying out
 * the plan to the caller.
 */
#include "shell/core/startup_mode.h"

#include <QDir>

#include "common/core/file_names.h"

namespace zoqedit {

bool MarkupRunModeFor(const QString& executablePath) {
  const QString name = FileNamePart(executablePath);
  return !(name.startsWith(QLatin1String("ZOQSHELL"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("ZOQEDIT"), Qt::CaseInsensitive));
}

QString ProgramFolderFor(const QString& executablePath) {
  // The folder is what remains once the length of the file name is taken off, so
  // "C:\ZOQ\ZOQEDIT.EXE" first gives "C:\ZOQ\" and then loses one separator.
  QString folder = executablePath.left(executablePath.size() - FileNamePart(executablePath).size());
  if (!folder.isEmpty() && IsPathSeparator(folder.back())) folder.chop(1);
  return folder;
}

QString ProjectBaseFor(const QString& executablePath) {
  return FileExtension(executablePath).compare(QLatin1String(".exe"), Qt::CaseInsensitive) == 0
             ? executablePath.chopped(4)
             : executablePath;
}

QString CommandLineFileFrom(const QString& argument, const QString& startFolder) {
  const QString name = QString(UnquoteFileName(argument)).replace('\\', '/');
  if (name.isEmpty() || !QDir::isRelativePath(name)) return argument;
  // With the start folder "C:/work", "..\decks\a.DCK" becomes "C:/decks/a.DCK".
  return QDir::cleanPath(QDir(startFolder).absoluteFilePath(name));
}

StartupPlan PlanStartup(bool markupRunMode, const QString& executablePath, const QString& firstArgument,
                        const std::function<QString(const QString&)>& exists) {
  // A named file settles the plan: when it is not found, the project files are not tried. A found
  // one is passed on as it was given, not in the spelling that `exists` returned.
  if (!firstArgument.isEmpty()) {
    if (!exists(firstArgument).isEmpty()) return {StartupAction::ReadFile, firstArgument, !markupRunMode};
    return {markupRunMode ? StartupAction::OpenDialog : StartupAction::Nothing, {}, false};
  }
  if (!markupRunMode) return {};
  const QString base = ProjectBaseFor(executablePath);
  // The index is tried before the deck, so a project with both opens its index. Here the spelling
  // found on disk is used.
  if (const QString index = exists(base + ".IDX"); !index.isEmpty()) return {StartupAction::ProjectIndex, index, false};
  if (const QString deck = exists(base + ".ZQD"); !deck.isEmpty()) return {StartupAction::ReadFile, deck, false};
  return {StartupAction::OpenDialog, {}, false};
}

}  // namespace zoqedit
