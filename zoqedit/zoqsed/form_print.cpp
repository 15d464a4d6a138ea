#include "zoqsed/form_print.h"

#include "common/core/print_flow.h"
#include "zoqsed/core/form_print_rules.h"
#include "zoqsed/form_measures.h"

namespace zoqedit {

namespace {

class FormPrinter {
 public:
  FormPrinter(PrintTarget& target, const FormModel& form)
      : painter_(target.painter),
        form_(form),
        scale_(FormPrintScale(PrinterPPI, target.screenPPI)),
        usable_(FormPrintWidth(target.page.width(), PrintMarginX)) {
    setFont(form.printFont, false);
    pad_ = textWidth(QStringLiteral("8"));
  }

  void print() {
    for (int index : FormPrintItems(form_)) {
      if (PrintPageFailed) return;
      printItem(form_.items[static_cast<size_t>(index)]);
    }
  }

 private:
  void printItem(const FormItem& it) {
    switch (it.theInputType) {
      case InputTypes::Comment:
      case InputTypes::TextInput: return printValueItem(it);
      case InputTypes::FileList: return printListItem(it);
      case InputTypes::OpenFileDlg: return printOpenFileItem(it);
      case InputTypes::Figure:
      case InputTypes::AppLink: return printPicture(it);
      case InputTypes::Group: return printCaption(it);
      case InputTypes::CBGroup:
      case InputTypes::RBGroup: return printChoices(it);
    }
  }

  void printValueItem(const FormItem& it) {
    if (!printDescription(it)) return;
    if (!it.InputBox || !it.InputBox->inUse) return;
    printFramed(it.InputBox->text, it.InputBox->rect.left);
    printUnit(it);
  }

  void printListItem(const FormItem& it) {
    if (!it.FileInput || !it.FileInput->inUse) return;
    if (!printDescription(it)) return;
    const FileListField& list = *it.FileInput;
    printFramed(list.entries.value(list.ItemIndex), list.rect.left);
    printUnit(it);
  }

  void printOpenFileItem(const FormItem& it) {
    if (!printDescription(it)) return;
    if (it.OpenFile) printFramed(it.OpenFile->FileName, it.OpenFile->rect.left);
  }

  // The description on a line of its own in its font; false when the item has none to print.
  bool printDescription(const FormItem& it) {
    if (!it.Descriptor || !it.Descriptor->inUse) return false;
    setFont(it.Descriptor->font, false);
    newLine();
    const Label& label = *it.Descriptor;
    drawText(textX(label.font.justification, label.rect.left, label.caption), label.caption);
    return true;
  }

  void printUnit(const FormItem& it) {
    // A unit label shows as the screen does, at its left edge.
    if (!it.UnitLabel || !it.UnitLabel->inUse) return;
    drawText(textX(0, it.UnitLabel->rect.left, it.UnitLabel->caption), it.UnitLabel->caption);
  }

  void printCaption(const FormItem& it) {
    const FontSlot font = it.Descriptor ? it.Descriptor->font : form_.printFont;
    setFont(font, true);
    newLine();
    drawText(captionX(it, it.theGroup->caption), it.theGroup->caption);
    setFont(font, false);
  }

  void printChoices(const FormItem& it) {
    printCaption(it);
    for (const Choice& choice : it.theGroup->choices) {
      if (PrintPageFailed) return;
      newLine();
      const int x = captionX(it, choice.caption);
      if (it.theGroup->isRadioGroup)
        drawRadioButton(x, choice);
      else
        drawCheckBox(x, choice);
    }
  }

