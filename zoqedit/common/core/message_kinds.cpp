/*
 * Pairs each message box kind with its icon and buttons in one switch.
 */
#include "common/core/message_kinds.h"

namespace zoqedit {

MessageKind MessageKindFor(int kind) {
  using A = MessageAnswer;
  using I = MessageIcon;
  switch (kind) {
    case 0: return {true, I::Error, {A::Ok}};
    case 1: return {true, I::Information, {A::Ok}};
    case 2: return {true, I::Warning, {A::Ok, A::Cancel}};
    case 3: return {true, I::Error, {A::Yes, A::No}};
    case 4: return {true, I::Error, {A::Ok}};
    case 5:
    case 6: return {true, I::Warning, {A::Yes, A::No}};
    case 7: return {true, I::Warning, {A::Yes, A::No, A::Cancel}};
    // This value has no buttons, but its icon still reads Error, so valid must be tested first.
    default: return {};
  }
}

}  // namespace zoqedit
