#pragma once
// Starting other programs and opening documents: the simulation, the programs a deck names to run
// before and after it, link applications and manuals. A command is a program and its arguments,
// handed to the system as they are and never through a shell, so no name can add arguments of its own.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include <QProcess>

namespace zoqedit {

struct RunCommand {
  QString program;
  QStringList arguments;
  // The command line as the messages show it, when the caller gives one; else it is formed from the
  // program and its arguments.
  QString line{};
  friend bool operator==(const RunCommand&, const RunCommand&) = default;
};

// A command that a setting or a form holds as one line: split at blanks, double quotes keep a
// blank inside one argument; the line itself is kept for the messages.
RunCommand CommandFromText(const QString& line);
// The command as the messages show it: its line when it has one, else program and arguments, an
// argument with a blank in quotes.
QString CommandText(const RunCommand& command);

// How a command is started: a program runs as a process and is waited for, a document opens with the
// program associated with it, a name that is nowhere is reported.
enum class StartKind { Program, Document, Missing };
struct StartDecision {
  StartKind kind;
  QString path;  // the program or document found
};
// A bare name (no folder) is looked for like a program on the search path, then in the current folder.
StartDecision DecideStart(const RunCommand& command);

QString FileNotFoundMessage(const QString& command);         // "File X was not found."
QString CallErrorMessage(int error, const QString& command);  // "Error n encountered while trying to call X"
// The system's error number in a failed start's text ("execve: Permission denied" gives 13); 0 when
// the text names none.
int StartErrorNumber(const QString& errorText);

// A run text of a deck (the programs before and after a simulation) counts only when it is longer
// than 4 characters.
bool RunTextIsSet(const QString& text);

// Opens a document with the program the desktop associates with it.
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  virtual bool openDocument(const QString& path) = 0;
};

// RunProgramOK: starts a command and waits for a started program in the event loop, so that every
// window stays usable, until the program ends or a stop is requested. A stop leaves the program
// running unless endProgram() ends it.
class ProgramRunner : public QObject {
  Q_OBJECT
 public:
  using Reporter = std::function<void(const QString& message)>;
  ProgramRunner(DocumentOpener& opener, Reporter report, QObject* parent = nullptr);
  // Programs left running on request stay running after the shell ends.
  ~ProgramRunner() override;

  // True when the command was started (a program: and has ended or was left running); false after a
  // failure, which has been reported.
  bool RunProgramOK(const RunCommand& command);

  // The stop request that ends a wait at once (the table run's stop, the user's stop of a run). Set
  // before a command starts, the command is started but not waited for.
  void setStopRequested(bool stop);
  bool stopRequested() const { return stopRequested_; }

  bool isWaiting() const { return waitedFor_ != nullptr; }
  // True while the program waited for has not ended.
  bool programRunning() const { return waitedFor_ && waitedFor_->state() != QProcess::NotRunning; }
  // Ends the program being waited for (the user chose to end it); the wait ends with it.
  void endProgram();

 signals:
  void stopChanged();
  // The program waited for has ended by itself or on request.
  void programEnded();

 private:
  bool startProcess(const RunCommand& command, const QString& program);
  void wait(QProcess* process);
  void release(QProcess* process);

  DocumentOpener& opener_;
  Reporter report_;
  bool stopRequested_ = false;
  QPointer<QProcess> waitedFor_;
};

}  // namespace zoqedit
