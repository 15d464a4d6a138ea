/*
 * Builds the three table dialogs and turns their fields into changes of the open table, which they
 * reach through the global TableForm. Insert/Delete Vars, Alter Table and Insert/Delete Runs edit
 * that table in place and then call tableChanged(), so the grid reads it again. New Table leaves
 * the old table's values alone: it checks the input, asks the old window whether it may close, and
 * the caller fetches newTable() after the dialog is accepted. Refused input keeps a dialog open,
 * and the field at fault is handed to RefuseField.
 */
#include "tables/table_dialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/interaction.h"
#include "tables/table_window.h"
#include "zoqsed/core/deck_scanner.h"

namespace zoqedit {

namespace {

// The unit and the comment are stored in the list item itself, so they go along when a name moves
// to the other list and showEntry works for both.
constexpr int UnitRole = Qt::UserRole;
constexpr int CommentRole = Qt::UserRole + 1;

QListWidget* pickList() {
  auto* list = new QListWidget;
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setDragDropMode(QAbstractItemView::DragDrop);
  // A drag moves the name by default instead of copying it, so that it does not end up in both
  // lists.
  list->setDefaultDropAction(Qt::MoveAction);
  return list;
}

QPushButton* button(const char* caption, QWidget* owner) { return new QPushButton(QString::fromLatin1(caption), owner); }

}  // namespace

// ---- New Table ---------------------------------------------------------------------------------

TNewTableDlg::TNewTableDlg(const QString& fileName, bool insertVars, QWidget* owner)
    : QDialog(owner), FileName(fileName), InsertVars(insertVars) {
  setWindowTitle(QStringLiteral("New Parametric Table"));
  SrcList = pickList();
  // Names put back fall into their sorted place. DstList is left unsorted, because its order
  // becomes the order of the table's columns.
  SrcList->setSortingEnabled(true);
  DstList = pickList();
  IncludeBtn = button(">", this);
  IncAllBtn = button(">>", this);
  ExcludeBtn = button("<", this);
  ExAllBtn = button("<<", this);
  Label1 = new QLabel(this);
  Label2 = new QLabel(this);
  Label2->setWordWrap(true);
  Runs = new QLineEdit(QStringLiteral("10"), this);
  OKBtn = button("OK", this);
  CancelBtn = button("Cancel", this);

  auto* moves = new QVBoxLayout;
  for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(b);
  moves->addStretch();
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Parameters in File")), 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Parameters in Table")), 0, 2);
  layout->addWidget(SrcList, 1, 0);
  layout->addLayout(moves, 1, 1);
  layout->addWidget(DstList, 1, 2);
  layout->addWidget(Label1, 2, 0, 1, 3);
  layout->addWidget(Label2, 3, 0, 1, 3);
  auto* runsRow = new QHBoxLayout;
  runsRow->addWidget(new QLabel(QStringLiteral("No. of Runs")));
  runsRow->addWidget(Runs);
  runsRow->addStretch();
  runsRow->addWidget(OKBtn);
  runsRow->addWidget(CancelBtn);
  layout->addLayout(runsRow, 4, 0, 1, 3);
  // Changing the columns keeps the table's runs, so the count is only asked for a new table.
  Runs->setEnabled(!InsertVars);

  connect(IncludeBtn, &QPushButton::clicked, this, [this] { moveSelected(SrcList, DstList, false); });
  connect(IncAllBtn, &QPushButton::clicked, this, [this] { moveSelected(SrcList, DstList, true); });
  connect(ExcludeBtn, &QPushButton::clicked, this, [this] { moveSelected(DstList, SrcList, false); });
  connect(ExAllBtn, &QPushButton::clicked, this, [this] { moveSelected(DstList, SrcList, true); });
  connect(OKBtn, &QPushButton::clicked, this, &TNewTableDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The buttons follow the models' signals as well as the clicks, since dragging a name from one
  // list to the other does not pass through moveSelected.
  for (QListWidget* list : {SrcList, DstList}) {
    connect(list, &QListWidget::itemPressed, this, &TNewTableDlg::showEntry);
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, &TNewTableDlg::updateButtons);
    connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &TNewTableDlg::updateButtons);
  }

  // Without a unit list the source list stays empty.
  if (DeckUnitList)
    for (const TEqEntry& entry : *DeckUnitList) {
      if (entry.Name.isEmpty()) continue;
      auto* item = new QListWidgetItem(entry.Name, SrcList);
      item->setData(UnitRole, entry.UnitText);
      item->setData(CommentRole, entry.GetComment());
    }
  // The present columns go over in column order. A title that is not among the deck's names is not
  // found and stays out of the table list.
  if (InsertVars && TableForm)
    for (const TableColumnRec& column : TableForm->table().Columns) {
      const QList<QListWidgetItem*> found = SrcList->findItems(column.Title, Qt::MatchExactly);
      // An item belongs to one list at a time: takeItem releases it from the first before addItem
      // gives it to the second.
      if (!found.isEmpty()) DstList->addItem(SrcList->takeItem(SrcList->row(found.first())));
    }
  // With no deck names no row signal has come, so the first state of the buttons is set here.
  updateButtons();
}

