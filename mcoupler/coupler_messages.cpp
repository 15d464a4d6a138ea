/*
 * Brings texts and numbers into the fixed-length, blank-padded form that the kernel takes.
 */
#include "coupler_messages.h"

#include "zoq_component.h"
#include "zoqrt/format.h"

namespace mcoupler {

void reportFatal(const std::string& text, const zoq_int* info) {
  std::string message = text;
  // Blanks fill a shorter text up to 800 characters and a longer one is cut there, so the length
  // passed fits.
  message.resize(ZOQ_MESSAGE_LENGTH, ' ');
  const zoq_int code = -1;
  MESSAGES(&code, message.data(), "Fatal", &info[ZOQ_INFO_UNIT - 1], &info[ZOQ_INFO_TYPE - 1], ZOQ_MESSAGE_LENGTH, 5);
}

std::string defaultInteger(long long value) { return zoq::rt::editInteger(value, 12); }

std::string defaultReal(double value) {
  std::string text = zoq::rt::formatLines("(G25.16)", {value}).at(0);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace mcoupler
