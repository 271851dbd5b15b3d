#pragma once

#include <QObject>
#include <QPointer>
#include <unordered_map>

#include "ui/controls/all_controls.h"

class QAction;
class QMenu;
class QWidget;

namespace kavrel {

class ListBoxView;
class TextBoxBinding;

// Shows any Form with Qt widgets and keeps them in step with it. The form and its controls hold
// the state and raise the events; the view only mirrors them and passes the user's mouse and
// keyboard actions on to the controls' user actions.
//
// The main window is a QMainWindow whose client area (the central widget) has the form's design
// size; a child window is a QDialog, opened window-modal (QDialog::open, no nested event loop)
// when the form shows. Every control of the form gets its widget, placed from twips
// (1 twip = 1/15 device-independent pixel). Menus become the main window's menu bar.
class FormView : public QObject, private ViewObserver {
    Q_OBJECT

  public:
    enum class WindowKind { Main, Dialog };

    // Builds the window and every widget for the form's present state; the window opens when
    // the form shows (Form::Show), at once when it is shown already. owner: the window a dialog
    // belongs to.
    FormView(Form& form, WindowKind kind, QWidget* owner = nullptr);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    // The form; nullptr once it has been destroyed (the window is gone then too).
    Form* ViewedForm() const { return form_; }
    WindowKind Kind() const { return kind_; }
    // The QMainWindow or QDialog; nullptr once the form has been destroyed.
    QWidget* Window() const { return window_; }
    // The widget the form's client area maps to (the central widget, or the dialog itself).
    QWidget* ClientArea() const { return client_; }

    // The widget that shows control, nullptr for a menu item or a control of another form.
    QWidget* widgetFor(const Control& control) const;
    // The action of a menu item (a top-level menu: its QMenu's menuAction()).
    QAction* actionFor(const MenuItem& item) const;
    // The QMenu of a menu item that has items, nullptr otherwise.
    QMenu* menuFor(const MenuItem& item) const;
    ListBoxView* listViewFor(const ListBox& list) const;

  signals:
    // The form closed (Form::Close, the title bar, the program's exit command); its window is
    // closed.
    void closed();
    // The form was destroyed; the window is gone and the view can be deleted.
    void formDestroyed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Guard;

    // ViewObserver
    void ControlChanged(Control& control, ControlChange change) override;
    void ListAboutToChange(ListBox& list, const ListChange& change) override;
    void ListChanged(ListBox& list, const ListChange& change) override;
    void FormChanged(Form& form, FormChange change) override;
    void FormDestroyed(Form& form) override;

    void BuildWindow(QWidget* owner);
    void BuildControls();
    QWidget* CreateWidget(Control& control);
    void AdoptWidget(Control& control, QWidget* widget);
    void ReplaceTextEditor(TextBox& box);
    void BuildMenus();
    void BuildMenuItems(MenuItem& menu, QMenu& qmenu);
    QAction* CreateMenuAction(MenuItem& item, QMenu& qmenu);

    void ApplyAll(Control& control);
    void ApplyCaption(Control& control);
    void ApplyGeometry(Control& control);
    void ApplyVisible(Control& control);
    void ApplyEnabled(Control& control);
    void ApplyFont(Control& control);
    void ApplyContainer(Control& control);
    void ApplyValue(Control& control);
    void ApplyStyle(Control& control);
    void ApplyTabOrder();
    void ApplyMenuItem(MenuItem& item);

    void ApplyWindowCaption();
    void ApplyClientSize();
    void ApplyFocus();
    void ShowWindow();
    void CloseWindow();
    bool CloseRequested();
    void PressCancelButton();

    void UserFocused(Control& control);
    void UserResizedClient();

    Form* form_;
    WindowKind kind_;
    QPointer<QWidget> window_;
    QWidget* client_ = nullptr;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Control*> controlOfWidget_;
    std::unordered_map<const TextBox*, TextBoxBinding*> textBindings_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    std::unordered_map<const MenuItem*, QMenu*> menus_;
    bool applying_ = false;      // a change of the form is being written into the widgets
    bool inCloseEvent_ = false;  // the user is closing the window from its title bar
};

}  // namespace kavrel
