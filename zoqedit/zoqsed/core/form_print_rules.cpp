/*
 * Computes where a form's parts land on a printed page, in printer pixels, without drawing
 * anything. FormPrintItems picks the items to print, and FormPrintScale gives the factor that the
 * placing functions pass to ScaledToPrinter. Text, frames, choice marks and pictures are then
 * placed from the scaled lengths, the margin and the line height.
 */
#include "zoqsed/core/form_print_rules.h"

#include <algorithm>
#include <cmath>

namespace zoqedit {

double FormPrintScale(int printerPPI, double screenPPI) {
  // A 300 PPI printer and a 96 PPI screen give 3.125; a screen value of zero or less falls back to
  // 96.
  return screenPPI > 0 ? printerPPI / screenPPI : printerPPI / 96.0;
}

int ScaledToPrinter(double screenLength, double scale) {
  // nearbyint rounds in the default mode, to nearest with halves to even.
  return static_cast<int>(std::nearbyint(screenLength * scale));
}

// Takes off one and a half margins: 2400 wide with a margin of 100 leaves 2250.
int FormPrintWidth(int pageWidth, int marginX) { return pageWidth - (3 * marginX) / 2; }

namespace {
bool HiddenBox(const FormItem& item) { return item.theGroup && !item.theGroup->visible; }
}  // namespace

std::vector<int> FormPrintItems(const FormModel& form) {
  std::vector<int> printed;
  const int count = static_cast<int>(form.items.size());
  for (int i = 0; i < count; ++i) {
    const FormItem* item = &form.items[static_cast<size_t>(i)];
    bool hidden = HiddenBox(*item);
    // Groups do not nest, but an enclosing chain is walked whole so that a bad index cannot loop.
    for (int up = item->groupItem, steps = 0; !hidden && up >= 0 && up < count && steps < count; ++steps) {
      const FormItem& group = form.items[static_cast<size_t>(up)];
      hidden = HiddenBox(group);
      up = group.groupItem;
    }
    if (!hidden) printed.push_back(i);
  }
  return printed;
}

int PrintedTextX(int justification, int labelLeft, double scale, int usableWidth, int textWidth, int marginX) {
  int x = 0;
  switch (justification) {
    case 1: x = usableWidth - textWidth; break;
    case 2: x = (usableWidth - textWidth) / 2 + marginX; break;
    default: x = ScaledToPrinter(labelLeft, scale) + marginX; break;
  }
  // Text wider than the usable width would start left of the margin, so it is held there. Centred
  // text 250 wide in 2250 with margin 100 starts at 1100.
  return std::max(x, marginX);
}

FramedValue FramedValueAt(int fieldLeft, double scale, int marginX, int textWidth, int pad) {
  FramedValue v;
  v.textX = ScaledToPrinter(fieldLeft, scale) + marginX;
  v.frameLeft = v.textX - pad;
  // The padding counts twice, once on each side of the text.
  v.frameRight = v.frameLeft + textWidth + 2 * pad;
  return v;
}

namespace {
// A mark's centre: twice the text's place across, the middle of the line down.
ChoiceMark MarkCentredAt(int x, int y, int lineHeight) {
  ChoiceMark m;
  m.centreX = 2 * x;
  m.centreY = y + lineHeight / 2;
  return m;
}
}  // namespace

ChoiceMark CheckBoxMark(int x, int y, int lineHeight, double scale) {
  ChoiceMark m = MarkCentredAt(x, y, lineHeight);
  m.outer = ScaledToPrinter(5, scale);
  m.captionX = m.centreX + 2 * m.outer;
  return m;
}

ChoiceMark RadioButtonMark(int x, int y, int lineHeight, double scale) {
  ChoiceMark m = MarkCentredAt(x, y, lineHeight);
  m.outer = ScaledToPrinter(4, scale);
  m.inner = ScaledToPrinter(2, scale);
  m.captionX = m.centreX + 2 * m.outer + m.inner;
  return m;
}

int PictureAdvance(const FormRect& picture, double scale, int lineHeight) {
  return ScaledToPrinter(picture.height, scale) + 2 * lineHeight;
}

PrintedPicture PicturePlace(const FormRect& picture, double scale, int lineHeight, int usableWidth, int marginX,
                            int printYAfter) {
  PrintedPicture p;
  p.advance = PictureAdvance(picture, scale, lineHeight);
  p.width = ScaledToPrinter(picture.width, scale);
  p.left = static_cast<int>(std::nearbyint((usableWidth - p.width) / 2.0)) + marginX;
  // printYAfter is the position after the advance. With height 100, scale 3, line height 50 and
  // printYAfter 1000, the advance is 400 and the top 650, one line below the starting 600.
  p.top = printYAfter - static_cast<int>(std::nearbyint(picture.height * scale + lineHeight));
  p.height = printYAfter - p.top;
  return p;
}

}  // namespace zoqedit
