// The settings file: the byte layout of its three records, reading short and missing files, and
// a store that fails leaving the old file whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <unistd.h>

#include "common/core/binary_io.h"
#include "common/core/settings_file.h"

using namespace zoqedit;

namespace ZOQ_UNITY_ID {

Settings sampleSettings() {
  Settings s;
  // The nine values fill 20 bytes: three numbers of four bytes, four of one byte and two of two
  // bytes. So 11 is stored as 0B 00 at offset 16.
  s.General = {2, 1, 0, 1, 0, 0, true, 11, 3};
  // The ü shows that text takes one byte a character: "cmd1 ü" has length byte 6 and ends in FC.
  for (int i = 0; i < 9; ++i) s.Command.Commands[i] = QStringLiteral("cmd%1 ü").arg(i + 1);
  s.Path.ZOQMIXFolder = "/opt/zoqmix";
  s.Path.ProgramPaths = {"p1", "p2", "", "p4", "p5"};
  s.Path.Unused = "kept";
  // The second entry holds a program and its bitmap in one string. 13 characters, the separator
  // (stored as byte 01) and 8 more give the length byte 0x16.
  s.Path.LinkApplications = {"/usr/bin/calc", QString("/usr/bin/plot") + LinkBitmapSeparator + "plot.bmp", "", "", ""};
  s.Path.TextColors = {0x0000FF, 0x808080, 0x008000, 0xFF0000};
  s.Path.TextStyles = {1, 2, 0, 3};
  return s;
}

// mid() returns fewer bytes when the range passes the end, so a wrong offset shows as an unequal
// field.
QByteArray field(const QByteArray& bytes, int offset, int size) { return bytes.mid(offset, size); }

void writeFile(const QString& name, const QByteArray& bytes) {
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace ZOQ_UNITY_ID
using namespace ZOQ_UNITY_ID;

TEST(SettingsFile, WrittenFileIs5450BytesAndReadsBackEqual) {
  const Settings s = sampleSettings();
  const QByteArray bytes = encodeSettingsFile(s);
  ASSERT_EQ(bytes.size(), 5450);
  EXPECT_EQ(decodeSettingsFile(bytes, Settings{}), s);
  // This second trip compares bytes, so it does not lean on the equality operator of Settings.
  EXPECT_EQ(encodeSettingsFile(decodeSettingsFile(bytes, Settings{})), bytes);
}

TEST(SettingsFile, FieldsStandAtTheirOffsets) {
  Settings s = sampleSettings();
  s.Path.LinkCount = 9;  // the file always says 5
  const QByteArray b = encodeSettingsFile(s);
  // The path record follows the 20 general bytes and nine commands of 256 bytes each, so it starts
  // at 2324.
  const int path = 20 + 2304;
  // Sizes are passed explicitly because a literal holding zero bytes would otherwise end at the
  // first of them. Numbers stand low byte first, so the colour 0x0000FF is expected as FF 00 00
  // 00.
  struct Case {
    int offset;
    QByteArray bytes;
  } cases[] = {
      {0, QByteArray("\x02\0\0\0\x01\0\0\0\0\0\0\0\x01\0\0\x01\x0B\0\x03\0", 20)},
      {20, QByteArray("\x06" "cmd1 \xFC", 7)},
      {20 + 2 * 256, QByteArray("\x06" "cmd3 \xFC", 7)},
      {path + 0x000, QByteArray("\x0B/opt/zoqmix", 12)},
      {path + 0x600, QByteArray("\x04kept", 5)},
      {path + 0x700, QByteArray("\x05\0\0\0", 4)},
      {path + 0x704, QByteArray("\x0D/usr/bin/calc", 14)},
      {path + 0x804, QByteArray("\x16/usr/bin/plot\x01plot.bmp", 23)},
      {path + 0xC04, QByteArray("\xFF\0\0\0\x80\x80\x80\0", 8)},
      {path + 0xC14, QByteArray("\x01\0\0\0\x02\0\0\0", 8)},
      {path + 0xC20, QByteArray("\x03\0\0\0", 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(field(b, c.offset, c.bytes.size()).toHex(' '), c.bytes.toHex(' ')) << c.offset;
}

TEST(SettingsFile, HandBuiltFileReadsAsItsValues) {
  QByteArray bytes(5450, '\0');
  // Replaces exactly as many bytes as v holds, so the length stays 5450 and later offsets do not
  // shift.
  auto put = [&](int offset, const QByteArray& v) { bytes.replace(offset, v.size(), v); };
  put(0, QByteArray("\x01\0\0\0", 4));
  put(15, "\x01");
  put(16, QByteArray("\x0A\0\x01\0", 4));
  put(20 + 8 * 256, "\x03" "abc");
  const int path = 2324;
  put(path, "\x04/zqx");
  put(path + 0x700, QByteArray("\x07\0\0\0", 4));  // read as stored
  // The fifth and last link slot; its 256 bytes end at path + 0xC04, where the colours begin.
  put(path + 0x704 + 4 * 256, "\x02ln");
  put(path + 0xC04 + 12, QByteArray("\x11\x22\x33\0", 4));
  put(path + 0xC14 + 12, QByteArray("\x02\0\0\0", 4));
  // The tenth flag is the last byte of the file: 2324 + 0xC2C + 9 = 5449.
  put(path + 0xC2C + 9, "\x01");

  const Settings s = decodeSettingsFile(bytes, Settings{});
  EXPECT_EQ(s.General.UnitSystem, 1);
  EXPECT_TRUE(s.General.KeepRunDecks);
  EXPECT_EQ(s.General.FontSize, 10);
  EXPECT_EQ(s.General.FontIndex, 1);
  EXPECT_EQ(s.Command.Commands[8], "abc");
  EXPECT_EQ(s.Path.ZOQMIXFolder, "/zqx");
  EXPECT_EQ(s.Path.LinkCount, 7);
  EXPECT_EQ(s.Path.LinkApplications[4], "ln");
  EXPECT_EQ(s.Path.TextColors[3], 0x332211u);
  EXPECT_EQ(s.Path.TextStyles[3], 2);
  EXPECT_EQ(s.Path.Flags[9], 1);
}

TEST(SettingsFile, ShortFileKeepsPresetsBeyondItsEnd) {
  Settings before = sampleSettings();
  before.Path.Spare = {4, 4};
  before.Path.Flags.fill(1);
  before.General.IncludeHeader = 0;
  const QByteArray full = encodeSettingsFile(sampleSettings());
  struct Case {
    // The cuts fall at the start, inside the general record, at its end, after the commands,
    // inside the second path string and inside the fourth link name. Even 5000 stops short of the
    // spare numbers at 2324 + 0xC24 = 5432.
    int length;
  } cases[] = {{0}, {10}, {20}, {2324}, {2324 + 300}, {5000}};
  for (const auto& c : cases) {
    const Settings s = decodeSettingsFile(full.left(c.length), before);
    // Path fields beyond the read take the presets, never the old values.
    if (c.length < 2324 + 0x704) {
      EXPECT_EQ(s.Path.LinkApplications[0], QString()) << c.length;
    }
    // The settings passed in hold 4s here and 1s in the flags, so zeros can only come from the
    // presets.
    EXPECT_EQ(s.Path.Spare, (std::array<std::int32_t, 2>{0, 0})) << c.length;
    EXPECT_EQ(s.Path.Flags, (std::array<std::uint8_t, 10>{})) << c.length;
    // With nothing of the path record read, the folder still has the value passed in, unlike the
    // path fields checked above.
    if (c.length < 2324) {
      EXPECT_EQ(s.Path.ZOQMIXFolder, before.Path.ZOQMIXFolder) << c.length;
    }
    if (c.length == 0) {
      EXPECT_EQ(s.General, before.General);
    }
    // The cut lies inside the third number, but the second is complete, so the file's 1 replaces
    // the 0 set above.
    if (c.length == 10) {
      EXPECT_EQ(s.General.IncludeHeader, 1) << "bytes 4..7 were read";
    }
  }
}

TEST(SettingsFile, ReadDFTMissingAndPresentAndLinkNamesEmptied) {
  QTemporaryDir dir;
  Settings s;
  EXPECT_EQ(ReadDFT(dir.path(), s), SettingsReadResult::Missing);
  EXPECT_EQ(MissingSettingsMessage("/opt/z"), "Please copy the ZOQEdit.DFT file into the /opt/z directory.");

  writeFile(dir.filePath("zoqedit.dft"), encodeSettingsFile(sampleSettings()) + QByteArray("trailing"));
  // LinkNames lies outside Settings, so a stale name is planted to show that a read empties it.
  LinkNames[1] = "old.bmp";
  EXPECT_EQ(ReadDFT(dir.path(), s), SettingsReadResult::Read);  // found ignoring case
  EXPECT_EQ(s, sampleSettings());
  EXPECT_EQ(LinkNames[1], QString());
}

TEST(SettingsFile, WriteDFTReplacesTheWholeFile) {
  QTemporaryDir dir;
  QString error;
  // Writing over the old bytes in place would leave 3550 of them behind the new 5450.
  writeFile(dir.filePath("ZOQEdit.DFT"), QByteArray(9000, 'x'));  // an older, longer file
  const Settings s = sampleSettings();
  ASSERT_TRUE(WriteDFT(dir.path(), s, error)) << error.toStdString();
  QFile written(dir.filePath("ZOQEdit.DFT"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), encodeSettingsFile(s));
}

TEST(SettingsFile, FailedStoreIsReported) {
  QString error;
  EXPECT_FALSE(WriteDFT("/nonexistent-folder/zoq", sampleSettings(), error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(SettingsFile, FailedStoreLeavesTheOldFileWhole) {
  if (getuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(WriteDFT(dir.path(), sampleSettings(), error));
  // Write permission is taken from the folder, not from the file. Creating a file there fails,
  // while writing into the old one in place would still succeed and be caught below.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  Settings changed = sampleSettings();
  changed.General.FontSize = 40;
  const bool stored = WriteDFT(dir.path(), changed, error);
  // Permission comes back before any check can leave the test, or the temporary folder could not
  // be emptied.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(stored);
  QFile old(dir.filePath("ZOQEdit.DFT"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), encodeSettingsFile(sampleSettings()));
}
