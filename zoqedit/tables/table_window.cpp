/*
 * Shows a parametric table in an editable grid and does its saving, closing, clipboard and
 * run-deck work. TableWindow holds the table and the grid model only refers to it, so typed text
 * goes straight into it. Code that changes the table behind the model must follow with refresh()
 * when only cell texts changed, or tableChanged() when runs or columns did. ReadTable makes a
 * window from a file and SaveTable writes it back; the constructor puts the window in the global
 * TableForm, where the dialogs find it.
 */
#include "tables/table_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/file_names.h"
#include "common/core/result_files.h"
#include "common/interaction.h"
#include "tables/core/run_decks.h"
#include "zoqsed/core/deck_scanner.h"

namespace zoqedit {

// The table as the grid shows it: model row r - 1 is run r, model column c - 1 is column c.
class TableGridModel : public QAbstractTableModel {
 public:
  explicit TableGridModel(ParametricTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}
  // A valid parent means a cell, and cells have no children, so the count is 0 there.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : table_.Runs; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : table_.columnCount(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return table_.GetS(index.column() + 1, index.row() + 1);
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    table_.setEditText(index.column() + 1, index.row() + 1, value.toString());
    // Also makes the view refresh the open editor, which is why setEditorData of the delegate
    // leaves edited text alone.
    emit dataChanged(index, index);
    return true;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    // Row 0 of the table holds the column titles.
    return table_.GetS(section + 1, 0);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
  }
  // For changes made directly in the table: the views forget their selection and current cell and
  // ask for the counts again.
  void reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  ParametricTable& table_;
};

namespace {

// A cell's text at 2 pixels from its left and top; the editor stores its text as it is typed.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color() : Qt::black);
    painter->drawText(option.rect.adjusted(2, 2, -1, -1), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    // A plain index could point at another cell after a change of the table. This one becomes
    // invalid on a model reset, and typing in a leftover editor then stores nothing.
    const QPersistentModelIndex cell(index);
    // textEdited comes from the user's typing only, so filling the editor with setText does not
    // write the formatted value back into the table.
    connect(editor, &QLineEdit::textEdited, editor, [model, cell](const QString& text) {
      if (cell.isValid()) model->setData(cell, text, Qt::EditRole);
    });
    return editor;
  }
  // The view refreshes an open editor whenever its cell changes, which here is at every key: the
  // text being typed stays as typed, not replaced by the value's formatted text.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* line = static_cast<QLineEdit*>(editor);
    // setText clears the modified flag, so the first filling goes through and the first key typed
    // shuts out later ones.
    if (!line->isModified()) line->setText(index.data(Qt::EditRole).toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    // The text has been stored while it was typed; an untouched editor changes nothing.
    if (static_cast<QLineEdit*>(editor)->isModified())
      model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
  }
};

// The fixed row shows each column's number small and green above its title; the fixed column the
// run numbers.
class TableHeader : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    painter->save();
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().mid().color());
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    const QString text = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
    if (orientation() == Qt::Vertical) {
      painter->setPen(Qt::black);
      painter->drawText(rect.adjusted(10, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    } else {
      painter->setFont(QFont(QStringLiteral("Arial"), 6));
      painter->setPen(Qt::darkGreen);
      painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(section + 1));
      const QFont titleFont(QStringLiteral("Arial"), 10);
      painter->setFont(titleFont);
      painter->setPen(Qt::black);
      const int width = QFontMetrics(titleFont).horizontalAdvance(text);
      // A section of 64 and a title of 40 give 12. A title of 80 would give -8, so it starts at 1
      // instead and loses its end rather than its beginning.
      const int left = std::max(1, (rect.width() - width) / 2);
      painter->drawText(QRect(rect.left() + left, rect.top() + 10, rect.width() - left, rect.height() - 10),
                        Qt::AlignLeft | Qt::AlignTop, text);
    }
    painter->restore();
  }
};