  void drawCheckBox(int x, const Choice& choice) {
    const ChoiceMark m = CheckBoxMark(x, PrintY, lineHeight(), scale_);
    const QPoint topLeft(m.centreX - m.outer, m.centreY - m.outer), bottomRight(m.centreX + m.outer, m.centreY + m.outer);
    withBlackPen([&] {
      painter_.setBrush(Qt::NoBrush);
      // A stroked rectangle covers one pixel more than its size: its sides stand on both corners.
      painter_.drawRect(QRect(topLeft, QSize(2 * m.outer, 2 * m.outer)));
      if (choice.Checked) {
        painter_.drawLine(topLeft, bottomRight);
        painter_.drawLine(QPoint(topLeft.x(), bottomRight.y()), QPoint(bottomRight.x(), topLeft.y()));
      }
    });
    drawText(m.captionX, choice.caption);
  }

  void drawRadioButton(int x, const Choice& choice) {
    const ChoiceMark m = RadioButtonMark(x, PrintY, lineHeight(), scale_);
    const QPoint centre(m.centreX, m.centreY);
    withBlackPen([&] {
      painter_.setBrush(Qt::NoBrush);
      painter_.drawEllipse(centre, m.outer, m.outer);
      if (choice.Checked) {
        painter_.setBrush(Qt::black);
        painter_.drawEllipse(centre, m.inner, m.inner);
        painter_.setBrush(Qt::white);
      }
    });
    drawText(m.captionX, choice.caption);
  }

  void printFramed(const QString& text, int fieldLeft) {
    const FramedValue v = FramedValueAt(fieldLeft, scale_, PrintMarginX, textWidth(text), pad_);
    drawText(v.textX, text);
    withBlackPen([&] {
      painter_.setBrush(Qt::NoBrush);
      painter_.drawRect(QRect(v.frameLeft, PrintY, v.frameRight - v.frameLeft, lineHeight()));
    });
  }

  void printPicture(const FormItem& it) {
    if (!it.anImage) return;
    const Picture& picture = *it.anImage;
    NextPrintLine(PictureAdvance(picture.rect, scale_, PrintLineHeight));
    if (PrintPageFailed) return;
    const PrintedPicture place = PicturePlace(picture.rect, scale_, PrintLineHeight, usable_, PrintMarginX, PrintY);
    const QRect target(place.left, place.top, place.width, place.height);
    // Copied opaque: whatever the screen leaves transparent prints on white.
    painter_.fillRect(target, Qt::white);
    const QImage image = LoadFormPicture(picture.path, picture.format);
    if (!image.isNull()) painter_.drawImage(target, image);
  }

  // Group and list captions and the choices take their place from the item's marker label.
  int captionX(const FormItem& it, const QString& text) const {
    if (!it.Descriptor) return PrintMarginX;
    return textX(it.Descriptor->font.justification, it.Descriptor->rect.left, text);
  }

  int textX(int justification, int left, const QString& text) const {
    return PrintedTextX(justification, left, scale_, usable_, textWidth(text), PrintMarginX);
  }

  void newLine() { NextPrintLine(lineHeight() + PrintLineHeight / 3); }

  void setFont(const FontSlot& slot, bool underline) {
    QFont font = FontOfSlot(slot);
    font.setUnderline(underline || (slot.style & StyleUnderline));
    painter_.setFont(font);
    textColour_ = ColourOfValue(slot.color);
  }

  void drawText(int x, const QString& text) {
    painter_.setPen(textColour_);
    DrawTextTop(painter_, x, PrintY, text);
  }

  template <typename Draw>
  void withBlackPen(Draw draw) {
    painter_.setPen(QPen(Qt::black, 0));
    draw();
  }

  int lineHeight() const { return painter_.fontMetrics().height(); }
  int textWidth(const QString& text) const { return painter_.fontMetrics().horizontalAdvance(text); }

  QPainter& painter_;
  const FormModel& form_;
  const double scale_;
  const int usable_;
  int pad_ = 0;
  QColor textColour_ = Qt::black;
};

}  // namespace

void PrintFormPage(PrintTarget& target, const FormModel& form) {
  target.painter.save();
  FormPrinter(target, form).print();
  target.painter.restore();
}

}  // namespace zoqedit
