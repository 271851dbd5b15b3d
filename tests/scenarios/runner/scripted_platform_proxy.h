#pragma once

#include "support/scripted_platform.h"

namespace kavrel::scenario {

// PlatformServices that hands every request to a ScriptedPlatform, so the script answers the
// message boxes and file dialogs and logs them. A mode overrides what it shows for real (the Qt
// mode shows the child windows through the Qt layer).
class ScriptedPlatformProxy : public PlatformServices {
  public:
    explicit ScriptedPlatformProxy(ScriptedPlatform& scripted) : scripted_(scripted) {}

    std::optional<std::u16string> FileDialog(const FileDialogRequest& request) override {
        return scripted_.FileDialog(request);
    }
    void ShellOpen(const std::u16string& path) override { scripted_.ShellOpen(path); }
    void SetWaitCursor(bool on) override { scripted_.SetWaitCursor(on); }
    bool IsWaitCursor() const override { return scripted_.IsWaitCursor(); }
    void ShowModal(Form& child) override { scripted_.ShowModal(child); }
    std::u16string ProgramFolder() const override { return scripted_.ProgramFolder(); }
    std::u16string HomeFolder() const override { return scripted_.HomeFolder(); }
    std::vector<std::u16string> ReadStoredList(std::u16string_view name) const override {
        return scripted_.ReadStoredList(name);
    }
    void StoreList(std::u16string_view name, const std::vector<std::u16string>& items) override {
        scripted_.StoreList(name, items);
    }

  protected:
    MessageResult ShowMessageBox(const MessageBoxRequest& request) override {
        return scripted_.MessageBox(request);
    }
    ScriptedPlatform& Scripted() const { return scripted_; }

  private:
    ScriptedPlatform& scripted_;
};

}  // namespace kavrel::scenario
