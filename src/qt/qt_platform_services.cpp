/*
 * Carries out the desktop services with Qt widgets. DialogParent chooses the parent of each
 * dialog: the active modal widget first, then the active window, then the window given to
 * SetMainWindow. The wait-cursor flag is shared state: SetWaitCursor pushes or pops one override
 * cursor on each change, and ShowMessageBox lays an arrow cursor over it while the box is open.
 */
#include "qt/qt_platform_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "qt/file_dialog_setup.h"
#include "qt/message_box_factory.h"
#include "qt/qt_text.h"

namespace kavrel {

namespace {

// For the name "recent", the path is the generic config location followed by "/kavrel/recent".
QString StoredListPath(std::u16string_view name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kavrel/") + ToQString(name);
}

}  // namespace

void QtPlatformServices::SetMainWindow(QWidget* window) {
    mainWindow_ = window;
    children_.SetOwner(window);
}

QWidget* QtPlatformServices::DialogParent() const {
    if (QWidget* active = QApplication::activeModalWidget()) {
        return active;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // This is a QPointer, so it is null once the main window has been destroyed, and the dialog
    // then has no parent.
    return mainWindow_;
}

MessageResult QtPlatformServices::ShowMessageBox(const MessageBoxRequest& request) {
    const auto box = BuildMessageBox(request, DialogParent());
    // A question must be answered even while the wait cursor is up.
    const bool waiting = waitCursor_;
    if (waiting) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    box->exec();
    if (waiting) {
        QApplication::restoreOverrideCursor();
    }
    // When no button was clicked, standardButton gives NoButton, and ToMessageResult maps that to
    // Cancel.
    return ToMessageResult(box->standardButton(box->clickedButton()));
}

std::optional<std::u16string> QtPlatformServices::FileDialog(const FileDialogRequest& request) {
    const auto dialog = BuildFileDialog(request, DialogParent());
    // Any outcome other than acceptance, including closing the dialog, yields no path.
    if (dialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return ChosenPath(*dialog, request);
}

void QtPlatformServices::ShellOpen(const std::u16string& path) {
    // A missing file or a desktop without a handler stays silent.
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

void QtPlatformServices::SetWaitCursor(bool on) {
    // Setting the same value twice does nothing, so each push of the override cursor stays paired
    // with one pop.
    if (on == waitCursor_) {
        return;
    }
    waitCursor_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtPlatformServices::ShowModal(Form& child) {
    children_.ShowModal(child);
}

std::u16string QtPlatformServices::ProgramFolder() const {
    return FromQString(QCoreApplication::applicationDirPath());
}

std::u16string QtPlatformServices::HomeFolder() const {
    return FromQString(QDir::homePath());
}

std::vector<std::u16string> QtPlatformServices::ReadStoredList(std::u16string_view name) const {
    QFile file(StoredListPath(name));
    std::vector<std::u16string> items;
    if (!file.open(QIODevice::ReadOnly)) {
        return items;
    }
    // Empty lines, such as the one after the final newline that StoreList writes, are skipped; a
    // file that cannot be opened reads as an empty list.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.isEmpty()) {
            items.push_back(FromQString(line));
        }
    }
    return items;
}

void QtPlatformServices::StoreList(std::u16string_view name,
                                   const std::vector<std::u16string>& items) {
    const QString path = StoredListPath(name);
    QDir().mkpath(QFileInfo(path).path());
    QByteArray text;
    for (const std::u16string& item : items) {
        const QString line = ToQString(item);
        // An item that contains a newline is left out, since it would read back as two items.
        if (!line.contains(QLatin1Char('\n'))) {  // one item a line
            text += line.toUtf8() + '\n';
        }
    }
    // Written whole or not at all, so a second Kavrel reading it meanwhile sees one list.
    QSaveFile file(path);
    // If open or commit fails, the old file stays in place and nothing is reported.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.commit();
    }
}

}  // namespace kavrel