void TNewTableDlg::updateButtons() {
  IncludeBtn->setEnabled(SrcList->count() > 0);
  IncAllBtn->setEnabled(SrcList->count() > 0);
  ExcludeBtn->setEnabled(DstList->count() > 0);
  ExAllBtn->setEnabled(DstList->count() > 0);
  OKBtn->setEnabled(DstList->count() > 0);
}

void TNewTableDlg::showEntry(QListWidgetItem* item) {
  Label1->setText(item->data(UnitRole).toString());
  Label2->setText(item->data(CommentRole).toString());
}

// ">" and "<" walk the source from its last item up, so several moved at once arrive in reverse
// order; ">>" and "<<" keep the order. The source then selects the item now where the first moved one
// stood (the last item when that is past the end).
void TNewTableDlg::moveSelected(QListWidget* from, QListWidget* to, bool all) {
  // Stays -1 when nothing was moved; the selection at the end then falls on the top item.
  int first = -1;
  if (all) {
    if (from->count() > 0) first = 0;
    while (from->count() > 0) to->addItem(from->takeItem(0));
  } else {
    // Going upwards keeps the indexes still to be visited valid, as takeItem shifts only the items
    // behind it. With A B C D and B and D selected, D goes first, then B; first ends as 1, and C,
    // now at 1, is selected.
    for (int i = from->count() - 1; i >= 0; --i)
      if (from->item(i)->isSelected()) {
        first = i;
        to->addItem(from->takeItem(i));
      }
  }
  from->clearSelection();
  from->setFocus();
  if (from->count() > 0) from->item(std::min(std::max(first, 0), from->count() - 1))->setSelected(true);
  updateButtons();
}

QStringList TNewTableDlg::chosenNames() const {
  QStringList names;
  for (int i = 0; i < DstList->count(); ++i) names << DstList->item(i)->text();
  return names;
}

// runs_ is 0 until OKBtnClick has checked the run count, so this is of use only after the dialog
// was accepted without InsertVars.
ParametricTable TNewTableDlg::newTable() const { return NewParametricTable(FileName, chosenNames(), runs_); }

void TNewTableDlg::OKBtnClick() {
  const QStringList names = chosenNames();
  // The OK button is disabled while the list is empty, but this method is public and can be called
  // without it.
  if (names.isEmpty()) return;
  // Comes before any change or question, so a title that is too long leaves everything as it was.
  // Only the first such title is named.
  if (const QStringList overlong = OverlongTitles(names); !overlong.isEmpty()) {
    ShowMessageBox(OverlongTitleMessage(overlong.first()), 0, true);
    return;
  }
  // A running table is what the loop reads; it stays as it is until the run has ended.
  if (TableForm && TableForm->runInProgress()) {
    ShowMessageBox(TableRunningMessage(), 1, true);
    return;
  }
  // The open table is changed here, before accept, so the caller has nothing to fetch afterwards.
  if (InsertVars) {
    if (TableForm) {
      ChangeTableColumns(TableForm->table(), names);
      TableForm->tableChanged();
    }
    accept();
    return;
  }
  // The run count is checked before the old table is asked about, so a typing slip loses nothing.
  if (!ValidRunCount(Runs->text(), runs_)) {
    RefuseField(Runs);
    return;
  }
  // The last hurdle: the window may ask about unsaved changes and save them. When it refuses, this
  // dialog stays open with its choices.
  if (TableForm && !TableForm->mayClose()) return;
  accept();
}

// ---- Alter Table -------------------------------------------------------------------------------

