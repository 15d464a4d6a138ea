#include "shell/file_commands.h"

#include "common/core/assigned_files.h"
#include "common/core/deck_text_file.h"
#include "shell/core/file_kinds.h"
#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/result_files.h"
#include "shell/core/save_rules.h"
#include "shell/deck_editor_window.h"
#include "shell/diagram_window.h"
#include "common/interaction.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/text_viewer_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace zoqedit {

namespace {

// Menu captions treat "&" as the access key; a file name shows it as it is.
QString menuText(const QString& text) { return QString(text).replace(u'&', QLatin1String("&&")); }

void setItem(QAction* item, const QString& caption, bool enabled) {
  item->setText(menuText(caption));
  item->setEnabled(enabled);
}

class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

bool isDeckWindow(WindowKind kind) {
  return kind == WindowKind::DeckEditor || kind == WindowKind::FormPage || kind == WindowKind::FormSource;
}

// The Qt form of a dialog filter list, and the filter that an index (counted from 1) selects.
FileDialogRequest dialogRequest(const QString& windowsFilter, int filterIndex) {
  const QStringList filters = qtNameFilters(windowsFilter);
  FileDialogRequest request;
  request.filter = filters.join(QLatin1String(";;"));
  if (filterIndex >= 1 && filterIndex <= filters.size()) request.selectedFilter = filters[filterIndex - 1];
  return request;
}

}  // namespace

FileCommands::FileCommands(ZoqShellForm& frame) : QObject(&frame), frame_(frame), area_(*frame.mdiArea()) {
  DeckEditorWindow::resetWindowCounter();  // the first new deck of a frame is "NoName1.DCK"
  connect(item("Input1"), &QAction::triggered, this, &FileCommands::showInput);
  connect(item("Listing1"), &QAction::triggered, this, &FileCommands::showListing);
  connect(item("Log1"), &QAction::triggered, this, &FileCommands::showLog);
  connect(item("Table1"), &QAction::triggered, this, &FileCommands::showTable);
  connect(item("Diagram1"), &QAction::triggered, this, &FileCommands::showDiagram);
}

FileCommands::~FileCommands() { scratch_.removeAll(); }

QAction* FileCommands::item(const char* name) const { return frame_.item(QString::fromLatin1(name)); }
QMenu* FileCommands::outputMenu() const { return item("Output1")->menu(); }

// ---- child windows ---------------------------------------------------------------------------------

QList<ChildWindow*> FileCommands::childWindows() const {
  QList<ChildWindow*> children;
  for (QMdiSubWindow* sub : area_.subWindowList())
    if (auto* child = qobject_cast<ChildWindow*>(sub->widget()); child && !sub->isHidden()) children << child;
  return children;
}

QMdiSubWindow* FileCommands::subWindowOf(ChildWindow* window) const {
  for (QMdiSubWindow* sub : area_.subWindowList())
    if (sub->widget() == window) return sub;
  return nullptr;
}

ChildWindow* FileCommands::firstOfKind(WindowKind kind) const {
  for (ChildWindow* child : childWindows())
    if (child->kind() == kind) return child;
  return nullptr;
}

void FileCommands::addWindow(ChildWindow* window) {
  if (window && !subWindowOf(window)) frame_.addChild(window);
}

DeckEditorWindow* FileCommands::newDeckWindow() {
  auto* editor = new DeckEditorWindow;
  EditForm = editor;
  frame_.addChild(editor);
  frame_.UpdateMenu();
  return editor;
}

bool FileCommands::openEditor(const QString& file, WindowKind kind) {
  auto* editor = new DeckEditorWindow;
  if (!editor->open(file)) {
    delete editor;
    return false;
  }
  if (kind == WindowKind::FormSource) editor->setKind(kind);
  EditForm = editor;
  frame_.addChild(editor);
  return true;
}

void FileCommands::openViewer(const QString& path, const QString& caption, WindowKind kind) {
  auto* viewer = new TextViewerWindow(kind);
  if (!viewer->load(path)) {
    delete viewer;
    return;
  }
  viewer->setWindowTitle(caption);
  frame_.addChild(viewer);
}

// ---- closing result windows ------------------------------------------------------------------------

