/*
 * Checks the rules that turn a file name or window kind into what the save dialogs need: filter
 * index, kind written, proposed name and default extension. The calls work on strings and kinds
 * alone, so no file or window is needed. The table rule is separate and forces one extension
 * instead of choosing a filter.
 */
#include "shell/core/save_rules.h"

#include "shell/core/file_kinds.h"

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

TEST(SaveAs, ExtensionTable) {
  struct Case {
    const char* name;
    int filterIndex;
    WindowKind writtenAs;
  };
  // Case is ignored and an extension that begins with a known one counts, so .dckx gives index 1.
  // Points in folder names do not count: runs.old/deck has no extension and gets index 9.
  const Case cases[] = {
      {"deck.dck", 1, WindowKind::DeckEditor},  {"a.b/form.ZQD", 2, WindowKind::FormPage},
      {"deck.Dek", 3, WindowKind::DeckEditor},  {"prog.for", 4, WindowKind::OtherText},
      {"plot.zsp", 5, WindowKind::Plot},        {"d.bmp", 6, WindowKind::None},
      {"d.WMF", 7, WindowKind::None},           {"deck.TBL", 8, WindowKind::Table},
      {"runs.old/deck", 9, WindowKind::None},   {"notes.TXT", 10, WindowKind::OtherText},
      {"deck.dckx", 1, WindowKind::DeckEditor},
  };
  for (const Case& c : cases) {
    const auto entry = saveAsEntryFor(c.name);
    ASSERT_TRUE(entry) << c.name;
    EXPECT_EQ(entry->filterIndex, c.filterIndex) << c.name;
    EXPECT_EQ(entry->writtenAs, c.writtenAs) << c.name;
  }
  EXPECT_FALSE(saveAsEntryFor("deck.lst"));
}

TEST(SaveAs, DialogHasNineFilters) {
  const QStringList filters = qtNameFilters(saveDialogFilter());
  ASSERT_EQ(filters.size(), 9);
  EXPECT_EQ(filters[7], "ZOQEdit table file (*.[Tt][Bb][Ll])");
  EXPECT_EQ(filters[8], "All files (*)");
}

TEST(UnnamedSave, DefaultsByKind) {
  const auto deck = unnamedSaveFor(WindowKind::DeckEditor, "NoName1.DCK");
  ASSERT_TRUE(deck);
  EXPECT_EQ(deck->title, "Saving window NoName1.DCK");
  EXPECT_EQ(deck->fileName, "NoName1.DCK");  // its own name, never a pattern
  EXPECT_EQ(deck->defaultExtension, "DCK");
  EXPECT_EQ(unnamedSaveFor(WindowKind::OtherText, "x")->fileName, "");
  EXPECT_EQ(unnamedSaveFor(WindowKind::FormSource, "x")->fileName, "");
  // For FormSource the title decides as well: NoName2.zqd is proposed as it stands, x gives an
  // empty name.
  EXPECT_EQ(unnamedSaveFor(WindowKind::FormSource, "NoName2.zqd")->fileName, "NoName2.zqd");
  EXPECT_EQ(unnamedSaveFor(WindowKind::Plot, "Plot 1: a.out")->fileName, "");
  EXPECT_EQ(unnamedSaveFor(WindowKind::Plot, "x")->defaultExtension, "ZSP");
  EXPECT_FALSE(unnamedSaveFor(WindowKind::Listing, "x"));
}

TEST(TableSave, NameEndsInTbl) {
  // The name is cut at the first point after the last slash, so runs.a.b becomes runs.TBL. An
  // existing .tbl keeps its case, but .tblx is replaced.
  EXPECT_EQ(tableSaveName("/r/runs.xyz"), "/r/runs.TBL");
  EXPECT_EQ(tableSaveName("/r/runs.tbl"), "/r/runs.tbl");
  EXPECT_EQ(tableSaveName("/r/runs.tblx"), "/r/runs.TBL");
  EXPECT_EQ(tableSaveName("/r.old/runs.a.b"), "/r.old/runs.TBL");
  EXPECT_EQ(tableSaveName("/r.old/runs"), "/r.old/runs.TBL");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
