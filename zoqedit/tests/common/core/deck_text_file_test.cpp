/*
 * Checks how deck bytes are cut into lines and written back, using real files in temporary folders
 * that vanish with each test. Reading accepts CRLF and LF and drops them; writing ends each line
 * with CRLF. A deck that uses CRLF throughout therefore comes back unchanged, while others are
 * brought to that form.
 */
#include "common/core/deck_text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../../test_support.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using test_support::readBytes;
using test_support::writeBytes;

struct SplitCase {
  const char* bytes;
  QStringList lines;
};

// A line end closes its line and opens no new one: "a\n\n" gives "a" and one empty line, and no
// bytes give no lines.
TEST(TextLines, SplitsAtCrLfAndLf) {
  const SplitCase cases[] = {
      {"UNIT 1\r\nEND\r\n", {"UNIT 1", "END"}},
      {"UNIT 1\nEND\n", {"UNIT 1", "END"}},
      {"UNIT 1\r\nEND", {"UNIT 1", "END"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\n\n", {"a", ""}},
      {"", {}},
      {"x\ry\r\n", {"x\ry"}},  // a lone carriage return is text
  };
  for (const SplitCase& c : cases) EXPECT_EQ(splitTextLines(c.bytes), c.lines) << c.bytes;
}

TEST(TextLines, CrLfDeckRoundTripsByteForByte) {
  // The literal is interrupted after B0 because the C that follows is a hex digit and would be
  // read as part of the escape. B0 and 80 lie outside ASCII, so they show whether the text keeps
  // such bytes.
  const QByteArray deck =
      "VERSION 16\r\n*\\ commented\r\n\tUNIT 3 TYPE 952 \xB0"
      "C\r\n\r\n"
      "ASSIGN \"out\\deck.out\" 12 ! \x80\r\nEND\r\n";
  QTemporaryDir dir;
  const QString path = dir.filePath("deck.dck");
  writeBytes(path, deck);

  QStringList lines;
  ASSERT_TRUE(readTextLines(path, lines).ok);
  ASSERT_TRUE(writeTextLines(path, lines).ok);
  EXPECT_EQ(readBytes(path), deck);
}

TEST(TextLines, LfDeckIsWrittenWithCrLf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("deck.dck");
  writeBytes(path, "UNIT 1\nEND");
  QStringList lines;
  ASSERT_TRUE(readTextLines(path, lines).ok);
  ASSERT_TRUE(writeTextLines(path, lines).ok);
  EXPECT_EQ(readBytes(path), QByteArray("UNIT 1\r\nEND\r\n"));
}

TEST(TextLines, FailedWriteIsReported) {
  QTemporaryDir dir;
  const QString missingFolder = dir.filePath("no/such/folder/deck.dck");
  // Missing folders are not created; the result carries a message for the user.
  const TextFileResult missing = writeTextLines(missingFolder, {"x"});
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.error.isEmpty());

  // A folder stands where the file should go: nothing can replace it.
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.dck"));
  EXPECT_FALSE(writeTextLines(dir.filePath("taken.dck"), {"new"}).ok);
  // The failed write must leave what stood there in place.
  EXPECT_TRUE(QFileInfo(dir.filePath("taken.dck")).isDir());
}

TEST(TextLines, FirstLinesStopEarly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("deck.dck");
  writeBytes(path, "1\r\n2\n3\r\n4\r\n5\r\n6 *ZOQSED\r\n");
  // The sixth line is left out, and a missing file gives an empty list, the same as an empty file
  // would.
  EXPECT_EQ(readFirstLines(path, 5), QStringList({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(readFirstLines(dir.filePath("missing.dck"), 5), QStringList());
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
