#pragma once
// Reading and writing "ZOQEdit.DFT": the three records field by field at their offsets.
#include <QByteArray>
#include <QString>

#include "common/core/settings.h"

namespace zoqedit {

QByteArray encodeGeneralSettings(const GeneralSettingsRec& r);
QByteArray encodeCommandSettings(const CommandSettingsRec& r);
QByteArray encodePathSettings(const PathSettingsRec& r);
// The whole file, 5450 bytes, with the link count written as 5.
QByteArray encodeSettingsFile(const Settings& s);

// Decodes the records from the bytes of a file. Bytes the file lacks keep what `before` held,
// except that the path record first takes its presets (link count 5, empty links, zero spares
// and flags), as the program always read the file.
Settings decodeSettingsFile(const QByteArray& bytes, const Settings& before);

// The message shown when the settings file is missing.
QString MissingSettingsMessage(const QString& programFolder);

enum class SettingsReadResult { Read, Missing, Unreadable };

// ReadDFT: reads ProgramFolder's settings file into `settings` and empties LinkNames.
SettingsReadResult ReadDFT(const QString& programFolder, Settings& settings);

// Writes the file whole or not at all: on failure the old file is left as it was and the reason
// is returned in `error`.
bool WriteDFT(const QString& programFolder, const Settings& settings, QString& error);

}  // namespace zoqedit