void FileCommands::resetMenuFor(WindowKind kind) {
  switch (kind) {
    case WindowKind::Table:
      setItem(item("Table1"), QStringLiteral("Table"), false);
      break;
    case WindowKind::Output:
      outputMenu()->clear();
      setItem(item("Output1"), QStringLiteral("Output"), false);
      break;
    case WindowKind::Diagram:
      setItem(item("Diagram1"), QStringLiteral("Diagram"), false);
      break;
    case WindowKind::Log:
      setItem(item("Log1"), QStringLiteral("Log"), false);
      break;
    case WindowKind::DeckEditor:
    case WindowKind::FormPage:
      setItem(item("Input1"), QStringLiteral("Input"), false);
      frame_.ZOQFileName.clear();
      break;
    case WindowKind::Listing:
      setItem(item("Listing1"), QStringLiteral("Listing"), false);
      break;
    default:
      break;
  }
}

bool FileCommands::disposeResultWindows(WindowKind kind) {
  frame_.KilledFileList.clear();
  for (ChildWindow* child : childWindows()) {
    if (!SameWindowFamily(child->Tag(), int(kind))) continue;
    // Windows with changed data are asked first; a refusal keeps that window and the rest.
    if (!child->mayClose()) return false;
    frame_.KilledFileList << child->windowTitle();
    delete subWindowOf(child);
    resetMenuFor(kind);
  }
  return true;
}

// ---- the finders -----------------------------------------------------------------------------------

// A result's menu item: its bare caption, disabled, when the file is missing; the caption and the file's
// name, enabled, when it exists.
void FileCommands::showResultItem(const char* name, const QString& caption, const QString& found) {
  setItem(item(name), found.isEmpty() ? caption : caption + u' ' + found, !found.isEmpty());
}

void FileCommands::findViewerResult(WindowKind kind, const QString& formedName, const char* itemName,
                                    const QString& caption, bool show) {
  disposeResultWindows(kind);
  const QString found = FindFileNoCase(formedName);
  if (show && !found.isEmpty()) openViewer(found, found, kind);
  showResultItem(itemName, caption, found);
}

void FileCommands::findLogFile(const QString& deck, bool show) {
  findViewerResult(WindowKind::Log, logFileName(deck), "Log1", QStringLiteral("Log"), show);
}

void FileCommands::findListingFile(const QString& deck, bool show) {
  findViewerResult(WindowKind::Listing, listingFileName(deck), "Listing1", QStringLiteral("Listing"), show);
}

void FileCommands::findPlotDataFile(const QString& deck, bool show) {
  disposeResultWindows(WindowKind::Plot);
  frame_.PlotFileName = FindFileNoCase(plotDataFileName(deck));
  if (!frame_.PlotFileName.isEmpty() && show) openViewer(frame_.PlotFileName, frame_.PlotFileName, WindowKind::Listing);
}

void FileCommands::findTableFile(const QString& deck, bool show) {
  // A table that stays (changes kept, or a table run reading it) is the one table there is.
  if (!disposeResultWindows(WindowKind::Table)) return;
  const QString table = FindFileNoCase(tableFileName(deck));
  if (show && !table.isEmpty() && openTableWindow) addWindow(openTableWindow(table));
  showResultItem("Table1", QStringLiteral("Table"), table);
}

void FileCommands::findDiagramFile(const QString& deck) {
  disposeResultWindows(WindowKind::Diagram);
  const QString picture = zoqedit::findDiagramFile(deck);
  if (!picture.isEmpty()) openDiagram(picture);
  showResultItem("Diagram1", QStringLiteral("Diagram"), picture);
}

void FileCommands::openDiagram(const QString& picture) {
  auto* diagram = new DiagramWindow;
  if (!diagram->loadPicture(picture)) {
    ShowMessageBox(picture + QStringLiteral(": ") + diagram->lastError(), 0, true);
    delete diagram;
    return;
  }
  diagram->setFileName(picture);
  diagram->setWindowTitle(picture);
  QMdiSubWindow* sub = frame_.addChild(diagram);
  // A picture smaller than the frame gets a window of its own size, two pixels to spare.
  const QSize frameSize = sub->size() - diagram->size();
  const QSize fitted = diagram->picture().size() + QSize(2, 2);
  const QSize room = area_.viewport()->size();
  sub->resize(fitted.width() < room.width() ? fitted.width() + frameSize.width() : sub->width(),
              fitted.height() < room.height() ? fitted.height() + frameSize.height() : sub->height());
}

