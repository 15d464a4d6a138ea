#pragma once
// The parametric table window (tag 5000): the table in a grid whose first column numbers the runs
// and whose first row names the columns, where the user types, pastes, copies and clears values.
// It saves the table as a ".TBL" file, reads it back and writes the run decks. There is at most one.
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "tables/core/parametric_table.h"
#include "tables/core/table_file.h"

class QTableView;

namespace zoqedit {

class TableGridModel;

class TableWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Tag = 5000;

  // A window of the table (a new one counts as changed); it becomes TableForm.
  explicit TableWindow(ParametricTable table, QWidget* parent = nullptr);
  ~TableWindow() override;

  ParametricTable& table() { return table_; }
  const ParametricTable& table() const { return table_; }
  bool isModified() const { return table_.Modified; }
  QTableView* grid() const { return grid_; }

  // The table's rows or columns changed (the dialogs): redraw and fit the window.
  void tableChanged();
  // The client size that shows whole cells of the grid in the given room.
  QSize fittedClientSize(QSize room) const;

  // Writes the table file; a failure is reported and keeps the changed mark.
  bool SaveTable(const QString& FileName);
  // The close question; false keeps the window open. A table that is running is never closed.
  // Asked once: a later close does not ask again until the agreement is forgotten.
  bool mayClose();
  void forgetCloseAgreement() { closeAgreed_ = false; }

  void CopytoClip();
  void Clear();
  void Paste();
  void cut() {
    CopytoClip();
    Clear();
  }

  // The run decks, one per run; Failed set (after its message) when they were not all written.
  QStringList WriteTableDeck(bool& Failed);

  // While a table runs, what it reads must stay: the window refuses to close.
  void setRunInProgress(bool running) { running_ = running; }
  bool runInProgress() const { return running_; }

 signals:
  // The window asks its frame to fit it to this client size.
  void fitRequested(QSize client);
  // The window asks its frame to close it (with the close question) or to drop it (without).
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();

  ParametricTable table_;
  QTableView* grid_ = nullptr;
  TableGridModel* model_ = nullptr;
  QWidget* runNumbers_ = nullptr;  // the viewport of the run numbers
  bool running_ = false;
  bool closeAgreed_ = false;
};

// The one table window, while it exists.
inline QPointer<TableWindow> TableForm;

// ReadTable: the window of a table file, or nullptr (after a message) when the file is refused.
TableWindow* ReadTable(const QString& FileName);

QString TableChangedQuestion(const QString& tableFile);
QString TableRunningMessage();
QString TableDeckNotFoundMessage(const QString& deck);

}  // namespace zoqedit
