// The process-wide logical units: a unit opened again on its file is left as it is.
#include "zoqrt/units.h"

#include <gtest/gtest.h>

#include "zoqtestkit/test_folder.h"

#include <fstream>
#include <sstream>

namespace zoq::rt {
namespace ZOQ_UNITY_ID {

namespace fs = std::filesystem;

using zoq::testkit::folderOfThisTest;

class Units : public ::testing::Test {
 protected:
  fs::path folder = folderOfThisTest(fs::path(ZOQ_BINARY_DIR) / "zoqrt_units_test");
  LogicalUnits& units = LogicalUnits::instance();

  // The table is shared by the whole process, so assignments, streams and read marks of an earlier
  // test would otherwise carry over.
  void SetUp() override {
    units.reset();
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { units.reset(); }

  std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Units, OpeningAgainOrAssigningTheSameFileAgainKeepsTheUnitOpen) {
  units.assign(20, folder / "out.txt");
  ASSERT_TRUE(units.open(20, Access::Write, OpenStatus::Replace));
  EXPECT_TRUE(units.writeLine(20, "first"));
  // Finds the unit already open for writing and returns at once; a fresh open would empty the file
  // and lose "first".
  ASSERT_TRUE(units.open(20, Access::Write, OpenStatus::Replace));
  units.assign(20, folder / "out.txt");
  EXPECT_TRUE(units.writeLine(20, "second"));
  units.close(20);
  EXPECT_EQ(contents(folder / "out.txt"), "first\nsecond\n");
}

TEST_F(Units, AssigningAnotherFileClosesTheFirst) {
  units.assign(21, folder / "a.txt");
  ASSERT_TRUE(units.open(21, Access::Write, OpenStatus::Unknown));
  units.writeLine(21, "a");
  units.assign(21, folder / "b.txt");
  EXPECT_FALSE(units.isOpen(21));
  // The line is readable without an explicit close because assigning b.txt closed the stream on
  // a.txt and so wrote out its buffer.
  EXPECT_EQ(contents(folder / "a.txt"), "a\n");
  EXPECT_EQ(units.fileName(21), folder / "b.txt");
}

TEST_F(Units, ReadsLinesWithEitherLineEnd) {
  // Mixes a CRLF end, a plain newline and a last line with no end at all; all three must come back
  // as bare text.
  std::ofstream(folder / "in.txt", std::ios::binary) << "one\r\ntwo\nthree";
  units.assign(22, folder / "in.txt");
  ASSERT_TRUE(units.open(22, Access::Read, OpenStatus::Old));
  std::string line;
  std::vector<std::string> lines;
  while (units.readLine(22, line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
  // The loop above ran to the end of the file; rewinding also clears the stream's end-of-file
  // state, so reading can start over.
  units.rewind(22);
  ASSERT_TRUE(units.readLine(22, line));
  EXPECT_EQ(line, "one");
  EXPECT_FALSE(units.writeLine(22, "not for writing"));
}

TEST_F(Units, OpenFaultsNameTheUnitOrTheFile) {
  std::string error;
  EXPECT_FALSE(units.open(23, Access::Read, OpenStatus::Old, &error));
  EXPECT_EQ(error, "no file is assigned to logical unit 23");
  units.assign(23, folder / "missing.txt");
  EXPECT_FALSE(units.open(23, Access::Read, OpenStatus::Old, &error));
  EXPECT_NE(error.find("missing.txt\" does not exist"), std::string::npos) << error;
  std::ofstream(folder / "there.txt") << "x";
  units.assign(24, folder / "there.txt");
  EXPECT_FALSE(units.open(24, Access::Write, OpenStatus::New, &error));
  EXPECT_NE(error.find("there.txt\" exists already"), std::string::npos) << error;
  // The status is checked before fopen, so the refused open has not emptied the file.
  EXPECT_EQ(contents(folder / "there.txt"), "x");
}

// Opening it for writing would empty the file that the run reads: while the unit is open for
// reading, after it was closed, or when the file was read by name (a data file).
TEST_F(Units, AUnitTheRunHasReadIsNotOpenedForWriting) {
  enum class Read { StillOpen, Closed, ByName };
  for (Read how : {Read::StillOpen, Read::Closed, Read::ByName}) {
    SCOPED_TRACE(static_cast<int>(how));
    // Drops the read mark and any stream left by the previous round, so each round shows its own
    // way of reading.
    units.reset();
    std::ofstream(folder / "in.txt") << "data\n";
    units.assign(25, folder / "in.txt");
    if (how == Read::ByName) {
      // No stream is opened in this case: the mark alone must be enough to refuse the write.
      units.noteRead(25);
    } else {
      ASSERT_TRUE(units.open(25, Access::Read, OpenStatus::Old));
      if (how == Read::Closed) units.close(25);
    }
    std::string error;
    EXPECT_FALSE(units.open(25, Access::Write, OpenStatus::Replace, &error));
    EXPECT_NE(error.find("logical unit 25 is read by this run from"), std::string::npos) << error;
    EXPECT_EQ(contents(folder / "in.txt"), "data\n");
    // The refusal comes before the old stream would be closed, so the reader can still fetch its
    // line.
    if (how == Read::StillOpen) {
      std::string line;
      EXPECT_TRUE(units.readLine(25, line));
    }
  }
  // Another file on the unit is a new start: it may be written.
  units.assign(25, folder / "out.txt");
  // Assigning a different path cleared the read mark, so the same unit number now opens for
  // writing.
  EXPECT_TRUE(units.open(25, Access::Write, OpenStatus::Replace));
}

// On Linux, /dev/full fails writes as a full disk does. The short line fits in the stream's
// buffer, so writeLine can succeed and the failure appears only when closing flushes it. That is
// why the result of writeLine is not checked here, and why closeAll must name the file of unit 26
// while unit 27 is written whole.
TEST_F(Units, AFailedWriteShowsWhenTheUnitIsClosed) {
  units.assign(26, "/dev/full");
  units.assign(27, folder / "fine.txt");
  for (int lu : {26, 27}) {
    ASSERT_TRUE(units.open(lu, Access::Write, OpenStatus::Replace));
    units.writeLine(lu, "a line");
  }
  EXPECT_EQ(units.closeAll(), std::vector<fs::path>{"/dev/full"});
  EXPECT_EQ(contents(folder / "fine.txt"), "a line\n");
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::rt
