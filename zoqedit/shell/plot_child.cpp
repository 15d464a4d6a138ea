#include "shell/plot_child.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "common/interaction.h"
#include "plots/plot_window.h"
#include "shell/core/file_kinds.h"
#include "shell/core/save_rules.h"

namespace zoqedit {

PlotChild::PlotChild(PlotWindow* plot, QWidget* parent)
    : ChildWindow(WindowKind::Plot, parent), plot_(plot), scroll_(new QScrollArea(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(plot_);
  setWindowTitle(plot_->windowTitle());
  setFileName(plot_->FileName);
  connect(plot_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  plot_->saveUnnamed = [this](PlotWindow&) { return saveAskingName(); };
  // A deleted last line closes the window; later, since the dialog that deleted it is still open.
  connect(plot_, &PlotWindow::releaseRequested, this, [this] { QTimer::singleShot(0, this, &PlotChild::closeUnasked); });
  resize(500, 340);
}

void PlotChild::Print(PrintTarget& target) { plot_->Print(target, size()); }
int PlotChild::PrintHeight(PrintTarget& target) { return plot_->PrintHeight(target, size()); }

bool PlotChild::mayClose() { return plot_->FormCloseQuery(); }

void PlotChild::forgetCloseAgreement() { plot_->forgetCloseAgreement(); }

bool PlotChild::saveAskingName() {
  const auto unnamed = unnamedSaveFor(kind(), windowTitle());
  FileDialogRequest request;
  request.title = unnamed->title;
  request.fileName = unnamed->fileName;
  request.filter = qtNameFilters(saveDialogFilter()).join(QLatin1String(";;"));
  request.defaultSuffix = unnamed->defaultExtension;
  const QString chosen = Interaction().saveFileName(this, request);
  if (chosen.isEmpty()) return false;
  return saveWindowAs(chosen);
}

bool PlotChild::saveWindow() {
  if (plot_->FileName.isEmpty()) return saveAskingName();
  return plot_->Save(plot_->FileName);
}

bool PlotChild::saveWindowAs(const QString& fileName) {
  if (!plot_->Save(fileName)) return false;
  plot_->setWindowTitle(fileName);
  setFileName(fileName);
  return true;
}

void PlotChild::closeUnasked() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void PlotChild::closeEvent(QCloseEvent* event) {
  if (mayClose())
    event->accept();
  else
    event->ignore();
}

}  // namespace zoqedit
