// The document steps: new, save, open, import, and the File menu handlers that call them.
#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::NewData() {
    // Empties the document (after the save question) and resets the lists and ProjectFileName.
}

void FormMain::SaveProjectFile(bool saveAs) {
    // Writes the project file, asking for a name when there is none or saveAs is true.
    (void)saveAs;
}

void FormMain::OpenProjectFile() {
    // Replaces the document by a project file the user chooses.
}

void FormMain::ImportNetlist() {
    // Replaces the document by a netlist file the user chooses.
}

void FormMain::mnFileNew_Click() {
    // Calls NewData.
}

void FormMain::mnFileOpen_Click() {
    // Calls OpenProjectFile.
}

void FormMain::mnFileSave_Click() {
    // Calls SaveProjectFile(false).
}

void FormMain::mnFileSaveAs_Click() {
    // Calls SaveProjectFile(true).
}

void FormMain::mnFileImport_Click() {
    // Calls ImportNetlist.
}

}  // namespace kavrel
