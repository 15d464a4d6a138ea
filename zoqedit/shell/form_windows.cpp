#include "shell/form_windows.h"

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/interaction.h"
#include "shell/file_commands.h"
#include "shell/form_source_page.h"
#include "shell/main_window.h"
#include "shell/simulation_run.h"
#include "shell/startup.h"
#include "zoqsed/form_window.h"
#include "zoqsed/help_dialogs.h"

namespace zoqedit {

void InstallFormWindows(ZoqShellForm& shell) {
  MakeSourcePage = DeckEditorSourcePage;
  FileCommands& files = shell.files();
  files.openZoqsedForm = [&shell, &files](const QString& deck, bool sourceView) -> ChildWindow* {
    FormWindowServices services;
    services.runProgram = [&shell](const RunCommand& c) { return SimulationOf(shell).RunProgramOK(c); };
    services.refreshScratch = [&files](const QString& d) { files.scratchDecks().copyFrom(d); };
    services.restoreScratch = [&files](const QString& d) { return files.scratchDecks().restoreTo(d); };
    auto* form = new TZOQSEDForm(sourceView || EditSourceMode, services);
    if (!form->ReadDeck(deck)) {
      delete form;
      return nullptr;
    }
    ZOQSEDForm = form;
    return form;
  };
  ShowProjectIndexDialog = [&shell, &files](QWidget* owner, const QString& indexFile) {
    static DesktopDocumentOpener opener;
    auto open = [&shell, &files](const QString& deck) {
      if (!ZOQSEDMode && ExtensionKey(deck) == QLatin1String(".ZQD"))
        files.editZoqsed(deck, false);
      else
        shell.ReadaFile(deck);
    };
    TIndexDlg dialog(indexFile, open, &opener, owner ? owner : &shell);
    Interaction().runModal(dialog);
  };
}

}  // namespace zoqedit
