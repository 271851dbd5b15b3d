#pragma once

#include <QPointer>
#include <QWidget>

#include "qt/child_window_host.h"
#include "ui/controls/platform_services.h"

namespace kavrel {

// The desktop services on Qt: message boxes and file dialogs (modal, synchronous, as the
// commands expect), the desktop's opener for files, the wait cursor, child windows through a
// ChildWindowHost, the folder of the executable, the home folder, and the stored lists as
// UTF-8 files (one item a line) in $XDG_CONFIG_HOME/kavrel (~/.config/kavrel).
class QtPlatformServices : public PlatformServices {
  public:
    QtPlatformServices() = default;

    // The main window: parent of message boxes, file dialogs and child windows.
    void SetMainWindow(QWidget* window);
    ChildWindowHost& ChildWindows() { return children_; }

    std::optional<std::u16string> FileDialog(const FileDialogRequest& request) override;
    void ShellOpen(const std::u16string& path) override;
    void SetWaitCursor(bool on) override;
    bool IsWaitCursor() const override { return waitCursor_; }
    void ShowModal(Form& child) override;
    std::u16string ProgramFolder() const override;
    std::u16string HomeFolder() const override;
    std::vector<std::u16string> ReadStoredList(std::u16string_view name) const override;
    void StoreList(std::u16string_view name, const std::vector<std::u16string>& items) override;

  protected:
    MessageResult ShowMessageBox(const MessageBoxRequest& request) override;

  private:
    // The window a dialog belongs to: the active window of this program (a child window when
    // one is open), else the main window.
    QWidget* DialogParent() const;

    QPointer<QWidget> mainWindow_;
    ChildWindowHost children_;
    bool waitCursor_ = false;
};

}  // namespace kavrel
