/*
 * Chooses where file dialogs start and remembers the last folder used. ShowFileDialog fills in a
 * start folder from DialogStartFolder when the request needs one. After the user picks a file, it
 * stores that file's folder in one stored list for later dialogs and runs.
 */
#include "ui/controls/dialog_folders.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "model/unicode.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kLastFolderList = u"last-folder";

}  // namespace

std::u16string FolderOf(std::u16string_view path) {
    if (path.empty()) {
        return {};
    }
    // "/a/b/../c.txt" normalizes to "/a/c.txt" and gives "/a"; a relative path is first made
    // absolute, and if that fails the result is empty.
    std::filesystem::path full(Utf16ToUtf8(path));
    std::error_code error;
    if (full.is_relative()) {
        full = std::filesystem::absolute(full, error);
        if (error) {
            return {};
        }
    }
    return Utf8ToUtf16(full.lexically_normal().parent_path().string());
}

std::u16string DialogStartFolder(const PlatformServices& platform,
                                 std::u16string_view projectFile) {
    if (std::u16string folder = FolderOf(projectFile); !folder.empty()) {
        return folder;
    }
    const std::vector<std::u16string> last = platform.ReadStoredList(kLastFolderList);
    if (!last.empty() && !last.front().empty()) {
        return last.front();
    }
    return platform.HomeFolder();
}

std::optional<std::u16string> ShowFileDialog(PlatformServices& platform, FileDialogRequest request,
                                             std::u16string_view projectFile) {
    // An initial name containing "/" already names a folder, so the start folder is left alone.
    if (request.startFolder.empty() && request.initialName.find(u'/') == std::u16string::npos) {
        request.startFolder = DialogStartFolder(platform, projectFile);
    }
    std::optional<std::u16string> chosen = platform.FileDialog(request);
    if (chosen) {
        if (std::u16string folder = FolderOf(*chosen); !folder.empty()) {
            platform.StoreList(kLastFolderList, {std::move(folder)});
        }
    }
    return chosen;
}

}  // namespace kavrel
