/*
 * Mirrors a Form and its controls into Qt widgets and passes the user's actions back to the form.
 * The constructor builds the window (a main window with a separate client widget, or a dialog that
 * is its own client), one widget per non-menu control and the menu actions, then observes the
 * form; the ViewObserver callbacks route each change to one of the Apply methods. Maps from
 * controls and menu items to widgets and actions, plus a reverse map from widget to control, tie
 * both directions together. Focus and resize events come in through the event filter and reach the
 * form only while the Guard flag applying_ is clear, so the view's own writes are not echoed back
 * as user acts.
 */
#include "qt/form_view.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "qt/font_resolver.h"
#include "qt/form_windows.h"
#include "qt/icon_provider.h"
#include "qt/line_widget.h"
#include "qt/list_box_view.h"
#include "qt/mirrored_buttons.h"
#include "qt/qt_text.h"
#include "qt/text_box_binding.h"
#include "qt/twips.h"

namespace kavrel {

// Marks the view as writing the form's state into the widgets, so that the widgets' reactions
// (focus, resize) are not taken for the user's.
class FormView::Guard {
  public:
    // The previous value is kept so that nested guards, such as ControlChanged calling ApplyAll,
    // restore the outer true instead of clearing the flag early.
    explicit Guard(FormView& view) : view_(view), previous_(view.applying_) {
        view_.applying_ = true;
    }
    ~Guard() { view_.applying_ = previous_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    FormView& view_;
    bool previous_;
};

namespace {

// Only these five kinds get a focus policy other than NoFocus in ApplyTabOrder.
bool TakesFocus(ControlKind kind) {
    switch (kind) {
        case ControlKind::ListBox:
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The window comes first because every widget is created inside client_; the view observes the
// form only once its widgets exist, and a form that is already shown is shown at once.
FormView::FormView(Form& form, WindowKind kind, QWidget* owner) : form_(&form), kind_(kind) {
    BuildWindow(owner);
    BuildControls();
    BuildMenus();
    ApplyWindowCaption();
    ApplyClientSize();
    form_->AddObserver(*this);
    if (form_->IsShown()) {
        ShowWindow();
    }
}

// After FormDestroyed form_ is null and the window is already gone; the QPointer then yields
// nullptr, and deleting nullptr does nothing.
FormView::~FormView() {
    if (form_ != nullptr) {
        form_->RemoveObserver(*this);
    }
    delete window_.data();
}

// The lookups give nullptr for controls without a widget, such as menu items, and for everything
// after FormDestroyed has cleared the maps.
QWidget* FormView::widgetFor(const Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormView::actionFor(const MenuItem& item) const {
    const auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* FormView::menuFor(const MenuItem& item) const {
    const auto it = menus_.find(&item);
    return it == menus_.end() ? nullptr : it->second;
}

ListBoxView* FormView::listViewFor(const ListBox& list) const {
    // qobject_cast gives nullptr when the control's widget is not a ListBoxView.
    return qobject_cast<ListBoxView*>(widgetFor(list));
}

// ----- building -----

void FormView::BuildWindow(QWidget* owner) {
    // Both window kinds send their close requests to CloseRequested; only the dialog also routes
    // Escape to the cancel button.
    if (kind_ == WindowKind::Main) {
        auto* window = new FormMainWindow(owner);
        window->onCloseRequest = [this] { return CloseRequested(); };
        client_ = new QWidget(window);
        client_->setObjectName(QStringLiteral("clientArea"));
        window->setCentralWidget(client_);
        window_ = window;
    } else {
        auto* dialog = new FormDialog(owner);
        dialog->onCloseRequest = [this] { return CloseRequested(); };
        dialog->onEscape = [this] { PressCancelButton(); };
        client_ = dialog;
        window_ = dialog;
    }
    window_->setObjectName(ToQString(form_->Name()));
    // Filtering the client area delivers its resize events, which become the form's UserResize.
    client_->installEventFilter(this);
}

void FormView::BuildControls() {
    for (Control* control : form_->Controls()) {
        if (control->Kind() != ControlKind::MenuItem) {
            AdoptWidget(*control, CreateWidget(*control));
        }
    }
    // Frames exist now, so every control can move into its container.
    for (Control* control : form_->Controls()) {
        if (control->Kind() != ControlKind::MenuItem) {
            ApplyAll(*control);
        }
    }
    // Set last, once every widget that can appear in the chain has been created.
    ApplyTabOrder();
}

// Every widget starts as a child of client_; ApplyContainer later moves it into its frame.
QWidget* FormView::CreateWidget(Control& control) {
    switch (control.Kind()) {
        case ControlKind::ListBox:
            return new ListBoxView(static_cast<ListBox&>(control), client_);
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(control);
            auto* binding = new TextBoxBinding(box, client_);
            // The binding is kept so that ApplyStyle and text changes can reach it; ApplyStyle
            // looks it up with at() and relies on this entry.
            textBindings_[&box] = binding;
            return binding->Editor();
        }
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(client_);
            // In the main window Enter presses the focused button; in a dialog only the form's
            // default button answers Enter (Qt would otherwise pick a default of its own).
            button->setAutoDefault(kind_ == WindowKind::Main);
            auto* command = static_cast<CommandButton*>(&control);
            connect(button, &QPushButton::clicked, this, [command] { command->UserPress(); });
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new MirroredCheckBox(client_);
            auto* check = static_cast<CheckBox*>(&control);
            // The click goes to the model as the user's toggle; the checked state itself is
            // written back by ApplyValue.
            box->onUserClick = [check] { check->UserToggle(); };
            return box;
        }
        case ControlKind::OptionButton: {
            auto* radio = new MirroredRadioButton(client_);
            auto* option = static_cast<OptionButton*>(&control);
            radio->onUserClick = [option] { option->UserChoose(); };
            return radio;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(client_);
            // Plain text, so a caption holding '<' is shown as it is rather than read as rich
            // text.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::Frame:
            return new QGroupBox(client_);
        case ControlKind::Line:
            return new LineWidget(client_);
        case ControlKind::PictureBox: {
            auto* picture = new QLabel(client_);
            picture->setAlignment(Qt::AlignCenter);
            return picture;
        }
        case ControlKind::MenuItem:
            break;
    }
    // Only menu items, which BuildControls never passes here, reach this point.
    return nullptr;
}

// Both maps are filled so that lookups work in both directions; the event filter reports the
// widget's FocusIn to the form.
void FormView::AdoptWidget(Control& control, QWidget* widget) {
    widgets_[&control] = widget;
    controlOfWidget_[widget] = &control;
    widget->setObjectName(ToQString(control.DisplayName()));
    widget->installEventFilter(this);
    if (control.Kind() == ControlKind::Line || control.Kind() == ControlKind::Label) {
        widget->lower();  // drawn below the other controls, as plain graphics are
    }
}

// The old editor is taken out of both maps before it is deleted, so no lookup finds a stale
// pointer. The new binding goes into the old editor's parent, frame or client area, and the tab
// order is rebuilt because the chain held the old widget.
void FormView::ReplaceTextEditor(TextBox& box) {
    QWidget* old = widgetFor(box);
    controlOfWidget_.erase(old);
    textBindings_.erase(&box);
    auto* binding = new TextBoxBinding(box, old->parentWidget());
    textBindings_[&box] = binding;
    AdoptWidget(box, binding->Editor());
    delete old;  // the old binding goes with its editor
    ApplyAll(box);
    ApplyTabOrder();
}

// A top item without sub-items becomes an action on the bar itself; one with items becomes a menu
// whose menuAction is recorded, so ApplyMenuItem can hide or disable the whole menu.
void FormView::BuildMenus() {
    if (kind_ != WindowKind::Main) {
        return;  // child windows of this program have no menu bar
    }
    QMenuBar* bar = static_cast<QMainWindow*>(window_.data())->menuBar();
    for (MenuItem* top : form_->MenuBar()) {
        if (top->Items().empty()) {
            QAction* action = bar->addAction(DisplayText(top->Caption()));
            actions_[top] = action;
            connect(action, &QAction::triggered, this, [top] { top->UserChoose(); });
        } else {
            QMenu* menu = bar->addMenu(DisplayText(top->Caption()));
            menus_[top] = menu;
            actions_[top] = menu->menuAction();
            BuildMenuItems(*top, *menu);
        }
        ApplyMenuItem(*top);
    }
}

// Recurses for each item that has sub-items, so menus nest to any depth.
void FormView::BuildMenuItems(MenuItem& menu, QMenu& qmenu) {
    for (MenuItem* item : menu.Items()) {
        if (item->Items().empty()) {
            CreateMenuAction(*item, qmenu);
        } else {
            QMenu* submenu = qmenu.addMenu(DisplayText(item->Caption()));
            menus_[item] = submenu;
            actions_[item] = submenu->menuAction();
            BuildMenuItems(*item, *submenu);
        }
        ApplyMenuItem(*item);
    }
}

QAction* FormView::CreateMenuAction(MenuItem& item, QMenu& qmenu) {
    // A separator carries no text: some styles draw a separator's text beside its line.
    QAction* action =
        item.IsSeparator() ? qmenu.addSeparator() : qmenu.addAction(DisplayText(item.Caption()));
    actions_[&item] = action;
    QList<QKeySequence> shortcuts;
    for (const std::u16string& shortcut : item.Shortcuts()) {
        // Shortcuts are read in portable form, for example "Ctrl+O".
        shortcuts.append(QKeySequence(ToQString(shortcut), QKeySequence::PortableText));
    }
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, [item = &item] { item->UserChoose(); });
    return action;
}

// ----- control state into widgets -----

void FormView::ApplyAll(Control& control) {
    // Container comes first because reparenting hides the widget and resets its geometry;
    // visibility comes last so the control's own state wins.
    Guard guard(*this);
    ApplyContainer(control);
    ApplyGeometry(control);
    ApplyCaption(control);
    ApplyFont(control);
    ApplyValue(control);
    ApplyStyle(control);
    ApplyEnabled(control);
    ApplyVisible(control);
}

void FormView::ApplyCaption(Control& control) {
    QWidget* widget = widgetFor(control);
    const QString text = DisplayText(control.Caption());
    switch (control.Kind()) {
        case ControlKind::Label:
            static_cast<QLabel*>(widget)->setText(text);
            break;
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            static_cast<QAbstractButton*>(widget)->setText(text);
            break;
        case ControlKind::Frame:
            static_cast<QGroupBox*>(widget)->setTitle(text);
            break;
        case ControlKind::MenuItem:
            ApplyMenuItem(static_cast<MenuItem&>(control));
            break;
        default:
            break;  // no caption shown
    }
}

// Line example in pixels: ends (10,40) and (50,20) give the rect (10,20,40,20); x grows while y
// falls, so SetSlope gets false. A horizontal line still gets a height of 1.
void FormView::ApplyGeometry(Control& control) {
    QWidget* widget = widgetFor(control);
    if (widget == nullptr) {
        return;
    }
    if (control.Kind() == ControlKind::Line) {
        const auto& line = static_cast<const Line&>(control);
        const int x1 = TwipsToPixelsRounded(line.X1());
        const int y1 = TwipsToPixelsRounded(line.Y1());
        const int x2 = TwipsToPixelsRounded(line.X2());
        const int y2 = TwipsToPixelsRounded(line.Y2());
        // A line is one pixel thick; its widget spans it end to end.
        widget->setGeometry(std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)),
                            std::max(1, std::abs(y2 - y1)));
        static_cast<LineWidget*>(widget)->SetSlope((x2 >= x1) == (y2 >= y1));
        return;
    }
    widget->setGeometry(ToPixelRect(control.Geometry()));
    // The pixmap is sized to the box, so a new size needs the style applied again.
    if (control.Kind() == ControlKind::PictureBox) {
        ApplyStyle(control);  // the picture follows the box's size
    }
}

void FormView::ApplyVisible(Control& control) {
    if (control.Kind() == ControlKind::MenuItem) {
        ApplyMenuItem(static_cast<MenuItem&>(control));
    } else if (QWidget* widget = widgetFor(control)) {
        widget->setHidden(!control.Visible());
    }
}

void FormView::ApplyEnabled(Control& control) {
    if (control.Kind() == ControlKind::MenuItem) {
        ApplyMenuItem(static_cast<MenuItem&>(control));
    } else if (QWidget* widget = widgetFor(control)) {
        widget->setEnabled(control.Enabled());
    }
}

void FormView::ApplyFont(Control& control) {
    QWidget* widget = widgetFor(control);
    if (widget == nullptr) {
        return;
    }
    // A default-constructed font resolves every attribute from the parent: the system font.
    widget->setFont(control.Font().IsSystemDefault() ? QFont() : ResolveFont(control.Font()));
}

void FormView::ApplyContainer(Control& control) {
    QWidget* widget = widgetFor(control);
    if (widget == nullptr) {
        return;
    }
    // A container that has no widget leaves the control in the client area.
    QWidget* parent = client_;
    if (control.Container() != nullptr) {
        if (QWidget* frame = widgetFor(*control.Container())) {
            parent = frame;
        }
    }
    // The parent is only set when it differs, so calling ApplyAll again does not hide and reshow
    // the widget.
    if (widget->parentWidget() != parent) {
        widget->setParent(parent);  // hides the widget; ApplyVisible shows it again
        widget->setHidden(!control.Visible());
        ApplyGeometry(control);
    }
}

void FormView::ApplyValue(Control& control) {
    QWidget* widget = widgetFor(control);
    // Only the value 1 shows the check box as checked; any other value shows it unchecked.
    if (control.Kind() == ControlKind::CheckBox) {
        static_cast<QAbstractButton*>(widget)->setChecked(
            static_cast<const CheckBox&>(control).Value() == 1);
    } else if (control.Kind() == ControlKind::OptionButton) {
        static_cast<QAbstractButton*>(widget)->setChecked(
            static_cast<const OptionButton&>(control).Value());
    }
}

void FormView::ApplyStyle(Control& control) {
    QWidget* widget = widgetFor(control);
    switch (control.Kind()) {
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(control);
            TextBoxBinding* binding = textBindings_.at(&box);
            if (binding->NeedsOtherEditor()) {
                ReplaceTextEditor(box);
            } else {
                binding->ApplyStyle();
            }
            break;
        }
        case ControlKind::CommandButton:
            // Only dialogs take the form's default button, which matches autoDefault being off
            // there.
            if (kind_ == WindowKind::Dialog) {
                static_cast<QPushButton*>(widget)->setDefault(
                    static_cast<const CommandButton&>(control).IsDefault());
            }
            break;
        case ControlKind::PictureBox: {
            auto* picture = static_cast<QLabel*>(widget);
            const auto& box = static_cast<const PictureBox&>(control);
            if (box.IconName().empty()) {
                picture->clear();
            } else {
                const QRect rect = ToPixelRect(box.Geometry());
                // The shorter side of the box, at least 16 pixels: a 32x24 box gets a 24-pixel
                // icon, a 10x10 box a 16-pixel one.
                const int side = std::max(16, std::min(rect.width(), rect.height()));
                picture->setPixmap(LoadIconPixmap(ToQString(box.IconName()), QSize(side, side)));
            }
            break;
        }
        default:
            break;  // list boxes read their selection mode when the user acts
    }
}

// The chain follows the form's TabOrder and skips controls without a widget.
void FormView::ApplyTabOrder() {
    std::vector<QWidget*> chain;
    for (Control* control : form_->TabOrder()) {
        if (QWidget* widget = widgetFor(*control)) {
            chain.push_back(widget);
        }
    }
    for (const auto& [control, widget] : widgets_) {
        if (TakesFocus(control->Kind())) {
            // Outside the tab order a control still takes the focus when clicked.
            widget->setFocusPolicy(control->TabIndex() >= 0 ? Qt::StrongFocus : Qt::ClickFocus);
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
    // Linked pair by pair: A, B, C give (A,B) and (B,C); fewer than two widgets link nothing.
    for (size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

// Items without an action, such as menu items of a dialog form, are skipped.
void FormView::ApplyMenuItem(MenuItem& item) {
    QAction* action = actionFor(item);
    if (action == nullptr) {
        return;
    }
    action->setSeparator(item.IsSeparator());
    // A separator's text is cleared, also when an item turns into a separator after it was built.
    action->setText(item.IsSeparator() ? QString() : DisplayText(item.Caption()));
    action->setVisible(item.Visible());
    action->setEnabled(item.Enabled());
}

// ----- the form into the window -----

void FormView::ApplyWindowCaption() {
    window_->setWindowTitle(ToQString(form_->Caption()));
}

void FormView::ApplyClientSize() {
    Guard guard(*this);
    const QSize size = ToPixelSize(form_->ClientWidth(), form_->ClientHeight());
    const bool resizable = form_->Resizable();
    // In the main window the sizes go to the client widget, because the window also holds the menu
    // bar; a dialog is its own client and is sized directly.
    if (kind_ == WindowKind::Main) {
        auto* window = static_cast<QMainWindow*>(window_.data());
        if (resizable) {
            client_->setMinimumSize(
                ToPixelSize(form_->MinimumClientWidth(), form_->MinimumClientHeight()));
            client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // The default constraint undoes a SetFixedSize left from when the form was not
            // resizable.
            window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
            // Only a size the program set: the one the user made (or maximized) is left alone.
            if (client_->size() != size) {
                // The menu bar's height is added so that the client area gets the requested size.
                window->resize(size.width(),
                               size.height() + window->menuBar()->sizeHint().height());
            }
        } else {
            // The client area keeps the design size; the window is as big as it needs.
            client_->setFixedSize(size);
            window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
    } else if (resizable) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        static_cast<QDialog*>(window_.data())->setSizeGripEnabled(true);
        window_->resize(size);
    } else {
        static_cast<QDialog*>(window_.data())->setSizeGripEnabled(false);
        window_->setFixedSize(size);
    }
}

// Does nothing when the form has no focused control or the widget already has the focus.
void FormView::ApplyFocus() {
    Control* control = form_->Focused();
    if (control == nullptr) {
        return;
    }
    QWidget* widget = widgetFor(*control);
    if (widget == nullptr || widget->hasFocus()) {
        return;
    }
    // The guard keeps the resulting FocusIn from being sent back to the form as the user's focus.
    Guard guard(*this);
    widget->setFocus(Qt::OtherFocusReason);
}

void FormView::ShowWindow() {
    if (kind_ == WindowKind::Main) {
        window_->show();
    } else {
        // Window-modal to its owner, without an event loop of its own.
        static_cast<QDialog*>(window_.data())->open();
    }
    // Focus is applied after the window is activated so that it lands in the active window.
    window_->activateWindow();
    ApplyFocus();
}

void FormView::CloseWindow() {
    // While Qt is already closing the window (inCloseEvent_), it is not closed a second time; the
    // closed signal is sent either way.
    if (!inCloseEvent_ && window_ != nullptr && window_->isVisible()) {
        if (kind_ == WindowKind::Main) {
            window_->close();  // the program ends with its last window
        } else {
            window_->hide();
        }
    }
    emit closed();
}

// Returns true, letting Qt close the window, only when the form is gone or no longer shown after
// its Close, so a form that stays shown keeps its window open.
bool FormView::CloseRequested() {
    if (form_ == nullptr) {
        return true;
    }
    if (form_->IsLoaded()) {
        const bool previous = inCloseEvent_;
        inCloseEvent_ = true;
        form_->Close();
        // The earlier value is restored rather than false, so nested close requests keep the flag.
        inCloseEvent_ = previous;
    }
    // form_ is checked again because the form may be destroyed during Close, and FormDestroyed
    // then clears it.
    return form_ == nullptr || !form_->IsShown();
}

// Escape presses the form's cancel button when it has one; otherwise it does nothing.
void FormView::PressCancelButton() {
    if (form_ == nullptr) {
        return;
    }
    if (CommandButton* cancel = form_->CancelButton()) {
        cancel->UserPress();
    }
}

// ----- ViewObserver -----

void FormView::ControlChanged(Control& control, ControlChange change) {
    // Menu items are handled before the widget check, since they have actions rather than widgets.
    if (control.Kind() == ControlKind::MenuItem) {
        ApplyMenuItem(static_cast<MenuItem&>(control));
        return;
    }
    if (widgetFor(control) == nullptr) {
        return;
    }
    Guard guard(*this);
    switch (change) {
        case ControlChange::Caption:
            ApplyCaption(control);
            break;
        case ControlChange::Geometry:
            ApplyGeometry(control);
            break;
        case ControlChange::Visible:
            ApplyVisible(control);
            break;
        case ControlChange::Enabled:
            ApplyEnabled(control);
            break;
        case ControlChange::Font:
            ApplyFont(control);
            break;
        case ControlChange::TabIndex:
            ApplyTabOrder();
            break;
        case ControlChange::Container:
            ApplyContainer(control);
            break;
        case ControlChange::Text:
            if (control.Kind() == ControlKind::TextBox) {
                // Only the text is written to the editor; the binding was recorded when the editor
                // was created.
                textBindings_.at(static_cast<const TextBox*>(&control))->ApplyText();
            }
            break;
        case ControlChange::Value:
            ApplyValue(control);
            break;
        case ControlChange::Style:
            ApplyStyle(control);
            break;
    }
}

// List changes are passed on in two steps, before and after the form's list changes, so the view
// can prepare and then update.
void FormView::ListAboutToChange(ListBox& list, const ListChange& change) {
    if (ListBoxView* view = listViewFor(list)) {
        view->ListAboutToChange(change);
    }
}

void FormView::ListChanged(ListBox& list, const ListChange& change) {
    if (ListBoxView* view = listViewFor(list)) {
        view->ListChanged(change);
    }
}

void FormView::FormChanged(Form& /*form*/, FormChange change) {
    switch (change) {
        case FormChange::Caption:
            ApplyWindowCaption();
            break;
        case FormChange::ClientSize:
        // Both the size and the resizable flag are covered by redoing the whole client size setup.
        case FormChange::Resizable:
            ApplyClientSize();
            break;
        case FormChange::Shown:
            ShowWindow();
            break;
        case FormChange::Closed:
            CloseWindow();
            break;
        case FormChange::Focus:
            ApplyFocus();
            break;
    }
}

void FormView::FormDestroyed(Form& /*form*/) {
    // The controls still exist while the form tells its observers, so the widgets that refer
    // to them go now.
    form_ = nullptr;
    widgets_.clear();
    controlOfWidget_.clear();
    textBindings_.clear();
    actions_.clear();
    menus_.clear();
    client_ = nullptr;
    // Deleting the window also deletes every widget inside it.
    delete window_.data();
    // The signal lets the owner of this view, for example ChildWindowHost, drop it.
    emit formDestroyed();
}

// ----- the user -----

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    // Once the form is gone, events are no longer passed on to it.
    if (form_ == nullptr) {
        return false;
    }
    if (event->type() == QEvent::Resize && watched == client_) {
        UserResizedClient();
    } else if (event->type() == QEvent::FocusIn) {
        const auto it = controlOfWidget_.find(watched);
        if (it != controlOfWidget_.end()) {
            UserFocused(*it->second);
        }
    }
    // Events are never consumed, so the widgets still handle them as usual.
    return false;
}

void FormView::UserFocused(Control& control) {
    // Focus changes caused by the view's own writes are not reported.
    if (!applying_) {
        form_->SetFocus(control);
    }
}

void FormView::UserResizedClient() {
    // Resizes are not reported while the view is applying the form's size, when the form is not
    // resizable, or before it is shown.
    if (applying_ || !form_->Resizable() || !form_->IsShown()) {
        return;
    }
    // The client area's new pixel size goes back to the form in twips.
    form_->UserResize(PixelsToTwips(client_->width()), PixelsToTwips(client_->height()));
}

}  // namespace kavrel
