#pragma once
// File names as decks, settings and forms give them: "\" and "/" both separate folders, a name
// may stand in double quotes, and a name whose exact spelling is missing is looked up without
// regard to case in its folder (decks written on Windows name their files in any case).
#include <QString>

namespace zoqedit {

bool IsPathSeparator(QChar c);

// The file-name part: the text after the last "\\" or "/" (or after a drive letter's colon).
QString FileNamePart(const QString& path);
// The folder part without its trailing separator ("" when the name has no folder).
QString FolderPart(const QString& path);
// The extension from the last point of the file-name part, point included ("" when none).
QString FileExtension(const QString& path);
// The upper-cased extension cut to four characters, the form the window rules compare.
QString ExtensionKey(const QString& path);
// True when the file name part holds "*", "?" or "[": a pattern of names, not a name to save to.
bool HoldsNamePattern(const QString& path);

// folder + "/" + name.
QString JoinPath(const QString& folder, const QString& name);

// The parent of a folder: one trailing separator dropped, then the text before the last
// separator. A folder without a separator is returned unchanged.
QString ParentFolderOf(const QString& folder);
// The parent of the program folder.
QString ParentFolder();

// S without its enclosing double quotes: the first character goes when it is a quote, the last
// when it is the closing quote.
QString UnquoteFileName(const QString& S);

// The existing file a name means, or "" when there is none: the name itself when it is a file,
// else the file of its folder whose name equals its file-name part ignoring case. Folders are
// never found.
QString FindFileNoCase(const QString& path);

// Whether the (possibly quoted) name is an existing file (not a folder), links followed.
bool QuotedFileExists(const QString& FileName);

}  // namespace zoqedit
