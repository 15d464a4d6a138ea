#include "common/core/settings_file.h"

#include <QFile>
#include <QSaveFile>

#include "common/core/binary_io.h"
#include "common/core/file_names.h"
#include "common/core/program_state.h"

namespace zoqedit {
namespace {

constexpr int kText = 255;

void presetPathSettings(PathSettingsRec& r) {
  r.LinkCount = 5;
  r.LinkApplications.fill(QString());
  r.Spare.fill(0);
  r.Flags.fill(0);
}

GeneralSettingsRec decodeGeneral(BinaryReader& in) {
  GeneralSettingsRec r;
  r.UnitSystem = in.i32();
  r.IncludeHeader = in.i32();
  r.IncludeSimulationCard = in.i32();
  r.DialogMark = in.u8();
  r.Reserved13 = in.u8();
  r.Reserved14 = in.u8();
  r.KeepRunDecks = in.boolean();
  r.FontSize = in.i16();
  r.FontIndex = in.i16();
  return r;
}

CommandSettingsRec decodeCommand(BinaryReader& in) {
  CommandSettingsRec r;
  for (QString& c : r.Commands) c = in.shortString(kText);
  return r;
}

PathSettingsRec decodePath(BinaryReader& in) {
  PathSettingsRec r;
  r.ZOQMIXFolder = in.shortString(kText);
  for (QString& p : r.ProgramPaths) p = in.shortString(kText);
  r.Unused = in.shortString(kText);
  r.LinkCount = in.i32();
  for (QString& l : r.LinkApplications) l = in.shortString(kText);
  for (auto& c : r.TextColors) c = in.u32();
  for (auto& s : r.TextStyles) s = in.i32();
  for (auto& s : r.Spare) s = in.i32();
  for (auto& f : r.Flags) f = in.u8();
  return r;
}

// The record's bytes: those of the file where it has them, the encoded fallback beyond.
QByteArray overlay(const QByteArray& file, int offset, const QByteArray& fallback) {
  QByteArray bytes = fallback;
  const qsizetype available = std::clamp<qsizetype>(file.size() - offset, 0, fallback.size());
  bytes.replace(0, available, file.mid(offset, available));
  return bytes;
}

}  // namespace

QByteArray encodeGeneralSettings(const GeneralSettingsRec& r) {
  BinaryWriter out;
  out.i32(r.UnitSystem);
  out.i32(r.IncludeHeader);
  out.i32(r.IncludeSimulationCard);
  out.u8(r.DialogMark);
  out.u8(r.Reserved13);
  out.u8(r.Reserved14);
  out.boolean(r.KeepRunDecks);
  out.i16(r.FontSize);
  out.i16(r.FontIndex);
  return out.data();
}

QByteArray encodeCommandSettings(const CommandSettingsRec& r) {
  BinaryWriter out;
  for (const QString& c : r.Commands) out.shortString(c, kText);
  return out.data();
}

QByteArray encodePathSettings(const PathSettingsRec& r) {
  BinaryWriter out;
  out.shortString(r.ZOQMIXFolder, kText);
  for (const QString& p : r.ProgramPaths) out.shortString(p, kText);
  out.shortString(r.Unused, kText);
  out.i32(r.LinkCount);
  for (const QString& l : r.LinkApplications) out.shortString(l, kText);
  for (auto c : r.TextColors) out.u32(c);
  for (auto s : r.TextStyles) out.i32(s);
  for (auto s : r.Spare) out.i32(s);
  for (auto f : r.Flags) out.u8(f);
  return out.data();
}

QByteArray encodeSettingsFile(const Settings& s) {
  PathSettingsRec path = s.Path;
  path.LinkCount = 5;
  return encodeGeneralSettings(s.General) + encodeCommandSettings(s.Command) + encodePathSettings(path);
}

Settings decodeSettingsFile(const QByteArray& bytes, const Settings& before) {
  PathSettingsRec presets = before.Path;
  presetPathSettings(presets);
  BinaryReader general(overlay(bytes, 0, encodeGeneralSettings(before.General)));
  BinaryReader command(overlay(bytes, GeneralSettingsSize, encodeCommandSettings(before.Command)));
  BinaryReader path(overlay(bytes, GeneralSettingsSize + CommandSettingsSize, encodePathSettings(presets)));
  return Settings{decodeGeneral(general), decodeCommand(command), decodePath(path)};
}

QString MissingSettingsMessage(const QString& programFolder) {
  return QStringLiteral("Please copy the ZOQEdit.DFT file into the ") + programFolder + QStringLiteral(" directory.");
}

SettingsReadResult ReadDFT(const QString& programFolder, Settings& settings) {
  const QString name = JoinPath(programFolder, SettingsFileName);
  if (!QuotedFileExists(name)) return SettingsReadResult::Missing;
  QFile file(FindFileNoCase(name));
  if (!file.open(QIODevice::ReadOnly)) return SettingsReadResult::Unreadable;
  settings = decodeSettingsFile(file.read(SettingsFileSize), settings);
  LinkNames.fill(QString());
  return SettingsReadResult::Read;
}

bool WriteDFT(const QString& programFolder, const Settings& settings, QString& error) {
  const QString name = JoinPath(programFolder, SettingsFileName);
  const QString existing = FindFileNoCase(name);
  QSaveFile file(existing.isEmpty() ? name : existing);
  const QByteArray bytes = encodeSettingsFile(settings);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace zoqedit
