/*
 * Splits command texts and starts real shell scripts through ProgramRunner, so it needs a POSIX
 * system. A command is first judged to be a program, a document or missing. Programs are started
 * and waited for while events go on being handled, which is how the timers in these tests can
 * interrupt a wait; documents go to the opener, and failures reach the report callback as one
 * message. A QCoreApplication has to exist before any of that, so the fixture makes sure of it.
 */
#include "common/core/run_program.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace zoqedit {
namespace ZOQ_UNITY_ID {

void ensureCoreApplication() {
  if (QCoreApplication::instance())
    return;
  // QCoreApplication keeps references to argc and argv, so these must last as long as the object,
  // which is never deleted.
  static int argc = 1;
  static char name[] = "zoqedit_core_tests";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

QString writeFile(const QString& path, const QByteArray& text, bool executable) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
  // for writing.
  file.close();
  if (executable)
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  return path;
}

// A missing file reads as empty, which lets a test poll for content before the file exists.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Notes each path and answers with a preset result, so no desktop program is started.
struct FakeOpener : DocumentOpener {
  bool succeeds = true;
  QStringList opened;
  bool openDocument(const QString& path) override {
    opened << path;
    return succeeds;
  }
};

class ProgramRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCoreApplication();
    ASSERT_TRUE(folder.isValid());
  }
  QString path(const QString& name) const { return folder.filePath(name); }
  // A script that writes its arguments, one a line, into a file once it has slept.
  QString argumentWriter(const QString& out, const char* sleepSeconds = "0") {
    // The output is written only after the sleep, so its presence shows that the script got that
    // far. The path stands in single quotes and must not contain one itself. Each call overwrites
    // the same writer.sh, so a test can use one writer at a time.
    return writeFile(path(QStringLiteral("writer.sh")),
                     QByteArray("#!/bin/sh\nsleep ") + sleepSeconds + "\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                         out.toUtf8() + "'\n",
                     true);
  }

  QTemporaryDir folder;
  FakeOpener opener;
  QStringList reports;
  // Declared last because it is built from opener. It is also destroyed first, while opener,
  // reports and folder still exist.
  ProgramRunner runner{opener, [this](const QString& message) { reports << message; }};
};

// Quotes group words with blanks and are then removed. No shell takes part, so the semicolon in
// "a;rm" is an ordinary character of the argument.
TEST(CommandLines, TextsSplitIntoProgramAndArgumentsAndBackForMessages) {
  struct Case {
    QString line;
    RunCommand command;
    QString shown;
  };
  const Case cases[] = {
      {"prog", {"prog", {}}, "prog"},
      {"/opt/z/ZOQEXE \"/my decks/a.dck\" /H", {"/opt/z/ZOQEXE", {"/my decks/a.dck", "/H"}}, "/opt/z/ZOQEXE \"/my decks/a.dck\" /H"},
      {"viewer a;rm b", {"viewer", {"a;rm", "b"}}, "viewer a;rm b"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    const RunCommand parsed = CommandFromText(c.line);
    EXPECT_EQ(parsed.program, c.command.program) << c.line.toStdString();
    EXPECT_EQ(parsed.arguments, c.command.arguments) << c.line.toStdString();
    // Shown from the command in the table and not from the parsed one, so the text is rebuilt from
    // its parts and only arguments that need quotes get them.
    EXPECT_EQ(CommandText(c.command), c.shown) << c.line.toStdString();
  }
}

// A command made from a text gives that same text back. Rebuilt from its parts, the second row
// would lose its double blank and its quotes.
TEST(CommandLines, ARunTextIsShownAsItIsHeld) {
  struct Case {
    QString line;
    QString program;
    QStringList arguments;
  };
  const Case cases[] = {
      {"\"/my tools/pre.sh\" -x", "/my tools/pre.sh", {"-x"}},
      {"post.sh  \"out\"", "post.sh", {"out"}},
  };
  for (const Case& c : cases) {
    const RunCommand parsed = CommandFromText(c.line);
    EXPECT_EQ(parsed.program, c.program) << c.line.toStdString();
    EXPECT_EQ(parsed.arguments, c.arguments) << c.line.toStdString();
    EXPECT_EQ(CommandText(parsed), c.line);
  }
}

TEST(CommandLines, MessagesAndRunTexts) {
  EXPECT_EQ(FileNotFoundMessage("/x/ZOQEXE d.dck"), "File /x/ZOQEXE d.dck was not found.");
  EXPECT_EQ(CallErrorMessage(13, "/x/prog"), "Error 13 encountered while trying to call /x/prog");
  // The numbers are the system's error codes for these reasons, found from the end of the message;
  // an unknown reason gives 0.
  EXPECT_EQ(StartErrorNumber("execve: Permission denied"), 13);
  EXPECT_EQ(StartErrorNumber("execve: No such file or directory"), 2);
  EXPECT_EQ(StartErrorNumber("Exec format error"), 8);
  EXPECT_EQ(StartErrorNumber("something else"), 0);
  // Four characters do not count as a set text, five do.
  EXPECT_FALSE(RunTextIsSet("a.sh"));
  EXPECT_TRUE(RunTextIsSet("ab.sh"));
}

TEST_F(ProgramRunnerTest, ProgramsDocumentsAndMissingNamesAreToldApart) {
  const QString script = writeFile(path("run.sh"), "#!/bin/sh\n", true);
  const QString manual = writeFile(path("manual.pdf"), "%PDF", false);
  EXPECT_EQ(DecideStart({script, {}}).kind, StartKind::Program);
  EXPECT_EQ(DecideStart({manual, {}}).kind, StartKind::Document);
  EXPECT_EQ(DecideStart({path("gone"), {}}).kind, StartKind::Missing);
  // A folder usually has its execute bit set, yet it must count as a document and not as a
  // program.
  EXPECT_EQ(DecideStart({folder.path(), {}}).kind, StartKind::Document);
  EXPECT_EQ(DecideStart({"", {}}).kind, StartKind::Missing);
  // A bare name is looked up in the search path, and the decision carries the full path found.
  const StartDecision onPath = DecideStart({"sh", {}});
  EXPECT_EQ(onPath.kind, StartKind::Program);
  EXPECT_TRUE(QFileInfo(onPath.path).isAbsolute());
}

TEST_F(ProgramRunnerTest, AProgramIsWaitedForAndGetsEveryArgumentUnchanged) {
  const QString out = path("args.txt");
  // The argument holds blanks, quotes and a semicolon and is over 300 characters long; it need not
  // name a real file.
  const QString deck = path("my \"runs\"; x/deck.dck") + QString(300, QLatin1Char('d'));
  const RunCommand command{argumentWriter(out, "0.2"), {deck, "/H", "$(touch hacked)"}};
  EXPECT_TRUE(runner.RunProgramOK(command));
  // The script sleeps 0.2 seconds before it writes, so a runner that returned early would find no
  // file here.
  EXPECT_EQ(QString::fromUtf8(readFile(out)), deck + "\n/H\n$(touch hacked)\n");
  // A shell would have run the text in $(...) and created this file. Both folders are checked
  // because either could be the script's working folder.
  EXPECT_FALSE(QFile::exists(path("hacked")));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("hacked")));
  EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ProgramRunnerTest, ADocumentOpensWithItsProgramWithoutWaiting) {
  const QString manual = writeFile(path("manual.pdf"), "%PDF", false);
  EXPECT_TRUE(runner.RunProgramOK({manual, {}}));
  EXPECT_EQ(opener.opened, QStringList{manual});
  EXPECT_FALSE(runner.isWaiting());
}

