#pragma once
// The program-wide state that every window reads: the mode, the program folder and the shared
// flags. Start-up writes the mode and the folder once; the windows write the rest.
#include <QString>
#include <QStringList>

namespace zoqedit {

// True in markup-run mode (the program shows ZOQSED forms only), False in editor mode.
inline bool ZOQSEDMode = false;
// The executable as it was started, and its folder without a trailing separator.
inline QString ExecutablePath;
inline QString ProgramFolder;

// 0 success, 100 an error already shown to the user, otherwise an input/output code.
inline int ErrorCode = 0;
inline int ErrorLine = 0;
inline bool DeckModified = false;
inline bool EditSourceMode = false;
inline bool SourceSaved = false;
inline bool ShellClosing = false;
// The file most recently opened; the menu rules test its extension.
inline QString CurrentDeckName;
// The output files that the open deck's ASSIGN statements name.
inline QStringList AssignedFiles;

// The program's version, printed in the first page header; the About box sets it.
inline QString VersionText;

// Where the settings file lives.
inline constexpr const char* SettingsFileName = "ZOQEdit.DFT";
// Where the recent-file list lives.
inline constexpr const char* RecentFileListName = "ZOQEDIT.FNL";

}  // namespace zoqedit