void FileCommands::addOutputItem(const OutputEntry& entry, bool show) {
  QAction* output = outputMenu()->addAction(menuText(entry.caption));
  output->setData(QVariant::fromValue(entry));
  connect(output, &QAction::triggered, this, [this, output] { openOutputItem(output); });
  if (show || frame_.KilledFileList.contains(entry.caption))
    if (const QString found = FindFileNoCase(entry.path); !found.isEmpty())
      openViewer(found, entry.caption, WindowKind::Output);
}

void FileCommands::findOutputFiles(const QString& deck, bool show) {
  disposeResultWindows(WindowKind::Output);
  outputMenu()->clear();
  QAction* menu = item("Output1");
  menu->setEnabled(true);
  for (const OutputEntry& entry : outputEntries(deck, AssignedFiles)) addOutputItem(entry, show);
  // Only a search that finds nothing renames the item; one that lists files keeps its caption.
  if (outputMenu()->actions().isEmpty()) setItem(menu, QStringLiteral("Output"), false);
}

void FileCommands::openOutputItem(QAction* output) {
  const auto entry = output->data().value<OutputEntry>();
  const QString path = FindFileNoCase(entry.path);
  if (path.isEmpty()) {
    ShowMessageBox(MissingOutputMessage(entry), 2, true);
    return;
  }
  openViewer(path, entry.caption, WindowKind::Output);
  frame_.UpdateMenu();
}

// ---- opening ---------------------------------------------------------------------------------------

void FileCommands::fillAssignedFiles(const QString& deck) {
  AssignedFiles.clear();
  QStringList lines;
  if (!readTextLines(readablePath(deck), lines).ok) return;
  for (const QString& line : lines)
    if (const auto name = assignedFileOf(deck, line)) AssignedFiles << *name;
}

bool FileCommands::openDeckFamily(const QString& deck, bool zoqsed, bool sourceView) {
  // The old deck's windows go first; one with changes that the user keeps stops the opening.
  if (!disposeResultWindows(zoqsed ? WindowKind::FormPage : WindowKind::DeckEditor)) return false;
  findDiagramFile(deck);
  findListingFile(deck, false);
  findLogFile(deck, false);
  findTableFile(deck, false);
  findPlotDataFile(deck, false);
  fillAssignedFiles(deck);

  if (zoqsed) {
    scratch_.copyFrom(deck);
    ChildWindow* form = openZoqsedForm ? openZoqsedForm(deck, sourceView) : nullptr;
    if (form)
      addWindow(form);
    else if (!openEditor(deck, WindowKind::FormSource))
      return false;
  } else if (!openEditor(deck, WindowKind::DeckEditor)) {
    return false;
  }
  findOutputFiles(deck, false);
  setItem(item("Input1"), QStringLiteral("Input ") + deck, true);
  CurrentDeckName = deck;
  frame_.ZOQFileName = deck;
  frame_.UpdateMenu();
  return true;
}

bool FileCommands::readFile(const QString& fileName) {
  const OpenDecision decision =
      decideOpen(fileName, readFirstLines(readablePath(fileName), kMarkerLinesLooked), ZOQSEDMode);
  frame_.fileNameList().add(fileName);
  frame_.FixFileNameList();
  if (decision.askToRename) ShowMessageBox(renameToZqdMessage(fileName), 1, true);
  if (decision.kind == OpenAs::Refused) {
    ShowMessageBox(notZoqsedMessage(fileName), 0, true);
    return false;
  }
  WaitCursor wait;
  switch (decision.kind) {
    case OpenAs::PlainDeck:
      openDeckFamily(fileName, false, false);
      break;
    case OpenAs::ZoqsedDeck:
      openDeckFamily(fileName, true, decision.sourceView);
      break;
    case OpenAs::PlotWindow:
      if (openPlotWindow) addWindow(openPlotWindow(fileName));
      break;
    case OpenAs::Diagram:
      findDiagramFile(fileName);
      break;
    case OpenAs::Table:
      findTableFile(fileName, true);
      break;
    case OpenAs::PlotData:
      findPlotDataFile(fileName, true);
      break;
    case OpenAs::Listing:
      findListingFile(fileName, true);
      break;
    case OpenAs::Log:
      findLogFile(fileName, true);
      break;
    case OpenAs::OtherText:
      openEditor(fileName, WindowKind::OtherText);
      break;
    case OpenAs::Refused:
      break;
  }
  frame_.FixFileNameList();
  return true;
}

