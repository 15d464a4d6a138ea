// Where the duct storage model's text goes: its print-out on LUPR (the file "DST.DAT", or the
// listing when LUPR is the listing unit), and its warnings and limit errors on the listing unit.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "duct_storage/dst_state.h"
#include "zoqrt/format.h"

namespace soilcomp::dst {

using zoq::rt::FormatValue;

inline constexpr const char* kPrintFileName = "DST.DAT";

// Fixes the print-out channel from IECHO, IPRINT, LUPR and LULIST. With a switch set and LUPR
// apart from the listing, "DST.DAT" in the current folder is opened on LUPR (created, or written
// from its beginning). A unit that the deck has given another file, or a file that cannot be
// opened, leaves the model without a print-out, with one Warning to the kernel.
void openPrintChannel();

// A record of the print-out; nothing is written without a channel.
void printRecord(std::string_view layout, std::span<const FormatValue> values);
void printRecord(std::string_view layout, std::initializer_list<FormatValue> values = {});
// A record on unit lu, as the printers write it: on the print-out's unit only while it has a channel.
void printRecordOn(int lu, std::string_view layout, std::span<const FormatValue> values);
void printRecordOn(int lu, std::string_view layout, std::initializer_list<FormatValue> values = {});

// A message on the listing unit.
void listRecord(std::string_view layout, std::initializer_list<FormatValue> values = {});

// TYPECK code -2 with the information array of the call in progress, as every limit report starts.
void reportLimit();

// The model's messages to the listing file, in the print-out's record notation.
inline constexpr const char* kMeshBoundaryWarning =
    "/, /, 1X, \"** Warning : \", /, 15X, \"THE GLOBAL FIELD MESH BOUNDARIES ARE TOO NEAR TO\", /, 15X, "
    "\"THE STORAGE BOUNDARIES !!!\", /, 15X, \"THE GOVERNING PARAMETER FOR THE MESH GENERATION\", /, 15X, "
    "\"MUST BE INCREASED (SY = SIMULATION YEARS).\"";
inline constexpr const char* kUpDownResistanceWarning =
    "/, /, 1X, \"** Warning : \", /, 15X, \"RAPIPE <= 0. RA EFFECTS CAN NOT BE CALCULATED!\", /, 15X, "
    "\"THE RAPIPE VALUES MUST BE LARGER THAN ZERO\"";
inline constexpr const char* kPipeResistanceWarning =
    "/, /, 1X, \"** Warning : \", /, 15X, \"RMPIPE <= 0. RA EFFECTS CAN NOT BE CALCULATED!\", /, 15X, "
    "\"SET Ra TO ZERO TO IGNORE THEM\"";
inline constexpr const char* kGlobalStepLimit =
    "\" ***ERROR***IN TYPE 557\", /, \" THE NUMBER OF GLOBAL TIMESTEP ITR1 (ITR1=\", I4, \") EXCEEDS THE\", /, "
    "\" MAXIMUM NUMBER ALLOWED (MAXTR1=\", I4, \").\", /, "
    "\" IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF\", /, "
    "' \"MAXTR1\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.'";
inline constexpr const char* kLocalSolutionLimit =
    "\" ***ERROR***IN TYPE 60\", /, \" THE NUMBER OF LOCAL SOLUTIONS (NLOC=\", I3, \")\", /, "
    "\" EXCEEDS OR IS EQUAL TO IDIMLO=\", I3, /, \" NLOC IS EQUAL TO NRLOC x NZLOC (\", I3, \" x \", I3, \").\", /, "
    "\" IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF\", /, "
    "' \"IDIMLO\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.'";
inline constexpr const char* kVerticalSubregionLimit =
    "\" ***ERROR***IN TYPE 60\", /, \" THE NUMBER OF VERTICAL SUBREGIONS (NZLOC=\", I3, \")\", /, "
    "\" EXCEEDS THE MAXIMUM ALLOWED (MZLOM1=\", I3, \").\", /, "
    "\" IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF\", /, "
    "' \"MAXZLO\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.'";
inline constexpr const char* kRadialLocalMeshLimit =
    "\" ***ERROR***IN TYPE 60\", /, \" THE NUMBER OF RADIAL LOCAL MESHES (IMAXR1=\", I3, \")\", /, "
    "\" EXCEEDS THE ARRAY DIMENSION FIXED TO IDIMR=\", I3, \".\", /, "
    "\" IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF\", /, "
    "' \"IDIMR\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.'";
inline constexpr const char* kVerticalGlobalMeshLimit =
    "\" ***ERROR***IN TYPE 60\", /, \" THE NUMBER OF VERTICAL GLOBAL MESHES (JMAX1=\", I3, \")\", /, "
    "\" EXCEEDS THE ARRAY DIMENSION FIXED TO JDIM=\", I3, \".\", /, "
    "\" IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF\", /, "
    "' \"JDIM\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.'";
inline constexpr const char* kRadialGlobalMeshLimit =
    "\" ***ERROR***IN TYPE 60\", /, \" THE NUMBER OF RADIAL GLOBAL MESHES (IMAX1=\", I3, \")\", /, "
    "\" EXCEEDS THE ARRAY DIMENSION FIXED TO IDIM=\", I3, \".\", /, "
    "\" IF YOU STILL WANT TO RUN YOUR CASE, INCREASE THE VALUE OF\", /, "
    "' \"IDIM\" IN THE \"ZOQVDST.INC\" INCLUDE FILE AND RECOMPILE.'";

}  // namespace soilcomp::dst
