/*
 * Implements a window model that owns its controls and keeps size, focus, tab order and life-cycle
 * flags, and reports every change to the registered observers. Each setter returns early on an
 * unchanged value, so observers hear only real changes. Load, Show and Close are guarded by
 * loaded_ and shown_, so repeated calls do not run the events again, and Show always loads first.
 * Events run through Run, which calls a copy of the std::function, so a handler may replace its
 * own slot while it runs.
 */
#include "ui/controls/form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/controls/command_button.h"
#include "ui/controls/menu_item.h"

namespace kavrel {

namespace {

// The first command button among `controls` for which `flag` is true; nullptr when none.
CommandButton* FirstButtonWhere(const std::vector<Control*>& controls,
                                bool (CommandButton::*flag)() const) {
    // Controls are scanned in creation order, so the earliest button wins when several carry the
    // flag.
    for (Control* control : controls) {
        auto* button = dynamic_cast<CommandButton*>(control);
        if (button != nullptr && (button->*flag)()) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

Form::Form(std::u16string name) : name_(std::move(name)) {}

Form::~Form() {
    // Observers are told while every member of the form is still alive.
    ForEachObserver([this](ViewObserver& o) { o.FormDestroyed(*this); });
}

void Form::SetCaption(std::u16string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    NotifyForm(FormChange::Caption);
}

void Form::SetClientSize(int32_t width, int32_t height) {
    if (width == clientWidth_ && height == clientHeight_) {
        return;
    }
    clientWidth_ = width;
    clientHeight_ = height;
    NotifyForm(FormChange::ClientSize);
    // A size set before Show raises no onResize; Show runs onResize itself once the window opens.
    if (shown_) {
        Run(onResize);
    }
}

void Form::UserResize(int32_t width, int32_t height) {
    if (resizable_) {
        // The size is clamped and then passed through SetClientSize. With a minimum of 300 by 200,
        // a drag to 250 by 400 becomes 300 by 400, and an unchanged result raises nothing.
        SetClientSize(std::max(width, minimumWidth_), std::max(height, minimumHeight_));
    }
}

void Form::SetMinimumClientSize(int32_t width, int32_t height) {
    if (width == minimumWidth_ && height == minimumHeight_) {
        return;
    }
    minimumWidth_ = width;
    minimumHeight_ = height;
    // A new minimum is reported with the same change kind as resizability.
    NotifyForm(FormChange::Resizable);
}

void Form::SetResizable(bool resizable) {
    if (resizable == resizable_) {
        return;
    }
    resizable_ = resizable;
    NotifyForm(FormChange::Resizable);
}

Control* Form::Find(std::u16string_view name, int16_t index) const {
    for (Control* control : pointers_) {
        // Members of a control array share their name and differ only in index, so both must
        // match.
        if (control->Index() == index && control->Name() == name) {
            return control;
        }
    }
    return nullptr;
}

MenuItem& Form::AddMenu(std::u16string name, std::u16string caption) {
    auto& menu = Add<MenuItem>(std::move(name));
    menu.SetCaption(std::move(caption));
    menuBar_.push_back(&menu);
    return menu;
}

void Form::SetTabOrder(const std::vector<Control*>& order) {
    // Every control is reset first, so a control left out of the new order loses its old index.
    for (Control* control : pointers_) {
        control->tabIndex_ = -1;
    }
    tabOrder_ = order;
    for (size_t i = 0; i < tabOrder_.size(); ++i) {
        // Each entry of order is dereferenced, so it must not be null.
        tabOrder_[i]->tabIndex_ = static_cast<int16_t>(i);
    }
    for (Control* control : pointers_) {
        // Every control is reported, whether or not its index changed.
        NotifyControlChanged(*control, ControlChange::TabIndex);
    }
}

bool Form::SetFocus(Control& control) {
    // The owner check compares addresses, so a control of another form is refused even when it has
    // the same name.
    if (&control.Owner() != this || !control.CanTakeInput()) {
        return false;
    }
    if (focused_ != &control) {
        focused_ = &control;
        NotifyForm(FormChange::Focus);
    }
    return true;
}

CommandButton* Form::DefaultButton() const {
    return FirstButtonWhere(pointers_, &CommandButton::IsDefault);
}

CommandButton* Form::CancelButton() const {
    return FirstButtonWhere(pointers_, &CommandButton::IsCancel);
}

void Form::Load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    Run(onLoad);
}

void Form::Show() {
    Load();
    if (shown_) {
        return;
    }
    shown_ = true;
    NotifyForm(FormChange::Shown);
    Run(onResize);
    // Focus goes to the first tab stop that SetFocus accepts. A focus set before Show is kept.
    if (focused_ == nullptr) {
        for (Control* control : tabOrder_) {
            if (SetFocus(*control)) {
                break;
            }
        }
    }
}

void Form::Close() {
    if (!loaded_) {
        return;
    }
    // An empty onQueryUnload lets the close go on. When it returns false, loaded_ and shown_ stay
    // as they were.
    if (onQueryUnload && !onQueryUnload()) {
        return;
    }
    // loaded_ is cleared before onUnload runs, so a Close called from inside onUnload returns at
    // once.
    loaded_ = false;
    Run(onUnload);
    if (shown_) {
        shown_ = false;
        NotifyForm(FormChange::Closed);
    }
}

void Form::AddObserver(ViewObserver& observer) {
    // Adding the same observer twice keeps one entry, so it is told once.
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) {
        observers_.push_back(&observer);
    }
}

void Form::RemoveObserver(ViewObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void Form::NotifyControlChanged(Control& control, ControlChange change) {
    ForEachObserver([&](ViewObserver& o) { o.ControlChanged(control, change); });
}

void Form::NotifyListAboutToChange(ListBox& list, const ListChange& change) {
    ForEachObserver([&](ViewObserver& o) { o.ListAboutToChange(list, change); });
}

void Form::NotifyListChanged(ListBox& list, const ListChange& change) {
    ForEachObserver([&](ViewObserver& o) { o.ListChanged(list, change); });
}

template <class Call>
void Form::ForEachObserver(Call call) {
    // An observer may remove itself (or another) while being told.
    const std::vector<ViewObserver*> snapshot = observers_;
    for (ViewObserver* observer : snapshot) {
        // Each observer is checked against the live list, so one removed by an earlier call in
        // this round is not told. One added during the round is first told on the next
        // notification.
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
            call(*observer);
        }
    }
}

void Form::NotifyForm(FormChange change) {
    ForEachObserver([&](ViewObserver& o) { o.FormChanged(*this, change); });
}

void Form::Run(const std::function<void()>& event) {
    if (event) {
        auto handler = event;
        handler();
    }
}

}  // namespace kavrel
