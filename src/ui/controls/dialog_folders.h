#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/platform_services.h"

namespace kavrel {

// The folder part of `path` (up to its last "/", without it); empty when it names no folder.
// A relative path is taken from the working folder first.
std::u16string FolderOf(std::u16string_view path);

// Where a file dialog starts when it has no initial file name of its own: the folder of the
// current project file `projectFile` (empty: none), else the folder last used in any of the
// program's file dialogs (kept between runs), else the home folder. Never the process's working
// folder, which is wherever the desktop started the program.
std::u16string DialogStartFolder(const PlatformServices& platform, std::u16string_view projectFile);

// Shows `request` through the platform, starting in DialogStartFolder when its initial name
// names no folder, and remembers the folder of the file chosen for the next dialog.
std::optional<std::u16string> ShowFileDialog(PlatformServices& platform, FileDialogRequest request,
                                             std::u16string_view projectFile);

}  // namespace kavrel
