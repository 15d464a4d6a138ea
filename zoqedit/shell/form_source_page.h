#pragma once
// The deck editor as the source page of a ZOQSED form.
#include "common/source_page.h"

namespace zoqedit {

std::unique_ptr<SourcePage> DeckEditorSourcePage();

}  // namespace zoqedit
