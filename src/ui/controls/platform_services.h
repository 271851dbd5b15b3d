#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

class Form;

// The application title: the caption of message boxes unless a command names its own.
inline constexpr std::u16string_view kApplicationTitle = u"Kavrel";

enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MessageResult { OK, Cancel, Yes, No };

// A message box without icon. Line breaks in the prompt are CR LF.
struct MessageBoxRequest {
    std::u16string prompt;
    std::u16string title = std::u16string(kApplicationTitle);
    MessageButtons buttons = MessageButtons::OK;
    std::optional<MessageResult> defaultButton;  // empty: the first button of the set

    MessageResult EffectiveDefault() const;
    bool Offers(MessageResult result) const;  // is result one of the buttons?

    bool operator==(const MessageBoxRequest&) const = default;
};

enum class FileDialogMode { Open, Save };

// The common file dialog. filter is in the "label|pattern|label|pattern" form
// ("配線情報ファイル(*.KVR)|*.KVR|すべてのファイル(*.*)|*.*"); see file_filter.h.
struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::u16string title;
    std::u16string filter;
    std::u16string defaultExtension;  // ".KVR"; added when the chosen name has no extension
    bool mustExist = false;           // the chosen file must exist (open)
    bool askOverwrite = false;        // ask before an existing file is chosen (save)
    std::u16string initialName;       // the file name the dialog starts with
    std::u16string startFolder;       // the folder shown when initialName names none

    // A request with the given mode, title, filter and default extension; no options, no
    // initial name. Set the other fields afterwards.
    static FileDialogRequest Open(std::u16string title, std::u16string filter,
                                  std::u16string defaultExtension);
    static FileDialogRequest Save(std::u16string title, std::u16string filter,
                                  std::u16string defaultExtension);

    bool operator==(const FileDialogRequest&) const = default;
};

// Everything the windows need from the desktop. One Qt implementation, one scripted for tests
// and the headless scenario runner.
class PlatformServices {
  public:
    virtual ~PlatformServices() = default;

    // Shows a message box and returns the button pressed:
    //   platform.MessageBox(u"ピン数の指定が不適切です");  // title "Kavrel", OK alone
    //   platform.MessageBox(u"現在のデータを保存しますか？", u"データの新規作成",
    //                       MessageButtons::YesNoCancel);
    MessageResult MessageBox(std::u16string prompt,
                             std::u16string title = std::u16string(kApplicationTitle),
                             MessageButtons buttons = MessageButtons::OK,
                             std::optional<MessageResult> defaultButton = std::nullopt);
    MessageResult MessageBox(const MessageBoxRequest& request) { return ShowMessageBox(request); }
    // Shows an open or save dialog; the chosen path (default extension applied), or empty when
    // the user cancelled.
    virtual std::optional<std::u16string> FileDialog(const FileDialogRequest& request) = 0;
    // Asks the desktop to open the file with its default handler; failures stay silent.
    virtual void ShellOpen(const std::u16string& path) = 0;
    // The wait (hourglass) mouse pointer over the program's windows. Prefer WaitCursorGuard.
    virtual void SetWaitCursor(bool on) = 0;
    virtual bool IsWaitCursor() const = 0;
    // Shows a child window modal to the main window WITHOUT a nested event loop: the call
    // returns at once (after the child's Load) and the child stays open until it closes.
    virtual void ShowModal(Form& child) = 0;
    // The folder that holds the program (no trailing separator).
    virtual std::u16string ProgramFolder() const = 0;
    // The user's home folder (no trailing separator).
    virtual std::u16string HomeFolder() const = 0;
    // Short lists of texts kept for the user between runs, by name (u"recent-files"). The Qt side
    // keeps each in a file of the user's configuration folder, the scripted one in memory. A
    // list never stored reads empty; a list that cannot be stored is lost silently, as nothing
    // the user made depends on it.
    virtual std::vector<std::u16string> ReadStoredList(std::u16string_view name) const = 0;
    virtual void StoreList(std::u16string_view name, const std::vector<std::u16string>& items) = 0;

  protected:
    virtual MessageResult ShowMessageBox(const MessageBoxRequest& request) = 0;
};

// Shows the wait cursor for its lifetime and restores the previous state on every path out.
class WaitCursorGuard {
  public:
    explicit WaitCursorGuard(PlatformServices& platform);
    ~WaitCursorGuard();
    WaitCursorGuard(const WaitCursorGuard&) = delete;
    WaitCursorGuard& operator=(const WaitCursorGuard&) = delete;

  private:
    PlatformServices& platform_;
    bool previous_;
};

// path with defaultExtension (".KVR" or "KVR") appended when its file name part (after the last
// "/") has no "."; otherwise path unchanged. An empty extension changes nothing.
std::u16string WithDefaultExtension(std::u16string path, std::u16string_view defaultExtension);

}  // namespace kavrel
