#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/platform_services.h"

namespace kavrel {

struct MessageRecord {
    MessageBoxRequest request;
    MessageResult result = MessageResult::OK;
    bool checked = false;  // set by TakeUncheckedMessage
};

struct FileDialogRecord {
    FileDialogRequest request;
    std::optional<std::u16string> result;  // empty: cancelled
    bool checked = false;                  // set by TakeUncheckedDialog
};

// PlatformServices for tests and the headless scenario runner: answers come from queues, and
// everything shown is logged.
// - A message box with OK alone returns OK and takes no answer.
// - A message box with a choice takes the oldest queued answer. With none queued, or with an
//   answer that is not one of its buttons, an error naming its title and prompt is recorded and
//   it returns Cancel (OKCancel, YesNoCancel) or No (YesNo).
// - A file dialog takes the oldest queued choice (a path or cancel). With none queued an error is
//   recorded and it is cancelled. A chosen path gets the default extension when it has none; an
//   open dialog with mustExist records an error and is cancelled when the file does not exist.
// - ShowModal shows the child (Form::Show) and returns at once.
class ScriptedPlatform : public PlatformServices {
  public:
    // --- answers, used in order ---
    void QueueAnswer(MessageResult answer) { answers_.push_back(answer); }
    void QueueFileChoice(std::u16string path) { fileChoices_.emplace_back(std::move(path)); }
    void QueueFileCancel() { fileChoices_.emplace_back(std::nullopt); }
    size_t PendingAnswers() const { return answers_.size(); }
    size_t PendingFileChoices() const { return fileChoices_.size(); }

    // --- what was shown ---
    const std::vector<MessageRecord>& Messages() const { return messages_; }
    // The oldest message box not yet checked, now marked checked; empty when none is left.
    std::optional<MessageRecord> TakeUncheckedMessage();
    size_t UncheckedMessageCount() const;
    const std::vector<FileDialogRecord>& Dialogs() const { return dialogs_; }
    std::optional<FileDialogRecord> TakeUncheckedDialog();
    size_t UncheckedDialogCount() const;
    // Questions and dialogs that had no (fitting) answer, each naming title and prompt.
    const std::vector<std::u16string>& Errors() const { return errors_; }
    const std::vector<std::u16string>& ShellOpens() const { return shellOpens_; }
    // Every SetWaitCursor call in order.
    const std::vector<bool>& WaitCursorHistory() const { return waitHistory_; }
    // Names of the forms shown through ShowModal, in order.
    const std::vector<std::u16string>& ModalShows() const { return modalShows_; }

    void SetProgramFolder(std::u16string folder) { programFolder_ = std::move(folder); }
    void SetHomeFolder(std::u16string folder) { homeFolder_ = std::move(folder); }

    // --- PlatformServices ---
    std::optional<std::u16string> FileDialog(const FileDialogRequest& request) override;
    void ShellOpen(const std::u16string& path) override { shellOpens_.push_back(path); }
    void SetWaitCursor(bool on) override;
    bool IsWaitCursor() const override { return waitCursor_; }
    void ShowModal(Form& child) override;
    std::u16string ProgramFolder() const override { return programFolder_; }
    std::u16string HomeFolder() const override { return homeFolder_; }
    // The stored lists live in memory, so tests start from none and leave nothing on disk.
    std::vector<std::u16string> ReadStoredList(std::u16string_view name) const override;
    void StoreList(std::u16string_view name, const std::vector<std::u16string>& items) override;

  protected:
    MessageResult ShowMessageBox(const MessageBoxRequest& request) override;

  private:
    std::deque<MessageResult> answers_;
    std::deque<std::optional<std::u16string>> fileChoices_;
    std::vector<MessageRecord> messages_;
    std::vector<FileDialogRecord> dialogs_;
    std::vector<std::u16string> errors_;
    std::vector<std::u16string> shellOpens_;
    std::vector<bool> waitHistory_;
    std::vector<std::u16string> modalShows_;
    bool waitCursor_ = false;
    std::u16string programFolder_ = u".";
    std::u16string homeFolder_ = u"/home/scripted-user";
    std::map<std::u16string, std::vector<std::u16string>, std::less<>> storedLists_;
};

}  // namespace kavrel
