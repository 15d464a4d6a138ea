#include "plots/plot_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include "common/core/file_names.h"
#include "common/interaction.h"
#include "common/core/print_flow.h"
#include "plots/core/plot_print.h"
#include "plots/modify_plot_dialog.h"
#include "plots/plot_painter.h"

namespace zoqedit {
namespace {

// The smallest plot area a resize leaves, so that the area and its handle stay usable.
constexpr int kMinimumPlotSide = 20;

}  // namespace

PlotWindow::PlotWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  resize(500, 340);
  PlotMinMax = clipRect();
}

QSize PlotWindow::sizeHint() const { return {500, 340}; }

bool PlotWindow::Save(const QString& Name) {
  QString error;
  if (!SavePlotFile(Name, PlotInfo, error)) {
    ShowMessageBox(QStringLiteral("Could not save ") + UnquoteFileName(Name) + QStringLiteral(": ") + error, 0, true);
    return false;
  }
  FileName = Name;
  return true;
}

bool PlotWindow::Open(const QString& Name) {
  QString error;
  if (!OpenPlotFile(Name, PlotInfo, error)) {
    // The message of old for a line without points is a warning; other refusals are errors.
    ShowMessageBox(error, error == kNoMemoryForPlot ? 2 : 0, true);
    return false;
  }
  FileName = Name;
  update();
  return true;
}

bool PlotWindow::FormCloseQuery() {
  if (closeAgreed_) return true;
  const QString name = FileName.isEmpty() ? QStringLiteral("This plot") : FileName;
  switch (ShowMessageBox(name + QStringLiteral(" has been changed.  Save it?"), 7, false)) {
    case MessageAnswer::Yes:
      // A cancelled or failed save keeps the window, so the plot is not lost.
      if (FileName.isEmpty()) return saveUnnamed && saveUnnamed(*this);
      return Save(FileName);
    case MessageAnswer::No:
      closeAgreed_ = true;
      return true;
    default:
      return false;
  }
}

void PlotWindow::ModifyPlot() {
  ModifyPlotDialog dialog(*this, this);
  Interaction().runModal(dialog);
}

void PlotWindow::release() {
  closeAgreed_ = true;
  emit releaseRequested();
}

PlotScene PlotWindow::DisplayPlot(QPainter& painter, const DrawRequest& request) {
  const QtTextMeasure measure;
  PlotScene scene = zoqedit::DisplayPlot(PlotInfo, Area, Looks, measure, request);
  PaintPlotScene(painter, scene);
  return scene;
}

int PlotWindow::PrintHeight(const PrintTarget& target, QSize client) const {
  const long double S = PlotPrintScale(target.page.width(), target.page.height(), target.landscape, client);
  return PlotPrintHeight(Area, S);
}

void PlotWindow::Print(PrintTarget& target, QSize client) {
  const long double S = PlotPrintScale(target.page.width(), target.page.height(), target.landscape, client);
  const QtTextMeasure measure;
  const PixelRect screen = zoqedit::DisplayPlot(PlotInfo, Area, Looks, measure, {1, true, true}).PlotMinMax;
  // The plot goes below the line the caption takes; at the top of a page that is the top margin.
  const PlotArea printed =
      PrintedPlotArea(Area, screen, S, target.page.width(), PrintMarginX, PrintY - PrintLineHeight);
  QPainter& painter = target.painter;
  const QFont routineFont = painter.font();
  painter.setFont(PlotFont({RoundPixel(Looks.AxisSizeNo * S), false, false}));
  painter.setPen(Qt::black);
  const QString caption = windowTitle();
  const int captionWidth = painter.fontMetrics().horizontalAdvance(caption);
  DrawTextTop(painter, printed.H0 + ((printed.HMax - printed.H0) - captionWidth) / 2, PrintY, caption);
  NextPrintLine(PrintLineHeight);
  zoqedit::PaintPlotScene(painter, zoqedit::DisplayPlot(PlotInfo, printed, Looks, measure, {S, false, true}));
  painter.setFont(routineFont);
}

void PlotWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (dragging() && !dragBackground_.isNull()) {
    painter.drawPixmap(0, 0, dragBackground_);
    // The outline is drawn over a copy of the plot, so moving it never leaves marks behind.
    QPen outline(Qt::black);
    outline.setStyle(Qt::DashLine);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(PlotRect.left, PlotRect.top), QPoint(PlotRect.right, PlotRect.bottom)).normalized());
    return;
  }
  painter.fillRect(event->rect(), Qt::white);
  const QRect plotArea(QPoint(Area.H0, Area.VMax), QPoint(Area.HMax, Area.V0));
  const PlotScene scene = DisplayPlot(painter, {1, true, event->region().intersects(plotArea)});
  if (!(scene.PlotMinMax == PlotMinMax)) {
    PlotMinMax = scene.PlotMinMax;
    // The scroll range follows what was drawn; changed after the paint, not inside it.
    QTimer::singleShot(0, this, &PlotWindow::followPlotMinMax);
  }
}

void PlotWindow::followPlotMinMax() { setMinimumSize(PlotMinMax.right + 50, PlotMinMax.bottom + 50); }

void PlotWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (resizeRect().contains(at)) {
    Resizeit = true;
    Moveit = false;
    setCursor(Qt::SizeFDiagCursor);
  } else if (clipRect().contains(at)) {
    Moveit = true;
    Resizeit = false;
    setCursor(Qt::SizeAllCursor);
  } else {
    Moveit = Resizeit = false;
    return;
  }
  DownX = at.x();
  DownY = at.y();
  PlotRect = clipRect();
  dragBackground_ = grab();
  update();
}

void PlotWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (Moveit) {
    setCursor(Qt::ClosedHandCursor);
    const int dx = at.x() - DownX, dy = at.y() - DownY;
    PlotRect = {PlotRect.left + dx, PlotRect.top + dy, PlotRect.right + dx, PlotRect.bottom + dy};
  } else if (Resizeit) {
    setCursor(Qt::SizeFDiagCursor);
    PlotRect.right = at.x();
    PlotRect.bottom = at.y();
  } else {
    setCursor(resizeRect().contains(at) ? Qt::SizeAllCursor : clipRect().contains(at) ? Qt::CrossCursor : Qt::ArrowCursor);
    return;
  }
  DownX = at.x();
  DownY = at.y();
  update();
}

void PlotWindow::mouseReleaseEvent(QMouseEvent*) {
  if (Moveit) {
    Area = {PlotRect.left, PlotRect.right, PlotRect.top, PlotRect.bottom};
  } else if (Resizeit) {
    // The corner stays right of and below the top left corner.
    Area.HMax = std::max(DownX, Area.H0 + kMinimumPlotSide);
    Area.V0 = std::max(DownY, Area.VMax + kMinimumPlotSide);
  } else {
    return;
  }
  Moveit = Resizeit = false;
  dragBackground_ = QPixmap();
  unsetCursor();
  update();
}

void PlotWindow::mouseDoubleClickEvent(QMouseEvent*) {
  // The double click replaces the second press, so no drag starts from it.
  Moveit = Resizeit = false;
  dragBackground_ = QPixmap();
  ModifyPlot();
}

}  // namespace zoqedit
