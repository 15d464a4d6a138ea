/*
 * Splits a typed command line into program and arguments, starts it as a detached process, and
 * turns a failure into a message for the user.
 */
#include "shell/core/user_command.h"

#include <QProcess>

#include <cerrno>

#include "common/core/run_program.h"

namespace zoqedit {

namespace {

QString executeErrorMessage(int error, const QString& command) {
  return QStringLiteral("Error ") + QString::number(error) +
         QStringLiteral(" encountered while trying to execute ") + command;
}

}  // namespace

QString StartUserCommand(const QString& commandLine) {
  const RunCommand command = CommandFromText(commandLine);
  const StartDecision decision = DecideStart(command);
  // A program that cannot be found is reported before any process is tried, with ENOENT as the
  // number in the message.
  if (decision.kind == StartKind::Missing)
    return executeErrorMessage(ENOENT, commandLine);
  QProcess process;
  process.setProgram(decision.path);
  process.setArguments(command.arguments);
  // A detached process outlives the local QProcess object, so the command keeps running after this
  // returns.
  if (process.startDetached())
    return {};
  return executeErrorMessage(StartErrorNumber(process.errorString()), commandLine);
}

}  // namespace zoqedit
