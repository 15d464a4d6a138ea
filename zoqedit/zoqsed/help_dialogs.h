#pragma once
// The dialogs around a form: the help of a field (THelpDlg), the project index that picks a deck
// (TIndexDlg) and the help text of a project entry (TAddHelpDlg).
#include "zoqsed/core/form_model.h"
#include "zoqsed/core/project_index.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zoqedit {

class DocumentOpener;

class THelpDlg : public QDialog {
  Q_OBJECT
 public:
  explicit THelpDlg(QWidget* parent = nullptr);
  int HelpNo = 0;
  QString HelpFileName;  // the deck's name; the help file is named after it
  // Fills the dialog: the caption from the form's main page, the topic's text.
  void FormActivate(const FormModel& form);
  QPlainTextEdit* Info1 = nullptr;
  QPushButton* OKBtn = nullptr;
};

class TAddHelpDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TAddHelpDlg(QWidget* parent = nullptr);
  QString HlpfileName, SysName;
  bool isWindowsHLP = false;
  // Loads the help file; a Windows help file goes to the opener and nothing is shown.
  void SetupWindow(DocumentOpener* opener);
  QPlainTextEdit* HelpMemo = nullptr;
  QPushButton* CopyB = nullptr;
  QPushButton* OKBtn = nullptr;
};

class TIndexDlg : public QDialog {
  Q_OBJECT
 public:
  // open receives the deck's resolved path; it opens it as the mode and the name ask.
  TIndexDlg(const QString& indexFile, std::function<void(const QString& deck)> open, DocumentOpener* opener,
            QWidget* parent = nullptr);
  void FormActivate();
  void theListClick();
  void OKBtnClick();
  void HelpBtnClick();

  QLabel* Label[3] = {};
  QListWidget* theList = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

 private:
  const IndexEntry* selected() const;
  QString theIndexFile;
  ProjectIndex index_;
  std::function<void(const QString&)> open_;
  DocumentOpener* opener_ = nullptr;
};

}  // namespace zoqedit
