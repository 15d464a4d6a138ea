#include "shell/diagram_window.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "shell/core/diagram_print.h"
#include "common/core/file_names.h"
#include "common/core/print_flow.h"
#include "shell/core/metafile_svg.h"

namespace zoqedit {

DiagramWindow::DiagramWindow(QWidget* parent)
    : ChildWindow(WindowKind::Diagram, parent), ScrollBox(new QScrollArea(this)), Image(new QLabel) {
  setWindowTitle(QStringLiteral("Diagram"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ScrollBox);
  ScrollBox->setWidget(Image);
  ScrollBox->setWidgetResizable(false);
  Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool DiagramWindow::loadPicture(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    lastError_ = in.errorString();
    return false;
  }
  const QByteArray bytes = in.readAll();
  QImage image;
  if (ExtensionKey(file) == ".WMF") {
    const QByteArray svg = MetafileToSvg(file, lastError_);
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid()) {
      if (lastError_.isEmpty()) lastError_ = QStringLiteral("The metafile holds no picture.");
      return false;
    }
    const QSize size = renderer.defaultSize().isValid() ? renderer.defaultSize() : QSize(400, 300);
    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
  } else if (!image.loadFromData(bytes)) {
    lastError_ = QStringLiteral("The file is not a picture.");
    return false;
  }
  picture_ = image;
  source_ = bytes;
  setFileName(file);
  Image->setPixmap(QPixmap::fromImage(picture_));
  Image->resize(picture_.size());
  setWindowTitle(file);
  return true;
}

bool DiagramWindow::savePicture(const QString& file, QString& error) const {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(source_) != source_.size() || !out.commit()) {
    error = out.errorString();
    return false;
  }
  return true;
}

void DiagramWindow::Print(PrintTarget& target) {
  const QSize size = DiagramPrintSize(Image->size(), PrinterPPI, target.screenPPI);
  target.painter.drawImage(QRect(QPoint(PrintMarginX, PrintY), size), picture_);
  NextPrintLine(size.height());
}

}  // namespace zoqedit
