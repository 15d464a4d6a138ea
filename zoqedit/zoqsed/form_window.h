#pragma once
// The ZOQSED form window: the form's pages and, when the deck was opened for source editing, its
// "Source" page in front of them. Leaving a form page for the source writes the form's values into the
// deck; leaving the source writes the text and reads the form anew. The window saves, converts units,
// asks before it closes, moves the focus with the keys and opens help for the focused field.
#include "common/child_window.h"
#include "common/core/run_program.h"
#include "common/source_page.h"
#include "zoqsed/form_view.h"

#include <memory>

namespace zoqedit {

struct FormWindowServices {
  std::function<bool(const RunCommand&)> runProgram = [](const RunCommand&) { return false; };
  // The deck's scratch copy: made anew at every save, copied back over the deck to undo the writes of
  // page switches.
  std::function<void(const QString& deck)> refreshScratch = [](const QString&) {};
  std::function<bool(const QString& deck)> restoreScratch = [](const QString&) { return false; };
};

class TZOQSEDForm : public ChildWindow {
  Q_OBJECT
 public:
  TZOQSEDForm(bool sourceEditing, FormWindowServices services, QWidget* parent = nullptr);
  ~TZOQSEDForm() override;

  // Reads the deck; false when the form could not be built (the source page, when there is one, is
  // then shown with the error line selected).
  bool ReadDeck(const QString& fileName);

  FormView* view() const { return view_; }
  SourcePage* source() const { return source_.get(); }
  bool hasForm() const { return formRead_; }
  bool showsSource() const;
  void showSource();
  void showPage(int page);

  bool DCKChanged() const;
  // The check of the focused value field, as when it is left: false when it does not pass.
  bool CheckactiveInput();
  bool CheckAssigns();
  QString beforeRun() const;
  QString afterRun() const;

  // Writes the deck under fileName from what the page shown holds; false (reported) when nothing was
  // written.
  bool Save(const QString& fileName);

  bool mayClose() override;
  void forgetCloseAgreement() override { closeAgreed_ = false; }
  bool saveWindow() override { return Save(fileName()); }
  bool saveWindowAs(const QString& fileName) override { return Save(fileName); }
  void convertUnits(int oldSystem, int newSystem) override;
  bool hasEditor() const override { return source_ != nullptr; }
  void colorize() override;
  void undo() override;
  void cut() override;
  void copy() override;
  void paste() override;
  void showFind() override;
  void showReplace() override;
  void searchAgain(bool didFind, bool didReplace) override;

  // The help of the focused field, as F1 opens it.
  void showHelp();

  // The print job's routine: the form's items, or the deck's lines while the source page is shown.
  void Print(PrintTarget& target) override;
  void SourcePrint(PrintTarget& target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  FormViewHooks viewHooks();
  void install(FormView* view);
  void tabChanged(int tab);
  bool leaveSource();
  bool enterSource();
  bool writeSource(const QString& fileName);
  void selectTab(int tab);
  bool keyPressed(QKeyEvent* key);
  void moveFocus(bool forward);
  // Page Up and Page Down: the focus moves by about the height of the page's view.
  void movePage(bool down);
  QList<QWidget*> focusChain() const;

  FormWindowServices services_;
  std::unique_ptr<SourcePage> source_;
  FormView* view_ = nullptr;
  bool formRead_ = false;
  int shownTab_ = -1;
  bool switching_ = false;
  bool closeAgreed_ = false;
};

}  // namespace zoqedit
