/*
 * Keeps one global pointer, null at first, without owning what it points to.
 */
#include "common/link_pictures.h"

namespace zoqedit {

namespace {
LinkButtonPictures* installed = nullptr;
}

LinkButtonPictures* LinkPictures() { return installed; }
void SetLinkPictures(LinkButtonPictures* pictures) { installed = pictures; }

}  // namespace zoqedit
