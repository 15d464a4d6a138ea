// The main window's file and run commands. Opening, the result windows and saving go to the frame's
// file side; the print and run commands of the other windows take their places here.
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrinter>

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "shell/file_commands.h"
#include "common/interaction.h"
#include "shell/main_window.h"
#include "shell/print_dialog.h"
#include "shell/print_job.h"
#include "shell/simulation_run.h"
#include "shell/table_commands.h"

namespace zoqedit {

FileCommands& ZoqShellForm::files() {
  if (!files_) {
    files_ = new FileCommands(*this);
    TablesOf(*this);  // the table windows and the Parametrics menu
  }
  return *files_;
}

void ZoqShellForm::New1Click() { files().newDeckWindow(); }
bool ZoqShellForm::ReadaFile(const QString& FileName) { return files().readFile(FileName); }
void ZoqShellForm::Open1Click() { files().openWithDialog(); }
void ZoqShellForm::OpenFileItem(int index) { files().openRecentFile(index); }
void ZoqShellForm::Save1Click() { files().saveAll(); }
void ZoqShellForm::Saveas1Click() { files().saveActiveAs(); }
void ZoqShellForm::Print1Click() {
  if (printDlg_) {
    printDlg_->FormActivate();
    Interaction().runModal(*printDlg_);
  }
  UpdateMenu();
}
void ZoqShellForm::Calculate1Click() { SimulationOf(*this).Calculate1Click(); }
void ZoqShellForm::RunTable1Click() { TablesOf(*this).RunTable1Click(); }
void ZoqShellForm::UserCommandClick() { SimulationOf(*this).ExecuteCommand1Click(); }

void ZoqShellForm::PrintSetup1Click() {
  QPageSetupDialog dialog(&ThePrinter(), this);
  Interaction().runModal(dialog);
}

}  // namespace zoqedit