void FileCommands::openWithDialog() {
  EditSourceMode = false;
  // Only the windows that opening another deck replaces are asked; text windows stay as they are.
  for (ChildWindow* child : childWindows()) {
    const WindowKind kind = child->kind();
    const bool asked = isDeckWindow(kind) || kind == WindowKind::Table;
    if (asked && !child->mayClose()) {
      frame_.UpdateMenu();
      return;
    }
  }
  for (ChildWindow* child : childWindows())
    if (child->kind() == WindowKind::Output) delete subWindowOf(child);

  FileDialogRequest request = dialogRequest(openDialogFilter(ZOQSEDMode), ZOQSEDMode ? 1 : 2);
  request.title = QStringLiteral("Open");
  request.directory = QDir::currentPath();
  if (ZOQSEDMode) request.defaultSuffix = QStringLiteral("ZQD");
  const QString chosen = Interaction().openFileName(&frame_, request);
  if (ExtensionKey(chosen) == QLatin1String(".IDX") && ShowProjectIndexDialog) {
    ShowProjectIndexDialog(&frame_, chosen);
  } else if (!chosen.isEmpty()) {
    if (!frame_.ZOQFileName.isEmpty()) scratch_.remove(ScratchDecks::scratchPathFor(frame_.ZOQFileName));
    if (!ZOQSEDMode && ExtensionKey(chosen) == QLatin1String(".ZQD"))
      editZoqsed(chosen, false);
    else
      readFile(chosen);
  }
  // A window that agreed to close but is still open (the dialog was cancelled, the file refused)
  // keeps its changes: it must ask again when it closes.
  for (ChildWindow* child : childWindows()) child->forgetCloseAgreement();
  frame_.UpdateMenu();
}

void FileCommands::editZoqsed(const QString& fileName, bool force) {
  if (fileName.isEmpty()) {
    frame_.UpdateMenu();
    return;
  }
  AssignedFiles.clear();
  const QStringList firstLines = readFirstLines(readablePath(fileName), kMarkerLinesLooked);
  const bool marked = ExtensionKey(fileName) == QLatin1String(".ZQD") || linesAreZoqsedMarked(firstLines);
  if ((marked || force) && disposeResultWindows(WindowKind::DeckEditor)) {
    // The deck is read as File Open reads it, so a marked deck of another extension gets the same advice.
    if (decideOpen(fileName, firstLines, ZOQSEDMode).askToRename) ShowMessageBox(renameToZqdMessage(fileName), 1, true);
    EditSourceMode = true;
    frame_.fileNameList().add(fileName);
    frame_.FixFileNameList();
    WaitCursor wait;
    if (openDeckFamily(fileName, true, true)) SourceSaved = true;
  }
  frame_.UpdateMenu();
}

void FileCommands::openRecentFile(int index) {
  EditSourceMode = false;
  const QStringList& entries = frame_.fileNameList().entries();
  if (index < 0 || index >= entries.size()) return;
  const QString name = entries[index];
  CurrentDeckName = name;
  if (!QuotedFileExists(name)) {
    ShowMessageBox(name + QStringLiteral(" no longer exists"), 2, false);
    frame_.fileNameList().removeAt(index);
    frame_.FixFileNameList();
    frame_.UpdateMenu();
    return;
  }
  QDir::setCurrent(FolderPart(FindFileNoCase(UnquoteFileName(name))));
  if (!ZOQSEDMode && ExtensionKey(name) == QLatin1String(".ZQD")) {
    editZoqsed(name, false);
  } else if (!ZOQSEDMode && linesMarkZoqsedDeck(readFirstLines(readablePath(name), kMarkerLinesLooked))) {
    editZoqsed(name, true);
  } else {
    readFile(name);
    // A plain file leaves no scratch copy of ours in its folder.
    if (ExtensionKey(name) != QLatin1String(".ZQD")) scratch_.remove(ScratchDecks::scratchPathFor(name));
  }
  frame_.UpdateMenu();
}

// ---- the Windows menu ------------------------------------------------------------------------------

