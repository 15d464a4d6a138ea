#pragma once
// The print routine of the text windows: every line, empty ones too, at PrintMarginX and PrintY in
// "MS LineDraw" (a fixed-pitch face where that one is missing), one line height apart. Lines are
// neither wrapped nor clipped.
#include <QStringList>

#include "common/print_target.h"

namespace zoqedit {

// The deck editor and a form's source page expand tabs at the two editor stops.
void PrintEditorLines(PrintTarget& target, const QStringList& lines);
// The viewer draws its lines as they are, tabs unexpanded.
void PrintViewerLines(PrintTarget& target, const QStringList& lines);

}  // namespace zoqedit
