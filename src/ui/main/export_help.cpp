// Netlist export, the help file and the version window.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::mnFileExport_Click() {
    // Checks the document, offers to rename automatic net names, then shows formText.
}

void FormMain::mnHelpIndex_Click() {
    // Opens help.txt from the program's folder with the desktop's handler.
}

void FormMain::mnHelpVersion_Click() {
    // Shows frmAbout.
}

}  // namespace kavrel
