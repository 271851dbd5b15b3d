#include "qt/text_box_binding.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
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

// A long text goes into a multi-line editor this many characters at a time (cut at the end of a
// line): a few screens of lines, inserted and laid out in two or three milliseconds, so that keys
// and clicks are answered between slices.
constexpr qsizetype kFillSlice = 8 * 1024;
// The part shown at once: about as many lines as a tall screen holds (70 to 100 of a netlist;
// the next slice follows at once), so the window opens after laying out only what it shows.
constexpr qsizetype kFirstPart = 4 * 1024;

int LineGap(const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing() / 6.0));
}

TextBoxBinding::TextBoxBinding(TextBox& box, QWidget* parent) : box_(box) {
    if (box_.MultiLine()) {
        textEdit_ = new QTextEdit(parent);
        textEdit_->setAcceptRichText(false);
        editor_ = textEdit_;
        connect(textEdit_, &QTextEdit::textChanged, this, [this] {
            if (!applying_) {
                UserEdited(textEdit_->toPlainText());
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
    if (textEdit_ != nullptr) {
        textEdit_->viewport()->installEventFilter(this);
    }
    ApplyStyle();
    ApplyText();
}

void TextBoxBinding::ApplyText() {
    const bool previous = applying_;
    applying_ = true;
    if (textEdit_ != nullptr) {
        QString shown = DisplayText(box_.Text());
        if (ShownPlainText() != shown) {
            ShowNewDocument(std::move(shown));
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
    return filling_ ? fillText_ : textEdit_->toPlainText();
}

void TextBoxBinding::ShowNewDocument(QString shown) {
    StopFilling();
    // Filled apart from the editor, with the line spacing at once, then handed over: an editor
    // that shows its document lays out every line it is given before it returns (half a second
    // for a netlist of a megabyte), while a document it is handed is laid out screen first and
    // the rest while the program is idle. The editor owns its child document and deletes the
    // one it showed before.
    auto* document = new QTextDocument(textEdit_);
    document->setDefaultFont(textEdit_->font());
    document->setUndoRedoEnabled(false);  // the program's text is no edit of the user's
    // A long text: a few screens of lines at once, cut at the end of a line, the rest in slices
    // while the program is idle, so that the window shows without building the whole text first.
    const qsizetype cut =
        shown.size() > 2 * kFillSlice ? shown.indexOf(QLatin1Char('\n'), kFirstPart) : -1;
    QTextCursor cursor(document);
    cursor.setBlockFormat(LineSpacingFormat());
    cursor.insertText(cut < 0 ? shown : shown.first(cut));
    textEdit_->setDocument(document);
    if (cut < 0) {
        document->setUndoRedoEnabled(true);
        return;
    }
    fillText_ = std::move(shown);
    filled_ = cut;
    filling_ = true;
    // Read-only until whole: an edit never meets a partial text.
    textEdit_->setReadOnly(true);
    QTimer::singleShot(0, this, &TextBoxBinding::AppendNextSlice);
}

void TextBoxBinding::AppendNextSlice() {
    if (!filling_) {
        return;
    }
    const qsizetype found = fillText_.indexOf(QLatin1Char('\n'), filled_ + kFillSlice);
    const qsizetype end = found < 0 ? fillText_.size() : found;
    const bool previous = applying_;
    applying_ = true;
    // A cursor of its own: the user's cursor and the scroll position stay where they are. The
    // lines it makes take the spacing of the line it stands on.
    QTextCursor cursor(textEdit_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(fillText_.sliced(filled_, end - filled_));
    applying_ = previous;
    filled_ = end;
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
    textEdit_->document()->setUndoRedoEnabled(true);
    textEdit_->setReadOnly(box_.Locked());
}

void TextBoxBinding::ApplyStyle() {
    if (textEdit_ != nullptr) {
        textEdit_->setReadOnly(filling_ || box_.Locked());
        const ScrollBars bars = box_.Scrolling();
        const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
        const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
        textEdit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
        textEdit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
        // Without a horizontal scroll bar long lines wrap at the box's edge.
        textEdit_->setLineWrapMode(horizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    } else {
        lineEdit_->setReadOnly(box_.Locked());
    }
}

void TextBoxBinding::UserEdited(const QString& shownText) {
    box_.UserType(textEdit_ != nullptr ? ControlText(shownText) : FromQString(shownText));
    // The box may refuse the edit (locked, disabled): show what it holds.
    ApplyText();
}

QTextBlockFormat TextBoxBinding::LineSpacingFormat() const {
    QTextBlockFormat format;
    format.setLineHeight(LineGap(textEdit_->font()), QTextBlockFormat::LineDistanceHeight);
    return format;
}

void TextBoxBinding::ApplyLineSpacing() {
    const bool previous = applying_;
    applying_ = true;
    QTextCursor cursor(textEdit_->document());
    cursor.select(QTextCursor::Document);
    // New lines the user makes take the format of their line.
    cursor.mergeBlockFormat(LineSpacingFormat());
    textEdit_->document()->clearUndoRedoStacks();  // the spacing is no edit to undo
    applying_ = previous;
}

bool TextBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    if (textEdit_ != nullptr && watched == textEdit_->viewport() &&
        event->type() == QEvent::MouseButtonDblClick && box_.onDblClick) {
        // The line under the pointer; the box's own handler takes the double-click instead of
        // the editor's word selection.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int line = textEdit_->cursorForPosition(mouse->position().toPoint()).blockNumber();
        box_.UserDoubleClick(line);
        return true;
    }
    if (watched == textEdit_ && event->type() == QEvent::FontChange) {
        ApplyLineSpacing();
    }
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
