/*
 * Works out which menu items are enabled for the active child window, and which Edit commands that
 * window is sent. The new state starts as a copy of the previous one, so an item that no branch
 * sets keeps its old value. Callers must therefore pass in the state last returned, not a fresh
 * one.
 */
#include "shell/core/menu_state.h"

#include "common/core/file_names.h"

namespace zoqedit {

bool IsRunnableDeckName(const QString& deckName) {
  const QString ext = ExtensionKey(deckName);
  return ext == ".DCK" || ext == ".ZQD" || ext == ".D15" || ext == ".D16";
}

namespace {

// The calls below fill these flags by position, so a change of order here would silently switch
// the wrong items.
struct EditItems {
  bool find, replace, searchAgain, copy, cut, paste;
};

void setEditItems(MenuState& m, EditItems e) {
  m.Find1 = e.find;
  m.Replace1 = e.replace;
  m.SearchAgain1 = e.searchAgain;
  m.Copy1 = e.copy;
  m.Cut1 = e.cut;
  m.Paste1 = e.paste;
}

void setTableItems(MenuState& m, bool on) { m.AlterTable1 = m.InsertDeleteRuns1 = m.InsertDeleteVars1 = on; }

}  // namespace

MenuState UpdateMenu(MenuState m, const MenuContext& c) {
  // Without an active child only these items are turned off; the rest, Calculate1 and ZOQMIX1
  // among them, stay as they were.
  if (!c.hasActiveChild) {
    m.RunTable1 = m.Print1 = m.Edit1 = m.Parametrics1 = m.OverlayPlot1 = m.ModifyPlot1 = false;
    m.Save1 = m.Saveas1 = false;
    return m;
  }
  // The common part must come before the switch, since the Plot and Table cases turn some of the
  // plot items on again.
  m.Save1 = m.Saveas1 = m.Print1 = m.Parametrics1 = m.ZOQMIX1 = m.Edit1 = true;
  m.OverlayPlot1 = m.ModifyPlot1 = false;

  switch (static_cast<WindowKind>(c.activeTag)) {
    case WindowKind::DeckEditor:
    case WindowKind::FormSource:
    case WindowKind::OtherText: {
      const bool source = c.activeTag == static_cast<int>(WindowKind::FormSource);
      setEditItems(m, {true, true, true, true, true, true});
      // A form's source page can always undo; the other two kinds depend on the editor window
      // created last, which need not be the active one.
      m.Undo1 = source || c.editFormHasEditor;
      // For an editor window these follow the current deck's name: "A.DCK" enables them, "A.TXT"
      // does not.
      m.NewTable1 = m.Calculate1 = source || IsRunnableDeckName(c.currentDeckName);
      m.RunTable1 = false;
      setTableItems(m, false);
      break;
    }
    case WindowKind::FormPage:
      setEditItems(m, {false, false, false, true, true, true});
      m.Undo1 = false;
      m.NewTable1 = m.Calculate1 = true;
      m.RunTable1 = false;
      setTableItems(m, false);
      break;
    case WindowKind::Listing:
    case WindowKind::Log:
    case WindowKind::Output:
      setEditItems(m, {true, false, true, true, false, false});
      m.Undo1 = m.NewTable1 = m.Calculate1 = m.RunTable1 = false;
      setTableItems(m, false);
      break;
    // The table items are not set here and keep the state of the window active before.
    case WindowKind::Plot:
      setEditItems(m, {false, false, false, true, false, false});
      m.Undo1 = m.NewTable1 = m.Calculate1 = m.RunTable1 = false;
      m.ModifyPlot1 = m.OverlayPlot1 = true;
      break;
    case WindowKind::Table:
      setEditItems(m, {false, false, true, true, true, true});
      m.Undo1 = m.NewTable1 = m.Calculate1 = false;
      m.RunTable1 = true;
      setTableItems(m, true);
      m.ModifyPlot1 = true;
      break;
    default:  // the diagram and unknown kinds change nothing beyond the common part
      break;
  }
  return m;
}

bool EditCommandForwarded(EditCommand command, int tag) {
  switch (static_cast<WindowKind>(tag)) {
    case WindowKind::DeckEditor:
    case WindowKind::OtherText:
    case WindowKind::FormSource: return true;
    case WindowKind::FormPage:
      return command == EditCommand::Cut || command == EditCommand::Copy || command == EditCommand::Paste;
    case WindowKind::Listing:
    case WindowKind::Log:
    case WindowKind::Output:
      return command == EditCommand::Copy || command == EditCommand::Find || command == EditCommand::SearchAgain;
    case WindowKind::Table:
      return command == EditCommand::Cut || command == EditCommand::Copy || command == EditCommand::Paste;
    default: return false;
  }
}

}  // namespace zoqedit
