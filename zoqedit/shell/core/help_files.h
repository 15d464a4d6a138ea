#pragma once
// The Help menu's manuals: where each is looked for, and the messages when it cannot be opened.
#include <QString>

namespace zoqedit {

inline constexpr const char* ProgramManual = "06-ZoqEdit.pdf";
inline constexpr const char* EnvironmentManual = "00-Zoqmix17-MainMenu.pdf";

// The manual's file: in "Documentation" beside the program folder, else in the program folder
// itself, each name found without regard to case; "" when it is in neither.
QString FindManual(const QString& document, const QString& parentFolder, const QString& programFolder);

QString HelpFileNotFoundMessage(const QString& document);  // "Help File X was not found"
QString PdfViewerMissingMessage();                          // "The Adobe ACROBAT program is not installed"

// Which unit switch a units item makes: none when the system chosen is in force, else the
// conversion from the other system to the chosen one.
struct UnitSwitch {
  bool convert = false;
  int from = 0, to = 0;
  friend bool operator==(const UnitSwitch&, const UnitSwitch&) = default;
};
UnitSwitch UnitSwitchFor(int current, int chosen);

}  // namespace zoqedit
