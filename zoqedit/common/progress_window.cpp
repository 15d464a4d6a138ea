/*
 * Shows a small fixed-size panel with a label and a number, updated from inside long work.
 * Update() reads the clock, leaves early when a redraw is not yet due, and otherwise sets the
 * texts and paints at once. The time of the last redraw is kept in CompilingTick, outside the
 * window object, and activating the window resets it to 0.
 */
#include "common/progress_window.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

#include "common/core/progress_throttle.h"

namespace zoqedit {

namespace {

QLabel* progressLabel(const QString& text, Qt::Alignment alignment, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

TCompiling::TCompiling(QWidget* parent, Clock clock)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      clock_(clock ? std::move(clock) : Clock(&TickCountMs)) {
  setWindowTitle(QStringLiteral("Compiling"));
  // The size must be fixed before the frames are laid out from rect(): the bevel becomes 203 by
  // 42, 8 pixels in from each side.
  setFixedSize(219, 58);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Plain);
  panel->setGeometry(rect());
  auto* bevel = new QFrame(panel);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(rect().adjusted(8, 8, -8, -8));
  auto* row = new QHBoxLayout(bevel);
  label1 = progressLabel(QStringLiteral("Reading line "), Qt::AlignRight, bevel);
  LineL = progressLabel(QStringLiteral("0"), Qt::AlignLeft, bevel);
  row->addWidget(label1, 1);
  row->addWidget(LineL, 1);
}

void TCompiling::Update(int N) {
  const std::int64_t now = clock_();
  // A call that comes too early is dropped, not kept for later, so its number may never appear.
  if (!ProgressRefreshDue(now, CompilingTick))
    return;
  const ProgressText text = ProgressTextFor(N);
  label1->setText(text.label);
  LineL->setVisible(text.numberShown);
  if (text.numberShown) {
    LineL->setText(text.number);
    // repaint() draws immediately; update() would wait for an event loop that the work does not
    // run.
    LineL->repaint();
  }
  // No event is processed here: input that reaches the window later is ignored, it has no controls.
  repaint();
  CompilingTick = now;
}

void TCompiling::FormActivate() {
  label1->repaint();
  LineL->repaint();
  CompilingTick = 0;
}

void TCompiling::FormDeactivate() { hide(); }

bool TCompiling::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate)
    FormActivate();
  else if (event->type() == QEvent::WindowDeactivate)
    FormDeactivate();
  return QWidget::event(event);
}

void TCompiling::showEvent(QShowEvent* event) {
  // Centred on the screen when first shown; users that place it elsewhere move it afterwards.
  if (!placed_) {
    // On a free area of 1920 by 1040 at the origin, the centres (959, 519) and (109, 28) put the
    // corner at (850, 491).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
    // Set once, so hiding and showing the window again keeps the place a user gave it.
    placed_ = true;
  }
  QWidget::showEvent(event);
}

}  // namespace zoqedit
