#pragma once
// Where a form's printout puts things: the scale from screen to printer pixels, which items print,
// and the left edges of texts, check marks and pictures. The drawing itself is in zoqsed/form_print.
#include "zoqsed/core/form_model.h"

#include <vector>

namespace zoqedit {

// Printer pixels per screen pixel.
double FormPrintScale(int printerPPI, double screenPPI);
// A screen length on the printer, rounded to the nearest pixel (halves to even).
int ScaledToPrinter(double screenLength, double scale);
// The width the printout lays texts out in: the page less one and a half left margins.
int FormPrintWidth(int pageWidth, int marginX);

// The items a printout shows, in the order they were read, so the items of all pages follow one another
// as the deck has them. An item inside a hidden group, and a hidden group itself, are left out.
std::vector<int> FormPrintItems(const FormModel& form);

// The left edge of a text by its label's justification (0 left, 1 right, 2 centre), never left of the
// margin. textWidth is the printed width of the text.
int PrintedTextX(int justification, int labelLeft, double scale, int usableWidth, int textWidth, int marginX);

// A framed value: the frame reaches one pad beyond the text on either side.
struct FramedValue {
  int textX = 0;
  int frameLeft = 0, frameRight = 0;  // the columns of its two sides
};
FramedValue FramedValueAt(int fieldLeft, double scale, int marginX, int textWidth, int pad);

// The drawn symbols of a check box or radio button whose text would start at x, on a line of height
// lineHeight whose top is y. Their centre stands at twice x, as the form always printed them.
struct ChoiceMark {
  int centreX = 0, centreY = 0;
  int outer = 0;  // half the box's side, or the radius of the ring
  int inner = 0;  // the radius of a radio button's dot
  int captionX = 0;
};
ChoiceMark CheckBoxMark(int x, int y, int lineHeight, double scale);
ChoiceMark RadioButtonMark(int x, int y, int lineHeight, double scale);

// A picture's place once the flow has advanced past it: centred in the usable width, its bottom at
// the new printY and its top one line height below the top of the advance.
struct PrintedPicture {
  int advance = 0;  // what the flow advances by before the picture is drawn
  int left = 0, top = 0, width = 0, height = 0;
};
int PictureAdvance(const FormRect& picture, double scale, int lineHeight);
PrintedPicture PicturePlace(const FormRect& picture, double scale, int lineHeight, int usableWidth, int marginX,
                            int printYAfter);

}  // namespace zoqedit
