#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace kavrel {

// An item of a form's menu bar: a top-level menu (Form::AddMenu) or an item inside one
// (AddItem). The caption marks its access key with "&" ("ファイル(&F)"); the caption "-" makes a
// separator. An item may have shortcut keys ("Ctrl+Z"), which the window passes to it. Menu items
// have no geometry.
class MenuItem : public Control {
  public:
    MenuItem(Form& form, std::u16string name, int16_t index);

    // Creates an item at the end of this menu (with a control-array index, or none); the form
    // owns it.
    MenuItem& AddItem(std::u16string name, std::u16string caption, int16_t index = kNoIndex);

    const std::vector<MenuItem*>& Items() const { return items_; }
    MenuItem* Parent() const { return parent_; }
    bool IsSeparator() const { return Caption() == u"-"; }
    // The character after the first single "&" of the caption; 0 when there is none.
    char16_t AccessKey() const;

    // Shortcut keys in the portable form "Ctrl+Shift+Z", the first the one the menu shows.
    const std::vector<std::u16string>& Shortcuts() const { return shortcuts_; }
    void SetShortcuts(std::vector<std::u16string> shortcuts);

    // The user chooses the item: runs onClick.
    void UserChoose();

    std::function<void()> onClick;

  private:
    std::vector<MenuItem*> items_;
    std::vector<std::u16string> shortcuts_;
    MenuItem* parent_ = nullptr;
};

}  // namespace kavrel
