// New, save, open and import from the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_panel_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace kavrel::test {
namespace {

// The fixture gives each test a temporary folder, the sample document with the bytes it saves to,
// and helpers that take the next recorded message or dialog and fail the test if there is none.
class DocumentFilesTest : public ListPanelTest {
  protected:
    std::u16string PathOf(std::string_view name) const { return folder_.Text(name); }

    // Nets GND and VCC; U1 with pins on GND, VCC and one free pin.
    static Document Sample() {
        Document sample;
        // Pin 3 has an empty net name, and this free pin makes the counts "2/   3" and the
        // free-pin box "1".
        sample.Chips = {ChipWithNamedPins(u"U1", {{u"1", u"GND"}, {u"2", u"VCC"}, {u"3", u""}})};
        sample.Nets = {Net{u"GND"}, Net{u"VCC"}};
        return sample;
    }
    // The sample is saved as its net names on the first line, then the chip with each pin followed
    // by its net, pin 3's net empty, with CRLF line ends.
    static constexpr std::string_view kSampleFile = "GND,VCC\r\nU1,1,GND,2,VCC,3,\r\n";

    MessageRecord TakeMessage() {
        std::optional<MessageRecord> message = platform.TakeUncheckedMessage();
        EXPECT_TRUE(message.has_value());
        return message.value_or(MessageRecord{});
    }
    FileDialogRequest TakeDialog() {
        std::optional<FileDialogRecord> dialog = platform.TakeUncheckedDialog();
        EXPECT_TRUE(dialog.has_value());
        return dialog ? dialog->request : FileDialogRequest{};
    }

