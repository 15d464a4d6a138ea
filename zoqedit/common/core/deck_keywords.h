#pragma once
#include <QStringList>

namespace zoqedit {

// The statement keywords that the source colouring marks as ZOQMIX keywords, 31 entries in their
// fixed order ("ACCELERATE" stands twice). Made once, never changed.
const QStringList& DeckKeywords();

}  // namespace zoqedit
