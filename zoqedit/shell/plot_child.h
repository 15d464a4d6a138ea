#pragma once
// A plot window as a child of the main window (kind 4000): the plot in a scroll box whose ranges
// follow what the plot draws, with the frame's close, Save and Save as rules.
#include "common/child_window.h"

class QScrollArea;

namespace zoqedit {

class PlotWindow;

class PlotChild : public ChildWindow {
  Q_OBJECT
 public:
  // Takes the plot window over; the child's caption follows the plot's.
  explicit PlotChild(PlotWindow* plot, QWidget* parent = nullptr);

  PlotWindow& plot() const { return *plot_; }

  bool mayClose() override;
  void forgetCloseAgreement() override;
  // Save: the plot's own file, or the save dialog of a window without a name.
  bool saveWindow() override;
  // Save as: the caption becomes the new name once the file is written.
  bool saveWindowAs(const QString& fileName) override;
  // The plot on the page, scaled from this window's client size.
  void Print(PrintTarget& target) override;
  int PrintHeight(PrintTarget& target) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool saveAskingName();
  void closeUnasked();

  PlotWindow* plot_;
  QScrollArea* scroll_;
};

}  // namespace zoqedit
