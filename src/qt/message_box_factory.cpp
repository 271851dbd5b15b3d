#include "qt/message_box_factory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>

#include "qt/qt_text.h"

namespace kavrel {

namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OK:
            return QMessageBox::Ok;
        case MessageButtons::OKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Room in a title bar besides the text: the window icon and the close button on one side, and
// the margins, at the size common desktops draw them; a little over so nothing is cut.
constexpr int kTitleBarDecoration = 120;

}  // namespace

int MinimumWidthForTitle(const QString& title) {
    // Title bars use the system font bold in most themes: measured bold.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarDecoration;
}

QMessageBox::StandardButton ToStandardButton(MessageResult result) {
    switch (result) {
        case MessageResult::OK:
            return QMessageBox::Ok;
        case MessageResult::Cancel:
            return QMessageBox::Cancel;
        case MessageResult::Yes:
            return QMessageBox::Yes;
        case MessageResult::No:
            return QMessageBox::No;
    }
    return QMessageBox::Cancel;
}

MessageResult ToMessageResult(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return MessageResult::OK;
        case QMessageBox::Yes:
            return MessageResult::Yes;
        case QMessageBox::No:
            return MessageResult::No;
        default:
            return MessageResult::Cancel;
    }
}

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBoxRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(ToQString(request.title));
    box->setTextFormat(Qt::PlainText);
    box->setText(DisplayText(request.prompt));
    box->setStandardButtons(ButtonsOf(request.buttons));
    // Plain text buttons, as the prompt has no icon either; some styles decorate them.
    for (QAbstractButton* button : box->buttons()) {
        button->setIcon(QIcon());
    }
    box->setDefaultButton(ToStandardButton(request.EffectiveDefault()));
    // Escape: the Cancel button where there is one; with OK alone OK; with Yes and No, No.
    if (request.Offers(MessageResult::Cancel)) {
        box->setEscapeButton(QMessageBox::Cancel);
    } else if (request.buttons == MessageButtons::OK) {
        box->setEscapeButton(QMessageBox::Ok);
    } else {
        box->setEscapeButton(QMessageBox::No);
    }
    // QMessageBox sizes itself from its text alone, and sets its own fixed size when shown: a
    // strut across its grid is what keeps it as wide as its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(MinimumWidthForTitle(box->windowTitle()), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

}  // namespace kavrel