TEST_F(ProgramRunnerTest, FailuresAreReportedWithTheSystemsReason) {
  opener.succeeds = false;
  const QString document = writeFile(path("notes.txt"), "text", false);
  const QString broken = writeFile(path("broken"), "not a program", true);
  struct Case {
    RunCommand command;
    QString message;
  };
  // The opener reports only success or failure, so a refused document always gives 13. The broken
  // file may be executed but has no format the system knows, which gives 8.
  const Case cases[] = {
      {{path("gone"), {"a b"}}, "File " + path("gone") + " \"a b\" was not found."},
      {{document, {}}, "Error 13 encountered while trying to call " + document},
      {{broken, {}}, "Error 8 encountered while trying to call " + broken},
  };
  for (const Case& c : cases) {
    // The runner and its reports are shared by the rows; clearing them lets the comparison demand
    // exactly one message each.
    reports.clear();
    EXPECT_FALSE(runner.RunProgramOK(c.command));
    EXPECT_EQ(reports, QStringList{c.message});
  }
}

TEST_F(ProgramRunnerTest, AStopEndsTheWaitAndLeavesTheProgramRunning) {
  const QString out = path("late.txt");
  const RunCommand command{argumentWriter(out, "2"), {"done"}};
  // Fires inside the wait, as RunProgramOK blocks this function but keeps handling events.
  QTimer::singleShot(100, &runner, [this] { runner.setStopRequested(true); });
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(runner.RunProgramOK(command));
  EXPECT_LT(clock.elapsed(), 1500);  // well before the program's two seconds, even on a loaded machine
  EXPECT_FALSE(QFile::exists(out));
  // Left running, the program finishes its work on its own.
  QElapsedTimer later;
  later.start();
  // Compares the content because the shell creates the file before it writes the text. The 8
  // seconds keep the loop from running forever if the program never finishes.
  while (readFile(out) != "done\n" && later.elapsed() < 8000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(readFile(out), "done\n");
}

TEST_F(ProgramRunnerTest, EndingTheProgramEndsTheWaitAndThePrograms) {
  const QString out = path("never.txt");
  QTimer::singleShot(100, &runner, [this] { runner.endProgram(); });
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(runner.RunProgramOK({argumentWriter(out, "2"), {"done"}}));
  EXPECT_LT(clock.elapsed(), 1500);
  QEventLoop loop;
  // Waits past the script's two seconds, so a program that had survived would have written its
  // file by now.
  QTimer::singleShot(2500, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ProgramRunnerTest, AProgramStartedDuringAWaitNestsItsWait) {
  const QString inner = writeFile(path("inner.sh"), "#!/bin/sh\nsleep 0.1\n", true);
  bool outerWaitedAgain = false;
  // Runs inside the outer wait, so the inner program's wait is nested in it. The inner one ends
  // after about 0.1 seconds while the outer needs 1.5, so isWaiting must still be true afterwards;
  // a plain flag cleared by the inner wait would fail here.
  QTimer::singleShot(100, &runner, [&] {
    EXPECT_TRUE(runner.RunProgramOK({inner, {}}));
    outerWaitedAgain = runner.isWaiting();
  });
  EXPECT_TRUE(runner.RunProgramOK({argumentWriter(path("outer.txt"), "1.5"), {"outer"}}));
  EXPECT_TRUE(outerWaitedAgain);
  EXPECT_EQ(readFile(path("outer.txt")), "outer\n");
  EXPECT_FALSE(runner.isWaiting());
}

TEST_F(ProgramRunnerTest, AStopRequestedBeforehandStartsTheProgramWithoutWaiting) {
  const QString out = path("after.txt");
  // RunProgramOK does not clear a request made earlier, so it returns long before the script's
  // three seconds are over and still reports success.
  runner.setStopRequested(true);
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(runner.RunProgramOK({argumentWriter(out, "3"), {"x"}}));
  EXPECT_LT(clock.elapsed(), 2000);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
