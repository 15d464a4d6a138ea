// ASSIGN names a file for a logical unit; GETLUFILENAME gives it back blank-padded.
#include "kernel_test_support.h"

#include "zoqrt/units.h"

namespace zoq::kernel::test {
namespace ZOQ_UNITY_ID {

// The buffer starts full of '#', so a position the call leaves unwritten shows up when the result
// is compared with a blank-padded text. The length passed is the exact size of the buffer, which
// holds no terminating zero.
std::string fileNameOf(zoq_int lu, std::size_t length) {
  std::string buffer(length, '#');
  ZOQMIXFUNCTIONS_mp_GETLUFILENAME(buffer.data(), static_cast<zoq_strlen>(length), &lu);
  return buffer;
}

TEST_F(KernelTest, GetLuFileNameGivesTheAssignedFileBlankPadded) {
  h.assign(12, "/data/run 1/soil.dat");
  std::string name;
  inCall([&] { name = fileNameOf(12, ZOQ_KERNEL_TEXT_LENGTH); });
  EXPECT_EQ(name, padded("/data/run 1/soil.dat", ZOQ_KERNEL_TEXT_LENGTH));
  EXPECT_FALSE(h.errorFound());
}

// The unit maps to one file at a time: the later ASSIGN wins without a message. The name is
// fetched here outside a unit's call.
TEST_F(KernelTest, AssigningAgainReplacesTheFile) {
  h.assign(12, "first.dat");
  h.assign(12, "second.dat");
  EXPECT_EQ(fileNameOf(12, 20), padded("second.dat", 20));
}

TEST_F(KernelTest, AnUnassignedUnitIsFatalAndGivesBlanks) {
  std::string name;
  // Fetched from inside a call so that the message can be traced to the calling unit, 1, which the
  // last check reads.
  inCall([&] { name = fileNameOf(13, 30); });
  EXPECT_EQ(name, std::string(30, ' '));
  ASSERT_EQ(errorsContaining("no file is assigned to logical unit 13"), 1);
  EXPECT_EQ(h.messages().back().unit, 1);
}

TEST_F(KernelTest, ANameLongerThanTheBufferIsFatal) {
  h.assign(14, "a-rather-long-file-name.dat");
  // The name has 27 characters and the buffer 10: the first 10 are still delivered, next to the
  // error.
  EXPECT_EQ(fileNameOf(14, 10), "a-rather-l");
  EXPECT_EQ(errorsContaining("longer than 10 characters"), 1);
}

// A component forms a path as the folder, a separator and the file's name, so the folders come
// without a separator of their own at the end.
TEST_F(KernelTest, TheFoldersAreGivenWithoutATrailingSeparator) {
  struct Case {
    const char* folder;
    const char* given;
  };
  // One trailing separator is dropped, but "/" stays as it is, since without it the root folder
  // would become an empty text.
  for (const Case& c : {Case{"/opt/zoqmix/bin", "/opt/zoqmix/bin"}, Case{"/home/u/decks/", "/home/u/decks"},
                        Case{"/", "/"}}) {
    Kernel::instance().setRootFolder(c.folder);
    Kernel::instance().setInputFileFolder(c.folder);
    std::string root(ZOQ_KERNEL_TEXT_LENGTH, '#'), input(ZOQ_KERNEL_TEXT_LENGTH, '#');
    ZOQMIXFUNCTIONS_mp_GETZOQMIXROOTDIR(root.data(), ZOQ_KERNEL_TEXT_LENGTH);
    ZOQMIXFUNCTIONS_mp_GETZOQMIXINPUTFILEDIR(input.data(), ZOQ_KERNEL_TEXT_LENGTH);
    EXPECT_EQ(root, padded(c.given, ZOQ_KERNEL_TEXT_LENGTH)) << c.folder;
    EXPECT_EQ(input, padded(c.given, ZOQ_KERNEL_TEXT_LENGTH)) << c.folder;
  }
  EXPECT_FALSE(h.errorFound());
}

TEST_F(KernelTest, TheListingUnitIsTheKernels) {
  EXPECT_EQ(ZOQMIXFUNCTIONS_mp_GETLISTINGFILELOGICALUNIT(), Kernel::kListingUnit);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::kernel::test
