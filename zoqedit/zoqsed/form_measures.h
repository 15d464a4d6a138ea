#pragma once
// How a form measures on screen: fonts of its text styles, the colours of its markup, the text metrics
// of those fonts and the sizes of its pictures as the files decode.
#include "zoqsed/core/form_model.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <utility>
#include <vector>

namespace zoqedit {

QFont FontOfSlot(const FontSlot& slot);
// Markup colours are stored blue-green-red.
QColor ColourOfValue(ColorValue value);

class ScreenTextMetrics : public TextMetrics {
 public:
  int textHeight(const FontSlot& font) const override;
  int textWidth(const FontSlot& font, const QString& text) const override;
  int aveCharWidth(const FontSlot& font) const override;
  int digitWidth(const FontSlot& font) const override;

 private:
  // The reader measures with few fonts very often.
  const QFontMetrics& metricsOf(const FontSlot& font) const;
  mutable std::vector<std::pair<FontSlot, QFontMetrics>> made_;
};

// A picture decoded as the format its name asks for; null when it does not decode as that format.
QImage LoadFormPicture(const QString& path, PictureFormat format);

class DecodedImageSizes : public ImageSizes {
 public:
  std::optional<QSize> sizeOf(const QString& path, PictureFormat format) const override;
};

}  // namespace zoqedit
