#include "qt/text_box_binding.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTimer>
#include <limits>

#include "qt/qt_text.h"
#include "ui/controls/key_codes.h"

namespace kavrel {

bool TextBoxKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, int16_t& keyCode, int16_t& shift) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            keyCode = kKeyEnter;
            break;
        case Qt::Key_Escape:
            keyCode = kKeyEscape;
            break;
        case Qt::Key_Up:
            keyCode = kKeyUp;
            break;
        case Qt::Key_Down:
            keyCode = kKeyDown;
            break;
        default:
            return false;
    }
    shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= kShiftMask;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= kCtrlMask;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= kAltMask;
    }
    return true;
}

TextBoxBinding::TextBoxBinding(TextBox& box, QWidget* parent) : box_(box) {
    if (box_.MultiLine()) {
        plainTextEdit_ = new QPlainTextEdit(parent);
        editor_ = plainTextEdit_;
        connect(plainTextEdit_, &QPlainTextEdit::textChanged, this, [this] {
            if (!applying_) {
                UserEdited(plainTextEdit_->toPlainText());
            }
        });
    } else {
        lineEdit_ = new QLineEdit(parent);
        // Qt cuts a line edit's text at 32767 characters; a text box holds any text it is given.
        lineEdit_->setMaxLength(std::numeric_limits<int>::max());
        editor_ = lineEdit_;
        // textEdited comes from the user's editing only, never from setText.
        connect(lineEdit_, &QLineEdit::textEdited, this,
                [this](const QString& text) { UserEdited(text); });
    }
    setParent(editor_);
    editor_->installEventFilter(this);
    ApplyStyle();
    ApplyText();
}

void TextBoxBinding::ApplyText() {
    const bool previous = applying_;
    applying_ = true;
    if (plainTextEdit_ != nullptr) {
        QString shown = DisplayText(box_.Text());
        if (ShownPlainText() != shown) {
            SetPlainTextInSteps(std::move(shown));
        }
    } else {
        const QString shown = ToQString(box_.Text());
        if (lineEdit_->text() != shown) {
            lineEdit_->setText(shown);
        }
    }
    applying_ = previous;
}

QString TextBoxBinding::ShownPlainText() const {
    return filling_ ? fillText_ : plainTextEdit_->toPlainText();
}

void TextBoxBinding::SetPlainTextInSteps(QString text) {
    StopFilling();
    // About a few screens of lines; a longer text is cut at the end of a line.
    constexpr qsizetype kFirstPart = 16 * 1024;
    const qsizetype cut =
        text.size() > 2 * kFirstPart ? text.indexOf(QLatin1Char('\n'), kFirstPart) : -1;
    if (cut < 0) {
        plainTextEdit_->setPlainText(text);
        return;
    }
    plainTextEdit_->setPlainText(text.left(cut));
    fillText_ = std::move(text);
    filled_ = cut;
    filling_ = true;
    plainTextEdit_->setReadOnly(true);
    // The slices are no edits of the user's: nothing to undo.
    plainTextEdit_->setUndoRedoEnabled(false);
    QTimer::singleShot(0, this, &TextBoxBinding::AppendNextSlice);
}

void TextBoxBinding::AppendNextSlice() {
    if (!filling_) {
        return;
    }
    constexpr qsizetype kSlice = 64 * 1024;
    const bool previous = applying_;
    applying_ = true;
    qsizetype end = fillText_.indexOf(QLatin1Char('\n'), filled_ + kSlice);
    end = end < 0 ? fillText_.size() : end;
    // A cursor of its own: the user's cursor and the scroll position stay where they are.
    QTextCursor cursor(plainTextEdit_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(fillText_.sliced(filled_, end - filled_));
    filled_ = end;
    applying_ = previous;
    if (filled_ < fillText_.size()) {
        QTimer::singleShot(0, this, &TextBoxBinding::AppendNextSlice);
        return;
    }
    StopFilling();
}

void TextBoxBinding::StopFilling() {
    if (!filling_) {
        return;
    }
    filling_ = false;
    fillText_.clear();
    filled_ = 0;
    plainTextEdit_->setUndoRedoEnabled(true);
    plainTextEdit_->setReadOnly(box_.Locked());
}

void TextBoxBinding::ApplyStyle() {
    if (plainTextEdit_ != nullptr) {
        plainTextEdit_->setReadOnly(filling_ || box_.Locked());
        const ScrollBars bars = box_.Scrolling();
        const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
        const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
        plainTextEdit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
        plainTextEdit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        // Without a horizontal scroll bar long lines wrap at the box's edge.
        plainTextEdit_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap
                                                   : QPlainTextEdit::WidgetWidth);
    } else {
        lineEdit_->setReadOnly(box_.Locked());
    }
}

void TextBoxBinding::UserEdited(const QString& shownText) {
    box_.UserType(plainTextEdit_ != nullptr ? ControlText(shownText) : FromQString(shownText));
    // The box may refuse the edit (locked, disabled): show what it holds.
    ApplyText();
}

bool TextBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int16_t keyCode = 0;
        int16_t shift = 0;
        if (TextBoxKeyCode(key->key(), key->modifiers(), keyCode, shift)) {
            box_.UserKeyDown(keyCode, shift);
        }
    }
    return false;
}

}  // namespace kavrel
