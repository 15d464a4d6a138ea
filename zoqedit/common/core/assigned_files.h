#pragma once
// The output files that a deck's ASSIGN statements name, listed in the Windows menu beside the files
// that a run leaves under the deck's own name.

#include <QString>

#include <optional>

namespace zoqedit {

// The file name of an "ASSIGN " statement (any case, with the blank): the first word after it, or the
// quoted name with its quotes; "***." stands for the deck's name without its extension.
std::optional<QString> assignedFileOf(const QString& deck, const QString& line);

}  // namespace zoqedit
