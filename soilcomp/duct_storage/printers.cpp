/*
 * Lays out arrays of the model as text tables that are cut into blocks to fit the line width. The
 * global fields and the volume indicator share printBlocks, which takes each cell from a callable,
 * while the local tables run their own loops from node 2. Sizes are limited to the array
 * dimensions before the loops, and all output goes through the print channel, which may drop it.
 */
#include "duct_storage/printers.h"

#include <algorithm>
#include <vector>

#include "duct_storage/print_channel.h"

namespace soilcomp::dst {

namespace {

// Tied to the record layouts, which hold one row label and twelve columns; change them together.
constexpr int kBlockColumns = 12;
constexpr const char* kFieldSeparator = "1X, 120(\"-\")";

// Columns of a field block; the integer field prints its counts through the same loop.
template <class Cell>
void printBlocks(int NI, int NJ, std::span<const float> X, std::span<const float> Y, int LU, const char* rowLayout,
                 Cell cell) {
  std::vector<FormatValue> row;
  int I1 = 1;
  int left = NI;
  for (;;) {
    // With NI = 30 the blocks cover columns 1 to 12, 13 to 24 and 25 to 30, and left falls from 18
    // to 6 to 0. With NI = 0 a single block without columns is written and the loop ends.
    const int I2 = I1 - 1 + std::min(left, kBlockColumns);
    left = NI - I2;
    row.clear();
    for (int I = I1; I <= I2; ++I) row.emplace_back(X[I - 1]);
    printRecordOn(LU, "20X, \"R-DIST\", /, 4X, \"Z-DIST\", F7.2, 11F10.2", row);
    printRecordOn(LU, kFieldSeparator);
    for (int J = 1; J <= NJ; ++J) {
      row.clear();
      // The row coordinate goes first because the layout starts with its own field for it.
      row.emplace_back(Y[J - 1]);
      for (int I = I1; I <= I2; ++I) row.push_back(cell(I, J));
      printRecordOn(LU, rowLayout, row);
    }
    if (left < 1) break;
    I1 = I2 + 1;
  }
  printRecordOn(LU, kFieldSeparator);
}

}  // namespace

void PRFLD(std::span<const float> AB, int IDA, int JDA, int NI, int NJ, std::span<const float> X,
           std::span<const float> Y, int LU) {
  if (IDA < 1 || JDA < 1) return;
  // Only whole columns of length IDA that lie inside AB may be addressed, so the second dimension
  // is cut to what the span holds.
  JDA = std::min<int>(JDA, static_cast<int>(AB.size()) / IDA);
  NI = std::clamp<int>(NI, 0, std::min<int>(IDA, static_cast<int>(X.size())));
  NJ = std::clamp<int>(NJ, 0, std::min<int>(JDA, static_cast<int>(Y.size())));
  printBlocks(NI, NJ, X, Y, LU, "4X, F6.2, 12G10.4",
              [&](int I, int J) { return FormatValue(AB[static_cast<std::size_t>(I - 1) + static_cast<std::size_t>(J - 1) * IDA]); });
}

void PRFLD(const GlobalField& AB, int NI, int NJ, std::span<const float> X, std::span<const float> Y, int LU) {
  PRFLD(std::span<const float>(AB.data(), IDIM * JDIM), IDIM, JDIM, NI, NJ, X, Y, LU);
}

void PRVOL() {
  const DstState& s = dstState();
  // The cell callable indexes INVOL directly, so the counts are limited here rather than in
  // printBlocks.
  const int NI = std::clamp(s.IMAX1, 0, IDIM), NJ = std::clamp(s.JMAX1, 0, JDIM);
  printBlocks(NI, NJ, values(s.RM), values(s.ZM), s.LUPR, "4X, F6.2, 12I10",
              [&](int I, int J) { return FormatValue(s.INVOL(I, J)); });
}

// With N = 14 the first block holds indices 2 to 13 and the second only 14. With N below 2 one
// block without values is written.
void PRSFH(const LocalLines& AA, const LocalLines& X, int N, int LU) {
  N = std::min(N, IDIMR);
  std::vector<FormatValue> radii, temps;
  printRecordOn(LU, "1X, 80(\"*\")");
  for (int I1 = 2;; I1 += 12) {
    const int I2 = std::min(I1 + 11, N);
    radii.clear();
    temps.clear();
    for (int I = I1; I <= I2; ++I) {
      radii.emplace_back(X(I));
      temps.emplace_back(AA(I));
    }
    printRecordOn(LU, "2X, \"RADIUS:\", 12F8.3", radii);
    printRecordOn(LU, "2X, \"TEMP:  \", 12F8.3", temps);
    printRecordOn(LU, "\" \"");
    // Testing at the end stops a second, empty block when N falls exactly on a block's last index,
    // such as 13.
    if (I2 >= N) break;
  }
  printRecordOn(LU, "1X, 80(\"*\")");
}

void PRTRL() {
  const DstState& s = dstState();
  const int IMAXR = std::min(s.IMAXR, IDIMR);
  const int NLOC = std::min(s.NLOC, IDIMLO);
  std::vector<FormatValue> radii, temps;
  for (int L = 1; L <= NLOC; ++L) {
    printRecord("1X, 29(\"*\"), \" STORAGE SECTION \", I2, 1X, 29(\"*\")", {L});
    for (int I1 = 2;; I1 += 8) {
      // Eight radii a block: with IMAXR = 12 the blocks are 2 to 9 and 10 to 12.
      const int I2 = std::min(I1 + 7, IMAXR);
      radii.clear();
      temps.clear();
      for (int I = I1; I <= I2; ++I) {
        radii.emplace_back(s.RMR(I));
        temps.emplace_back(s.TR(L, I));
      }
      printRecord("2X, \"RADIUS:\", 8F8.3", radii);
      printRecord("2X, \"TEMP:  \", 8F8.3", temps);
      printRecord("\" \"");
      if (I2 >= IMAXR) break;
    }
    printRecord("1X, 79(\"*\")");
  }
}

void PRLOC() {
  const DstState& s = dstState();
  const int NSTL = std::min(s.NSTL, NSTLAY);
  const int IMAXR1 = std::min(s.IMAXR1, IDIMR);
  // Two lines for a node: its radius RR, then its number, temperature, conductivity and capacity.
  // The temperature is written as a constant 0, and the other two are the same for all nodes of a
  // layer.
  constexpr const char* kMeshLayout = "6X, F7.3, /, 2X, I3, 12X, F6.2, 2X, E11.3, 2X, E11.3";
  for (int L = 1; L <= NSTL; ++L) {
    if (s.NSTL > 1) printRecord("2X, \"GROUND LAYER \", I3, \" IN THE STORAGE VOLUME:\"", {L});
    printRecord("2X, \"  N  RADIUS     TEMP     THERM.COND.   CAPACITY\"");
    for (int N = 2; N <= IMAXR1 - 1; ++N) printRecord(kMeshLayout, {s.RR(N), N, 0.0f, s.RLAMR(L), s.CR(L)});
    // The last radius closes the mesh and has no node data, so it is the only value passed.
    if (IMAXR1 >= 1) printRecord(kMeshLayout, {s.RR(IMAXR1)});
  }
}

}  // namespace soilcomp::dst
