/*
 * Implements the queue-driven PlatformServices used by tests. Message boxes and file dialogs take
 * the oldest queued answer, and every call is appended to a log of records holding the request and
 * the result actually returned. A missing or unfitting answer is logged as an error text, and the
 * call falls back to a refusal. Checked flags on the records let a test consume what was shown,
 * oldest first, and count what remains. Stored lists live in an in-memory map keyed by name.
 */
#include "support/scripted_platform.h"

#include <filesystem>
#include <system_error>

#include "model/unicode.h"
#include "ui/controls/form.h"

namespace kavrel {

namespace {

std::u16string Quoted(const std::u16string& text) {
    return u"\"" + text + u"\"";
}

// A YesNo box is refused with No; every other box that asks, such as OKCancel or YesNoCancel, is
// refused with Cancel.
MessageResult Refusal(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Cancel;
}

// Each call scans from the front, returns a copy of the first unchecked record and marks the
// stored one. Successive calls therefore walk the log oldest first, and records added in between
// are still found in order.
template <class Record>
std::optional<Record> TakeUnchecked(std::vector<Record>& records) {
    for (Record& record : records) {
        if (!record.checked) {
            record.checked = true;
            return record;
        }
    }
    return std::nullopt;
}

template <class Record>
size_t CountUnchecked(const std::vector<Record>& records) {
    size_t count = 0;
    for (const Record& record : records) {
        count += record.checked ? 0 : 1;
    }
    return count;
}

}  // namespace

std::optional<MessageRecord> ScriptedPlatform::TakeUncheckedMessage() {
    return TakeUnchecked(messages_);
}

size_t ScriptedPlatform::UncheckedMessageCount() const {
    return CountUnchecked(messages_);
}

std::optional<FileDialogRecord> ScriptedPlatform::TakeUncheckedDialog() {
    return TakeUnchecked(dialogs_);
}

size_t ScriptedPlatform::UncheckedDialogCount() const {
    return CountUnchecked(dialogs_);
}

MessageResult ScriptedPlatform::ShowMessageBox(const MessageBoxRequest& request) {
    MessageResult result = MessageResult::OK;
    // A box with OK alone takes nothing from the queue, so queued answers wait for the next box
    // that asks.
    if (request.buttons != MessageButtons::OK) {
        if (answers_.empty()) {
            errors_.push_back(u"no answer queued for the message box " + Quoted(request.title) +
                              u": " + Quoted(request.prompt));
            result = Refusal(request.buttons);
        } else {
            result = answers_.front();
            answers_.pop_front();
            // An answer that does not fit is still popped, so it cannot reach a later box.
            if (!request.Offers(result)) {
                errors_.push_back(u"the queued answer is not a button of the message box " +
                                  Quoted(request.title) + u": " + Quoted(request.prompt));
                result = Refusal(request.buttons);
            }
        }
    }
    // The box is logged even when an error was recorded, with the refusal as its result.
    messages_.push_back(MessageRecord{request, result, false});
    return result;
}

std::optional<std::u16string> ScriptedPlatform::FileDialog(const FileDialogRequest& request) {
    std::optional<std::u16string> result;
    if (fileChoices_.empty()) {
        errors_.push_back(u"no choice queued for the file dialog " + Quoted(request.title));
    } else {
        result = fileChoices_.front();
        fileChoices_.pop_front();
        // A queued cancel skips both the extension and the existence check.
        if (result) {
            // The extension is added first, so the file that must exist is the one with the
            // extension.
            result = WithDefaultExtension(*result, request.defaultExtension);
            // With the error_code form, a failed existence check counts as a missing file instead
            // of throwing.
            std::error_code error;
            if (request.mustExist &&
                !std::filesystem::exists(std::filesystem::path(Utf16ToUtf8(*result)), error)) {
                errors_.push_back(u"the file dialog " + Quoted(request.title) +
                                  u" needs an existing file: " + Quoted(*result));
                result.reset();
            }
        }
    }
    dialogs_.push_back(FileDialogRecord{request, result, false});
    return result;
}

void ScriptedPlatform::SetWaitCursor(bool on) {
    waitCursor_ = on;
    waitHistory_.push_back(on);
}

std::vector<std::u16string> ScriptedPlatform::ReadStoredList(std::u16string_view name) const {
    const auto it = storedLists_.find(name);
    // An unknown name reads as an empty list.
    return it == storedLists_.end() ? std::vector<std::u16string>{} : it->second;
}

void ScriptedPlatform::StoreList(std::u16string_view name,
                                 const std::vector<std::u16string>& items) {
    // Storing replaces the whole list under that name.
    storedLists_[std::u16string(name)] = items;
}

void ScriptedPlatform::ShowModal(Form& child) {
    modalShows_.push_back(child.Name());
    child.Show();
}

}  // namespace kavrel
