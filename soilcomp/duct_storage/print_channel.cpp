/*
 * Decides once whether the model has a print-out, and then passes every record through that
 * decision. openPrintChannel sets printChannelOpen in the shared state, and the printRecord
 * overloads all end in the one printRecordOn that tests it. It must therefore run after the units
 * and switches are set and before the first record.
 */
#include "duct_storage/print_channel.h"

#include <string>

#include "zoq_kernel.h"
#include "zoqrt/units.h"

namespace soilcomp::dst {

namespace {

void warnNoPrintout(const std::string& why) {
  const DstState& s = dstState();
  std::string text = "The print-out \"" + std::string(kPrintFileName) + "\" on logical unit " + std::to_string(s.LUPR) +
                     " is not written: " + why;
  // The message is passed with a fixed length, so the text is padded with blanks or cut to exactly
  // that length.
  text.resize(ZOQ_MESSAGE_LENGTH, ' ');
  const zoq_int code = -1;
  const char severity[] = "Warning";
  MESSAGES(&code, text.data(), severity, &s.unitNumber, &s.typeNumber, ZOQ_MESSAGE_LENGTH, sizeof severity - 1);
}

}  // namespace

void openPrintChannel() {
  DstState& s = dstState();
  // Closed until proven open: each early return below leaves the flag at 0 unless it sets it
  // first.
  s.printChannelOpen = 0;
  if (s.IECHO == 0 && s.IPRINT == 0) return;
  if (s.LUPR == s.LULIST) {
    // The listing unit is used as it is; no file is assigned or opened for it.
    s.printChannelOpen = 1;
    return;
  }
  auto& units = zoq::rt::LogicalUnits::instance();
  // The unit may belong to a file of the deck; writing the print-out there would corrupt it.
  if (const auto assigned = units.fileName(s.LUPR); assigned && *assigned != kPrintFileName) {
    warnNoPrintout("the unit is assigned to \"" + assigned->string() + "\".");
    return;
  }
  units.assign(s.LUPR, kPrintFileName);
  std::string error;
  if (!units.open(s.LUPR, zoq::rt::Access::Write, zoq::rt::OpenStatus::Unknown, &error)) {
    warnNoPrintout(error + ".");
    return;
  }
  s.printChannelOpen = 1;
}

void printRecordOn(int lu, std::string_view layout, std::span<const FormatValue> values) {
  const DstState& s = dstState();
  // Only the print-out's own unit is held back; a record for another unit is written regardless of
  // the flag.
  if (lu == s.LUPR && s.printChannelOpen == 0) return;
  zoq::rt::writeFormatted(lu, layout, values);
}

void printRecordOn(int lu, std::string_view layout, std::initializer_list<FormatValue> values) {
  printRecordOn(lu, layout, std::span<const FormatValue>(values.begin(), values.size()));
}

void printRecord(std::string_view layout, std::span<const FormatValue> values) {
  printRecordOn(dstState().LUPR, layout, values);
}

void printRecord(std::string_view layout, std::initializer_list<FormatValue> values) {
  printRecordOn(dstState().LUPR, layout, values);
}

void listRecord(std::string_view layout, std::initializer_list<FormatValue> values) {
  zoq::rt::writeFormatted(dstState().LULIST, layout, values);
}

void reportLimit() {
  const zoq_int code = -2, zero = 0;
  TYPECK(&code, dstState().callInfo, &zero, &zero, &zero);
}

}  // namespace soilcomp::dst
