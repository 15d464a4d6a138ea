#pragma once
// The widgets of a read form: a scroll area per page in a tab widget, every control at the rectangle
// the model gives it (no layouts), and the controls' own behaviour worked on the model: the value
// check when a field is left, the open-file dialog, link buttons, choices that show and hide groups,
// pictures with link areas and the open-file check before a run.
#include "common/core/run_program.h"
#include "zoqsed/core/markup_reader.h"

#include <QTabWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace zoqedit {

class TDescriptor;
class TInput;
class TFileInput;
class TOpenFile;
class TAppButton;
class Tmygroupbox;
class TmyImage;

struct FormViewHooks {
  // Starts a program or opens a document (the shell's RunProgramOK).
  std::function<bool(const RunCommand&)> runProgram = [](const RunCommand&) { return false; };
  // While the source page is shown a field that is left is not checked.
  std::function<bool()> sourceShown = [] { return false; };
  // A right click on a description: the deck line of its item.
  std::function<void(int lineNo)> showSourceLine = [](int) {};
};

struct ItemControls {
  TDescriptor* label = nullptr;
  QLabel* unit = nullptr;
  TInput* value = nullptr;
  TFileInput* list = nullptr;
  TOpenFile* file = nullptr;
  TAppButton* button = nullptr;
  Tmygroupbox* box = nullptr;
  std::vector<QAbstractButton*> choices;
  TmyImage* image = nullptr;
};

class FormView : public QTabWidget {
  Q_OBJECT
 public:
  FormView(FormModel model, FormViewHooks hooks, QWidget* parent = nullptr);
  ~FormView() override;

  FormModel& model() { return model_; }
  const FormModel& model() const { return model_; }
  const ItemControls& controlsOf(int item) const { return controls_[static_cast<size_t>(item)]; }
  QScrollArea* pageArea(int page) const { return pages_[static_cast<size_t>(page)]; }
  QWidget* pageContent(int page) const;

  // Pages are the tabs from firstPageTab() on; a source page may stand in front of them.
  int firstPageTab() const;
  int shownPage() const;  // -1 while no page is shown
  void showPage(int page);

  // Puts every control where the model says, shown or hidden, with the choices' states.
  void syncFromModel();
  // Shows the model's field texts and unit labels again (after a unit switch).
  void showModelTexts();

  // What the controls do; the controls' signals lead here.
  void valueFieldLeft(int item);
  void openFilePressed(int item);
  void appButtonClicked(int item);
  void choiceClicked(int item, int choice);
  void imageHovered(int item, QPoint at);
  void imageClicked(int item, QPoint at);

  // Before a run: false when an open-file input of the shown page stops it.
  bool CheckAssigns();

 private:
  void buildControls();
  void buildItem(int index);
  QWidget* parentOf(const FormItem& item) const;
  void handleHRef(int item, const QString& target);
  void startBrowser(int item);
  std::optional<RunCommand> linkCommand(int n, const QString& argument);
  std::optional<QString> locateMissing(const QString& question, const QString& start);

  FormModel model_;
  FormViewHooks hooks_;
  std::vector<QScrollArea*> pages_;
  std::vector<ItemControls> controls_;
  bool checking_ = false;
  QString lastHint_;
};

// Reads a form deck with the progress window counting its lines; every message of the reader is shown
// and ErrorCode, ErrorLine and AssignedFiles are set as the reading left them.
FormReading ReadFormDeck(const QString& deckPath, int unitSystem);

}  // namespace zoqedit
