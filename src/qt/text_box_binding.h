#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>

#include "ui/controls/text_box.h"

namespace kavrel {

// Binds one TextBox to its editor: a QLineEdit, or for a multi-line box a QPlainTextEdit
// (its lines shown with "\n", kept in the box with CR LF). Text goes both ways without echo:
// the user's edits become TextBox::UserType, the program's text is written into the editor only
// when it differs. Enter, Escape, Up and Down (with Shift/Ctrl/Alt) also go to the box's
// key-down event before the editor handles them.
//
// A long text goes into a QPlainTextEdit in steps: the first part at once, so that the window
// shows without building the whole document first, the rest in slices while the program is
// idle. The editor is read-only until the last slice is in, so an edit never sees a partial text.
//
// The binding is a child of its editor and goes with it. Whether the box is multi-line is read
// when the editor is made; NeedsOtherEditor() tells when the box changed its mind.
class TextBoxBinding : public QObject {
    Q_OBJECT

  public:
    // Makes the editor as a child of parent.
    TextBoxBinding(TextBox& box, QWidget* parent);

    QWidget* Editor() const { return editor_; }
    bool NeedsOtherEditor() const { return box_.MultiLine() != (plainTextEdit_ != nullptr); }

    // The box's state into the editor.
    void ApplyText();
    void ApplyStyle();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UserEdited(const QString& shownText);
    // The text the plain-text editor shows, or will once a fill in steps is done.
    QString ShownPlainText() const;
    void SetPlainTextInSteps(QString text);
    void AppendNextSlice();
    void StopFilling();

    TextBox& box_;
    QWidget* editor_ = nullptr;
    QLineEdit* lineEdit_ = nullptr;
    QPlainTextEdit* plainTextEdit_ = nullptr;
    bool applying_ = false;
    // A fill in steps: the whole text and how much of it is in the editor.
    bool filling_ = false;
    QString fillText_;
    qsizetype filled_ = 0;
};

// The key-down code and Shift/Ctrl/Alt bits of a key press, for the keys a text box reports;
// false for the other keys.
bool TextBoxKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, int16_t& keyCode, int16_t& shift);

}  // namespace kavrel
