#pragma once
// The window of one plot: it draws its record, lets the user move and resize the plot area with
// the mouse, opens the modify-plot dialog on a double click, and saves and opens ".ZSP" files.
// The main window hosts it as its plot child (kind 4000).
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

#include "common/print_target.h"
#include "plots/core/plot_drawing.h"
#include "plots/core/plot_records.h"

namespace zoqedit {

class PlotWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PlotWindow(QWidget* parent = nullptr);

  PlotWindowInfoRec PlotInfo;
  // The ".ZSP" file the plot was last saved to or opened from; empty for a new plot.
  QString FileName;
  PlotArea Area;
  PlotLooks Looks;

  // Writes the plot file whole or not at all; a failure is reported and keeps the old name.
  bool Save(const QString& Name);
  // Reads a plot file; a file the window cannot show is reported and leaves the window empty.
  bool Open(const QString& Name);

  // The close question (asked even when nothing changed). True when the window may close.
  bool FormCloseQuery();
  void forgetCloseAgreement() { closeAgreed_ = false; }
  // The save dialog of a plot without a file name, given by the main window; true when saved.
  std::function<bool(PlotWindow&)> saveUnnamed;

  // The modify-plot dialog on this plot.
  void ModifyPlot();
  // Closes the window without the close question (its last line was deleted).
  void release();

  // Draws the plot with a painter at scale S (1 on the screen; a printer's scale when printing).
  PlotScene DisplayPlot(QPainter& painter, const DrawRequest& request);
  const PixelRect& plotMinMax() const { return PlotMinMax; }

  // The print routine: the plot at the printer's scale for a window of the given client size, its
  // caption centred over it at PrintY. The place comes from the record's screen layout, so it does
  // not depend on what was painted last.
  void Print(PrintTarget& target, QSize client);
  // The height the printed plot needs.
  int PrintHeight(const PrintTarget& target, QSize client) const;
  bool dragging() const { return Moveit || Resizeit; }

  QSize sizeHint() const override;

 signals:
  void releaseRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  PixelRect clipRect() const { return {Area.H0, Area.VMax, Area.HMax, Area.V0}; }
  PixelRect resizeRect() const { return {Area.HMax - 10, Area.V0 - 10, Area.HMax + 10, Area.V0 + 10}; }
  void followPlotMinMax();

  bool Moveit = false, Resizeit = false;
  int DownX = 0, DownY = 0;
  PixelRect PlotRect;
  PixelRect PlotMinMax;
  QPixmap dragBackground_;  // the plot as it was when the drag began, under the moving outline
  bool closeAgreed_ = false;
};

}  // namespace zoqedit