// Enter moves to the next run; while Shift is held cells are not edited, so Shift extends the selection.
class TableGrid : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Shift) setEditTriggers(NoEditTriggers);
    // While a cell is being edited Enter belongs to the editor, and the move to the next run comes
    // through closeEditor.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
      nextRow();
      return;
    }
    QTableView::keyPressEvent(event);
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    // Gives back the triggers taken away when Shift went down.
    if (event->key() == Qt::Key_Shift) setEditTriggers(editing);
    QTableView::keyReleaseEvent(event);
  }
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    // SubmitModelCache is the hint the delegate sends for Enter. It is passed on as NoHint, as the
    // text is already stored; other hints, such as those of Tab, go through unchanged. The editor
    // is closed before the current cell moves.
    QTableView::closeEditor(editor, hint == QAbstractItemDelegate::SubmitModelCache ? QAbstractItemDelegate::NoHint : hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache) nextRow();
  }

 private:
  void nextRow() {
    const QModelIndex current = currentIndex();
    // On the last run the current cell stays where it is.
    if (current.isValid() && current.row() + 1 < model()->rowCount()) setCurrentIndex(current.siblingAtRow(current.row() + 1));
  }
  // The same set is given to the grid in the constructor of TableWindow. The two must agree, or
  // pressing Shift once would change how editing starts.
  static constexpr EditTriggers editing = DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked;
};

// The selection in the table's own counting from 1, x being the column and y the run. Model rows 0
// to 2 of model column 1 give left 2, top 1, width 1, height 3. With nothing selected it is the
// current cell, and without one a null rectangle.
QRect selectedCells(const QTableView& grid) {
  QRect cells;
  for (const QItemSelectionRange& range : grid.selectionModel()->selection())
    cells |= QRect(QPoint(range.left() + 1, range.top() + 1), QPoint(range.right() + 1, range.bottom() + 1));
  if (cells.isNull() && grid.currentIndex().isValid())
    cells = QRect(grid.currentIndex().column() + 1, grid.currentIndex().row() + 1, 1, 1);
  return cells;
}

}  // namespace

QString TableChangedQuestion(const QString& tableFile) { return tableFile + QStringLiteral(" has been changed.  Save it?"); }

QString TableRunningMessage() {
  return QStringLiteral("The table is running. This can be done when the run has ended or was stopped.");
}

TableWindow::TableWindow(ParametricTable table, QWidget* parent) : QWidget(parent), table_(std::move(table)) {
  // Closing only hides the window; whoever holds it has to delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  grid_ = new TableGrid(this);
  // Takes the member, not the parameter: the model keeps a reference, and the parameter has been
  // moved from and ends with the constructor.
  model_ = new TableGridModel(table_, this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new CellDelegate(grid_));
  grid_->setHorizontalHeader(new TableHeader(Qt::Horizontal, grid_));
  grid_->setVerticalHeader(new TableHeader(Qt::Vertical, grid_));
  const GridMeasures m;
  grid_->horizontalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->horizontalHeader()->setDefaultSectionSize(m.columnWidth);
  grid_->verticalHeader()->setDefaultSectionSize(m.rowHeight);
  grid_->horizontalHeader()->setFixedHeight(m.fixedHeight);
  grid_->verticalHeader()->setFixedWidth(m.fixedWidth);
  grid_->horizontalHeader()->setSectionsClickable(false);
  grid_->verticalHeader()->setSectionsClickable(false);
  grid_->setShowGrid(true);
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
  // Mouse presses on a header arrive at its viewport, so the filter must sit there and not on the
  // header itself.
  runNumbers_ = grid_->verticalHeader()->viewport();
  runNumbers_->installEventFilter(this);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  // A range that was never set covers all runs, so Alter Table opens with a last run it can use.
  if (table_.LastRun == 0) table_.LastRun = table_.Runs;
  TableForm = this;
}

