// Formatted output from an edit-descriptor layout, as the components' print-outs write it.
//
// A layout is a comma-separated list of items, with or without enclosing parentheses:
//   "text" or 'text'   the characters as quoted (a doubled quote stands for one)
//   nX                 move n positions on; blanks that end a line are not written
//   /  n/              end the line (n lines) and begin the next
//   kP                 scale factor for the F, E and G items that follow (0P resets it)
//   Iw  Iw.m           integer, right-justified, at least m digits
//   Fw.d               fixed point, d decimals
//   Ew.d  Ew.dEe       exponent form, mantissa in [0.1, 1) (with kP: k digits before the point)
//   Gw.d  Gw.dEe       fixed point with d significant digits when the magnitude allows, else E
//   Aw  A              text
//   n(...)  nFw.d ...  repeat groups and repeated descriptors
// Values are taken in order. When they run out, output stops at the next item that needs one (a
// "/" met before it still ends the line). When the layout ends and values remain, a new line
// begins and the layout resumes at its last top-level group (or at its start when it has none).
// A value too wide for its field is written as w asterisks. Reals are rounded from their exact
// binary value, halves away from zero; a value that rounds to zero is written without a sign.
// Integers given to F, E or G are converted to real; reals given to I are truncated toward zero.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zoq::rt {

class FormatValue {
 public:
  enum class Kind { Real, Integer, Text };

  FormatValue(double value) : kind_(Kind::Real), real_(value) {}
  FormatValue(float value) : kind_(Kind::Real), real_(value) {}
  FormatValue(int value) : kind_(Kind::Integer), integer_(value) {}
  FormatValue(long value) : kind_(Kind::Integer), integer_(value) {}
  FormatValue(long long value) : kind_(Kind::Integer), integer_(value) {}
  // Counts and sizes; beyond the range of long long they are written as its largest value.
  FormatValue(unsigned value) : kind_(Kind::Integer), integer_(value) {}
  FormatValue(unsigned long value) : FormatValue(static_cast<unsigned long long>(value)) {}
  FormatValue(unsigned long long value)
      : kind_(Kind::Integer), integer_(value > 9223372036854775807ULL ? 9223372036854775807LL : static_cast<long long>(value)) {}
  // Text values refer to the caller's characters, which must outlive the formatting call.
  FormatValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatValue(const char* text) : kind_(Kind::Text), text_(text) {}
  FormatValue(const std::string& text) : kind_(Kind::Text), text_(text) {}

  Kind kind() const { return kind_; }
  double real() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_; }
  long long integer() const;
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  double real_ = 0;
  long long integer_ = 0;
  std::string_view text_;
};

// A layout parsed once into the items it executes. Parsing throws std::invalid_argument naming
// the layout and the column of the fault.
class FormatLayout {
 public:
  explicit FormatLayout(std::string_view layout);
  ~FormatLayout();
  FormatLayout(FormatLayout&&) noexcept;
  FormatLayout& operator=(FormatLayout&&) noexcept;

  // The parsed layout of this text, parsed at its first use and kept for the process.
  static std::shared_ptr<const FormatLayout> cached(std::string_view layout);

  // One string per line. Throws std::invalid_argument when a value does not suit its item (text
  // for a number, a number for A) or the layout has no item for the values.
  std::vector<std::string> lines(std::span<const FormatValue> values) const;

  struct Program;

 private:
  std::unique_ptr<Program> program_;
};

// The lines of a layout filled with values (layouts are cached by their text).
std::vector<std::string> formatLines(std::string_view layout, std::span<const FormatValue> values);
std::vector<std::string> formatLines(std::string_view layout, std::initializer_list<FormatValue> values);

// Writes the lines to logical unit lu, opening its assigned file for writing when it is not open.
// False, with nothing written, for a faulty layout or values; false when the unit cannot be written.
bool writeFormatted(int lu, std::string_view layout, std::span<const FormatValue> values);
bool writeFormatted(int lu, std::string_view layout, std::initializer_list<FormatValue> values);

// Single fields, as the items above write them (k is the scale factor, e the exponent digits or 0).
std::string editInteger(long long value, int w, int m = -1);
std::string editFixed(double value, int w, int d, int k = 0);
std::string editExponent(double value, int w, int d, int e = 0, int k = 0);
std::string editGeneral(double value, int w, int d, int e = 0, int k = 0);

}  // namespace zoq::rt
