// The main window's units items of markup-run mode and its Help menu: the two manuals and the
// web site.
#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "common/interaction.h"
#include "shell/core/help_files.h"
#include "shell/main_window.h"
#include "shell/simulation_run.h"

namespace zoqedit {

void ZoqShellForm::UnitsClick(int system) {
  const UnitSwitch change = UnitSwitchFor(GeneralSettings.UnitSystem, system);
  if (change.convert) GeneralSettings.UnitSystem = system;
  // The items toggle themselves when chosen; the marks show the system in force.
  item("SIUnits")->setChecked(GeneralSettings.UnitSystem == 1);
  item("EngUnits")->setChecked(GeneralSettings.UnitSystem != 1);
  if (!change.convert) return;
  // Only form pages hold values; a form showing its source page shows text.
  for (ChildWindow* child : childWindows())
    if (child->kind() == WindowKind::FormPage) {
      child->convertUnits(change.from, change.to);
      child->update();
    }
}

void ZoqShellForm::ZOQEditHelpClick() { OpenManual(QString::fromLatin1(ProgramManual)); }
void ZoqShellForm::ZOQMIXHelpClick() { OpenManual(QString::fromLatin1(EnvironmentManual)); }

void ZoqShellForm::OpenManual(const QString& document) {
  const QString file = FindManual(document, ParentFolder(), ProgramFolder);
  if (file.isEmpty()) {
    ShowMessageBox(HelpFileNotFoundMessage(document), 2, false);
    return;
  }
  static DesktopDocumentOpener desktop;
  DocumentOpener& opener = documentOpener_ ? *documentOpener_ : desktop;
  // No program took the document: there is no viewer for it.
  if (!opener.openDocument(file)) ShowMessageBox(PdfViewerMissingMessage(), 2, false);
}

void ZoqShellForm::WebSiteClick() {
  // The simulation environment's web site, as the build was configured with it (ZOQ_WEB_ADDRESS);
  // without one the item does nothing. A browser that is missing or fails is not reported.
  const QString address = QString::fromUtf8(ZOQ_WEB_ADDRESS);
  if (!address.isEmpty()) QDesktopServices::openUrl(QUrl(address));
}

}  // namespace zoqedit