void FileCommands::bringToFront(WindowKind kind, void (FileCommands::*finder)(const QString&, bool)) {
  if (ChildWindow* child = firstOfKind(kind))
    area_.setActiveSubWindow(subWindowOf(child));
  else if (!frame_.ZOQFileName.isEmpty())
    (this->*finder)(frame_.ZOQFileName, true);
  frame_.UpdateMenu();
}

void FileCommands::showListing() { bringToFront(WindowKind::Listing, &FileCommands::findListingFile); }
void FileCommands::showLog() { bringToFront(WindowKind::Log, &FileCommands::findLogFile); }
void FileCommands::showTable() { bringToFront(WindowKind::Table, &FileCommands::findTableFile); }

void FileCommands::showDiagram() {
  if (ChildWindow* child = firstOfKind(WindowKind::Diagram))
    area_.setActiveSubWindow(subWindowOf(child));
  else if (!frame_.ZOQFileName.isEmpty())
    findDiagramFile(frame_.ZOQFileName);
  frame_.UpdateMenu();
}

void FileCommands::showInput() {
  const QString deck = frame_.ZOQFileName;
  for (ChildWindow* child : childWindows()) {
    if (isDeckWindow(child->kind()) && child->fileName() == deck) {
      area_.setActiveSubWindow(subWindowOf(child));
      frame_.UpdateMenu();
      return;
    }
  }
  if (!deck.isEmpty()) {
    const bool zoqsed = ExtensionKey(deck) == QLatin1String(".ZQD");
    ChildWindow* form = zoqsed && openZoqsedForm ? openZoqsedForm(deck, false) : nullptr;
    if (form)
      addWindow(form);
    else
      openEditor(deck, zoqsed ? WindowKind::FormSource : WindowKind::DeckEditor);
  }
  frame_.UpdateMenu();
}

// ---- saving ----------------------------------------------------------------------------------------

void FileCommands::saveAll() {
  for (ChildWindow* child : childWindows()) {
    const bool saved = child->saveWindow();
    // The scratch copy follows the saved source of a ZOQSED deck.
    if (saved && child->kind() == WindowKind::FormSource) scratch_.copyFrom(child->fileName());
  }
  frame_.UpdateMenu();
}

void FileCommands::saveActiveAs() {
  ChildWindow* child = ActiveChild;
  if (!child || area_.subWindowList().isEmpty()) return;
  const WindowKind kind = child->kind();
  QString proposed;
  switch (kind) {
    case WindowKind::DeckEditor:
    case WindowKind::OtherText:
      proposed = child->fileName();
      // A new deck is proposed under its own name ("NoName1.DCK") in the current folder.
      if (proposed.isEmpty()) proposed = QDir::current().filePath(unnamedSaveFor(kind, child->windowTitle())->fileName);
      break;
    case WindowKind::FormPage:
    case WindowKind::FormSource:
      proposed = frame_.ZOQFileName;
      break;
    case WindowKind::Plot:
      proposed = frame_.PlotFileName;
      break;
    case WindowKind::Table:
      proposed = child->windowTitle();
      break;
    default:
      break;
  }
  const auto entry = saveAsEntryFor(proposed);
  FileDialogRequest request = dialogRequest(saveDialogFilter(), entry ? entry->filterIndex : 0);
  request.title = QStringLiteral("Save as");
  request.directory = FolderPart(proposed);
  request.fileName = proposed;
  if (entry) request.defaultSuffix = ExtensionKey(proposed).mid(1);
  const QString chosen = Interaction().saveFileName(&frame_, request);
  if (auto* diagram = qobject_cast<DiagramWindow*>(child); diagram && !chosen.isEmpty()) {
    // The picture is written in its own format, whatever the name's extension.
    QString error;
    if (!diagram->savePicture(chosen, error))
      ShowMessageBox(QStringLiteral("Could not save ") + chosen + QStringLiteral(": ") + error, 0, true);
  } else if (!chosen.isEmpty() && child->saveWindowAs(chosen) &&
             (isDeckWindow(kind) || kind == WindowKind::OtherText)) {
    setItem(item("Input1"), QStringLiteral("Input ") + chosen, true);
    frame_.ZOQFileName = chosen;
    if (kind == WindowKind::FormSource) scratch_.copyFrom(chosen);
  }
  frame_.UpdateMenu();
}

}  // namespace zoqedit
