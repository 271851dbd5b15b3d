/*
 * Links form-owned menu items into a tree of non-owning parent and child pointers, reads the
 * access key from the caption, and runs onClick for a user choice only when the item and its
 * parents are all visible and enabled.
 */
#include "ui/controls/menu_item.h"

#include <utility>

#include "ui/controls/form.h"

namespace kavrel {

MenuItem::MenuItem(Form& form, std::u16string name, int16_t index)
    : Control(form, ControlKind::MenuItem, std::move(name), index) {}

MenuItem& MenuItem::AddItem(std::u16string name, std::u16string caption, int16_t index) {
    auto& item = Owner().Add<MenuItem>(std::move(name), index);
    item.SetCaption(std::move(caption));
    item.parent_ = this;
    items_.push_back(&item);
    return item;
}

char16_t MenuItem::AccessKey() const {
    const std::u16string& caption = Caption();
    // Stops before the last character, so a trailing "&" yields 0; in "A&&B &C" the pair is
    // skipped and 'C' is returned.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') {
            continue;
        }
        if (caption[i + 1] == u'&') {
            ++i;  // "&&" is a literal ampersand
            continue;
        }
        return caption[i + 1];
    }
    return 0;
}

void MenuItem::SetShortcuts(std::vector<std::u16string> shortcuts) {
    shortcuts_ = std::move(shortcuts);
}

void MenuItem::UserChoose() {
    for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
        if (!item->Visible() || !item->Enabled()) {
            return;
        }
    }
    if (onClick) {
        auto handler = onClick;
        handler();
    }
}

}  // namespace kavrel
