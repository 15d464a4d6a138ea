// Start-up rules: the mode from the executable's name, the program folder, and what opens first.
#include <gtest/gtest.h>

#include <QSet>

#include "common/core/deck_keywords.h"
#include "shell/core/startup_mode.h"

using namespace zoqedit;

// What counts is the start of the file name, without regard to case: zoqedit2.exe and zoqshell-old
// are still the editor. A folder called ZOQEDIT or a name such as "copy of zoqedit" does not
// prevent a markup run.
TEST(StartupMode, ModeFromExecutableName) {
  struct Case {
    const char* path;
    bool markupRun;
  } cases[] = {
      {"/opt/zoq/ZoqEdit", false},         {"C:\\ZOQ\\zoqedit2.exe", false}, {"/x/ZOQSHELL", false},
      {"/x/zoqshell-old", false},          {"/x/myproject", true},           {"C:\\x\\myproject.exe", true},
      {"/x/copy of zoqedit", true},        {"/x/ZOQEDIT/project", true},     {"ZOQEDIT", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkupRunModeFor(c.path), c.markupRun) << c.path;
}

TEST(StartupMode, ProgramFolderAndProjectBase) {
  // The folder comes without its closing separator, so a program in the root gives "C:" or an
  // empty string.
  EXPECT_EQ(ProgramFolderFor("C:\\ZOQEDIT.EXE"), "C:");
  EXPECT_EQ(ProgramFolderFor("C:\\ZOQ\\BIN\\ZOQEDIT.EXE"), "C:\\ZOQ\\BIN");
  EXPECT_EQ(ProgramFolderFor("/opt/zoq/bin/ZoqEdit"), "/opt/zoq/bin");
  EXPECT_EQ(ProgramFolderFor("/ZoqEdit"), "");
  // Just an .EXE ending of the name is cut off; the .exe inside the folder p.exe.d stays.
  EXPECT_EQ(ProjectBaseFor("/opt/p.exe.d/Project"), "/opt/p.exe.d/Project");
  EXPECT_EQ(ProjectBaseFor("C:\\P\\PROJECT.EXE"), "C:\\P\\PROJECT");
}

TEST(StartupMode, RelativeCommandLineFileIsTakenFromTheStartFolder) {
  struct Case {
    const char* argument;
    // Relative names lose their quotes, get forward slashes and have ".." resolved, so ../deck.dck
    // leaves runs. An empty argument stays empty and does not become the start folder.
    const char* file;
  } cases[] = {
      {"deck.dck", "/home/u/runs/deck.dck"},
      {"\"a b.dck\"", "/home/u/runs/a b.dck"},
      {"sub\\deck.dck", "/home/u/runs/sub/deck.dck"},
      {"../deck.dck", "/home/u/deck.dck"},
      {"/d/deck.dck", "/d/deck.dck"},
      {"\"/d/a b.dck\"", "\"/d/a b.dck\""},  // an absolute name stays as it was given
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandLineFileFrom(c.argument, "/home/u/runs"), c.file) << c.argument;
}

TEST(StartupMode, WhatOpensAfterTheAboutBox) {
  using A = StartupAction;
  const QString exe = "/p/Project";
  // A missing file means Nothing in the editor but OpenDialog in a markup run. Without an argument
  // the markup run looks beside the executable, and Project.IDX wins over Project.ZQD.
  struct Case {
    bool markupRun;
    const char* argument;
    QSet<QString> existing;
    A action;
    const char* file;
    bool editSource;
  } cases[] = {
      {false, "", {}, A::Nothing, "", false},
      {false, "/d/deck.dck", {"/d/deck.dck"}, A::ReadFile, "/d/deck.dck", true},
      {false, "\"/d/a b.dck\"", {"\"/d/a b.dck\""}, A::ReadFile, "\"/d/a b.dck\"", true},
      {false, "/d/gone.dck", {}, A::Nothing, "", false},
      {true, "/d/form.zqd", {"/d/form.zqd"}, A::ReadFile, "/d/form.zqd", false},
      {true, "/d/gone.zqd", {}, A::OpenDialog, "", false},
      {true, "", {"/p/Project.IDX", "/p/Project.ZQD"}, A::ProjectIndex, "/p/Project.IDX", false},
      {true, "", {"/p/Project.ZQD"}, A::ReadFile, "/p/Project.ZQD", false},
      {true, "", {}, A::OpenDialog, "", false},
  };
  for (const auto& c : cases) {
    // The callback answers with the name of the file found, or an empty string for none, which
    // lets the plan be tested without a disk.
    auto exists = [&](const QString& n) { return c.existing.contains(n) ? n : QString(); };
    const StartupPlan plan = PlanStartup(c.markupRun, exe, c.argument, exists);
    EXPECT_EQ(plan.action, c.action) << c.argument;
    EXPECT_EQ(plan.file, c.file) << c.argument;
    EXPECT_EQ(plan.editSource, c.editSource) << c.argument;
  }
}

TEST(DeckKeywords, ThirtyOneEntriesWithAccelerateTwice) {
  const QStringList& k = DeckKeywords();
  ASSERT_EQ(k.size(), 31);
  // Removing the duplicate would shorten the list to 30 and shift the entries after index 15.
  EXPECT_EQ(k.count("ACCELERATE"), 2);
  EXPECT_EQ(k.indexOf("ACCELERATE"), 9);
  EXPECT_EQ(k.lastIndexOf("ACCELERATE"), 15);
  EXPECT_EQ(k.first(), "VERSION");
  EXPECT_EQ(k.last(), "WIDTH");
  EXPECT_EQ(&DeckKeywords(), &k);  // one list for the whole program
}
