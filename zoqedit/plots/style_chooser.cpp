/*
 * Lets the user step through numbered line styles, symbols or colours and shows the current one.
 * The arrows change the number through setTag, which asks the preview to repaint; the preview
 * keeps no number of its own but reads the chooser's tag whenever it paints.
 */
#include "plots/style_chooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "plots/plot_painter.h"

namespace zoqedit {

// The white preview box: the line style, the symbol in colour 0, or the colour itself.
class StylePreview : public QWidget {
 public:
  // Holds a reference to the chooser, which is also its parent and therefore outlives it.
  StylePreview(StyleChooser::Kind kind, const StyleChooser& owner, QWidget* parent)
      : QWidget(parent), kind_(kind), owner_(owner) {
    setFixedSize(57, 18);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The outline reaches one pixel past its rectangle, so 56 x 17 keeps all four sides inside the
    // 57 x 18 widget.
    const QRect box(0, 0, width() - 1, height() - 1);
    const int tag = owner_.Tag();
    p.fillRect(rect(), kind_ == StyleChooser::Kind::Color ? PlotQColor(tag) : QColor(Qt::white));
    p.setPen(Qt::black);
    p.drawRect(box);
    // Returns before the test for 0, because 0 is a colour here and not "None".
    if (kind_ == StyleChooser::Kind::Color) return;
    if (tag == 0) {
      p.drawText(5, 2 + p.fontMetrics().ascent(), QStringLiteral("None"));
      return;
    }
    if (kind_ == StyleChooser::Kind::Symbol) {
      DrawSymbol(p, width() / 2, height() / 2, tag, 0);
      return;
    }
    QPen pen(Qt::black);
    // 1 is a thin line, 2 a double one in width, 3 a thin dashed one.
    pen.setWidth(tag == 2 ? 2 : 1);
    if (tag == 3) pen.setDashPattern({5, 5});
    p.setPen(pen);
    p.drawLine(5, height() / 2, width() - 6, height() / 2);
  }

 private:
  StyleChooser::Kind kind_;
  const StyleChooser& owner_;
};

StyleChooser::StyleChooser(Kind kind, const QString& caption, QWidget* parent)
    : QWidget(parent), kind_(kind), preview_(new StylePreview(kind, *this, this)),
      up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) b->setFixedSize(16, 9);
  connect(up_, &QToolButton::clicked, this, &StyleChooser::UpClick);
  connect(down_, &QToolButton::clicked, this, &StyleChooser::DownClick);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(caption, this));
  row->addWidget(preview_);
  row->addLayout(arrows);
  row->addStretch();
}

QWidget* StyleChooser::preview() const { return preview_; }

void StyleChooser::setTag(int tag) {
  tag_ = tag;
  preview_->update();
}

// The comparisons also catch a tag outside the range, which setTag does not check: a line tag of 7
// steps down to 0.
void StyleChooser::DownClick() { setTag(tag_ >= highest() ? 0 : tag_ + 1); }
void StyleChooser::UpClick() { setTag(tag_ <= 0 ? highest() : tag_ - 1); }

}  // namespace zoqedit