    TempFolder folder_;
};

// New and Open ask this same save question before they discard a document.
const MessageBoxRequest kSaveQuestion{u"現在のデータを保存しますか？", u"データの新規作成",
                                      MessageButtons::YesNoCancel, std::nullopt};

TEST_F(DocumentFilesTest, NewOnAnEmptyDocumentAsksNothing) {
    // The summary rows are clicked first to show that New clears the current rows to -1 even when
    // nothing needs saving.
    form.lstChip.UserClickRow(0);
    form.lstNet.UserClickRow(0);
    form.mnFileNew.UserChoose();
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_EQ(RowTexts(form.lstChip), Texts{u"全ての部品     0/   0"});
    EXPECT_EQ(RowTexts(form.lstNet), Texts{u"全てのネット     0"});
    EXPECT_EQ(form.lstChip.Current(), -1);
    EXPECT_EQ(form.lstNet.Current(), -1);
    EXPECT_EQ(form.txtFreePin.Text(), u"0");
}

TEST_F(DocumentFilesTest, NewFollowsTheAnswerToTheSaveQuestion) {
    struct Case {
        MessageResult answer;
        bool saveDialogCancelled;
        bool emptied;
    };
    // Only Cancel keeps the document, and Yes with no project file opens the save dialog.
    const Case cases[] = {
        {MessageResult::Cancel, false, false},
        {MessageResult::No, false, true},
        {MessageResult::Yes, true, true},  // a cancelled save dialog does not stop New
    };
    for (const Case& c : cases) {
        // Each case starts from the sample with no project file and a free-pin text of "1", so a
        // kept document shows "1" and two chip rows, and an emptied one shows "0" and one row.
        ShowDocument(Sample());
        form.ProjectFileName.clear();
        form.txtFreePin.SetText(u"1");
        platform.QueueAnswer(c.answer);
        if (c.saveDialogCancelled) {
            platform.QueueFileCancel();
        }
        form.mnFileNew.UserChoose();
        EXPECT_EQ(TakeMessage().request, kSaveQuestion);
        EXPECT_EQ(platform.UncheckedDialogCount(), c.saveDialogCancelled ? 1u : 0u);
        // Discards any dialog record so the next case starts with none waiting.
        platform.TakeUncheckedDialog();
        EXPECT_EQ(document.IsEmpty(), c.emptied);
        EXPECT_EQ(form.txtFreePin.Text(), c.emptied ? u"0" : u"1");
        EXPECT_EQ(form.lstChip.RowCount(), c.emptied ? 1 : 2);
    }
    EXPECT_TRUE(platform.Errors().empty());
}

TEST_F(DocumentFilesTest, YesSavesToTheProjectFileBeforeNew) {
    ShowDocument(Sample());
    // With a project file set, Yes saves straight to it without a dialog.
    form.ProjectFileName = PathOf("board.KVR");
    platform.QueueAnswer(MessageResult::Yes);
    form.mnFileNew.UserChoose();
    EXPECT_EQ(ReadBytes(folder_ / "board.KVR"), kSampleFile);
    EXPECT_TRUE(platform.Dialogs().empty());
    EXPECT_TRUE(document.IsEmpty());
    EXPECT_TRUE(form.ProjectFileName.empty());
}

TEST_F(DocumentFilesTest, AFailedSaveStopsTheCommandThatAskedForIt) {
    ShowDocument(Sample());
    // The folder does not exist, so the save must fail.
    const std::u16string missing = PathOf("no-such-folder/board.KVR");
    form.ProjectFileName = missing;
    platform.QueueAnswer(MessageResult::Yes);
    form.mnFileNew.UserChoose();
    // The first message is the save question and the second is the failure.
    TakeMessage();
    const MessageRecord failure = TakeMessage();
    EXPECT_EQ(failure.request.title, u"Kavrel");
    EXPECT_EQ(failure.request.buttons, MessageButtons::OK);
    EXPECT_NE(failure.request.prompt.find(u"ファイル「" + missing + u"」に保存できません。"),
              std::u16string::npos);
    // The failed save stops New, so the document and the project file name stay as they were.
    EXPECT_EQ(document, Sample());
    EXPECT_EQ(form.ProjectFileName, missing);
}

TEST_F(DocumentFilesTest, SaveAsksForANameOnceAndSaveAsAlways) {
    ShowDocument(Sample());
    // The name is chosen without an extension and the file is saved as board.KVR.
    platform.QueueFileChoice(PathOf("board"));
    form.mnFileSave.UserChoose();
    FileDialogRequest expected = FileDialogRequest::Save(
        u"配線データの保存", u"配線情報ファイル(*.KVR)|*.KVR|すべてのファイル(*.*)|*.*", u".KVR");
    expected.startFolder = platform.HomeFolder();  // nothing saved or chosen yet
    EXPECT_EQ(TakeDialog(), expected);
    EXPECT_EQ(form.ProjectFileName, PathOf("board.KVR"));
    EXPECT_EQ(ReadBytes(folder_ / "board.KVR"), kSampleFile);

    document.Nets.push_back(Net{u"NC"});
    // With a project file, Save writes again without asking, and the added net shows as a third
    // name on the first line.
    form.mnFileSave.UserChoose();
    EXPECT_EQ(platform.UncheckedDialogCount(), 0u);
    EXPECT_EQ(ReadBytes(folder_ / "board.KVR"), "GND,VCC,NC\r\nU1,1,GND,2,VCC,3,\r\n");

    // Save As starts from the name the shared dialog held last.
    platform.QueueFileChoice(PathOf("copy.KVR"));
    form.mnFileSaveAs.UserChoose();
    // The name from the last save becomes the dialog's initial name.
    expected.initialName = PathOf("board.KVR");
    expected.startFolder.clear();  // the initial name names its folder
    EXPECT_EQ(TakeDialog(), expected);
    EXPECT_EQ(form.ProjectFileName, PathOf("copy.KVR"));
    EXPECT_EQ(ReadBytes(folder_ / "copy.KVR"), ReadBytes(folder_ / "board.KVR"));

    platform.QueueFileCancel();
    // A cancelled Save As keeps the project file and shows no message.
    form.mnFileSaveAs.UserChoose();
    EXPECT_EQ(form.ProjectFileName, PathOf("copy.KVR"));
    EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(DocumentFilesTest, SavingANameTheFileCannotHoldWritesNothing) {
    ShowDocument(Sample());
    form.ProjectFileName = PathOf("board.KVR");
    form.mnFileSave.UserChoose();
    // The file separates names with commas, so a net named "A,B" is refused with a message naming
    // the net and the file, and the file written before stays unchanged.
    document.Nets.push_back(Net{u"A,B"});
    form.mnFileSave.UserChoose();
    const MessageRecord failure = TakeMessage();
    EXPECT_NE(failure.request.prompt.find(u"A,B"), std::u16string::npos);
    EXPECT_NE(failure.request.prompt.find(PathOf("board.KVR")), std::u16string::npos);
    EXPECT_EQ(ReadBytes(folder_ / "board.KVR"), kSampleFile);
    EXPECT_EQ(form.ProjectFileName, PathOf("board.KVR"));
}

TEST_F(DocumentFilesTest, OpenReplacesTheDocumentAndSelectsBothSummaryRows) {
    WriteBytes(folder_ / "board.KVR", kSampleFile);
    // The old document holds a selected chip, so the save question is asked and Open must replace
    // it rather than add to it.
    document.Chips = {UnconnectedChip(u"OLD", 1)};
    document.Chips[0].Selected = true;
    platform.QueueAnswer(MessageResult::No);
    // As with Save, the name is chosen without an extension and board.KVR is opened.
    platform.QueueFileChoice(PathOf("board"));
    form.mnFileOpen.UserChoose();

    EXPECT_EQ(TakeMessage().request, kSaveQuestion);
    FileDialogRequest expected = FileDialogRequest::Open(
        u"配線データを開く", u"配線情報ファイル(*.KVR)|*.KVR|すべてのファイル(*.*)|*.*", u".KVR");
    expected.mustExist = true;
    expected.startFolder = platform.HomeFolder();
    EXPECT_EQ(TakeDialog(), expected);

    EXPECT_EQ(document, Sample());
    EXPECT_EQ(form.ProjectFileName, PathOf("board.KVR"));
    // The open dialog keeps its own last path, and the next Open starts from it.
    EXPECT_EQ(form.OpenDialogPath, PathOf("board.KVR"));
    EXPECT_EQ(RowTexts(form.lstChip), (Texts{u"全ての部品     2/   3", u"U1             2/   3"}));
    EXPECT_EQ(form.lstChip.Current(), 0);
    EXPECT_EQ(form.lstChip.SelectedRows(), std::vector<int32_t>{0});
    // With row 0 selected in both lists, the chip-pin list shows only U1's free pin and the
    // net-pin list shows the pins of every net.
    EXPECT_EQ(RowTexts(form.lstChipPin), Texts{u"U1-3             (未選択)"});
    EXPECT_EQ(form.lstNet.Current(), 0);
    EXPECT_EQ(RowTexts(form.lstNetPin), (Texts{u"U1-1", u"U1-2"}));
    EXPECT_EQ(form.txtNetName.Text(), u"全てのネット");
    EXPECT_EQ(form.txtFreePin.Text(), u"1");

    // The next open starts from the path opened; the import keeps its own.
    platform.QueueAnswer(MessageResult::No);
    platform.QueueFileCancel();
    form.mnFileOpen.UserChoose();
    TakeMessage();
    EXPECT_EQ(TakeDialog().initialName, PathOf("board.KVR"));
    platform.QueueAnswer(MessageResult::No);
    platform.QueueFileCancel();
    form.mnFileImport.UserChoose();
    TakeMessage();
    // Import's dialog has its own path, still empty, and the two cancelled dialogs leave the
    // document as it was.
    EXPECT_EQ(TakeDialog().initialName, u"");
    EXPECT_EQ(document, Sample());
}

TEST_F(DocumentFilesTest, AFileThatCannotBeOpenedChangesNothing) {
    ShowDocument(Sample());
    form.ProjectFileName = PathOf("current.KVR");
    form.lstNet.UserClickRow(1);
    WriteBytes(folder_ / "empty.KVR", "");
    platform.QueueAnswer(MessageResult::No);
    platform.QueueFileChoice(PathOf("empty.KVR"));
    form.mnFileOpen.UserChoose();
    // This is the save question, and the read failure follows it.
    TakeMessage();
    const MessageRecord failure = TakeMessage();
    EXPECT_EQ(failure.request.title, u"Kavrel");
    EXPECT_EQ(failure.request.prompt.rfind(
                  u"ファイル「" + PathOf("empty.KVR") + u"」を読み込めません。", 0),
              0u);
    EXPECT_EQ(document, Sample());
    EXPECT_EQ(form.ProjectFileName, PathOf("current.KVR"));
    // The dialog path keeps the chosen file even though reading it failed.
    EXPECT_EQ(form.OpenDialogPath, PathOf("empty.KVR"));
    // The net row selected before stays selected, with its name in the box.
    EXPECT_EQ(form.lstNet.Current(), 1);
    EXPECT_EQ(form.txtNetName.Text(), u"GND");
}

TEST_F(DocumentFilesTest, ImportBuildsTheDocumentAndSortsNetsWhenTheBoxIsTicked) {
    // The file ends with a blank line and lists VCC before GND, so only the ticked sort box puts
    // GND first.
    WriteBytes(folder_ / "in.NET", "VCC[U1-1,C1-1,U1-4]\r\nGND[U1-2,C1-2]\r\n\r\n");
    // The first round runs on an empty document with no save question, and the second round
    // replaces the imported document after answering No.
    for (const int16_t sort : {1, 0}) {
        form.chkNetSort.SetValue(sort);
        form.ProjectFileName = PathOf("keep.KVR");
        if (!document.IsEmpty()) {
            platform.QueueAnswer(MessageResult::No);
        }
        platform.QueueFileChoice(PathOf("in"));
        form.mnFileImport.UserChoose();
        // In the second round the save question is taken before the dialog is checked.
        if (sort == 0) {
            TakeMessage();
        }
        FileDialogRequest expected = FileDialogRequest::Open(
            u"配線データを開く", u"ネット情報ファイル(*.NET)|*.NET|すべてのファイル(*.*)|*.*",
            u".NET");
        expected.mustExist = true;
        // The first import dialog has no initial name, and the second starts from the path just
        // imported.
        expected.initialName = sort == 1 ? u"" : PathOf("in.NET");
        // The first dialog starts in the project file's folder; the second has a path.
        expected.startFolder = sort == 1 ? Utf8ToUtf16(folder_.path().string()) : u"";
        EXPECT_EQ(TakeDialog(), expected);

        EXPECT_EQ(
            RowTexts(form.lstNet),
            sort == 1
                ? (Texts{u"全てのネット     5", u"GND              2", u"VCC              3"})
                : (Texts{u"全てのネット     5", u"VCC              3", u"GND              2"}));
        // U1 is listed with four pins although the file names only 1, 2 and 4, and its pin without
        // a net is counted as the one free pin, for 5 of 6 in all.
        EXPECT_EQ(RowTexts(form.lstChip), (Texts{u"全ての部品     5/   6", u"C1             2/   2",
                                                 u"U1             3/   4"}));
        EXPECT_EQ(form.lstChip.Current(), 0);
        EXPECT_EQ(form.lstNet.Current(), 0);
        EXPECT_EQ(form.txtFreePin.Text(), u"1");
        // Import leaves the project file name as it was.
        EXPECT_EQ(form.ProjectFileName, PathOf("keep.KVR"));
        EXPECT_EQ(form.ImportDialogPath, PathOf("in.NET"));
    }
    // The wait cursor is shown and cleared once for each import.
    EXPECT_EQ(platform.WaitCursorHistory(), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(platform.Errors().empty());
}

TEST_F(DocumentFilesTest, AnImportThatFailsNamesTheLineAndKeepsTheDocument) {
    ShowDocument(Sample());
    WriteBytes(folder_ / "bad.NET", "GND[U1-1]\r\nVCC U1-2]\r\n");
    platform.QueueAnswer(MessageResult::No);
    platform.QueueFileChoice(PathOf("bad.NET"));
    form.mnFileImport.UserChoose();
    TakeMessage();
    const std::u16string prompt = TakeMessage().request.prompt;
    EXPECT_NE(prompt.find(PathOf("bad.NET")), std::u16string::npos);
    EXPECT_NE(prompt.find(u"2行目"), std::u16string::npos);
    EXPECT_EQ(document, Sample());
    EXPECT_EQ(form.lstChip.RowCount(), 2);
    // A failed import still turns the wait cursor off.
    EXPECT_FALSE(platform.IsWaitCursor());
    EXPECT_EQ(platform.WaitCursorHistory(), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace kavrel::test
