// The main window with the desktop around it: a file named at start-up, the recent files and
// where the file dialogs start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "list_panel_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "ui/main/recent_files.h"

namespace kavrel::test {
namespace {

// The board in project-file form has its net names on the first line, then a chip line of pin and
// net pairs with pin 3 left without a net, which gives the "2/   3" rows below.
constexpr std::string_view kBoardFile = "GND,VCC\r\nU1,1,GND,2,VCC,3,\r\n";
// The netlist lists GND and VCC with one U1 pin each, so an import yields two nets.
constexpr std::string_view kNetlistFile = "GND [ U1-1 ]\r\nVCC [ U1-2 ]\r\n";
// This is the prompt of the save question that is asked before a recent file is opened.
constexpr std::u16string_view kSaveQuestion = u"現在のデータを保存しますか？";

// The fixture adds a temporary folder for board and netlist files to the list-panel test, with
// helpers that read what the form and the scripted platform recorded.
class DesktopFilesTest : public ListPanelTest {
  protected:
    std::u16string PathOf(std::string_view name) const { return folder_.Text(name); }
    // Writes the board bytes under the given name and returns its full path as text, ready to be
    // opened.
    std::u16string Board(std::string_view name) {
        WriteBytes(folder_ / name, kBoardFile);
        return PathOf(name);
    }
    // Only visible recent-file items count, so the captions list just the entries in use.
    std::vector<std::u16string> RecentCaptions() const {
        std::vector<std::u16string> captions;
        for (const MenuItem* item : form.mnFileRecentFile) {
            if (item->Visible()) {
                captions.push_back(item->Caption());
            }
        }
        return captions;
    }
    // A fresh RecentFiles over the same platform reads the stored list, which shows what was kept
    // rather than what the menu shows.
    std::vector<std::u16string> RecentItems() { return RecentFiles(platform).Items(); }
    // Fails the test if no message is waiting, but still returns an empty record so the caller can
    // go on.
    MessageRecord TakeMessage() {
        std::optional<MessageRecord> message = platform.TakeUncheckedMessage();
        EXPECT_TRUE(message.has_value());
        return message.value_or(MessageRecord{});
    }
    // Does the same for the next file dialog, returning only its request.
    FileDialogRequest TakeDialog() {
        std::optional<FileDialogRecord> dialog = platform.TakeUncheckedDialog();
        EXPECT_TRUE(dialog.has_value());
        return dialog ? dialog->request : FileDialogRequest{};
    }

