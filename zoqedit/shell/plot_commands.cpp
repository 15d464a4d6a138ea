// The Plot menu of the main window: New Plot (enabled when the deck's folder holds column files),
// Overlay Plot onto the last plot window, Modify Plot of the active one; and plot files opened as
// plot windows.
#include <QAction>

#include "common/interaction.h"
#include "plots/core/column_file.h"
#include "plots/core/plot_setup.h"
#include "plots/plot_setup_dialog.h"
#include "plots/plot_window.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/plot_child.h"

namespace zoqedit {

void ZoqShellForm::connectPlots() {
  files().openPlotWindow = [](const QString& plotFile) -> ChildWindow* {
    auto* plot = new PlotWindow;
    if (!plot->Open(plotFile)) {
      delete plot;
      return nullptr;
    }
    // The file stores no caption; the window is numbered as a new plot is.
    plot->setWindowTitle(QStringLiteral("Plot ") + QString::number(++PlotCount) + QStringLiteral(": ") + plotFile);
    return new PlotChild(plot);
  };
}

void ZoqShellForm::setPlotSetup(PlotSetupDialog* plotSetup) {
  plotSetup_ = plotSetup;
  if (plotSetup_) plotSetup_->showPlotWindow = [this](PlotWindow* plot) { showPlotWindow(plot); };
}

void ZoqShellForm::showPlotWindow(PlotWindow* plot) {
  addChild(new PlotChild(plot));
  UpdateMenu();
}

void ZoqShellForm::Plot1Click() {
  item("NewPlot1")->setEnabled(PlotFilesExist(ZOQFileName));
  UpdateMenu();
}

void ZoqShellForm::NewPlot1Click() {
  if (!plotSetup_) return;
  plotSetup_->FileName = ZOQFileName;
  plotSetup_->thePlotForm = nullptr;
  plotSetup_->IsOverlay = false;
  plotSetup_->showModal();
  UpdateMenu();
}

void ZoqShellForm::OverlayPlot1Click() {
  if (!plotSetup_) return;
  QList<PlotChild*> plots;
  for (ChildWindow* child : childWindows())
    if (auto* plot = qobject_cast<PlotChild*>(child)) plots.append(plot);
  if (plots.isEmpty()) return;
  if (plots.size() > 1) {
    // Two beeps: the overlay goes onto the last of several plots, which may not be the one meant.
    SoundBeep();
    SoundBeep();
  }
  plotSetup_->FileName = PlotFileName;
  plotSetup_->thePlotForm = &plots.last()->plot();
  plotSetup_->IsOverlay = true;
  plotSetup_->showModal();
  UpdateMenu();
}

void ZoqShellForm::ModifyPlot1Click() {
  // The item is also enabled for a table window; there it does nothing.
  if (auto* plot = qobject_cast<PlotChild*>(ActiveChild.data())) plot->plot().ModifyPlot();
}

}  // namespace zoqedit
