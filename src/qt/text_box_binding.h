#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTextBlockFormat>
#include <QTextEdit>

#include "ui/controls/text_box.h"

namespace kavrel {

// Binds one TextBox to its editor: a QLineEdit, or for a multi-line box a plain-text QTextEdit
// (its lines shown with "\n", kept in the box with CR LF, a little apart: see
// ApplyLineSpacing). Text goes both ways without echo:
// the user's edits become TextBox::UserType, the program's text is written into the editor only
// when it differs. Enter, Escape, Up and Down (with Shift/Ctrl/Alt) also go to the box's
// key-down event before the editor handles them. A double-click in a multi-line editor goes to
// the box's double-click event with the line under the pointer, when the box has a handler.
// A long text shows its first screens at once and fills in while the program is idle, read-only
// until it is whole.
//
// The binding is a child of its editor and goes with it. Whether the box is multi-line is read
// when the editor is made; NeedsOtherEditor() tells when the box changed its mind.
class TextBoxBinding : public QObject {
    Q_OBJECT

  public:
    // Makes the editor as a child of parent.
    TextBoxBinding(TextBox& box, QWidget* parent);

    QWidget* Editor() const { return editor_; }
    bool NeedsOtherEditor() const { return box_.MultiLine() != (textEdit_ != nullptr); }

    // The box's state into the editor.
    void ApplyText();
    void ApplyStyle();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UserEdited(const QString& shownText);
    // The text the multi-line editor shows, or will once a fill in slices is done.
    QString ShownPlainText() const;
    void ShowNewDocument(QString shown);
    void AppendNextSlice();
    void StopFilling();
    // The lines of the multi-line editor, every one of them, get the gap of LineGap.
    void ApplyLineSpacing();
    QTextBlockFormat LineSpacingFormat() const;

    TextBox& box_;
    QWidget* editor_ = nullptr;
    QLineEdit* lineEdit_ = nullptr;
    QTextEdit* textEdit_ = nullptr;
    bool applying_ = false;
    // A fill in slices: the whole text and how much of it is in the editor.
    bool filling_ = false;
    QString fillText_;
    qsizetype filled_ = 0;
};

// The key-down code and Shift/Ctrl/Alt bits of a key press, for the keys a text box reports;
// false for the other keys.
bool TextBoxKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, int16_t& keyCode, int16_t& shift);

// The pixels added between two lines of a multi-line box in `font`. A line is as high as the
// font's ascent and descent; fonts such as IPAGothic draw "_" and "," on its last pixel row,
// right on top of the next line, so the lines get a sixth of a line more.
int LineGap(const QFont& font);

}  // namespace kavrel
