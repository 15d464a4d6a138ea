#pragma once
// "Select Windows to Print": the open windows in "Windows:", the print list in "Print:", moved
// between them by the buttons or by dragging; OK prints the print list in its order on one flow of
// pages while "Please wait" tells that printing is in progress.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

#include "common/core/print_flow.h"

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

namespace zoqedit {

class ChildWindow;

// The small window shown on top while a job prints.
class TPrintProgress : public QWidget {
  Q_OBJECT
 public:
  explicit TPrintProgress(QWidget* parent = nullptr);
  QLabel* ProgressL;
};

class TPrintDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPrintDlg(QWidget* parent = nullptr);

  // The open windows, in the main window's order; given by the main window.
  std::function<QList<ChildWindow*>()> childWindows;
  // The printer of the job; the program's printer when none is given.
  QPrinter* printer = nullptr;
  // The screen resolution the windows are scaled from; the dialog's screen when 0.
  double screenPPI = 0;

  // Fills both lists afresh: every window but the active one in "Windows:", the active one in "Print:".
  void FormActivate();
  void IncludeBtnClick();
  void ExcludeBtnClick();
  void IncAllBtnClick();
  void ExAllBtnClick();
  // Prints the print list; nothing without one.
  void OKBtnClick();

  // The windows of the print list, in the order they print.
  QList<ChildWindow*> printList() const;
  // The progress window while a job runs.
  TPrintProgress* progress() const { return progress_; }

  QListWidget* SrcList;
  QListWidget* DstList;
  QPushButton *IncludeBtn, *IncAllBtn, *ExcludeBtn, *ExAllBtn;
  QPushButton *OKBtn, *CancelBtn, *HelpBtn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void moveSelected(QListWidget* fromWidget, PrintList& from, PrintList& to, bool toSorted);
  void showLists();
  static void fill(QListWidget* widget, const PrintList& list);

  PrintList src_, dst_;
  QList<QPointer<ChildWindow>> windows_;
  QPointer<TPrintProgress> progress_;
  // The lists' views, which take the drops; compared by pointer as the lists go first on closing.
  QObject* srcView_ = nullptr;
  QObject* dstView_ = nullptr;
};

}  // namespace zoqedit
