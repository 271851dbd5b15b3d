/*
 * Holds the request helpers and the non-virtual entry points of PlatformServices, which package
 * their arguments into request structs and hand them to the virtual desktop calls; WaitCursorGuard
 * saves and restores the wait cursor around a scope, and WithDefaultExtension completes a chosen
 * path.
 */
#include "ui/controls/platform_services.h"

#include <utility>

namespace kavrel {

MessageResult MessageBoxRequest::EffectiveDefault() const {
    // A default the button set does not offer is ignored: YesNo with defaultButton OK falls back
    // to Yes.
    if (defaultButton && Offers(*defaultButton)) {
        return *defaultButton;
    }
    switch (buttons) {
        case MessageButtons::OK:
        case MessageButtons::OKCancel:
            return MessageResult::OK;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageResult::Yes;
    }
    return MessageResult::OK;
}

bool MessageBoxRequest::Offers(MessageResult result) const {
    switch (buttons) {
        case MessageButtons::OK:
            return result == MessageResult::OK;
        case MessageButtons::OKCancel:
            return result == MessageResult::OK || result == MessageResult::Cancel;
        case MessageButtons::YesNo:
            return result == MessageResult::Yes || result == MessageResult::No;
        case MessageButtons::YesNoCancel:
            // YesNoCancel offers Yes, No and Cancel, that is, every result but OK.
            return result != MessageResult::OK;
    }
    return false;
}

FileDialogRequest FileDialogRequest::Open(std::u16string title, std::u16string filter,
                                          std::u16string defaultExtension) {
    FileDialogRequest request;
    request.mode = FileDialogMode::Open;
    request.title = std::move(title);
    request.filter = std::move(filter);
    request.defaultExtension = std::move(defaultExtension);
    return request;
}

FileDialogRequest FileDialogRequest::Save(std::u16string title, std::u16string filter,
                                          std::u16string defaultExtension) {
    // Built by Open so both share the same field setup; only the mode differs.
    FileDialogRequest request =
        Open(std::move(title), std::move(filter), std::move(defaultExtension));
    request.mode = FileDialogMode::Save;
    return request;
}

MessageResult PlatformServices::MessageBox(std::u16string prompt, std::u16string title,
                                           MessageButtons buttons,
                                           std::optional<MessageResult> defaultButton) {
    MessageBoxRequest request;
    request.prompt = std::move(prompt);
    request.title = std::move(title);
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return ShowMessageBox(request);
}

std::optional<FileDialogChoice> PlatformServices::FileDialogWithFilter(
    const FileDialogRequest& request) {
    // A cancelled dialog gives no path and so no choice; a chosen path is paired with 0.
    std::optional<std::u16string> path = FileDialog(request);
    if (!path) {
        return std::nullopt;
    }
    return FileDialogChoice{std::move(*path), 0};
}

WaitCursorGuard::WaitCursorGuard(PlatformServices& platform)
    : platform_(platform), previous_(platform.IsWaitCursor()) {
    platform_.SetWaitCursor(true);
}

WaitCursorGuard::~WaitCursorGuard() {
    platform_.SetWaitCursor(previous_);
}

std::u16string WithDefaultExtension(std::u16string path, std::u16string_view defaultExtension) {
    if (defaultExtension.empty() || path.empty()) {
        return path;
    }
    const size_t slash = path.find_last_of(u'/');
    const size_t nameStart = slash == std::u16string::npos ? 0 : slash + 1;
    // The dot search starts after the last "/", so "/a.b/board" with ".KVR" becomes
    // "/a.b/board.KVR", while "net.old" stays as it is.
    if (path.find(u'.', nameStart) != std::u16string::npos) {
        return path;
    }
    if (defaultExtension.front() != u'.') {
        path += u'.';
    }
    path += defaultExtension;
    return path;
}

}  // namespace kavrel
