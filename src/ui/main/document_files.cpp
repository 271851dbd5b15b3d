// The document steps: new, save, open, import, and the File menu handlers that call them.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "files/file_error.h"
#include "files/kicad_netlist_reader.h"
#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/document_operations.h"
#include "model/net_operations.h"
#include "model/unicode.h"
#include "ui/controls/dialog_folders.h"
#include "ui/main/command_line.h"
#include "ui/main/form_main.h"
#include "ui/main/recent_files.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

constexpr std::u16string_view kSaveQuestion = u"現在のデータを保存しますか？";
constexpr std::u16string_view kSaveQuestionTitle = u"データの新規作成";
constexpr std::u16string_view kSaveDialogTitle = u"配線データの保存";
constexpr std::u16string_view kOpenDialogTitle = u"配線データを開く";
constexpr std::u16string_view kProjectFilter =
    u"配線情報ファイル(*.KVR)|*.KVR|すべてのファイル(*.*)|*.*";
constexpr std::u16string_view kProjectExtension = u".KVR";
constexpr std::u16string_view kNetlistFilter =
    u"ネット情報ファイル(*.NET)|*.NET|すべてのファイル(*.*)|*.*";
constexpr std::u16string_view kNetlistExtension = u".NET";
constexpr std::u16string_view kKicadOpenDialogTitle = u"KiCadネットリストを開く";
constexpr std::u16string_view kKicadFilter =
    u"KiCadネットリスト(*.net)|*.net|すべてのファイル(*.*)|*.*";
constexpr std::u16string_view kKicadExtension = u".net";
constexpr std::u16string_view kRecentFileGone =
    u"ファイルが見つかりません。最近使ったファイルの一覧から外します。";

// A path as a menu caption: "&" stands for itself, not for an access key.
std::u16string MenuText(std::u16string_view path) {
    // "R&D.KVR" becomes "R&&D.KVR", so the menu shows the ampersand instead of underlining D.
    std::u16string text;
    for (const char16_t c : path) {
        text += c;
        if (c == u'&') {
            text += u'&';
        }
    }
    return text;
}

bool FileExists(const std::u16string& path) {
    // With the error_code overload, a path that cannot be checked counts as missing instead of
    // throwing.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(Utf16ToUtf8(path)), error);
}

}  // namespace

bool FormMain::AskSaveBeforeReplace() {
    // An empty document has nothing to lose, so the question is not asked.
    if (document_.IsEmpty()) {
        return true;
    }
    const MessageResult answer =
        platform_.MessageBox(std::u16string(kSaveQuestion), std::u16string(kSaveQuestionTitle),
                             MessageButtons::YesNoCancel);
    if (answer == MessageResult::Cancel) {
        return false;
    }
    if (answer == MessageResult::Yes) {
        // A save the user cancelled in its dialog lets the command go on; a save that failed
        // does not, or the data the user asked to keep would be lost.
        return SaveDocument(false) != SaveOutcome::Failed;
    }
    // No: the command goes on without saving.
    return true;
}

bool FormMain::Form_QueryUnload() {
    // With no change since the last save or the start of the history, the window closes without
    // asking.
    if (!history_.IsChanged()) {
        return true;
    }
    // Here Yes is the default answer. Unlike AskSaveBeforeReplace, a save cancelled in its dialog
    // also keeps the window open, because only Saved lets it close.
    switch (platform_.MessageBox(std::u16string(kSaveQuestion), u"Kavrel",
                                 MessageButtons::YesNoCancel, MessageResult::Yes)) {
        case MessageResult::Yes:
            return SaveDocument(false) == SaveOutcome::Saved;
        case MessageResult::No:
            return true;
        // Cancel, or any other answer, keeps the window open.
        default:
            return false;
    }
}

std::optional<std::u16string> FormMain::ShowSharedFileDialog(FileDialogRequest request) {
    // The shared dialog keeps the name it was given, and after a choice the name chosen.
    SharedDialogFileName = request.initialName;
    std::optional<std::u16string> chosen =
        ShowFileDialog(platform_, std::move(request), ProjectFileName);
    if (chosen) {
        SharedDialogFileName = *chosen;
    }
    return chosen;
}

void FormMain::ShowFileError(const FileError& error) {
    platform_.MessageBox(FileErrorMessage(error));
}

void FormMain::ShowEmptyDocument() {
    // Only the all-chips and all-nets rows are shown, each with zero counts, and both pin lists
    // are left empty.
    lstChip.ReplaceRows({ListRow(AllChipsRowText(0, 0), 0)});
    lstChipPin.Clear();
    lstNet.ReplaceRows({ListRow(AllNetsRowText(0))});
    lstNetPin.Clear();
}

