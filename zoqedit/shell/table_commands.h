#pragma once
// The parametric table inside the main window: the table window as one of its children, the
// Parametrics menu's commands and Run Table (a second press stops the table after its current run).
#include <QObject>
#include <QPointer>

#include "common/child_window.h"
#include "tables/table_window.h"

class QAction;
class QMdiSubWindow;

namespace zoqedit {

class ZoqShellForm;

// The table window as a child of the frame (tag 5000).
class TableChild : public ChildWindow {
  Q_OBJECT
 public:
  explicit TableChild(TableWindow* table, QWidget* parent = nullptr);
  TableWindow* table() const { return table_; }

  bool mayClose() override;
  void forgetCloseAgreement() override;
  bool saveWindow() override;
  bool saveWindowAs(const QString& fileName) override;
  void cut() override;
  void copy() override;
  void paste() override;
  // The table in slices of columns, each with all runs.
  void Print(PrintTarget& target) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fitFrame(QSize client);
  TableWindow* table_;
  bool fitted_ = false;
};

class TableCommands : public QObject {
  Q_OBJECT
 public:
  explicit TableCommands(ZoqShellForm& frame);

  void NewTable1Click();
  void InsertDeleteVars1Click();
  void AlterTable1Click();
  void InsertDeleteRuns1Click();
  void RunTable1Click();

  // The window of a table file, for the frame's opening of files; nullptr when it was refused.
  ChildWindow* openTableWindow(const QString& tableFile);
  bool isRunning() const { return running_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Host;
  bool refuseWhileRunning();
  void addTableWindow(TableWindow* table);
  void beginRun(TableWindow* table, ChildWindow* deckWindow);
  void endRun();
  void keepRunningState();
  QList<QAction*> runItems() const;

  ZoqShellForm& frame_;
  bool running_ = false;
  QPointer<TableWindow> table_;
  QList<QPointer<QObject>> guarded_;
};

QString NoConstantsMessage(const QString& deck);

// The frame's table commands, made at first use.
TableCommands& TablesOf(ZoqShellForm& frame);

}  // namespace zoqedit