TAlterValuesDlg::TAlterValuesDlg(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Alter Table Values"));
  FirstRunV = new QLineEdit(this);
  LastRunV = new QLineEdit(this);
  ClearValues = new QRadioButton(QStringLiteral("Clear Values"), this);
  SetValues = new QRadioButton(QStringLiteral("Set Values"), this);
  ListBox = new QListWidget(this);
  FirstValueL = new QLabel(QStringLiteral("First Value"), this);
  FirstValue = new QLineEdit(this);
  LastIncBox = new QPushButton(this);
  IncorLast = new QLineEdit(this);
  PopupMenu = new QMenu(this);
  OKBtn = button("OK", this);
  Button1 = button("Apply", this);
  Cancel = button("Cancel", this);
  const std::pair<const char*, FillMode> modes[] = {
      {"Last Value", FillMode::LastValue}, {"Increment", FillMode::Increment}, {"Multiplier", FillMode::Multiplier}};
  // The mode is copied into the lambda, because the loop's binding is gone by the time a menu
  // entry is chosen.
  for (const auto& [caption, mode] : modes)
    connect(PopupMenu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this, [this, m = mode] { setMode(m); });
  LastIncBox->setMenu(PopupMenu);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("First Run")), 0, 0);
  layout->addWidget(FirstRunV, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Last Run")), 1, 0);
  layout->addWidget(LastRunV, 1, 1);
  auto* group = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(ClearValues);
  groupLayout->addWidget(SetValues);
  layout->addWidget(group, 2, 0, 1, 2);
  layout->addWidget(ListBox, 0, 2, 5, 1);
  layout->addWidget(FirstValueL, 3, 0);
  layout->addWidget(FirstValue, 3, 1);
  layout->addWidget(LastIncBox, 4, 0);
  layout->addWidget(IncorLast, 4, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {OKBtn, Button1, Cancel}) buttons->addWidget(b);
  layout->addLayout(buttons, 5, 0, 1, 3);

  // Writes the caption of LastIncBox, so it must come after that button is made.
  setMode(FillMode::Increment);
  SetValues->setChecked(true);
  // One connection serves both radio buttons: they share a parent and exclude each other, so
  // ClearValues toggles whichever is pressed.
  connect(ClearValues, &QRadioButton::toggled, this, &TAlterValuesDlg::showValueFields);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    if (FillTable()) accept();
  });
  connect(Button1, &QPushButton::clicked, this, &TAlterValuesDlg::FillTable);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Starts on the first column and the range of runs the table remembers.
  if (TableForm) {
    const ParametricTable& table = TableForm->table();
    for (const TableColumnRec& column : table.Columns) ListBox->addItem(column.Title);
    if (ListBox->count() > 0) ListBox->setCurrentRow(0);
    FirstRunV->setText(QString::number(table.FirstRun));
    LastRunV->setText(QString::number(table.LastRun));
  }
  // SetValues was checked before the connection was made, so the fields are brought into step by
  // hand.
  showValueFields();
}

void TAlterValuesDlg::setMode(FillMode mode) {
  // Indexed by the number of the mode, so the captions must stand in the order of the FillMode
  // enumerators.
  static const char* const captions[] = {"Last Value", "Increment", "Multiplier"};
  AdjustVInd = mode;
  LastIncBox->setText(QString::fromLatin1(captions[int(mode)]));
}

void TAlterValuesDlg::showValueFields() {
  // The fields are hidden, not emptied, so going back to Set Values shows what was typed before.
  const bool set = !ClearValues->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FirstValueL, FirstValue, LastIncBox, IncorLast}) w->setVisible(set);
}

// Shared by OK and Apply: Apply leaves the dialog open for another column, OK closes it only when
// this returns true.
bool TAlterValuesDlg::FillTable() {
  if (!TableForm) return false;
  FillRequest request{FirstRunV->text(), LastRunV->text(), !ClearValues->isChecked(), FirstValue->text(),
                      IncorLast->text(),  AdjustVInd,       ListBox->currentRow()};
  // A list can have a current row with nothing selected. Such a row is not taken as the choice; -1
  // stands for no column.
  if (ListBox->selectedItems().isEmpty()) request.column = -1;
  // The qualified name is needed, as the method of the same name hides the free function that does
  // the work.
  const DialogField refused = zoqedit::FillTable(TableForm->table(), request);
  // The first run is shown as the table now holds it whatever the outcome; the last run is written
  // back only after success.
  FirstRunV->setText(QString::number(TableForm->table().FirstRun));
  switch (refused) {
    case DialogField::None:
      LastRunV->setText(QString::number(TableForm->table().LastRun));
      TableForm->tableChanged();
      return true;
    case DialogField::FirstRun: RefuseField(FirstRunV); break;
    case DialogField::LastRun: RefuseField(LastRunV); break;
    case DialogField::FirstValue: RefuseField(FirstValue); break;
    case DialogField::IncOrLast: RefuseField(IncorLast); break;
    // A refusal that belongs to none of the four fields has nothing to select, so it only beeps.
    default: SoundBeep(); break;
  }
  return false;
}

