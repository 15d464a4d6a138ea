#include "zoqsed/form_measures.h"

#include <QImageReader>

namespace zoqedit {

QFont FontOfSlot(const FontSlot& slot) {
  QFont font(slot.name);
  font.setPointSize(slot.size > 0 ? slot.size : 11);
  font.setBold(slot.style & StyleBold);
  font.setItalic(slot.style & StyleItalic);
  font.setUnderline(slot.style & StyleUnderline);
  return font;
}

QColor ColourOfValue(ColorValue value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

const QFontMetrics& ScreenTextMetrics::metricsOf(const FontSlot& font) const {
  for (const auto& [slot, metrics] : made_)
    if (slot == font) return metrics;
  made_.emplace_back(font, QFontMetrics(FontOfSlot(font)));
  return made_.back().second;
}

int ScreenTextMetrics::textHeight(const FontSlot& font) const {
  return metricsOf(font).boundingRect(QStringLiteral("ghT")).height();
}

int ScreenTextMetrics::textWidth(const FontSlot& font, const QString& text) const {
  return metricsOf(font).horizontalAdvance(text + QStringLiteral("  "));
}

int ScreenTextMetrics::aveCharWidth(const FontSlot& font) const {
  static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return metricsOf(font).horizontalAdvance(letters) / 52;
}

int ScreenTextMetrics::digitWidth(const FontSlot& font) const {
  return metricsOf(font).horizontalAdvance(QStringLiteral("8"));
}

QImage LoadFormPicture(const QString& path, PictureFormat format) {
  QImageReader reader(path, format == PictureFormat::Jpeg ? "jpeg" : "bmp");
  return reader.read();
}

std::optional<QSize> DecodedImageSizes::sizeOf(const QString& path, PictureFormat format) const {
  QImageReader reader(path, format == PictureFormat::Jpeg ? "jpeg" : "bmp");
  if (!reader.canRead()) return std::nullopt;
  const QSize size = reader.size();
  if (size.isValid()) return size;
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image.size();
}

}  // namespace zoqedit
