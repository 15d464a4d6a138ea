#include "common/core/run_program.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <vector>

namespace zoqedit {

namespace {

constexpr int FileNotFoundError = ENOENT;
constexpr int EndGraceMs = 3000;

bool isProgramFile(const QFileInfo& file) { return file.isFile() && file.isExecutable(); }

QString quotedWhenBlank(const QString& argument) {
  if (!argument.isEmpty() && !argument.contains(QLatin1Char(' ')))
    return argument;
  return QLatin1Char('"') + argument + QLatin1Char('"');
}

}  // namespace

RunCommand CommandFromText(const QString& line) {
  QStringList parts = QProcess::splitCommand(line);
  if (parts.isEmpty())
    return {};
  const QString program = parts.takeFirst();
  return {program, parts, line};  // messages show the text as the setting or the form holds it
}

QString CommandText(const RunCommand& command) {
  if (!command.line.isEmpty())
    return command.line;
  QStringList parts{command.program};
  for (const QString& argument : command.arguments)
    parts << quotedWhenBlank(argument);
  return parts.join(QLatin1Char(' '));
}

StartDecision DecideStart(const RunCommand& command) {
  const QString& name = command.program;
  if (name.isEmpty())
    return {StartKind::Missing, name};
  const bool bareName = !name.contains(QLatin1Char('/'));
  if (bareName) {
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
      return {StartKind::Program, onPath};
  }
  const QFileInfo file(name);
  if (!file.exists())
    return {StartKind::Missing, name};
  return {isProgramFile(file) ? StartKind::Program : StartKind::Document, file.absoluteFilePath()};
}

QString FileNotFoundMessage(const QString& command) {
  return QStringLiteral("File ") + command + QStringLiteral(" was not found.");
}

QString CallErrorMessage(int error, const QString& command) {
  return QStringLiteral("Error ") + QString::number(error) + QStringLiteral(" encountered while trying to call ") +
         command;
}

int StartErrorNumber(const QString& errorText) {
  const qsizetype colon = errorText.lastIndexOf(QLatin1String(": "));
  const QString reason = colon < 0 ? errorText : errorText.mid(colon + 2);
  for (int error = 1; error < 200; ++error)
    if (reason == QString::fromLocal8Bit(std::strerror(error)))
      return error;
  return 0;
}

bool RunTextIsSet(const QString& text) { return text.size() > 4; }

ProgramRunner::ProgramRunner(DocumentOpener& opener, Reporter report, QObject* parent)
    : QObject(parent), opener_(opener), report_(std::move(report)) {}

namespace {

// The processes of programs the user left running when their runner went. Never destroyed, since
// destroying a QProcess kills its program; held here to the end of the shell's life.
std::vector<QProcess*>& releasedProcesses() {
  static auto* released = new std::vector<QProcess*>;
  return *released;
}

}  // namespace

ProgramRunner::~ProgramRunner() {
  // The programs that the user left running are released, so they outlive the shell as they would
  // have when started on their own.
  for (QProcess* process : findChildren<QProcess*>()) {
    if (process->state() == QProcess::NotRunning)
      continue;
    process->disconnect();
    process->setParent(nullptr);
    releasedProcesses().push_back(process);
  }
}

void ProgramRunner::setStopRequested(bool stop) {
  if (stopRequested_ == stop)
    return;
  stopRequested_ = stop;
  emit stopChanged();
}

bool ProgramRunner::RunProgramOK(const RunCommand& command) {
  const QString text = CommandText(command);
  const StartDecision decision = DecideStart(command);
  switch (decision.kind) {
    case StartKind::Missing:
      report_(FileNotFoundMessage(text));
      return false;
    case StartKind::Document:
      if (opener_.openDocument(decision.path))
        return true;
      // The desktop could not open it: started as a program, it fails with the system's reason.
      break;
    case StartKind::Program:
      break;
  }
  return startProcess(command, decision.path);
}

bool ProgramRunner::startProcess(const RunCommand& command, const QString& program) {
  auto* process = new QProcess(this);
  process->setProgram(program);
  process->setArguments(command.arguments);
  // The program writes to the shell's own console, as a console program started from it would.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(QIODevice::ReadWrite);
  if (!process->waitForStarted(-1)) {
    const int error = StartErrorNumber(process->errorString());
    const QString text = CommandText(command);
    report_(error == FileNotFoundError ? FileNotFoundMessage(text) : CallErrorMessage(error, text));
    delete process;
    return false;
  }
  process->closeWriteChannel();  // a program that reads its input finds it empty instead of waiting
  wait(process);
  return true;
}

void ProgramRunner::wait(QProcess* process) {
  if (!stopRequested_ && process->state() != QProcess::NotRunning) {
    QEventLoop loop;
    connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    connect(process, &QProcess::finished, this, &ProgramRunner::programEnded);
    connect(this, &ProgramRunner::stopChanged, &loop, [this, &loop] {
      if (stopRequested_)
        loop.quit();
    });
    // A program started while another is waited for (a form's link during a run) nests its wait.
    const QPointer<QProcess> outer = waitedFor_;
    waitedFor_ = process;
    loop.exec();
    waitedFor_ = outer;
  }
  release(process);
}

void ProgramRunner::release(QProcess* process) {
  if (process->state() == QProcess::NotRunning) {
    delete process;
    return;
  }
  connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

void ProgramRunner::endProgram() {
  QProcess* process = waitedFor_;
  if (!process || process->state() == QProcess::NotRunning)
    return;
  process->terminate();
  // A program that ignores the request to end is killed after a grace time, without blocking the shell.
  QTimer::singleShot(EndGraceMs, process, [process] {
    if (process->state() != QProcess::NotRunning)
      process->kill();
  });
}

}  // namespace zoqedit
