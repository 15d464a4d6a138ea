#pragma once
// The table dialogs: New Table (and Insert/Delete Vars) picks the deck's constants as columns,
// Alter Table fills a range of runs of one column with a series or clears it, Insert/Delete Runs
// inserts or deletes runs at the top, at the bottom or after a run. Each is made for one use.
#include <QDialog>
#include <QStringList>

#include "tables/core/parametric_table.h"
#include "tables/core/table_edits.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zoqedit {

class TNewTableDlg : public QDialog {
  Q_OBJECT
 public:
  // The lists are filled from DeckUnitList; with InsertVars the table's columns stand in the table list.
  TNewTableDlg(const QString& FileName, bool InsertVars, QWidget* owner = nullptr);

  // The names of the table list, in order.
  QStringList chosenNames() const;
  // After OK without InsertVars: the new table.
  ParametricTable newTable() const;

  void moveSelected(QListWidget* from, QListWidget* to, bool all);
  void OKBtnClick();

  QListWidget *SrcList = nullptr, *DstList = nullptr;
  QPushButton *IncludeBtn = nullptr, *IncAllBtn = nullptr, *ExcludeBtn = nullptr, *ExAllBtn = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr;
  QLineEdit* Runs = nullptr;
  QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;
  QString FileName;
  bool InsertVars = false;

 private:
  void updateButtons();
  void showEntry(QListWidgetItem* item);
  int runs_ = 0;
};

class TAlterValuesDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TAlterValuesDlg(QWidget* owner = nullptr);

  // False (after a beep and with the field selected) when the input was refused.
  bool FillTable();
  void setMode(FillMode mode);

  QLineEdit *FirstRunV = nullptr, *LastRunV = nullptr, *FirstValue = nullptr, *IncorLast = nullptr;
  QRadioButton *ClearValues = nullptr, *SetValues = nullptr;
  QListWidget* ListBox = nullptr;
  QLabel* FirstValueL = nullptr;
  QPushButton* LastIncBox = nullptr;
  QMenu* PopupMenu = nullptr;
  QPushButton *OKBtn = nullptr, *Button1 = nullptr, *Cancel = nullptr;
  FillMode AdjustVInd = FillMode::Increment;

 private:
  void showValueFields();
};

class TInsertRunsDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TInsertRunsDlg(QWidget* owner = nullptr);

  void OKBtnClick();

  QLineEdit *RowsEdit = nullptr, *AfterRowEdit = nullptr;
  QRadioButton *InsertButton = nullptr, *DeleteButton = nullptr;
  QRadioButton *Attop = nullptr, *Atbottom = nullptr, *AfterRow = nullptr;
  QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;
  bool doInsert = true;
  RunsPlace Where = RunsPlace::AtTop;
  int Row = 2;
  int NRows = 10;
};


}  // namespace zoqedit