// The grid and its model read the table, which goes before the base class frees its children.
TableWindow::~TableWindow() {
  // runNumbers_ is part of the grid, so the filter comes off while the widget still exists. The
  // grid then goes before the model it reads.
  runNumbers_->removeEventFilter(this);
  delete grid_;
  delete model_;
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
  // The run numbers cannot be selected; a press on them beeps.
  if (watched == runNumbers_ && event->type() == QEvent::MouseButtonPress) {
    SoundBeep();
    // The press ends here, so the header does not see it and selects no row.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Enough when cell texts changed but the numbers of runs and columns did not.
void TableWindow::refresh() { grid_->viewport()->update(); }

QSize TableWindow::fittedClientSize(QSize room) const {
  GridMeasures m;
  // The scroll bar's width depends on the style in use, so it is asked for at each fitting.
  m.scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return FitTableGrid(table_.columnCount(), table_.Runs, room, m).client;
}

void TableWindow::tableChanged() {
  model_->reset();
  // Only asks for the new size; the resizing is left to the receiver of the signal. The present
  // size is the room the grid may take.
  emit fitRequested(fittedClientSize(size()));
}

bool TableWindow::SaveTable(const QString& FileName) {
  // The name is taken over before the writing, so it stays with the table even when the save
  // fails.
  table_.FN = FileName;
  const TableWindowPlace place{mapToGlobal(QPoint(0, 0)), size()};
  const QString error = WriteTableBytes(localPath(FileName), EncodeTableFile(table_, place));
  if (!error.isEmpty()) {
    ShowMessageBox(QStringLiteral("The table could not be saved as ") + FileName + QStringLiteral(": ") + error, 0, true);
    return false;
  }
  // Cleared only after a successful write, so after a failed save the question at closing still
  // comes.
  table_.Modified = false;
  return true;
}

bool TableWindow::mayClose() {
  // Comes first, so even an unchanged table cannot be closed during a run.
  if (running_) {
    ShowMessageBox(TableRunningMessage(), 1, true);
    return false;
  }
  // A table without a file name is let go without a question. closeAgreed_ remembers an earlier
  // No, so the same closing does not ask twice.
  if (table_.FN.isEmpty() || !table_.Modified || closeAgreed_) return true;
  switch (ShowMessageBox(TableChangedQuestion(table_.FN), 7, false)) {
    case MessageAnswer::Yes: return SaveTable(table_.FN);  // a failed save keeps the window
    // Sets the flag and returns true in one step.
    case MessageAnswer::No: return closeAgreed_ = true;
    default: return false;
  }
}

void TableWindow::CopytoClip() {
  const QRect cells = selectedCells(*grid_);
  if (!cells.isNull()) QApplication::clipboard()->setText(table_.copyText(cells));
}

void TableWindow::Clear() {
  table_.clear(selectedCells(*grid_));
  refresh();
}

void TableWindow::Paste() {
  const QString text = QApplication::clipboard()->text();
  if (text.isEmpty()) return;
  const QModelIndex current = grid_->currentIndex();
  // Without a current cell the text goes in from column 1, run 1.
  const QString error = table_.paste(text, current.isValid() ? current.column() + 1 : 1, current.isValid() ? current.row() + 1 : 1);
  if (!error.isEmpty()) ShowMessageBox(error, 0, true);
  // Done after an error too, so the grid shows what the table holds in either case.
  refresh();
  grid_->setFocus();
}

QStringList TableWindow::WriteTableDeck(bool& Failed) {
  // The qualified name reaches the free function hidden by this method. It gets the question as a
  // callback, so the writing code needs no dialogs of its own.
  const RunDeckOutcome outcome = zoqedit::WriteTableDeck(table_, [](const QStringList& files) {
    return ShowMessageBox(ReplaceRunDecksQuestion(files), 6, true) == MessageAnswer::Yes;
  });
  Failed = outcome.Failed;
  if (Failed) {
    // A failure can come without a message; then nothing is shown, and the caller sees only
    // Failed.
    if (!outcome.message.isEmpty()) ShowMessageBox(outcome.message, 0, false);
    return {};
  }
  QStringList names;
  // In run order from 1, so entry 0 is the deck of run 1.
  for (int run = 1; run <= table_.Runs; ++run) names << table_.deckname(run);
  return names;
}

QString TableDeckNotFoundMessage(const QString& deck) {
  return QStringLiteral("File ") + deck + QStringLiteral(" which is used by this table was not found.");
}

TableWindow* ReadTable(const QString& FileName) {
  QByteArray bytes;
  TableFileReading reading;
  // ok is false from the start, so a file that cannot be read and one that is damaged end in the
  // same message.
  if (ReadTableBytes(readablePath(FileName), bytes)) reading = DecodeTableFile(bytes);
  if (!reading.ok) {
    ShowMessageBox(BadTableFileMessage(FileName), 0, true);
    return nullptr;
  }
  ParametricTable& table = reading.table;
  table.FN = FileName;
  // Sets DeckUnitList, which is null when the deck could not be read; New Table later fills its
  // list from it.
  ReadDeckUnits(table.FileName);
  if (!DeckUnitList) {
    // A moved deck is looked for beside the table, under the table's name.
    table.FileName = firstPointBase(UnquoteFileName(FileName)) + FileExtension(table.FileName).left(4);
    // The name tried here stays in the table even when this attempt fails too, and the table is
    // opened all the same after the message.
    ReadDeckUnits(table.FileName);
    if (!DeckUnitList) ShowMessageBox(TableDeckNotFoundMessage(table.FileName), 1, true);
  }
  // The window has no parent, so it passes to the caller. table refers into reading and must not
  // be used after the move; reading.place is a separate member and still holds its values.
  auto* window = new TableWindow(std::move(reading.table));
  window->setWindowTitle(FileName);
  window->resize(window->fittedClientSize(reading.place.client));
  return window;
}

}  // namespace zoqedit
