#pragma once
// The kinds of MDI child window, told apart by their tag; the menus act on the active child by it.
namespace zoqedit {

enum class WindowKind : int {
  None = 0,
  DeckEditor = 1000,  // a deck in the text editor, also a new deck
  FormPage = 2000,    // a ZOQSED deck shown as a form
  FormSource = 2100,  // the same form while its source page is shown
  Listing = 3000,     // listing file, plot data or other text shown read-only
  Log = 3500,
  Plot = 4000,
  Table = 5000,       // the parametric table
  Output = 6000,      // an output file of a run
  OtherText = 7000,   // any other text file in the text editor
  Diagram = 8000,
};

// Result windows whose tags differ by at most 100 count as one family when they are closed.
constexpr bool SameWindowFamily(int tag, int kind) { return tag - kind <= 100 && kind - tag <= 100; }

}  // namespace zoqedit
