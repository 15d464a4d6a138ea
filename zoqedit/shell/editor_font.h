#pragma once
// The font of the text windows, as the settings give it (name by index, size in points).

#include "common/core/number_text.h"
#include "common/core/settings.h"

#include <QFont>

namespace zoqedit {

inline QFont settingsEditorFont() {
  QFont font(EditorFontName(GeneralSettings.FontIndex));
  font.setStyleHint(QFont::TypeWriter);
  if (GeneralSettings.FontSize > 0) font.setPointSize(GeneralSettings.FontSize);
  return font;
}

}  // namespace zoqedit
