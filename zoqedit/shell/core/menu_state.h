#pragma once
// The enabled state of the main menu's items as a function of the active child window, the
// current deck and the previous state (some kinds leave items as they were).
#include <QString>

#include "common/core/window_kind.h"

namespace zoqedit {

struct MenuState {
  // Menus and File items.
  bool Edit1 = true, Parametrics1 = true, ZOQMIX1 = true;
  bool Save1 = true, Saveas1 = true, Print1 = true;
  // Edit items.
  bool Undo1 = true, Cut1 = true, Copy1 = true, Paste1 = true;
  bool Find1 = true, Replace1 = true, SearchAgain1 = true;
  // ZOQMIX and Parametrics items.
  bool Calculate1 = true, RunTable1 = true, NewTable1 = true;
  bool AlterTable1 = true, InsertDeleteRuns1 = true, InsertDeleteVars1 = true;
  // Plot items.
  bool OverlayPlot1 = true, ModifyPlot1 = true;
  friend bool operator==(const MenuState&, const MenuState&) = default;
};

struct MenuContext {
  bool hasActiveChild = false;     // the frame has MDI children and an active one
  int activeTag = 0;               // the active child's tag
  QString currentDeckName;         // CurrentDeckName
  bool editFormHasEditor = false;  // the last created editor window exists and has its editor
};

// True when the extension of the current deck (upper-cased, four characters) is one that runs.
bool IsRunnableDeckName(const QString& deckName);

MenuState UpdateMenu(MenuState previous, const MenuContext& context);

// The Edit commands and which window kinds they are forwarded to.
enum class EditCommand { Undo, Cut, Copy, Paste, Find, Replace, SearchAgain };
bool EditCommandForwarded(EditCommand command, int tag);

}  // namespace zoqedit
