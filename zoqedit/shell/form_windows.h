#pragma once
// Puts the ZOQSED form windows into the shell: a ZOQSED deck opens as a form (with its source page when
// it is opened for source editing), and a project index file opens the project index dialog.
namespace zoqedit {

class ZoqShellForm;

void InstallFormWindows(ZoqShellForm& shell);

}  // namespace zoqedit