void FormMain::ShowReplacedDocument() {
    // The net list is filled first. The chip list is then rebuilt with its all-chips row, row 0,
    // made current, and net row 0 is selected.
    RefreshNetList();
    RefreshChipListAt(0);
    lstNet.SetCurrent(0);
    ShowUnconnectedPinCount();
}

void FormMain::NewData() {
    if (!AskSaveBeforeReplace()) {
        return;
    }
    ReplaceDocument(document_, Document{});
    ShowEmptyDocument();
    ProjectFileName.clear();
    ShowUnconnectedPinCount();
    // Last, so undo and redo start empty for the new document.
    StartHistory();
}

FormMain::SaveOutcome FormMain::SaveDocument(bool saveAs) {
    std::u16string path = ProjectFileName;
    // An empty ProjectFileName means the document was never saved, so even a plain Save asks for a
    // path.
    if (path.empty() || saveAs) {
        FileDialogRequest request = FileDialogRequest::Save(std::u16string(kSaveDialogTitle),
                                                            std::u16string(kProjectFilter),
                                                            std::u16string(kProjectExtension));
        // The dialog starts at whatever name the shared dialog last held, which may come from an
        // open or an import.
        request.initialName = SharedDialogFileName;
        std::optional<std::u16string> chosen = ShowSharedFileDialog(std::move(request));
        if (!chosen) {
            return SaveOutcome::Cancelled;
        }
        path = std::move(*chosen);
    }
    // The file is replaced only when the whole new text was written; on failure the document,
    // ProjectFileName and the file on disk stay as they were.
    if (const std::optional<FileError> error = WriteProjectFile(document_, path)) {
        ShowFileError(*error);
        return SaveOutcome::Failed;
    }
    // The path becomes the project path only after a successful write.
    ProjectFileName = std::move(path);
    // After this, Form_QueryUnload closes without asking until the next change.
    history_.MarkSaved();
    RememberRecentFile(ProjectFileName);
    return SaveOutcome::Saved;
}

void FormMain::SaveProjectFile(bool saveAs) {
    // The outcome is dropped: a failure has already been shown, and a cancel needs nothing more.
    SaveDocument(saveAs);
}

std::optional<std::u16string> FormMain::ChooseFileToReplaceDocument(std::u16string_view filter,
                                                                    std::u16string_view extension,
                                                                    std::u16string& lastPath,
                                                                    std::u16string_view title) {
    // Asked before the dialog, so a Cancel on the save question never shows the file dialog.
    if (!AskSaveBeforeReplace()) {
        return std::nullopt;
    }
    FileDialogRequest request = FileDialogRequest::Open(
        std::u16string(title), std::u16string(filter), std::u16string(extension));
    request.mustExist = true;
    request.initialName = lastPath;
    std::optional<std::u16string> chosen = ShowSharedFileDialog(std::move(request));
    if (chosen) {
        // Each caller passes its own remembered path (OpenDialogPath, ImportDialogPath,
        // KicadImportDialogPath), so each command's dialog opens at its own last choice.
        lastPath = *chosen;
    }
    return chosen;
}

void FormMain::OpenProjectFile() {
    std::optional<std::u16string> chosen = ChooseFileToReplaceDocument(
        kProjectFilter, kProjectExtension, OpenDialogPath, kOpenDialogTitle);
    if (chosen) {
        OpenProjectFileAt(std::move(*chosen));
    }
}

void FormMain::OpenProjectFileAt(std::u16string path) {
    FileResult<Document> read = ReadProjectFile(path);
    // On a read failure, the document, ProjectFileName and the history stay as they were.
    if (!read.ok()) {
        ShowFileError(read.error());
        return;
    }
    ReplaceDocument(document_, std::move(read).value());
    ProjectFileName = std::move(path);
    ShowReplacedDocument();
    StartHistory();
    RememberRecentFile(ProjectFileName);
}

void FormMain::ImportNetlist() {
    const std::optional<std::u16string> chosen = ChooseFileToReplaceDocument(
        kNetlistFilter, kNetlistExtension, ImportDialogPath, kOpenDialogTitle);
    if (chosen) {
        ImportNetlistFrom(*chosen);
    }
}

void FormMain::ShowImportedDocument(Document imported) {
    ReplaceDocument(document_, std::move(imported));
    // The sort is done before the lists are filled and the history restarts, so the lists show the
    // sorted order and the sort is no step to undo.
    if (chkNetSort.Value() != 0) {
        SortNets(document_);
    }
    ShowReplacedDocument();
    StartHistory();
}

