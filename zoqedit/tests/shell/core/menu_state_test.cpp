// The menu-state rules: every window kind against the enable table, the deck-name rule of
// Calculate and New Table, and the items a kind leaves as they were.
#include <gtest/gtest.h>

#include "shell/core/menu_state.h"

using namespace zoqedit;

namespace ZOQ_UNITY_ID {

// Gives a known starting state. A flag missing from this list would keep its default, and a check
// that it was left unchanged would then prove little.
MenuState all(bool on) {
  MenuState m;
  for (bool* b : {&m.Edit1, &m.Parametrics1, &m.ZOQMIX1, &m.Save1, &m.Saveas1, &m.Print1, &m.Undo1, &m.Cut1,
                  &m.Copy1, &m.Paste1, &m.Find1, &m.Replace1, &m.SearchAgain1, &m.Calculate1, &m.RunTable1,
                  &m.NewTable1, &m.AlterTable1, &m.InsertDeleteRuns1, &m.InsertDeleteVars1, &m.OverlayPlot1,
                  &m.ModifyPlot1})
    *b = on;
  return m;
}

// 1 on, 0 off, -1 unchanged.
struct Row {
  int tag;
  // Some columns stand for several items: newTableCalculate for two, tableItems for three that
  // change together.
  int find, replace, searchAgain, copy, cut, undo, paste, newTableCalculate, runTable, tableItems, modifyPlot,
      overlayPlot;
};

void expectItem(int expected, bool got, bool previous, const char* item, int tag) {
  // A negative value compares with the state before the call instead of with a fixed one.
  if (expected < 0)
    EXPECT_EQ(got, previous) << item << " tag " << tag;
  else
    EXPECT_EQ(got, expected == 1) << item << " tag " << tag;
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

TEST(UpdateMenu, EveryKindAgainstTheEnableTable) {
  // Deck-name-dependent items are checked separately; here the deck name runs and EditForm exists.
  const Row rows[] = {
      {1000, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},       {2100, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
      {7000, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},       {2000, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0},
      {3000, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},       {3500, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {6000, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},       {4000, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1, 1, 1},
      {5000, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0},       {8000, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0},
      {1234, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0},
  };
  // Both starting states are needed: from all off, an item switched off looks the same as one left
  // alone, and from all on, so does one switched on.
  for (bool before : {false, true}) {
    const MenuState previous = all(before);
    for (const Row& r : rows) {
      // The values are whether a child window is active, its tag, the deck name and whether the
      // editor window exists.
      const MenuState m = UpdateMenu(previous, {true, r.tag, "/d/deck.dck", true});
      // These six are on for all tags in the table, even 1234, which has no rule of its own.
      for (bool common : {m.Save1, m.Saveas1, m.Print1, m.Parametrics1, m.ZOQMIX1, m.Edit1})
        EXPECT_TRUE(common) << "tag " << r.tag;
      expectItem(r.find, m.Find1, before, "Find", r.tag);
      expectItem(r.replace, m.Replace1, before, "Replace", r.tag);
      expectItem(r.searchAgain, m.SearchAgain1, before, "SearchAgain", r.tag);
      expectItem(r.copy, m.Copy1, before, "Copy", r.tag);
      expectItem(r.cut, m.Cut1, before, "Cut", r.tag);
      expectItem(r.undo, m.Undo1, before, "Undo", r.tag);
      expectItem(r.paste, m.Paste1, before, "Paste", r.tag);
      expectItem(r.newTableCalculate, m.NewTable1, before, "NewTable", r.tag);
      expectItem(r.newTableCalculate, m.Calculate1, before, "Calculate", r.tag);
      expectItem(r.runTable, m.RunTable1, before, "RunTable", r.tag);
      for (bool item : {m.AlterTable1, m.InsertDeleteRuns1, m.InsertDeleteVars1})
        expectItem(r.tableItems, item, before, "table items", r.tag);
      expectItem(r.modifyPlot, m.ModifyPlot1, before, "ModifyPlot", r.tag);
      expectItem(r.overlayPlot, m.OverlayPlot1, before, "OverlayPlot", r.tag);
    }
  }
}

// Tag 1000 and a runnable deck name are passed on purpose: without an active child they must not
// count. Calculate, New Table and ZOQMIX keep their former state.
TEST(UpdateMenu, NoActiveChildDisablesDocumentCommandsAndKeepsCalculate) {
  for (bool before : {false, true}) {
    const MenuState m = UpdateMenu(all(before), {false, 1000, "/d/deck.dck", true});
    for (bool off : {m.RunTable1, m.Print1, m.Edit1, m.Parametrics1, m.OverlayPlot1, m.ModifyPlot1, m.Save1, m.Saveas1})
      EXPECT_FALSE(off);
    EXPECT_EQ(m.Calculate1, before);
    EXPECT_EQ(m.NewTable1, before);
    EXPECT_EQ(m.ZOQMIX1, before);
  }
}

// For tags 1000 and 7000 the extension decides. A longer one such as .dckx passes, .dek does not,
// and a .dck in the folder part of "/d.dck/x" does not count. Tag 2100 is on whatever the name, as
// x.TXT shows.
TEST(UpdateMenu, CalculateAndNewTableFollowTheCurrentDeckName) {
  struct Case {
    int tag;
    const char* deck;
    bool on;
  } cases[] = {
      {7000, "/d/x.ZQD", true},  {7000, "/d/x.D15", true},  {7000, "/d/x.d16", true},   {7000, "/d/x.TXT", false},
      {1000, "/d/x.dckx", true}, {1000, "/d/x.dek", false}, {1000, "/d.dck/x", false}, {2100, "/d/x.TXT", true},
      {1000, "", false},
  };
  for (const auto& c : cases) {
    // Starting from the opposite of the expected value makes sure the flag was really written.
    const MenuState m = UpdateMenu(all(!c.on), {true, c.tag, c.deck, true});
    EXPECT_EQ(m.Calculate1, c.on) << c.tag << ' ' << c.deck;
    EXPECT_EQ(m.NewTable1, c.on) << c.tag << ' ' << c.deck;
  }
}

// Tags 1000 and 7000 lose Undo when the last value is false, while 2100 gets it regardless.
TEST(UpdateMenu, UndoNeedsTheEditorWindowExceptOnTheSourcePage) {
  EXPECT_FALSE(UpdateMenu(all(true), {true, 1000, "a.dck", false}).Undo1);
  EXPECT_FALSE(UpdateMenu(all(true), {true, 7000, "a.dck", false}).Undo1);
  EXPECT_TRUE(UpdateMenu(all(false), {true, 2100, "a.dck", false}).Undo1);
}

// Forwarding is separate from enabling: UpdateMenu turns SearchAgain on for 5000 and Copy on for
// 4000, yet neither is forwarded for those tags. A new kind needs a decision in both places.
TEST(EditCommandForwarded, KindsThatTakeEachCommand) {
  using C = EditCommand;
  struct Case {
    int tag;
    std::initializer_list<C> taken;
  } cases[] = {
      {1000, {C::Undo, C::Cut, C::Copy, C::Paste, C::Find, C::Replace, C::SearchAgain}},
      {7000, {C::Undo, C::Cut, C::Copy, C::Paste, C::Find, C::Replace, C::SearchAgain}},
      {2100, {C::Undo, C::Cut, C::Copy, C::Paste, C::Find, C::Replace, C::SearchAgain}},
      {2000, {C::Cut, C::Copy, C::Paste}},
      {3000, {C::Copy, C::Find, C::SearchAgain}},
      {3500, {C::Copy, C::Find, C::SearchAgain}},
      {6000, {C::Copy, C::Find, C::SearchAgain}},
      {5000, {C::Cut, C::Copy, C::Paste}},
      {4000, {}},
      {8000, {}},
  };
  for (const auto& c : cases)
    for (C command : {C::Undo, C::Cut, C::Copy, C::Paste, C::Find, C::Replace, C::SearchAgain}) {
      // Going through all seven commands also checks that the ones not listed are turned down.
      const bool expected = std::find(c.taken.begin(), c.taken.end(), command) != c.taken.end();
      EXPECT_EQ(EditCommandForwarded(command, c.tag), expected) << "tag " << c.tag << " command " << int(command);
    }
}