    TempFolder folder_;
};

// ----- a file named at start-up -----

TEST_F(DesktopFilesTest, StartUpOpensAProjectFileWithoutAQuestion) {
    const std::u16string path = Board("board.KVR");
    form.OpenAtStartUp(path);
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_TRUE(platform.Dialogs().empty());
    EXPECT_EQ(document.Chips.size(), 1u);
    EXPECT_EQ(form.ProjectFileName, path);
    EXPECT_EQ(RowTexts(form.lstChip), (Texts{u"全ての部品     2/   3", u"U1             2/   3"}));
    EXPECT_EQ(form.txtFreePin.Text(), u"1");
    EXPECT_EQ(RecentItems(), std::vector<std::u16string>{path});
}

TEST_F(DesktopFilesTest, StartUpTakesARelativePathFromTheWorkingFolder) {
    Board("board.KVR");
    // The working folder belongs to the whole process, so it is put back straight after the open,
    // and later tests run in the folder they started in.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    form.OpenAtStartUp(u"./board.KVR");
    std::filesystem::current_path(previous);
    EXPECT_EQ(form.ProjectFileName, PathOf("board.KVR"));
}

TEST_F(DesktopFilesTest, StartUpImportsANetlistInAnyCaseOfItsExtension) {
    for (const std::string_view name : {"in.NET", "in2.net"}) {
        // Each round starts from an empty document, so no save question comes up and the message
        // list stays empty.
        document = Document{};
        WriteBytes(folder_ / name, kNetlistFile);
        form.OpenAtStartUp(PathOf(name));
        EXPECT_TRUE(platform.Messages().empty());
        EXPECT_EQ(document.Nets.size(), 2u) << name;
        EXPECT_EQ(form.ProjectFileName, u"");  // a netlist is no project file
    }
    // A netlist is never added to the recent files.
    EXPECT_TRUE(RecentItems().empty());
}

TEST_F(DesktopFilesTest, StartUpWithAFileThatCannotBeReadShowsTheEmptyWindow) {
    WriteBytes(folder_ / "empty.KVR", "");
    // A missing file and an empty one must each give one OK message naming the path, and leave the
    // window empty with no project file.
    for (const std::u16string& path : {PathOf("missing.KVR"), PathOf("empty.KVR")}) {
        form.OpenAtStartUp(path);
        const MessageRecord message = TakeMessage();
        EXPECT_EQ(message.request.buttons, MessageButtons::OK);
        EXPECT_NE(message.request.prompt.find(path), std::u16string::npos);
        EXPECT_TRUE(document.IsEmpty());
        EXPECT_EQ(RowTexts(form.lstChip), Texts{u"全ての部品     0/   0"});
        EXPECT_EQ(form.ProjectFileName, u"");
    }
    EXPECT_TRUE(RecentItems().empty());
}

// ----- recent files -----

TEST_F(DesktopFilesTest, RecentFilesListOpenedAndSavedFilesMostRecentFirst) {
    // With nothing opened yet the Recent menu is disabled.
    EXPECT_FALSE(form.mnFileRecent.Enabled());
    EXPECT_TRUE(RecentCaptions().empty());

    const std::u16string first = Board("first.KVR");
    form.OpenAtStartUp(first);
    // Saving as saved.KVR puts it in front of first.KVR in the list.
    platform.QueueFileChoice(PathOf("saved.KVR"));
    form.mnFileSaveAs.UserChoose();
    // Opening a listed file again moves it to the front instead of listing it twice.
    platform.QueueAnswer(MessageResult::No);
    platform.QueueFileChoice(first);
    form.mnFileOpen.UserChoose();

    EXPECT_TRUE(form.mnFileRecent.Enabled());
    EXPECT_EQ(RecentCaptions(),
              (std::vector<std::u16string>{u"&1 " + first, u"&2 " + PathOf("saved.KVR")}));
}

TEST_F(DesktopFilesTest, RecentFilesKeepTheLastEightWithAccessKeysOneToEight) {
    std::vector<std::u16string> paths;
    // Ten boards are opened, so the two oldest, b0 and b1, drop out, and caption i is "&", the
    // digit i+1, a space and board 9-i's path, so the first caption is "&1 " followed by b9's
    // path.
    for (int i = 0; i < 10; ++i) {
        paths.push_back(Board("b" + std::to_string(i) + ".KVR"));
        form.OpenAtStartUp(paths.back());
    }
    const std::vector<std::u16string> captions = RecentCaptions();
    ASSERT_EQ(captions.size(), 8u);
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(captions[i], u"&" + std::u16string(1, char16_t(u'1' + i)) + u" " + paths[9 - i]);
    }
}

TEST_F(DesktopFilesTest, ChoosingARecentFileAsksTheSaveQuestionAndOpensIt) {
    const std::u16string older = Board("older.KVR");
    const std::u16string newer = Board("newer.KVR");
    form.OpenAtStartUp(older);
    form.OpenAtStartUp(newer);

    // Item 1 is the older file, because the newest is item 0, and Cancel on the save question
    // keeps the newer file open.
    platform.QueueAnswer(MessageResult::Cancel);
    form.mnFileRecentFile(1).UserChoose();
    EXPECT_EQ(TakeMessage().request.prompt, kSaveQuestion);
    EXPECT_EQ(form.ProjectFileName, newer);

    platform.QueueAnswer(MessageResult::No);
    // After No the older file opens and moves to the front of the list.
    form.mnFileRecentFile(1).UserChoose();
    EXPECT_EQ(TakeMessage().request.prompt, kSaveQuestion);
    EXPECT_EQ(form.ProjectFileName, older);
    EXPECT_EQ(RecentItems(), (std::vector<std::u16string>{older, newer}));
    EXPECT_TRUE(platform.Dialogs().empty());
}

TEST_F(DesktopFilesTest, ARecentFileThatIsGoneLeavesTheListWithAMessage) {
    const std::u16string kept = Board("kept.KVR");
    const std::u16string gone = Board("gone.KVR");
    form.OpenAtStartUp(kept);
    form.OpenAtStartUp(gone);
    // The file is removed after being opened, so item 0 names a file no longer on disk while it is
    // still the open project.
    std::filesystem::remove(folder_ / "gone.KVR");

    form.mnFileRecentFile(0).UserChoose();
    const MessageRecord message = TakeMessage();
    EXPECT_EQ(message.request.prompt,
              u"ファイルが見つかりません。最近使ったファイルの一覧から外します。\r\n" + gone);
    EXPECT_EQ(platform.UncheckedMessageCount(), 0u);  // no save question for a file that is gone
    EXPECT_EQ(form.ProjectFileName, gone);            // the document stays
    EXPECT_EQ(RecentCaptions(), std::vector<std::u16string>{u"&1 " + kept});
}

TEST_F(DesktopFilesTest, ARecentPathWithAnAmpersandShowsItAsItIs) {
    const std::u16string path = Board("R&D.KVR");
    form.OpenAtStartUp(path);
    std::u16string shown = path;
    // The path's ampersand is doubled in the caption, so the menu shows a literal "&" and only the
    // "&1" prefix acts as an access key.
    shown.insert(shown.find(u'&'), u"&");
    EXPECT_EQ(RecentCaptions(), std::vector<std::u16string>{u"&1 " + shown});
}

// The stored list holds an empty entry, a repeat of "/a.KVR" and eleven entries in all, and
// reading it drops the empty and the repeat and keeps the first eight that remain, "/a.KVR" to
// "/h".
TEST(RecentFiles, AHandEditedListIsReadWithoutEmptiesRepeatsOrExtras) {
    ScriptedPlatform platform;
    platform.StoreList(u"recent-files", {u"/a.KVR", u"", u"/a.KVR", u"/b", u"/c", u"/d", u"/e",
                                         u"/f", u"/g", u"/h", u"/i"});
    EXPECT_EQ(
        RecentFiles(platform).Items(),
        (std::vector<std::u16string>{u"/a.KVR", u"/b", u"/c", u"/d", u"/e", u"/f", u"/g", u"/h"}));
    // Each call builds a new RecentFiles, so these steps go through the stored list: removing "/c"
    // leaves seven, and adding "/h", already listed, moves it to the front instead of adding a
    // copy.
    RecentFiles(platform).Remove(u"/c");
    RecentFiles(platform).Add(u"/h");
    EXPECT_EQ(platform.ReadStoredList(u"recent-files"),
              (std::vector<std::u16string>{u"/h", u"/a.KVR", u"/b", u"/d", u"/e", u"/f", u"/g"}));
}

// ----- where the file dialogs start -----

TEST_F(DesktopFilesTest, DialogsStartInTheProjectFolderElseTheLastUsedElseHome) {
    // Nothing chosen yet: the home folder, not the working folder.
    platform.QueueFileCancel();
    form.mnFileImport.UserChoose();
    // The first dialog starts in the home folder.
    EXPECT_EQ(TakeDialog().startFolder, platform.HomeFolder());

    // A netlist chosen in one folder: the next dialog of any kind starts there.
    std::filesystem::create_directories(folder_ / "nets");
    WriteBytes(folder_ / "nets" / "in.NET", kNetlistFile);
    platform.QueueFileChoice(PathOf("nets/in.NET"));
    form.mnFileImport.UserChoose();
    // The import's dialog record is taken so that the next check reads the open dialog.
    TakeDialog();
    platform.QueueAnswer(MessageResult::No);
    platform.QueueFileCancel();
    form.mnFileOpen.UserChoose();
    // This is the save question, asked because the imported netlist left a document.
    TakeMessage();
    EXPECT_EQ(TakeDialog().startFolder, PathOf("nets"));

    // With a project file: its folder, also for the export's dialog.
    std::filesystem::create_directories(folder_ / "boards");
    WriteBytes(folder_ / "boards" / "b.KVR", kBoardFile);
    form.OpenAtStartUp(PathOf("boards/b.KVR"));
    platform.QueueAnswer(MessageResult::Yes);  // go on with an unconnected pin
    // Yes lets the export go on to its text window.
    form.mnFileExport.UserChoose();
    Form* text = form.ChildWindow(u"formText");
    ASSERT_NE(text, nullptr);
    platform.QueueFileCancel();
    text->Get<CommandButton>(u"cmdSave", 1).UserPress();
    // Takes the question answered Yes above, leaving only the cancelled save dialog to check.
    TakeMessage();
    EXPECT_EQ(TakeDialog().startFolder, PathOf("boards"));
}

}  // namespace
}  // namespace kavrel::test
