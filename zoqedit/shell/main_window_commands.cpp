// The main window's file and run commands. Opening here is the plain form: diagrams in a diagram
// window, any other file as text; the deck, result-window, save, print and run commands of the
// other windows take their places here.
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrinter>

#include "shell/core/file_names.h"
#include "shell/core/program_state.h"
#include "shell/diagram_window.h"
#include "shell/interaction.h"
#include "shell/main_window.h"
#include "shell/text_child.h"

namespace zoqedit {

namespace {

const char* const kOpenFilter =
    "ZOQMIX files (*.DCK *.dck);;ZOQSED files (*.ZQD *.zqd);;Index files (*.IDX *.idx);;FORTRAN files (*.FOR *.for);;"
    "ZOQEdit Plot files (*.ZSP *.zsp);;Diagram Bitmap files (*.BMP *.bmp);;Diagram Meta files (*.WMF *.wmf);;"
    "ZOQEdit table files (*.TBL *.tbl);;All files (*)";

bool isDiagramPicture(const QString& ext) { return ext == ".BMP" || ext == ".DGM" || ext == ".WMF" || ext == ".JPG"; }

}  // namespace

void ZoqShellForm::New1Click() {
  auto* child = new TextChild(WindowKind::DeckEditor);
  child->setWindowTitle(QStringLiteral("NoName%1.DCK").arg(++newWindowCount_));
  EditForm = child;
  addChild(child);
  UpdateMenu();
}

void ZoqShellForm::ReadaFile(const QString& FileName) {
  FileNameList.add(FileName);
  FixFileNameList();
  const QString name = FindFileNoCase(UnquoteFileName(FileName));
  const QString ext = ExtensionKey(name);
  if (isDiagramPicture(ext)) {
    auto* diagram = new DiagramWindow;
    if (!diagram->loadPicture(name)) {
      delete diagram;
      ShowMessageBox(FileName + QStringLiteral(" could not be read."), 0, true);
      return;
    }
    addChild(diagram);
  } else {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
      ShowMessageBox(FileName + QStringLiteral(" could not be read."), 0, true);
      return;
    }
    auto* child = new TextChild(ext == ".DCK" ? WindowKind::DeckEditor : WindowKind::OtherText);
    child->setFileName(name);
    child->editor()->setPlainText(QString::fromLocal8Bit(file.readAll()));
    child->setWindowTitle(name);
    EditForm = child;
    addChild(child);
  }
  CurrentDeckName = FileName;
  FixFileNameList();
  UpdateMenu();
}

void ZoqShellForm::Open1Click() {
  EditSourceMode = false;
  FileDialogRequest request;
  request.title = QStringLiteral("Open");
  request.directory = QDir::currentPath();
  request.filter = QString::fromLatin1(kOpenFilter);
  request.selectedFilter = QStringLiteral("ZOQSED files (*.ZQD *.zqd)");
  if (ZOQSEDMode) {
    request.filter = QStringLiteral("ZOQSED files (*.ZQD *.zqd)");
    request.defaultSuffix = QStringLiteral("ZQD");
  }
  const QString chosen = Interaction().openFileName(this, request);
  if (!chosen.isEmpty()) ReadaFile(chosen);
  UpdateMenu();
}

void ZoqShellForm::OpenFileItem(int index) {
  EditSourceMode = false;
  if (index < 0 || index >= FileNameList.entries().size()) return;
  const QString name = FileNameList.entries()[index];
  CurrentDeckName = name;
  if (!QuotedFileExists(name)) {
    ShowMessageBox(name + QStringLiteral(" no longer exists"), 2, false);
    FileNameList.removeAt(index);
    FixFileNameList();
    UpdateMenu();
    return;
  }
  QDir::setCurrent(FolderPart(FindFileNoCase(name)));
  ReadaFile(name);
  UpdateMenu();
}

void ZoqShellForm::Save1Click() { UpdateMenu(); }
void ZoqShellForm::Saveas1Click() { UpdateMenu(); }
void ZoqShellForm::Print1Click() { UpdateMenu(); }
void ZoqShellForm::Calculate1Click() { UpdateMenu(); }
void ZoqShellForm::RunTable1Click() { UpdateMenu(); }
void ZoqShellForm::UserCommandClick() { UpdateMenu(); }
void ZoqShellForm::UnitsClick(int) { UpdateMenu(); }

void ZoqShellForm::PrintSetup1Click() {
  static QPrinter printer;
  QPageSetupDialog dialog(&printer, this);
  Interaction().runModal(dialog);
}

}  // namespace zoqedit
