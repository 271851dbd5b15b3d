#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/control.h"
#include "ui/controls/control_array.h"
#include "ui/controls/view_observer.h"

namespace kavrel {

class CommandButton;
class MenuItem;

// A window: its controls (owned here, in creation order), menu bar, tab order, keyboard focus,
// caption and client size in twips, and its life cycle:
//   Load()  runs onLoad once (Form_Load);
//   Show()  loads if needed, opens the window, runs onResize, gives the focus to the first tab
//           stop that can take input when nothing has it yet;
//   Close() asks onQueryUnload first (false keeps the window open: nothing else happens), then
//           runs onUnload (Form_Unload) and closes the window. The owner may Show() it again or
//           destroy it, but never destroys a form from inside one of its own events.
// Observers (the view) learn of every change of the form and its controls.
class Form {
  public:
    explicit Form(std::u16string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::u16string& Name() const { return name_; }
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);

    // Client area in twips. SetClientSize (the program) and UserResize (the user dragging the
    // frame of a resizable window) run onResize when the size changed.
    int32_t ClientWidth() const { return clientWidth_; }
    int32_t ClientHeight() const { return clientHeight_; }
    void SetClientSize(int32_t width, int32_t height);
    // Ignored unless Resizable(); a size below the minimum is taken as the minimum.
    void UserResize(int32_t width, int32_t height);
    bool Resizable() const { return resizable_; }
    void SetResizable(bool resizable);
    // The smallest client area the user can make a resizable window (0 by 0 unless set).
    int32_t MinimumClientWidth() const { return minimumWidth_; }
    int32_t MinimumClientHeight() const { return minimumHeight_; }
    void SetMinimumClientSize(int32_t width, int32_t height);

    // --- controls ---
    // Creates a control of type T (ListBox, TextBox, CommandButton, ...) named name with the
    // control-array index (kNoIndex: none). A second control with the same name and index
    // throws std::invalid_argument.
    template <class T>
    T& Add(std::u16string name, int16_t index = kNoIndex) {
        if (Find(name, index) != nullptr) {
            throw std::invalid_argument("duplicate control name");
        }
        auto control = std::make_unique<T>(*this, std::move(name), index);
        T& ref = *control;
        controls_.push_back(std::move(control));
        pointers_.push_back(&ref);
        return ref;
    }
    // Creates the control array name(0) .. name(count - 1).
    template <class T>
    ControlArray<T> AddArray(const std::u16string& name, int16_t count) {
        std::vector<T*> members;
        for (int16_t i = 0; i < count; ++i) {
            members.push_back(&Add<T>(name, i));
        }
        return ControlArray<T>(std::move(members));
    }
    // The control named name with that index, or nullptr.
    Control* Find(std::u16string_view name, int16_t index = kNoIndex) const;
    // As Find, for a control of type T; std::out_of_range when missing or of another kind.
    template <class T>
    T& Get(std::u16string_view name, int16_t index = kNoIndex) const {
        auto* control = dynamic_cast<T*>(Find(name, index));
        if (control == nullptr) {
            throw std::out_of_range("no such control of that kind");
        }
        return *control;
    }
    // Every control, menu items included, in creation order.
    const std::vector<Control*>& Controls() const { return pointers_; }

    // --- menu bar ---
    MenuItem& AddMenu(std::u16string name, std::u16string caption);
    const std::vector<MenuItem*>& MenuBar() const { return menuBar_; }

    // --- tab order and focus ---
    // The tab stops in order; each gets its TabIndex (0, 1, ...), every other control -1.
    void SetTabOrder(const std::vector<Control*>& order);
    const std::vector<Control*>& TabOrder() const { return tabOrder_; }
    // Gives control the keyboard focus; returns false (and changes nothing) when it belongs to
    // another form or cannot take input.
    bool SetFocus(Control& control);
    Control* Focused() const { return focused_; }

    // The button Enter presses (IsDefault) and the one Escape presses (IsCancel); nullptr if none.
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    // --- life cycle ---
    void Load();
    void Show();
    void Close();
    bool IsLoaded() const { return loaded_; }
    bool IsShown() const { return shown_; }

    std::function<void()> onLoad;
    std::function<bool()> onQueryUnload;
    std::function<void()> onUnload;
    std::function<void()> onResize;

    // --- observers ---
    void AddObserver(ViewObserver& observer);
    void RemoveObserver(ViewObserver& observer);

    // Used by the controls to report their changes.
    void NotifyControlChanged(Control& control, ControlChange change);
    void NotifyListAboutToChange(ListBox& list, const ListChange& change);
    void NotifyListChanged(ListBox& list, const ListChange& change);

  private:
    template <class Call>
    void ForEachObserver(Call call);
    void NotifyForm(FormChange change);
    static void Run(const std::function<void()>& event);

    std::u16string name_;
    std::u16string caption_;
    int32_t clientWidth_ = 0;
    int32_t clientHeight_ = 0;
    bool resizable_ = false;
    int32_t minimumWidth_ = 0;
    int32_t minimumHeight_ = 0;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> pointers_;
    std::vector<MenuItem*> menuBar_;
    std::vector<Control*> tabOrder_;
    Control* focused_ = nullptr;
    bool loaded_ = false;
    bool shown_ = false;
    std::vector<ViewObserver*> observers_;
};

}  // namespace kavrel
