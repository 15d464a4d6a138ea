/*
 * Works on text alone: it derives path, folder and command from a label and writes the statement
 * that enters the folder, without looking at the file system.
 */
#include "mfile_path.h"

#include <algorithm>
#include <cctype>

namespace mcoupler {

std::string trimmed(const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

MFileLocation locateMFile(const std::string& label, const std::string& rootFolder, const std::string& deckFolder) {
  std::string path = trimmed(label);
  // Comes before the tests below, which look for "/" only.
  std::replace(path.begin(), path.end(), '\\', '/');
  MFileLocation m;
  if (path.starts_with("./"))
    m.file = trimmed(rootFolder) + "/" + path.substr(2);
  else if (!path.starts_with("/") && path.find(':') != 1)
    m.file = trimmed(deckFolder) + "/" + path;
  else
    m.file = path;

  const auto slash = m.file.find_last_of('/');
  const std::string fileName = slash == std::string::npos ? m.file : m.file.substr(slash + 1);
  // A file straight under "/" lies in the root of the file system, not in no folder.
  if (slash != std::string::npos) m.folder = slash == 0 ? "/" : m.file.substr(0, slash);
  // The first dot counts, so "my.model.m" gives "my"; without a dot the name stays empty, which
  // isIdentifier refuses.
  const auto dot = fileName.find('.');
  if (dot != std::string::npos) m.name = fileName.substr(0, dot);
  return m;
}

bool isIdentifier(const std::string& name) {
  // The cast matters because a negative char is undefined input for isalpha.
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string changeFolderStatement(const std::string& folder) {
  std::string statement = "cd('";
  for (char c : folder) statement += c == '\'' ? std::string("''") : std::string(1, c);
  return statement + "');";
}

}  // namespace mcoupler
