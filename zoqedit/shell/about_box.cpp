/*
 * Shows the program's name, version and a sun drawn in code, on a red face. The constructor builds
 * everything once; each showing refreshes the texts through FormActivate and then centres the box
 * on its screen.
 */
#include "shell/about_box.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/core/program_state.h"

namespace zoqedit {
namespace {

// The sun of the box's face, 117 x 117 pixels.
QPixmap sunPicture() {
  QPixmap pixmap(117, 117);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // With the origin in the middle, the rays can be made by turning the painter.
  p.translate(58.5, 58.5);
  p.setPen(QPen(QColor(255, 220, 0), 4, Qt::SolidLine, Qt::RoundCap));
  // Twelve turns of 30 degrees make a full circle, so the painter is upright again for the disc
  // and the glow's bright spot lies to the upper left.
  for (int i = 0; i < 12; ++i) {
    p.drawLine(QPointF(0, 38), QPointF(0, 54));
    p.rotate(30);
  }
  QRadialGradient glow(QPointF(-8, -8), 36);
  glow.setColorAt(0, QColor(255, 250, 160));
  glow.setColorAt(1, QColor(255, 190, 0));
  p.setBrush(glow);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(0, 0), 32, 32);
  return pixmap;
}

QLabel* centred(const QString& text, QWidget* parent, int pointSize, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  QFont f = label->font();
  // A size of 0 or less keeps the label's own font size.
  if (pointSize > 0) f.setPointSize(pointSize);
  f.setBold(bold);
  label->setFont(f);
  return label;
}

// The screen's pixels per inch: Qt's logical inch times the pixels a logical pixel takes.
int screenPixelsPerInch(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  // A logical 96 at a pixel ratio of 1.5 gives 144. Without a screen, 96 means no scaling.
  return screen ? qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()) : 96;
}

}  // namespace

int DesignPictureSide(int scaledSide, int screenPPI) {
  // At 144 pixels per inch a side of 117 becomes 117 * 96 / 144 = 78. The division drops
  // fractions: at 120 it gives 93, not 93.6.
  return screenPPI > 96 ? scaledSide * 96 / screenPPI : scaledSide;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About ZOQEdit"));
  // The title bar gets no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xC0, 0, 0));
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);

  Sun = new QLabel(this);
  Sun->setPixmap(sunPicture());
  const int side = DesignPictureSide(117, screenPixelsPerInch(*this));
  // Makes the label shrink the 117 pixel picture to its fixed size instead of cutting it off.
  Sun->setScaledContents(true);
  Sun->setFixedSize(side, side);
  Label1 = centred(QStringLiteral("ZOQEdit"), this, 20, true);
  Label2 = centred(QString(), this, 11, false);
  Version = centred(QString(), this, 10, false);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->addWidget(Sun, 0, Qt::AlignHCenter);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addWidget(Version);
  layout->addSpacing(8);
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);
  FormActivate();
}

// Runs at construction, so the first layout has its texts, and again at every showing;
// ShellClosing is cleared both times.
void AboutBox::FormActivate() {
  Label2->setText(QStringLiteral("An Editor Program for ZOQMIX"));
  VersionText = QStringLiteral("4.116");
  Version->setText(QStringLiteral("Version ") + VersionText);
  ShellClosing = false;
}

void AboutBox::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
  // Centred on the screen, not on the main window (at start-up that is not even shown yet).
  if (const QScreen* screen = this->screen()) {
    // The frame includes the title bar, and move() places the frame's corner, so the whole window
    // is centred and not just its contents.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace zoqedit
