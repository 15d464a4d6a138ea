/*
 * Writes the model's input and its derived subdivision as a readable report before the time steps
 * are printed. DSTECH runs the text blocks in order and then the global and local input tables,
 * and two smaller functions write a summary and the time scales on their own. Everything is read
 * from the shared state, so the parameters, meshes and subregions must be complete beforehand.
 * Each layout string and its value list are matched by position alone.
 */
#include "duct_storage/startup_records.h"

#include <cmath>
#include <string>

#include "duct_storage/dst_state.h"
#include "duct_storage/print_channel.h"
#include "duct_storage/printers.h"
#include "zoq_kernel.h"

namespace soilcomp::dst {

namespace {

// Tests the lowest bit only, which carries the kernel's logical value.
bool errorFound() { return (ZOQMIXFUNCTIONS_mp_ERRORFOUND() & 1) != 0; }

// The framed texts of the banner, 39 characters between " *****" and "*****".
constexpr const char* kBannerTexts[16] = {
    "DEVU557",
    "DUCT GROUND HEAT STORAGE MODEL",
    "",
    "A MODIFIED VERSION OF AN EARLIER",
    "DUCT STORAGE MODEL",
    "",
    "AUTHORS:",
    "THE SOILCOMP DEVELOPERS",
    "",
    "INSTITUTIONS AND ADDRESSES:",
    "SOILCOMP, COMPONENT LIBRARIES",
    "FOR THE ZOQMIX ENVIRONMENT",
    "",
    "VERSION DATES:",
    "FIRST VERSION 2026-12-31",
    "THIS VERSION  2026-12-31",
};

// Centres the text, with an odd spare blank going to the right: 30 characters leave 9 blanks, 4
// before and 5 after. The lengths are unsigned, so a text must not exceed 39 characters, or the
// subtraction would wrap round to a huge count.
std::string framed(const char* text) {
  constexpr std::size_t kInside = 39;
  const std::string t(text);
  const std::size_t left = (kInside - t.size()) / 2;
  return " *****" + std::string(left, ' ') + t + std::string(kInside - left - t.size(), ' ') + "*****";
}

void banner() {
  // The leading "1" is the Fortran carriage control for a new page. It takes one column, so 18X
  // here and 19X in the closing line start the 49 stars in the same column, as wide as the framed
  // lines (5 + 39 + 5).
  printRecord("\"1\", 18X, 49(\"*\")");
  for (const char* text : kBannerTexts) printRecord("18X, A", {framed(text)});
  printRecord("19X, 49(\"*\"), /, /");
}

// The degree sign is the single byte 0xF8 of code page 437.
#define DEG "\xF8"

// Shared start of both storage layouts. It takes five values, from the volume to the borehole
// radius, and ends in a separator, so more layout must follow it.
constexpr const char* kStorageHead =
    "\" ***DST*** INPUT DATA FOR VORN-DST MODEL\", /, \" STORAGE VOLUME \", G11.4, 1X, \"(m3)\", /, "
    "\" LENGTH OF EACH BOREHOLE\", G11.4, 1X, \"(m)\", /, "
    "\" DEPTH TO UPPER SURFACE OF STORAGE VOLUME \", G11.4, 1X, \"(m)\", /, \" NUMBER OF BOREHOLES \", G11.4, /, "
    "\" BOREHOLE RADIUS \", G11.4, 1X, \"(m)\", /, ";
constexpr const char* kNoHeatCapacityNote = "' (THE VOLUME TAKEN BY THE \"GHE\" HAS NO HEAT', ' CAPACITY IN THE MODEL)'";

void storageBlock(const DstState& s) {
  // Share of the ground section left after the borehole is taken out, as a ratio of squared radii.
  // With RBORE = 0.1 and RLOC1 = 2 it is 1 - 0.01 / 4 = 0.9975, so a capacity of 2.0e6 is reported
  // as 1.995e6.
  const float effective = 1.0f - s.RBORE * s.RBORE / (s.RLOC1 * s.RLOC1);
  // A single layer is described by its own conductivity and capacity. With several layers the mean
  // capacity CAPM is shown instead, and no single conductivity is given; the layers then follow
  // one by one.
  if (s.NSTL == 1) {
    printRecord(std::string(kStorageHead) +
                    "\" THERMAL CONDUCTIVITY IN STORAGE VOLUME \", G11.4, 1X, \"(W/mK)\", /, "
                    "\" VOLUMETRIC HEAT CAPACITY OF GROUND IN STORAGE VOLUME \", G11.4, 1X, \"(J/m3K)\", /, "
                    "\" EFFECTIVE VOLUMETRIC HEAT CAPACITY IN STORAGE VOLUME \", G11.4, 1X, \"(J/m3K)\", /, " +
                    kNoHeatCapacityNote,
                {s.VSTOR, s.DBOT - s.DTOP, s.DTOP, s.NBORE, s.RBORE, s.RLAMR(1), s.CR(1), s.CR(1) * effective});
    return;
  }
  printRecord(std::string(kStorageHead) +
                  "\" MEAN GROUND VOLUMETRIC HEAT CAPACITY IN STORAGE VOLUME \", G11.4, 1X, \"(J/m3K)\", /, "
                  "\" EFFECTIVE MEAN VOLUMETRIC HEAT CAP. IN STORAGE VOLUME  \", G11.4, 1X, \"(J/m3K)\", /, " +
                  kNoHeatCapacityNote,
              {s.VSTOR, s.DBOT - s.DTOP, s.DTOP, s.NBORE, s.RBORE, s.CAPM, s.CAPM * effective});
  for (int L = 1; L <= s.NSTL; ++L)
    printRecord(
        "\" LAYER NUMBER \", I3, 1X, \"IN THE STORAGE VOLUME\", /, \"   THICKNESS OF GROUND LAYER \", G11.4, 1X, "
        "\"(m)\", /, \"   THERMAL CONDUCTIVITY OF GROUND LAYER \", G11.4, 1X, \"(W/mK)\", /, "
        "\"   VOLUMETRIC HEAT CAPACITY OF GROUND LAYER \", G11.4, 1X, \"(J/m3K)\"",
        {L, s.THLST(L), s.RLAMR(L), s.CR(L)});
}

// Common to the U-pipe and the coaxial layout; it takes seven values, RLAMF to TFREF, in that
// order. DEG has to stay a string literal of its own: a hexadecimal escape takes in all
// hexadecimal digits after it, so writing "\xF8C" in one literal would swallow the C.
constexpr const char* kMaterialLines =
    "\" BOREHOLE FILLING MATERIAL THERMAL CONDUCTIVITY \", G11.4, 1X, \"(W/mK)\", /, "
    "\" PIPE WALL THERMAL CONDUCTIVITY \", G11.4, 1X, \"(W/mK)\", /, "
    "\" AIR GAP THERMAL CONDUCTIVITY \", G11.4, 1X, \"(W/mK)\", /, \" AIR GAP THICKNESS \", G11.4, 1X, \"(m)\", /, "
    "\" FOULING THERMAL RESISTANCE \", G11.4, 1X, \"(m2K/W)\", /, "
    "\" REFERENCE VOLUMETRIC FLOW RATE \", G11.4, 1X, \"(m3/s)\", /, "
    "\" REFERENCE FLUID TEMPERATURE \", G11.4, 1X, \"(" DEG "C)\", /, ";

// NUPIPE selects the layout: 1 to 10 is the number of U-pipes, 11 marks the coaxial pipe, and 0
// leaves only the given resistance, written when DDLU is negative. For other combinations nothing
// is written.
void resistanceBlock(const DstState& s) {
  const BoreholeRecord& b = s.bore;
  if (b.NUPIPE == 0 && s.DDLU < 0) {
    printRecord("\" THERMAL RESISTANCE PIPE-SOIL\", G11.4, 1X, \"(mK/W)\"", {s.RMPIPE});
  } else if (b.NUPIPE >= 1 && b.NUPIPE <= 10) {
    // Fifteen values: four for the pipes, seven for the shared material lines and four for the
    // closing lines. A value added to one part must be added at the same place in the list.
    printRecord(std::string("\" NUMBER OF U PIPES \", I2, 1X, \"(-)\", /, \" PIPE OUTER RADIUS \", G11.4, 1X, \"(m)\", /, "
                            "\" PIPE INNER RADIUS \", G11.4, 1X, \"(m)\", /, "
                            "\" PIPES AXES-TO-AXES HALF DISTANCE \", G11.4, 1X, \"(m)\", /, ") +
                    kMaterialLines +
                    "\" CORRESPONDING REYNOLD NUMBER IN PIPE \", G11.4, 1X, \"(-)\", /, "
                    "\" CONSTANT TEMPERATURE (0)/ FLUX (1) \", I2, 1X, /, \" EMISIMMETRIC (0)/ SIMMETRIC (1) \", I2, 1X, "
                    "/, \" ==> THERMAL RESISTANCE PIPE-SOIL\", G11.4, 1X, \"(mK/W)\"",
                {b.NUPIPE, b.RPO, b.RPI, b.BHALF, b.RLAMF, b.RLAMP, b.RLAMA, b.DGAP, b.RFOUL, b.VFREF, b.TFREF, b.REREF,
                 b.IFLUX, b.ISYM, s.RMPIPE});
  } else if (b.NUPIPE == 11) {
    // For the coaxial pipe BHALF holds the inner radius of the outer pipe, not a half distance,
    // and RBX its outer radius. ISYM does not apply and is left out, so this list has fourteen
    // values.
    printRecord(std::string("\" INNER PIPE OUTER RADIUS \", G11.4, 1X, \"(m)\", /, "
                            "\" INNER PIPE INNER RADIUS \", G11.4, 1X, \"(m)\", /, "
                            "\" OUTER PIPE INNER RADIUS \", G11.4, 1X, \"(m)\", /, "
                            "\" OUTER PIPE OUTER RADIUS \", G11.4, 1X, \"(m)\", /, ") +
                    kMaterialLines +
                    "\" CORRESPONDING REYNOLD NUMBER IN ANNULUS \", G11.4, 1X, \"(-)\", /, "
                    "\" CONSTANT TEMPERATURE (0)/ FLUX (1) \", I2, 1X, /, "
                    "\" ==> THERMAL RESISTANCE PIPE-SOIL\", G11.4, 1X, \"(mK/W)\"",
                {b.RPO, b.RPI, b.BHALF, b.RBX, b.RLAMF, b.RLAMP, b.RLAMA, b.DGAP, b.RFOUL, b.VFREF, b.TFREF, b.REREF,
                 b.IFLUX, s.RMPIPE});
  }
}

// Free-format lines: one blank, then the texts one after the other.
void freeFormat(const std::string& text) { printRecord("1X, A", {text}); }

void upDownResistanceLines(const DstState& s) {
  if (s.RAFLAG == 1) {
    freeFormat(" Ra EFFECTS CALCULATED");
    freeFormat(s.RAMODE == 1 ? " Ra calculated for a U-pipe installation." : " Ra calculated for a COAXIAL pipe installation.");
    // RAPIPE is printed only when no data file is in use; with DDLU above 0 the line about the
    // file is written instead.
    if (s.DDLU <= 0)
      printRecord("\" THERMAL RESISTANCE RA BETWEEN UPWARD AND DOWNWARD\", /, \" FLUID \", G11.4, 1X, \"(mK/W)\"",
                  {s.RAPIPE});
  } else {
    freeFormat(" Ra EFFECTS NOT CALCULATED");
  }
  if (s.DDLU > 0) freeFormat(" Flow- and temperature-dependent borehole thermal resistance from file");
}

void groundAndSimulation(const DstState& s) {
  // Eighteen values for eighteen fields. INSMOD, NPREH and NL are integers and stand at the I3
  // fields, so reordering the list would also break the types. SY is held in seconds and shown in
  // 365-day years: 788400000 s is printed as 25.
  printRecord(
      "\" VOLUMETRIC HEAT CAPACITY OF FLUID \", G11.4, 1X, \"(J/m3K)\", /, \" FLUID MASS DENSITY \", G11.4, 1X, "
      "\"(kg/m3)\", /, \" INSULATION: NO/SIDE COVER/HORIZONTAL OVERLAP \", I3, /, "
      "\" INSULATION: OVERLAP/SIDE FRACTION OF HEIGHT \", G11.4, /, \" INSULATION THICKNESS \", G11.4, 1X, \"(m)\", /, "
      "\" INSULATION THERMAL CONDUCTIVITY \", G11.4, 1X, \"(W/mK)\", /, "
      "\" MAX DURATION OF SIMULATION \", G11.4, 1X, \"(YEARS)\", /, "
      "\" MAX PERMITTED STORAGE TEMPERATURE \", G11.4, 1X, \"(" DEG "C)\", /, "
      "\" INITIAL GROUND SURFACE TEMPERATURE \", G11.4, 1X, \"(" DEG "C)\", /, "
      "\" TEMPERATURE GRADIENT IN THE GROUND \", G11.4, 1X, \"(" DEG "C/m)\", /, "
      "\" NUMBER OF PREHEATING CYCLES \", I3, 1X, \"(YEARS)\", /, "
      "\" MAX STORAGE TEMPERATURE DURING PREHEATING \", G11.4, 1X, \"(" DEG "C)\", /, "
      "\" MIN STORAGE TEMPERATURE DURING PREHEATING \", G11.4, 1X, \"(" DEG "C)\", /, "
      "\" PHASE DELAY FOR STORAGE TEMP.  (PREHEAT.) \", G11.4, 1X, \"(S)\", /, "
      "\" ANNUAL AVERAGE AIR TEMPERATURE (PREHEAT.) \", G11.4, 1X, \"(" DEG "C)\", /, "
      "\" ANNUAL AMPLITUDE AIR TEMPERAT. (PREHEAT.) \", G11.4, 1X, \"(" DEG "C)\", /, "
      "\" PHASE DELAY FOR  AIR TEMPERAT. (PREHEAT.) \", G11.4, 1X, \"(S)\", /, \" NUMBER OF LAYERS \", I3",
      {s.CFLUID, s.RHOF, s.INSMOD, s.FRINS, s.DINS, s.RLAMIS, s.SY / 31536000.0f, s.TSTMAX, s.TSURF, s.TGRAD, s.NPREH,
       s.TPMAX, s.TPMIN, s.PHSTO, s.TAIRM, s.TAIRA, s.PHAIR, s.NL});
  for (int L = 1; L <= s.NL; ++L)
    printRecord("\" LAYER \", I2, /, \"   THERMAL CONDUCTIVITY \", G11.4, 1X, \"(W/mK)\", /, "
                "\"   VOLUMETRIC HEAT CAPACITY \", G11.4, 1X, \"(J/m3K)\", /, \"   THICKNESS \", G11.4, 1X, \"(m)\"",
                {L, s.RLAML(L), s.CL(L), s.THL(L)});
}

// A share in per cent, rounded to the nearest integer with halves away from zero.
int percent(float share) { return static_cast<int>(std::lround(share)); }

// Needs the finished mesh: IRLOC and JZLOC hold the mesh lines that bound the subregions, so each
// has one entry more than there are subregions.
void subdivision(const DstState& s) {
  printRecord("/, \" NUMBER OF BOREHOLES CONNECTED IN SERIES \", I2, 1X, \"(-)\", /, "
              "\" COMPUTATION OF THE LOCAL PROCESS:\", /, \"   NUMBER OF RADIAL SOLUTIONS   \", I2, 1X, \"(-)\", /, "
              "\"   NUMBER OF VERTICAL SOLUTIONS \", I2, 1X, \"(-)\"",
              {s.NSER, s.NRLOC, s.NZLOC});
  printRecord("\"   DEFINITION OF THE RADIAL SUBREGIONS:\"");
  for (int i = 1; i <= s.NRLOC; ++i) {
    // The share is that of a ring's area in the store's section. With RSTOR = 10, a first
    // subregion out to 5 has 25 per cent and the ring from 5 to 10 has 75. The mesh count is the
    // difference of the two line indices.
    const float ro = s.R(s.IRLOC(i + 1)), ri = s.R(s.IRLOC(i));
    printRecord("\"     RADIAL   SUBREGION NUMBER \", I2, \": \", I3, \" RADIAL MESHES   OR \", I3, \"% OF STORE SECTION\"",
                {i, s.IRLOC(i + 1) - s.IRLOC(i), percent(100.0f * (ro * ro - ri * ri) / (s.RSTOR * s.RSTOR))});
  }
  printRecord("\"   DEFINITION OF THE VERTICAL SUBREGIONS:\"");
  // Here the share is one of length: from Z = 10 to Z = 30 with HBORE = 50 it is 40 per cent. Each
  // share is rounded by itself, so three equal subregions show 33 each and add up to 99.
  for (int i = 1; i <= s.NZLOC; ++i)
    printRecord("\"     VERTICAL SUBREGION NUMBER \", I2, \": \", I3, \" VERTICAL MESHES OR \", I3, "
                "\"% OF THE VERTICAL EXTENSION OF THE STORE\"",
                {i, s.JZLOC(i + 1) - s.JZLOC(i), percent(100.0f * (s.Z(s.JZLOC(i + 1)) - s.Z(s.JZLOC(i))) / s.HBORE)});
  // With one ground layer the split by layer would only repeat the list above.
  if (s.NSTL > 1)
    for (int L = 1; L <= s.NSTL; ++L)
      printRecord("\"   THERE ARE \", I2, \" SUBREGIONS IN THE STORAGE GROUND' LAYER \", I2, "
                  "\". LAYER THICKNESS IN STORE: \", G11.4, \" m\"",
                  {s.NZLOCS(L), L, s.THLST(L)});
}

// Describes one table by pointers to members of the state, so a single loop can print all the
// fields. A new table needs only a row in the list below, with coordinates that match where its
// values lie on the mesh.
struct FieldTable {
  const char* title;
  const GlobalField DstState::*field;
  const RadialLines DstState::*columns;
  bool rowsAtLines;  // rows at the lines Z instead of the nodes ZM
};

// Printed in this order. Insulation belongs to the lines between cells, so RISOR takes its columns
// from R and RISOZ its rows from Z; the other fields use the nodes in both directions.
constexpr FieldTable kInputFields[] = {
    {"/, \" INPUT TEMPERATURES  (DEG C)\"", &DstState::T, &DstState::RM, false},
    {"/, \" HEAT CONDUCTIVITY  (W/(M*K))\"", &DstState::RLAM, &DstState::RM, false},
    {"/, \" VOLUMETRIC HEAT CAPACITY  (J/(M3*K))\"", &DstState::CIN, &DstState::RM, false},
    {"/, \" INSULATIONS IN R-DIRECTION  ((M2*K)/W)\"", &DstState::RISOR, &DstState::R, false},
    {"/, \" INSULATIONS IN Z-DIRECTION  ((M2*K)/W)\"", &DstState::RISOZ, &DstState::RM, true},
};

}  // namespace

void writeStorageSummary() {
  const DstState& s = dstState();
  // The scale factor 1P holds for all the E fields after it in the record, giving one digit before
  // the point: 12345 appears as 1.23450E+04 instead of 0.12345E+05.
  printRecord("\" D U C T   S T O R A G E\", /, \" TOTAL VOLUME  \", 1P, E12.5, \"   TOTAL HEAT CAPACITY  \", E12.5, /, "
              "\" PIPES : RADIUS \", E12.5, \"   SPACING \", E12.5, \"   TOTAL LENGTH \", E12.5",
              {s.VOLTOT, s.CAPM * s.VOLTOT, s.RBORE, s.BSPAC, s.PIPLEN});
}

// The text blocks run without a check between them; errors are looked for only after the table
// printers, and the first one found ends the report there.
void DSTECH() {
  const DstState& s = dstState();
  banner();
  storageBlock(s);
  resistanceBlock(s);
  upDownResistanceLines(s);
  groundAndSimulation(s);
  subdivision(s);

  printRecord("/, \" ***DOR*** INPUT FIELDS FOR GLOBAL PROBLEM\"");
  for (const FieldTable& table : kInputFields) {
    printRecord(table.title);
    // The member pointers are applied to the state here. IMAX1 and JMAX1 are the sizes asked for,
    // and PRFLD cuts them to the arrays.
    PRFLD(s.*table.field, s.IMAX1, s.JMAX1, values(s.*table.columns), table.rowsAtLines ? values(s.Z) : values(s.ZM),
          s.LUPR);
    if (errorFound()) return;
  }
  printRecord("/, \" STORAGE VOLUME INDICATED BY A NON-ZERO VALUE\"");
  PRVOL();
  if (errorFound()) return;
  printRecord("1X, 40(\"*\")");
  printRecord("/, \" ***DOR*** INPUT FIELDS FOR LOCAL PROBLEM\"");
  PRLOC();
  if (errorFound()) return;
  printRecord("1X, 40(\"*\")");
}

// Kept apart from DSTECH because it reads TSCALE, DTG and DTLMAX, which must be set before the
// call. The slash at the end of the layout adds an empty line after the frame.
void writeTimeScaleRecord() {
  const DstState& s = dstState();
  printRecord("\" *DOR* \", 36(\"+\"), /, \" TIMESCALE FOR LOCAL TRANSIENTS \", G10.4, /, "
              "\" TIMESTEP FOR GLOBAL PROCESS    \", G10.4, /, \" MAX TIMESTEP FOR LOCAL PROCESS \", G10.4, /, "
              "\" *DOR* \", 36(\"+\"), /",
              {s.TSCALE, s.DTG, s.DTLMAX});
}

}  // namespace soilcomp::dst

#undef DEG
