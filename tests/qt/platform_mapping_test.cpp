// The Qt side of the platform services: message boxes, file dialogs, the wait cursor, fonts and
// text conversion, checked on the objects they build (nothing is shown).
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <string>
#include <utility>
#include <vector>

#include "qt/app_translations.h"
#include "qt/file_dialog_setup.h"
#include "qt/font_resolver.h"
#include "qt/message_box_factory.h"
#include "qt/qt_platform_services.h"
#include "qt/qt_text.h"

namespace kavrel {
namespace {

TEST(MessageBoxFactory, ButtonsDefaultTitleAndPromptWithoutIcon) {
    // One row per button set: the buttons Qt must show, and which of them Enter and Escape press.
    struct Case {
        MessageButtons buttons;
        std::optional<MessageResult> defaultButton;
        QMessageBox::StandardButtons expectedButtons;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::StandardButton expectedEscape;
    };
    // Escape takes Cancel where there is one, otherwise No, and otherwise the lone OK.
    const std::vector<Case> cases = {
        {MessageButtons::OK, std::nullopt, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
        {MessageButtons::OKCancel, std::nullopt, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok, QMessageBox::Cancel},
        {MessageButtons::YesNo, std::nullopt, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
         QMessageBox::No},
        {MessageButtons::YesNoCancel, MessageResult::No,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No,
         QMessageBox::Cancel},
        // A default that is not one of the buttons falls back to the first button.
        {MessageButtons::YesNo, MessageResult::OK, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, QMessageBox::No},
    };
    for (const Case& c : cases) {
        MessageBoxRequest request;
        // The prompt carries CR LF line breaks, which the box must show as single LFs.
        request.prompt =
            u"ネットに割り当てられていない部品があります。\r\nピン情報テキストを作成しますか？";
        request.title = u"ネット情報が未完成です";
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        // BuildMessageBox only builds the box; nothing is shown or executed here.
        const auto box = BuildMessageBox(request);
        // There must be no icon on the box and none on any of its buttons.
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        for (const QAbstractButton* button : box->buttons()) {
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        EXPECT_EQ(box->windowTitle(), QStringLiteral("ネット情報が未完成です"));
        EXPECT_EQ(box->text(), QStringLiteral("ネットに割り当てられていない部品があります。\n"
                                              "ピン情報テキストを作成しますか？"));
        // Plain text, so nothing in the prompt is ever read as rich-text markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), c.expectedButtons);
        // Default and escape are compared as button pointers, each found by its standard button
        // kind.
        EXPECT_EQ(box->defaultButton(), box->button(c.expectedDefault));
        EXPECT_EQ(box->escapeButton(), box->button(c.expectedEscape));
    }
}

TEST(MessageBoxFactory, ABoxIsAsWideAsItsTitle) {
    MessageBoxRequest request;
    request.prompt = u"自動作成したネット名を変更しますか？";
    request.title = u"自動作成されたネット名があります";
    request.buttons = MessageButtons::YesNo;
    // Uses the title alone and then doubled, so the width rule is checked on a short and on a long
    // title.
    for (const std::u16string& title : {request.title, request.title + request.title}) {
        request.title = title;
        const auto box = BuildMessageBox(request);
        // The box is shown and events processed so its layout and final width are in place before
        // measuring.
        box->show();
        QCoreApplication::processEvents();
        const QString shown = box->windowTitle();
        // The width is compared with what the title as shown needs, not with the request's text.
        EXPECT_GE(box->width(), MinimumWidthForTitle(shown)) << shown.toStdString();
        box->hide();
    }
}

TEST(MessageBoxFactory, PressedButtonsMapBackToResults) {
    EXPECT_EQ(ToMessageResult(QMessageBox::Ok), MessageResult::OK);
    EXPECT_EQ(ToMessageResult(QMessageBox::Yes), MessageResult::Yes);
    EXPECT_EQ(ToMessageResult(QMessageBox::No), MessageResult::No);
    EXPECT_EQ(ToMessageResult(QMessageBox::Cancel), MessageResult::Cancel);
    // NoButton reads as Cancel.
    EXPECT_EQ(ToMessageResult(QMessageBox::NoButton), MessageResult::Cancel);
}

TEST(MessageBoxFactory, QtButtonTextsAreJapanese) {
    // Loads Qt's own Japanese translations into the running application; later tests in the same
    // process see them too.
    ASSERT_TRUE(InstallJapaneseQtTranslations(*QCoreApplication::instance()));
    MessageBoxRequest request;
    request.buttons = MessageButtons::YesNoCancel;
    const auto box = BuildMessageBox(request);
    // The Yes button no longer carries Qt's English text and contains はい instead.
    EXPECT_NE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_TRUE(box->button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
}

TEST(FileDialogSetup, DetailColumnsHoldJapaneseSizesTypesAndDates) {
    ASSERT_TRUE(InstallJapaneseQtTranslations(*QCoreApplication::instance()));
    const QFileInfo folder(QDir::tempPath());
    // The folder type name coming back in Japanese shows that the translations reach Qt's file
    // icon provider.
    EXPECT_EQ(QAbstractFileIconProvider().type(folder), QStringLiteral("フォルダ"));

    FileDialogRequest open;
    open.mode = FileDialogMode::Open;
    const auto dialog = BuildFileDialog(open);
    // The ASSERT stops the test if the built dialog has no details tree view under that name.
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    // Columns as narrow as Qt's English samples make them, and one the user widened.
    QHeaderView* header = details->header();
    // Sections 1 and 2 are set to 40 pixels, too narrow for the sample texts below, and section 3
    // to 600, wider than any of them.
    header->resizeSection(1, 40);
    header->resizeSection(2, 40);
    header->resizeSection(3, 600);
    const int widthBefore = dialog->width();
    // Widening must grow the narrow columns to fit and leave the wide one alone.
    WidenDetailColumns(*dialog);

    const QFontMetrics metrics(details->font());
    const QLocale system = QLocale::system();
    const QDateTime late(QDate(2000, 12, 28), QTime(23, 59, 59));
    // Sample texts per column: 1023 is the largest size still given in bytes, and a time late in
    // both the year and the day gives two-digit month, day, hour and minute.
    const std::vector<std::pair<int, QString>> widest = {
        {1, system.formattedDataSize(1023)},
        {2, QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment()},
        {3, system.toString(late, QLocale::ShortFormat)},
    };
    for (const auto& [column, text] : widest) {
        EXPECT_GT(header->sectionSize(column), metrics.horizontalAdvance(text))
            << "column " << column << ": " << text.toStdString();
    }
    // The column the user widened keeps its 600 pixels.
    EXPECT_EQ(header->sectionSize(3), 600);
    // The dialog grows for the columns (as far as the screen allows), never shrinks.
    EXPECT_GE(dialog->width(), widthBefore);
}

TEST(FileDialogSetup, FiltersKeepTheirLabelsAndMatchEitherCase) {
    // The filter text alternates labels and patterns separated by "|". Each label is kept and
    // followed by its patterns in Qt's parenthesised form.
    const QStringList filters =
        ToQtNameFilters(u"配線情報ファイル(*.KVR)|*.KVR|すべてのファイル(*.*)|*.*");
    // Each letter of an extension becomes a bracket holding both cases, and "*.*" becomes "*".
    EXPECT_EQ(filters, (QStringList{QStringLiteral("配線情報ファイル(*.KVR) (*.[Kk][Vv][Rr])"),
                                    QStringLiteral("すべてのファイル(*.*) (*)")}));
    // Several patterns joined by ";" become one space-separated list.
    EXPECT_EQ(ToQtNameFilters(u"二つ|*.NET;*.TXT"),
              (QStringList{QStringLiteral("二つ (*.[Nn][Ee][Tt] *.[Tt][Xx][Tt])")}));

    // The patterns as the dialog's file list applies them.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Creates five empty files: three KVR names in different cases, one NET file and one name
    // without an extension.
    for (const char* name : {"board.KVR", "old.kvr", "Mixed.Kvr", "board.NET", "README"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir dir(folder.path());
    dir.setNameFilters({QStringLiteral("*.[Kk][Vv][Rr]")});
    // QDir::Name sorts case-sensitively, which puts "Mixed.Kvr" before "board.KVR".
    EXPECT_EQ(dir.entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Mixed.Kvr"), QStringLiteral("board.KVR"),
                           QStringLiteral("old.kvr")}));
    dir.setNameFilters({QStringLiteral("*")});
    EXPECT_EQ(dir.entryList(QDir::Files).size(), 5);  // "*.*" takes names without a dot too
}

TEST(FileDialogSetup, DialogSettingsFollowTheRequest) {
    FileDialogRequest save;
    save.mode = FileDialogMode::Save;
    save.title = u"ネットデータをテキスト保存";
    save.filter = u"ネット情報ファイル(*.NET)|*.NET|すべてのファイル(*.*)|*.*";
    save.defaultExtension = u".NET";
    save.askOverwrite = true;
    auto dialog = BuildFileDialog(save);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ネットデータをテキスト保存"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The leading dot of the default extension is dropped for Qt's default suffix.
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("NET"));
    // askOverwrite set to true leaves Qt's overwrite question on; false sets DontConfirmOverwrite,
    // as checked below.
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->nameFilters().size(), 2);

    save.askOverwrite = false;
    EXPECT_TRUE(BuildFileDialog(save)->testOption(QFileDialog::DontConfirmOverwrite));

    FileDialogRequest open;
    open.mode = FileDialogMode::Open;
    open.mustExist = true;
    open.initialName = u"/tmp/board.KVR";
    dialog = BuildFileDialog(open);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    // The folder part of the initial name decides where the dialog opens.
    EXPECT_EQ(dialog->directory().absolutePath(), QStringLiteral("/tmp"));
    open.mustExist = false;
    // mustExist chooses ExistingFile; without it, any name is accepted.
    EXPECT_EQ(BuildFileDialog(open)->fileMode(), QFileDialog::AnyFile);

    // Without a path of its own the dialog starts in the start folder, never where the process
    // runs.
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    open.initialName.clear();
    open.startFolder = FromQString(start.path());
    // Compared as canonical paths, since the temporary folder's path may run through symbolic
    // links.
    EXPECT_EQ(BuildFileDialog(open)->directory().absolutePath(),
              QFileInfo(start.path()).canonicalFilePath());
}

TEST(FileDialogSetup, TheChosenNameGetsTheDefaultExtensionWhenItHasNone) {
    FileDialogRequest save;
    save.mode = FileDialogMode::Save;
    save.defaultExtension = u".KVR";
    auto dialog = BuildFileDialog(save);
    // With no suffix left on the dialog, ChosenPath itself must add the extension.
    dialog->setDefaultSuffix(QString());  // as a desktop dialog that ignores the suffix would
    dialog->selectFile(QStringLiteral("/tmp/board"));
    // "/tmp/board" has no extension and gets ".KVR". "/tmp/board.net" keeps its own extension even
    // though it differs from the default.
    EXPECT_EQ(ChosenPath(*dialog, save), std::u16string(u"/tmp/board.KVR"));
    dialog->selectFile(QStringLiteral("/tmp/board.net"));
    EXPECT_EQ(ChosenPath(*dialog, save), std::u16string(u"/tmp/board.net"));
}

TEST(QtPlatformServices, WaitCursorProgramFolderAndChildWindowsHost) {
    QtPlatformServices platform;
    EXPECT_FALSE(platform.IsWaitCursor());
    {
        // The guard turns the wait cursor on for its scope and off at its end.
        WaitCursorGuard wait(platform);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        platform.SetWaitCursor(true);  // a second request does not stack another cursor
    }
    EXPECT_FALSE(platform.IsWaitCursor());
    // Had the second request pushed another override, the single restore at the guard's end would
    // leave a cursor behind and this check would fail.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The program folder is the folder of the running executable as Qt reports it.
    EXPECT_EQ(platform.ProgramFolder(), QCoreApplication::applicationDirPath().toStdU16String());
}

TEST(QtPlatformServices, StoredListsLiveInTheConfigurationFolderOneItemALine) {
    // The tests run in Qt's test mode: the configuration folder is a scratch one.
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    QtPlatformServices platform;
    // HomeFolder is the user's home folder as Qt reports it.
    EXPECT_EQ(platform.HomeFolder(), FromQString(QDir::homePath()));
    const std::vector<std::u16string> items = {u"/基板/a.KVR", u"/b c/d.KVR"};
    platform.StoreList(u"recent-files", items);
    EXPECT_EQ(platform.ReadStoredList(u"recent-files"), items);
    // Stored lists go into a kavrel folder in the generic configuration location, one file per
    // list name.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/kavrel/recent-files"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Written as UTF-8, with a newline after every item including the last.
    EXPECT_EQ(file.readAll(), QByteArray("/基板/a.KVR\n/b c/d.KVR\n"));
    file.close();
    // An item that would break the one-a-line file is left out; an unknown list reads empty.
    platform.StoreList(u"recent-files", {u"/a\nb.KVR", u"/c.KVR"});
    // The item containing a newline is dropped, and the other item is stored alone.
    EXPECT_EQ(platform.ReadStoredList(u"recent-files"), std::vector<std::u16string>{u"/c.KVR"});
    EXPECT_TRUE(platform.ReadStoredList(u"no-such-list").empty());
    // The file is removed so a later run starts without a stored list.
    file.remove();
}

TEST(FontResolver, TakesTheFirstInstalledFamilyAtTheRequestedSize) {
    const FontSpec spec = FontSpec::JapaneseFixed(9.0);
    // The second argument lists the installed families, and the spec's own order decides:
    // IPAGothic wins although VL Gothic comes first in this list.
    QFont font = ResolveFont(spec, {QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic")});
    EXPECT_EQ(font.family(), QStringLiteral("IPAGothic"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0);
    font = ResolveFont(spec, {QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")});
    // MS Gothic stands earlier than IPAGothic in the spec's list, so it wins here.
    EXPECT_EQ(font.family(), QStringLiteral("MS Gothic"));
    // Under a Japanese locale the database lists the families by their Japanese names.
    font = ResolveFont(spec, {QStringLiteral("VL ゴシック"), QStringLiteral("IPAゴシック")});
    // Japanese names match too, and the family returned is the installed one.
    EXPECT_EQ(font.family(), QStringLiteral("IPAゴシック"));
    // None installed: the system's fixed font, still at the requested size.
    font = ResolveFont(FontSpec::JapaneseFixed(9.75), {});
    // The fallback keeps the requested 9.75-point size rather than the system font's own size.
    EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    // No families asked for: the application's font as it is.
    EXPECT_EQ(ResolveFont(FontSpec::SystemDefault(), {}), QApplication::font());
}

TEST(QtText, LineBreaksAndUtf16RoundTrip) {
    struct Case {
        std::u16string control;
        QString shown;
    };
    // Each pair is the control's text with CR LF breaks and the same text as Qt shows it, with LF
    // breaks.
    const std::vector<Case> cases = {
        {u"未接続ピン\r\nを全て表示", QStringLiteral("未接続ピン\nを全て表示")},
        {u"a\r\n\r\nb\r\n", QStringLiteral("a\n\nb\n")},
        {u"", QString()},
        {u"\U0001F600 surrogate pair", QString::fromUtf8("\xF0\x9F\x98\x80 surrogate pair")},
    };
    for (const Case& c : cases) {
        // DisplayText turns CR LF into LF, and ControlText turns LF back into CR LF. The UTF-16
        // units, including the surrogate pair, come through ToQString and FromQString unchanged.
        EXPECT_EQ(DisplayText(c.control), c.shown);
        EXPECT_EQ(ControlText(c.shown), c.control);
        EXPECT_EQ(FromQString(ToQString(c.control)), c.control);
    }
    // A lone CR or LF is a line break too.
    EXPECT_EQ(DisplayText(u"a\rb\nc"), QStringLiteral("a\nb\nc"));
}

}  // namespace
}  // namespace kavrel