void FormMain::ImportNetlistFrom(const std::u16string& path) {
    std::optional<FileError> failure;
    {
        // The wait pointer stays for the read and the refill of every list, and the guard restores
        // the pointer when the block ends.
        WaitCursorGuard wait(platform_);
        FileResult<Document> read = ReadNetlistFile(path);
        if (read.ok()) {
            ShowImportedDocument(std::move(read).value());
        } else {
            failure = std::move(read.error());
        }
    }
    // The message comes after the normal pointer is back.
    if (failure) {
        ShowFileError(*failure);
    }
}

void FormMain::ImportKicadNetlist() {
    const std::optional<std::u16string> chosen = ChooseFileToReplaceDocument(
        kKicadFilter, kKicadExtension, KicadImportDialogPath, kKicadOpenDialogTitle);
    if (!chosen) {
        return;
    }
    std::optional<FileError> failure;
    std::vector<NameChange> nameChanges;
    {
        WaitCursorGuard wait(platform_);
        FileResult<KicadNetlist> read = ReadKicadNetlistFile(*chosen);
        if (read.ok()) {
            // The name changes are taken out before the document is moved from the same result.
            nameChanges = std::move(read.value().nameChanges);
            ShowImportedDocument(std::move(read.value().document));
        } else {
            failure = std::move(read.error());
        }
    }
    // The messages come after the normal pointer is back.
    if (failure) {
        ShowFileError(*failure);
    } else if (!nameChanges.empty()) {
        platform_.MessageBox(NameChangeMessage(nameChanges));
    }
}

void FormMain::mnFileNew_Click() {
    NewData();
}

void FormMain::mnFileOpen_Click() {
    OpenProjectFile();
}

void FormMain::mnFileSave_Click() {
    SaveProjectFile(false);
}

void FormMain::mnFileSaveAs_Click() {
    SaveProjectFile(true);
}

void FormMain::mnFileImport_Click() {
    ImportNetlist();
}

void FormMain::OpenAtStartUp(const std::u16string& path) {
    std::error_code error;
    const std::filesystem::path full =
        std::filesystem::absolute(std::filesystem::path(Utf16ToUtf8(path)), error);
    // If absolute fails, the path is kept as given. Otherwise lexically_normal folds "." and ".."
    // without touching the disk: with the current folder /w, "x/../b.net" becomes "/w/b.net" and,
    // by its extension, is imported.
    std::u16string absolute = error ? path : Utf8ToUtf16(full.lexically_normal().string());
    if (IsNetlistPath(absolute)) {
        ImportNetlistFrom(absolute);
    } else {
        OpenProjectFileAt(std::move(absolute));
    }
}

void FormMain::RememberRecentFile(const std::u16string& path) {
    RecentFiles(platform_).Add(path);
    RefreshRecentFilesMenu();
}

void FormMain::RefreshRecentFilesMenu() {
    // recentFilesShown_ keeps the list as it was shown, so a click's Index maps to the same path
    // that its caption names.
    recentFilesShown_ = RecentFiles(platform_).Items();
    for (int16_t i = 0; i < mnFileRecentFile.Count(); ++i) {
        MenuItem& item = mnFileRecentFile(i);
        const auto at = static_cast<size_t>(i);
        if (at < recentFilesShown_.size()) {
            // For i = 0 and "C:\R&D\a.KVR", the caption is "&1 C:\R&&D\a.KVR", and the digit is
            // the access key.
            item.SetCaption(u"&" + std::u16string(1, static_cast<char16_t>(u'1' + i)) + u" " +
                            MenuText(recentFilesShown_[at]));
            item.SetVisible(true);
        } else {
            // Menu items past the number of stored paths are hidden.
            item.SetVisible(false);
        }
    }
    // With no recent files, the submenu is disabled.
    mnFileRecent.SetEnabled(!recentFilesShown_.empty());
}

void FormMain::mnFileRecentFile_Click(int16_t Index) {
    const auto at = static_cast<size_t>(Index);
    // An index outside the shown list does nothing.
    if (Index < 0 || at >= recentFilesShown_.size()) {
        return;
    }
    // Copied, because RefreshRecentFilesMenu below replaces recentFilesShown_.
    const std::u16string path = recentFilesShown_[at];
    // A missing file is reported, dropped from the list and the menu is rebuilt, and the document
    // is left alone with no save question.
    if (!FileExists(path)) {
        platform_.MessageBox(std::u16string(kRecentFileGone) + u"\r\n" + path);
        RecentFiles(platform_).Remove(path);
        RefreshRecentFilesMenu();
        return;
    }
    // The save question comes only after the file is known to exist.
    if (AskSaveBeforeReplace()) {
        OpenProjectFileAt(path);
    }
}

void FormMain::mnFileImportKicad_Click() {
    ImportKicadNetlist();
}

}  // namespace kavrel