// ---- Insert/Delete Runs ------------------------------------------------------------------------

TInsertRunsDlg::TInsertRunsDlg(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Insert or Delete Table Runs"));
  // The start values come from the member initialisers in the class: insert 10 rows at the top,
  // with 2 waiting in the disabled row field.
  RowsEdit = new QLineEdit(QString::number(NRows), this);
  InsertButton = new QRadioButton(QStringLiteral("Insert Rows"), this);
  DeleteButton = new QRadioButton(QStringLiteral("Delete Rows"), this);
  Attop = new QRadioButton(QStringLiteral("At top"), this);
  Atbottom = new QRadioButton(QStringLiteral("At bottom"), this);
  AfterRow = new QRadioButton(QStringLiteral("After row"), this);
  AfterRowEdit = new QLineEdit(QString::number(Row), this);
  OKBtn = button("OK", this);
  CancelBtn = button("Cancel", this);

  // Each set of radio buttons gets a group box of its own. Under one parent all five would exclude
  // each other, and choosing a place would clear Insert or Delete.
  auto* kind = new QGroupBox(this);
  auto* kindLayout = new QVBoxLayout(kind);
  kindLayout->addWidget(InsertButton);
  kindLayout->addWidget(DeleteButton);
  auto* place = new QGroupBox(this);
  auto* placeLayout = new QGridLayout(place);
  placeLayout->addWidget(Attop, 0, 0);
  placeLayout->addWidget(Atbottom, 1, 0);
  placeLayout->addWidget(AfterRow, 2, 0);
  placeLayout->addWidget(AfterRowEdit, 2, 1);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("No. of Rows")), 0, 0);
  layout->addWidget(RowsEdit, 0, 1);
  layout->addWidget(kind, 1, 0);
  layout->addWidget(place, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons, 2, 0, 1, 2);

  // Done before the connections below, so the handlers do not see this first setting and the row
  // field has to be enabled or disabled explicitly.
  InsertButton->setChecked(doInsert);
  DeleteButton->setChecked(!doInsert);
  (Where == RunsPlace::AtTop ? Attop : Where == RunsPlace::AtBottom ? Atbottom : AfterRow)->setChecked(true);
  AfterRowEdit->setEnabled(Where == RunsPlace::AfterRow);
  // DeleteButton needs no connection, since pressing it turns this one off and reports false.
  connect(InsertButton, &QRadioButton::toggled, this, [this](bool on) { doInsert = on; });
  const std::pair<QRadioButton*, RunsPlace> places[] = {
      {Attop, RunsPlace::AtTop}, {Atbottom, RunsPlace::AtBottom}, {AfterRow, RunsPlace::AfterRow}};
  for (const auto& [radio, where] : places)
    connect(radio, &QRadioButton::toggled, this, [this, w = where](bool on) {
      // A change of place toggles two buttons, one off and one on; only the one turned on sets
      // Where.
      if (!on) return;
      Where = w;
      AfterRowEdit->setEnabled(w == RunsPlace::AfterRow);
    });
  connect(OKBtn, &QPushButton::clicked, this, &TInsertRunsDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TInsertRunsDlg::OKBtnClick() {
  if (!TableForm) return;
  // Inserting or deleting would shift the runs under a loop that is still working through them.
  if (TableForm->runInProgress()) {
    ShowMessageBox(TableRunningMessage(), 1, true);
    return;
  }
  // The texts go in as typed and are checked there. A refused count or row returns before the
  // window is told of a change, and the dialog stays open.
  const RunsOutcome outcome =
      InsertDeleteRuns(TableForm->table(), {RowsEdit->text(), doInsert, Where, AfterRowEdit->text()});
  if (outcome.refused == DialogField::Rows) return RefuseField(RowsEdit);
  if (outcome.refused == DialogField::AfterRow) return RefuseField(AfterRowEdit);
  // The window is not closed from here; it only sends the request. The grid is not reset in that
  // case, and the dialog is accepted either way.
  if (outcome.closeTable)
    emit TableForm->closeRequested();
  else
    TableForm->tableChanged();
  accept();
}

}  // namespace zoqedit
