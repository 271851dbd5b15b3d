// The document steps: new, save, open, import, and the File menu handlers that call them.
#include <optional>
#include <string>
#include <utility>

#include "files/file_error.h"
#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/document_operations.h"
#include "model/net_operations.h"
#include "ui/main/form_main.h"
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

}  // namespace

bool FormMain::AskSaveBeforeReplace() {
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
    return true;
}

bool FormMain::Form_QueryUnload() {
    if (!history_.IsChanged()) {
        return true;
    }
    switch (platform_.MessageBox(std::u16string(kSaveQuestion), u"Kavrel",
                                 MessageButtons::YesNoCancel, MessageResult::Yes)) {
        case MessageResult::Yes:
            return SaveDocument(false) == SaveOutcome::Saved;
        case MessageResult::No:
            return true;
        default:
            return false;
    }
}

std::optional<std::u16string> FormMain::ShowSharedFileDialog(FileDialogRequest request) {
    // The shared dialog keeps the name it was given, and after a choice the name chosen.
    SharedDialogFileName = request.initialName;
    std::optional<std::u16string> chosen = platform_.FileDialog(request);
    if (chosen) {
        SharedDialogFileName = *chosen;
    }
    return chosen;
}

void FormMain::ShowFileError(const FileError& error) {
    platform_.MessageBox(FileErrorMessage(error));
}

void FormMain::ShowEmptyDocument() {
    lstChip.ReplaceRows({ListRow(AllChipsRowText(0, 0), 0)});
    lstChipPin.Clear();
    lstNet.ReplaceRows({ListRow(AllNetsRowText(0))});
    lstNetPin.Clear();
}

void FormMain::ShowReplacedDocument() {
    const CountsScope counted(*this);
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
    StartHistory();
}

FormMain::SaveOutcome FormMain::SaveDocument(bool saveAs) {
    std::u16string path = ProjectFileName;
    if (path.empty() || saveAs) {
        FileDialogRequest request = FileDialogRequest::Save(std::u16string(kSaveDialogTitle),
                                                            std::u16string(kProjectFilter),
                                                            std::u16string(kProjectExtension));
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
    ProjectFileName = std::move(path);
    history_.MarkSaved();
    return SaveOutcome::Saved;
}

void FormMain::SaveProjectFile(bool saveAs) {
    SaveDocument(saveAs);
}

std::optional<std::u16string> FormMain::ChooseFileToReplaceDocument(std::u16string_view filter,
                                                                    std::u16string_view extension,
                                                                    std::u16string& lastPath) {
    if (!AskSaveBeforeReplace()) {
        return std::nullopt;
    }
    FileDialogRequest request = FileDialogRequest::Open(
        std::u16string(kOpenDialogTitle), std::u16string(filter), std::u16string(extension));
    request.mustExist = true;
    request.initialName = lastPath;
    std::optional<std::u16string> chosen = ShowSharedFileDialog(std::move(request));
    if (chosen) {
        lastPath = *chosen;
    }
    return chosen;
}

void FormMain::OpenProjectFile() {
    std::optional<std::u16string> chosen =
        ChooseFileToReplaceDocument(kProjectFilter, kProjectExtension, OpenDialogPath);
    if (!chosen) {
        return;
    }
    FileResult<Document> read = ReadProjectFile(*chosen);
    if (!read.ok()) {
        ShowFileError(read.error());
        return;
    }
    ReplaceDocument(document_, std::move(read).value());
    ProjectFileName = std::move(*chosen);
    ShowReplacedDocument();
    StartHistory();
}

void FormMain::ImportNetlist() {
    const std::optional<std::u16string> chosen =
        ChooseFileToReplaceDocument(kNetlistFilter, kNetlistExtension, ImportDialogPath);
    if (!chosen) {
        return;
    }
    std::optional<FileError> failure;
    {
        WaitCursorGuard wait(platform_);
        FileResult<Document> read = ReadNetlistFile(*chosen);
        if (read.ok()) {
            ReplaceDocument(document_, std::move(read).value());
            if (chkNetSort.Value() != 0) {
                SortNets(document_);
            }
            ShowReplacedDocument();
            StartHistory();
        } else {
            failure = std::move(read.error());
        }
    }
    // The message comes after the normal pointer is back.
    if (failure) {
        ShowFileError(*failure);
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

}  // namespace kavrel
