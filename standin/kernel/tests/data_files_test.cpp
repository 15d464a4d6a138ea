// The grid data files of INTERPOLATEDATA (8-byte) and DYNAMICDATA (4-byte).
#include <climits>
#include <filesystem>
#include <fstream>

#include "kernel_test_support.h"
#include "zoqtestkit/test_folder.h"

namespace zoq::kernel::test {
namespace ZOQ_UNITY_ID {

namespace fs = std::filesystem;

using zoq::testkit::folderOfThisTest;

// Each test works in a folder of its own and reaches its files through logical unit numbers, as a
// component does.
class DataFiles : public KernelTest {
 protected:
  fs::path folder = folderOfThisTest(fs::path(ZOQ_BINARY_DIR) / "kernel_data_files_test");

  void SetUp() override {
    KernelTest::SetUp();
    // Files left by an earlier run would spoil the case that depends on a file being absent.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }

  // Binary mode keeps the line ends exactly as given, \r\n or \n, on any platform. The stream is a
  // temporary and closes at the end of its statement, so the file is complete before it is
  // assigned.
  void write(int lu, const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    h.assign(lu, folder / name);
  }

  // INTERPOLATEDATA from inside a call; y holds the sentinel 99 where nothing was written.
  std::vector<double> interpolate(zoq_int lu, std::vector<zoq_int> counts, std::vector<double> x, zoq_int ny) {
    // One slot more than ny, so that a write past the end lands on the sentinel at y[ny].
    std::vector<double> y(static_cast<std::size_t>(ny) + 1, 99.0);
    inCall([&] {
      const zoq_int nind = static_cast<zoq_int>(counts.size());
      INTERPOLATEDATA(&lu, &nind, counts.data(), &ny, x.data(), y.data());
    });
    return y;
  }
};

// A grid of x in {0, 1, 3}, y in {10, 20}, with f1 = 2 + x + 0.5 y + 0.1 x y and f2 = -x: bilinear,
// so that interpolation inside each cell is exact.
constexpr const char* kGrid =
    "! two variables, two dependents\r\n"
    "0, 1, 3\t\t! x\r\n"
    "10 20\r\n"
    "7 0   12 0\r\n"          // x = 0: y = 10, 20
    "9 -1  15 -1\r\n"         // x = 1
    "13 -3 21 -3\r\n";        // x = 3

// Must agree with the numbers in kGrid, where the last variable runs fastest: f1(1, 20) = 2 + 1 +
// 10 + 2 = 15, the third number of the x = 1 row.
double f1(double x, double y) { return 2 + x + 0.5 * y + 0.1 * x * y; }

TEST_F(DataFiles, BilinearInsideTheGridClampedOutside) {
  write(30, "grid.dat", kGrid);
  struct Point {
    double x, y, expected1;
  };
  // Each variable is clamped on its own: (2, 999) is read at (2, 20) and gives 18, with x still
  // interpolated between 1 and 3.
  for (const Point& p : {Point{0, 10, f1(0, 10)}, Point{3, 20, f1(3, 20)}, Point{0.5, 15, f1(0.5, 15)},
                         Point{2, 12.5, f1(2, 12.5)}, Point{999, 999, f1(3, 20)}, Point{-5, -5, f1(0, 10)},
                         Point{2, 999, f1(2, 20)}}) {
    const auto y = interpolate(30, {3, 2}, {p.x, p.y}, 2);
    EXPECT_NEAR(y[0], p.expected1, 1e-12) << p.x << "," << p.y;
    EXPECT_NEAR(y[1], -std::clamp(p.x, 0.0, 3.0), 1e-12);
    EXPECT_EQ(y[2], 99.0) << "written beyond ny";
  }
  EXPECT_FALSE(h.errorFound());
}

TEST_F(DataFiles, AVariableWithOneValueIsLegal) {
  // A single value spans no cell to interpolate in, so any x, below, on or above the 5, gives the
  // same row.
  write(31, "one.dat", "5\n7 8\n");
  for (double x : {-1.0, 5.0, 100.0}) {
    const auto y = interpolate(31, {1}, {x}, 2);
    EXPECT_EQ(y[0], 7.0);
    EXPECT_EQ(y[1], 8.0);
  }
  write(32, "row.dat", "1\n0 10\n4 6\n");  // x has one value, y two: f = 4 .. 6 along y
  // x = 3 is clamped to its only value 1, while y = 5 lies halfway from 0 to 10 and gives the
  // middle of 4 and 6.
  EXPECT_DOUBLE_EQ(interpolate(32, {1, 2}, {3, 5.0}, 1)[0], 5.0);
  EXPECT_FALSE(h.errorFound());
}

TEST_F(DataFiles, DynamicDataInFourByteRealsReturnsOne) {
  write(33, "grid.dat", kGrid);
  zoq_int result = 0;
  float y[3] = {99, 99, 99};
  inCall([&] {
    const zoq_int lu = 33, nind = 2, ny = 2;
    const zoq_int counts[2] = {3, 2};
    // Both numbers are exact in four bytes, so the expected f1 is 2 + 0.5 + 7.5 + 0.75 = 10.75
    // without rounding in the input.
    const float x[2] = {0.5f, 15.0f};
    zoq_int info[ZOQ_INFO_SIZE] = {1, 901};
    result = DYNAMICDATA(&lu, &nind, counts, &ny, x, y, info);
  });
  EXPECT_EQ(result, 1);
  EXPECT_FLOAT_EQ(y[0], static_cast<float>(f1(0.5, 15)));
  EXPECT_FLOAT_EQ(y[1], -0.5f);
  EXPECT_EQ(y[2], 99.0f);
}

struct BadFile {
  const char* name;
  const char* text;  // null: the file does not exist
  std::vector<zoq_int> counts;
  const char* complaint;
};

TEST_F(DataFiles, FaultsAreFatalWithTheFileNameAndNothingIsReadBeyond) {
  // A grid of 3 by 2 points with two dependents needs 3 + 2 axis values and 3 * 2 * 2 results, 17
  // in all. For huge.dat the sum is 300000 + 2 * 10^15, which must be worked out in 64 bits; three
  // counts of INT_MAX exceed even that and need a message of their own.
  for (const BadFile& c : {BadFile{"missing.dat", nullptr, {3, 2}, "cannot be opened"},
                           BadFile{"short.dat", "0 1 3\n10 20\n7 0 12 0\n9", {3, 2}, "holds 10 values; the grid needs 17"},
                           // A 4-point axis read for 3 points would shift every value after it.
                           BadFile{"long.dat", "0 1 3 4\n10 20\n1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8\n", {3, 2},
                                   "holds 22 values; the grid needs 17"},
                           BadFile{"bad.dat", "0 1 3\n10 20\n7 0 1.2x 0\n", {3, 2}, "\"1.2x\" is not a number"},
                           BadFile{"order.dat", "0 3 1\n10 20\n1 1 1 1 1 1 1 1 1 1 1 1\n", {3, 2},
                                   "independent variable 1 do not increase"},
                           BadFile{"huge.dat", "1 2 3\n", {100000, 100000, 100000}, "the grid needs 2000000000300000"},
                           BadFile{"wrap.dat", "1 2 3\n", {INT_MAX, INT_MAX, INT_MAX}, "the grid needs more than can be held"},
                           BadFile{"zero.dat", "1 2 3\n", {0, 2}, "said to have 0 values"}}) {
    if (c.text) write(34, c.name, c.text);
    else h.assign(34, folder / c.name);
    const std::size_t before = h.messages().size();
    // Unit 34 is assigned a new file in each round, so nothing kept from the file before it may
    // answer here.
    const auto y = interpolate(34, c.counts, std::vector<double>(c.counts.size(), 1.0), 2);
    ASSERT_EQ(h.messages().size(), before + 1) << c.name;
    const Message& m = h.messages().back();
    EXPECT_EQ(m.severity, Severity::Error);
    EXPECT_NE(m.text.find((folder / c.name).string()), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(c.complaint), std::string::npos) << m.text;
    // A failed call sets the ny results to zero instead of leaving them as they were, and still
    // does not touch the slot after them.
    EXPECT_EQ(y, (std::vector<double>{0, 0, 99}));
  }
}

TEST_F(DataFiles, BadRequestsAreFatal) {
  write(35, "grid.dat", kGrid);
  EXPECT_EQ(interpolate(36, {3, 2}, {1, 1}, 2)[0], 0.0);
  EXPECT_EQ(errorsContaining("no data file is assigned to logical unit 36"), 1);
  // Three requests refused for their shape, although the file is good: no variables at all, eleven
  // variables, and no dependents.
  interpolate(35, {}, {}, 2);
  interpolate(35, std::vector<zoq_int>(11, 2), std::vector<double>(11, 0.0), 2);
  interpolate(35, {3, 2}, {1, 1}, 0);
  EXPECT_EQ(errorsContaining("INTERPOLATEDATA: the call asks for"), 3);

  // Starts at 1, the value for success, so the 0 below must come from the failed call. The info
  // argument may be null here.
  zoq_int result = 1;
  inCall([&] {
    const zoq_int lu = 36, nind = 1, ny = 1, counts = 2;
    const float x = 0;
    float y = 0;
    result = DYNAMICDATA(&lu, &nind, &counts, &ny, &x, &y, nullptr);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(errorsContaining("DYNAMICDATA: no data file"), 1);
}

TEST_F(DataFiles, AFileIsReadOnceAndKept) {
  write(37, "kept.dat", "0 1\n0 10\n");
  EXPECT_DOUBLE_EQ(interpolate(37, {2}, {0.5}, 1)[0], 5.0);
  // The file changes on disk without a new assign. The second call still gives 5, the middle of 0
  // and 10; reading the file again would give 150.
  std::ofstream(folder / "kept.dat", std::ios::binary) << "0 1\n100 200\n";
  EXPECT_DOUBLE_EQ(interpolate(37, {2}, {0.5}, 1)[0], 5.0);
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoq::kernel::test
