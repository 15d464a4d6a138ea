// Where a unit's m-file is: the path made from its label, the folder the engine works in, and the
// command that runs it.
#pragma once

#include <string>

namespace mcoupler {

struct MFileLocation {
  std::string file;    // MFILE
  std::string folder;  // MDIR
  std::string name;    // MNAME
};

// The label's path, with "\" read as "/": "./" or ".\" starts at the ZOQMIX root folder; a path that
// neither begins with a separator nor has a drive letter is relative to the deck's folder; any other
// is taken as it stands. Blanks that end the label or the folders are not part of them.
MFileLocation locateMFile(const std::string& label, const std::string& rootFolder, const std::string& deckFolder);

// A name the engine can only read as a command: a letter, then letters, digits and underscores.
bool isIdentifier(const std::string& name);

// The statement that makes `folder` the engine's current folder, its quotes doubled.
std::string changeFolderStatement(const std::string& folder);

// The text without the blanks that end it.
std::string trimmed(const std::string& text);

}  // namespace mcoupler
