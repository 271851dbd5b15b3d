/*
 * Drives FormText's save path through a scripted platform and a temporary folder. The button opens
 * a save dialog, the chosen .NET file receives the text in code page 932 with a line end added,
 * and NC pins go to a .NCP file beside it. Each test builds the form with Open, which may inject
 * file-system calls, and saves with SaveAs. It then checks the bytes written, the folder entries,
 * the messages shown and whether the window closed.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "files/cp932.h"
#include "support/file_bytes.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "textout/document_builder.h"
#include "ui/text_view/form_text.h"

namespace kavrel::test {
namespace {

// std::get throws std::bad_variant_access if EncodeCp932 returns its other alternative, so pass
// only text the code page can hold.
std::string Cp932(std::u16string_view text) {
    return std::get<std::string>(EncodeCp932(text));
}

// Refuses to rename a temporary file onto a name that ends with `suffix`.
class RenameRefusingCalls : public FileSystemCalls {
  public:
    explicit RenameRefusingCalls(std::string suffix) : suffix_(std::move(suffix)) {}
    // errno is set to EACCES before returning -1 so a failure carries a system reason; any other
    // target goes to the base class unchanged.
    int Rename(const char* from, const char* to) override {
        if (std::string_view(to).ends_with(suffix_)) {
            errno = EACCES;
            return -1;
        }
        return FileSystemCalls::Rename(from, to);
    }

  private:
    std::string suffix_;
};

class FormTextSaveTest : public ::testing::Test {
  protected:
    // Any earlier form is destroyed by the unique_ptr reset, so a test may Open again for a second
    // save with fresh state.
    void Open(FileSystemCalls& calls = FileSystemCalls::System()) {
        form = std::make_unique<FormText>(document, platform, calls);
        platform.ShowModal(*form);
    }
    // Saves through the panel's button, choosing `name` in the working folder.
    void SaveAs(std::string_view name) {
        // The choice is queued before the press, since the press is what asks for it.
        platform.QueueFileChoice(folder.Text(name));
        form->cmdSave.UserPress();
    }
    // The one message shown, checked off.
    std::u16string TakeMessage() {
        EXPECT_EQ(platform.UncheckedMessageCount(), 1u);
        const auto message = platform.TakeUncheckedMessage();
        // With no message, an empty prompt is returned, so later find checks fail rather than
        // dereferencing nothing.
        return message ? message->request.prompt : std::u16string();
    }

    Document document = PowerExample();
    ScriptedPlatform platform;
    TempFolder folder;
    std::unique_ptr<FormText> form;
};

// The request must match exactly, including the overwrite prompt and the platform's home folder as
// the start.
TEST_F(FormTextSaveTest, AsksForTheNetlistFileAndCancelKeepsTheWindowOpen) {
    Open();
    platform.QueueFileCancel();
    form->cmdSave.UserPress();

    ASSERT_EQ(platform.Dialogs().size(), 1u);
    FileDialogRequest expected = FileDialogRequest::Save(
        u"ネットデータをテキスト保存", u"ネット情報ファイル(*.NET)|*.NET|すべてのファイル(*.*)|*.*",
        u".NET");
    expected.askOverwrite = true;
    expected.startFolder = platform.HomeFolder();
    EXPECT_EQ(platform.Dialogs()[0].request, expected);
    EXPECT_TRUE(form->IsShown());
    EXPECT_EQ(folder.Entries().size(), 0u);
    EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(FormTextSaveTest, WritesTheTextWithALineEndAndTheNcPinsBesideItThenCloses) {
    Open();
    SaveAs("board.NET");
    // The shown text already ends in CRLF, and saving appends one more, giving the blank last
    // line.
    EXPECT_EQ(ReadBytes(folder / "board.NET"), "VCC[C1-1,U1-1]\r\nGND[C1-2,U1-2]\r\n\r\n");
    EXPECT_EQ(ReadBytes(folder / "board.NCP"), "NC[U1-3,U1-4]\r\n");
    EXPECT_EQ(folder.Entries().size(), 2u);  // no temporary file left behind
    EXPECT_FALSE(form->IsShown());
    EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(FormTextSaveTest, WritesTheEditedTextInCodePage932) {
    // The single pin is on the single net, so there are no NC pins and no .NCP is written.
    document.Nets = {NetNamed(u"電源")};
    document.Chips = {ChipWithPins(u"抵抗", {u"電源"})};
    Open();
    form->txtNet.UserType(u"電源[抵抗-1]\r\n; 手で追記");
    SaveAs("回路.NET");
    // The typed text lacks a trailing line end, so one is added before encoding.
    EXPECT_EQ(ReadBytes(folder / "回路.NET"), Cp932(u"電源[抵抗-1]\r\n; 手で追記\r\n"));
    EXPECT_FALSE(std::filesystem::exists(folder / "回路.NCP"));
}

TEST_F(FormTextSaveTest, TheNcPinFileFollowsTheFormChosenWhenSaving) {
    // With fourteen unconnected pins, DK standard form breaks the NC record after U101-10, while
    // one-net-per-line keeps it on one line; the .NCP follows the option chosen when saving.
    document = Document{{UnconnectedChip(u"U101", 14)}, {}};
    const std::string firstLine =
        "NC[U101-1,U101-2,U101-3,U101-4,U101-5,U101-6,U101-7,U101-8,U101-9,U101-10,";
    const std::string secondLine = "U101-11,U101-12,U101-13,U101-14]";

    Open();
    SaveAs("dk.NET");
    EXPECT_EQ(ReadBytes(folder / "dk.NCP"), firstLine + "\r\n" + secondLine + "\r\n");

    Open();
    form->optWriteMode(1).UserChoose();
    SaveAs("line.NET");
    EXPECT_EQ(ReadBytes(folder / "line.NCP"), firstLine + secondLine + "\r\n");
}

TEST_F(FormTextSaveTest, AnEmptyDocumentWritesALineEndAndNoNcPinFile) {
    // Empty text still saves as a lone CRLF, and with no NC pins only one file appears.
    document = Document{};
    Open();
    EXPECT_EQ(form->txtNet.Text(), u"");
    SaveAs("empty.NET");
    EXPECT_EQ(ReadBytes(folder / "empty.NET"), "\r\n");
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST_F(FormTextSaveTest, WithEveryPinOnAnOrdinaryNetAnExistingNcPinFileStaysUntouched) {
    // The NC net has no pins, so the older .NCP keeps its bytes, and a direct WriteNcpFile call
    // returns no value and leaves it alone.
    document.Nets = {NetNamed(u"VCC"), NetNamed(u"NC")};
    document.Chips = {ChipWithPins(u"U1", {u"VCC", u"VCC"})};
    WriteBytes(folder / "board.NCP", "older file");
    Open();
    SaveAs("board.NET");
    EXPECT_EQ(ReadBytes(folder / "board.NET"), "VCC[U1-1,U1-2]\r\n\r\n");
    EXPECT_EQ(ReadBytes(folder / "board.NCP"), "older file");
    EXPECT_EQ(form->WriteNcpFile(folder.Text("board.NET")), std::nullopt);
    EXPECT_EQ(ReadBytes(folder / "board.NCP"), "older file");
}

TEST_F(FormTextSaveTest, NamesTheFilesCannotCarryAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        Chip chip;
        Net net;
        std::u16string fragment;  // of the message
    };
    Chip commaPin = ChipWithPins(u"U1", {u"VCC"});
    commaPin.Pins[0].Name = u"1,2";
    Chip unencodablePin = ChipWithPins(u"U1", {u"VCC", u""});
    unencodablePin.Pins[1].Name = u"\u0250";
    // "D[0]" would close the record early; "A-B" would read back as chip A with pin "B-1".
    Chip bracketPin = ChipWithPins(u"U1", {u"VCC", u"VCC"});
    bracketPin.Pins[0].Name = u"D[0]";
    Chip unconnectedBracketPin = ChipWithPins(u"U1", {u"VCC", u""});
    unconnectedBracketPin.Pins[1].Name = u"A[";
    // Each name here is one the format or code page cannot carry; it must be refused with a
    // message naming the file and the name, an empty folder and an open window.
    const Case cases[] = {
        {"a connected pin's name with a comma", commaPin, NetNamed(u"VCC"),
         u"部品「U1」のピン名「1,2」に「,」が含まれています。"},
        {"an unconnected pin's name the code page cannot hold", unencodablePin, NetNamed(u"VCC"),
         u"部品「U1」のピン名「\u0250」の文字「\u0250」（U+0250）はファイルに保存できません。"},
        {"a net name the code page cannot hold", ChipWithPins(u"U1", {u"V\u0250"}),
         NetNamed(u"V\u0250"), u"ネット名「V\u0250」の文字「\u0250」（U+0250）"},
        {"a connected pin's name with brackets", bracketPin, NetNamed(u"VCC"),
         u"部品「U1」のピン名「D[0]」に「[」が含まれています。"},
        {"an unconnected pin's name with a bracket", unconnectedBracketPin, NetNamed(u"VCC"),
         u"部品「U1」のピン名「A[」に「[」が含まれています。"},
        {"a chip name with a dash", ChipWithPins(u"A-B", {u"VCC"}), NetNamed(u"VCC"),
         u"部品名「A-B」に「-」が含まれています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document = Document{{c.chip}, {c.net}};
        Open();
        SaveAs("board.NET");
        const std::u16string message = TakeMessage();
        EXPECT_NE(message.find(u"ファイル「" + folder.Text("board.NET") + u"」に保存できません。"),
                  std::u16string::npos);
        EXPECT_NE(message.find(c.fragment), std::u16string::npos);
        EXPECT_EQ(folder.Entries().size(), 0u);
        EXPECT_TRUE(form->IsShown());
    }
}

TEST_F(FormTextSaveTest, ATypedCharacterTheCodePageCannotHoldIsNamedWithItsPinReference) {
    Open();
    // The offending character is reported with the chip-pin reference it sits in.
    form->txtNet.UserType(u"VCC[C1-1,U\u0250-1]\r\n");
    SaveAs("board.NET");
    EXPECT_NE(TakeMessage().find(u"「U\u0250-1」の文字「\u0250」（U+0250）"), std::u16string::npos);
    EXPECT_EQ(folder.Entries().size(), 0u);
    EXPECT_TRUE(form->IsShown());
}

TEST_F(FormTextSaveTest, AFileThatCannotBeWrittenIsReportedWithItsPathAndTheWindowStaysOpen) {
    Open();
    // The missing subfolder makes the file impossible to create; rfind at position 0 checks the
    // message starts with the path line.
    SaveAs("missing/board.NET");
    const std::u16string message = TakeMessage();
    EXPECT_EQ(
        message.rfind(
            u"ファイル「" + folder.Text("missing/board.NET") + u"」に保存できません。\r\n", 0),
        0u);
    EXPECT_GT(message.size(), message.find(u"\r\n") + 2);  // the system's reason follows
    EXPECT_TRUE(form->IsShown());
    EXPECT_EQ(folder.Entries().size(), 0u);

    // The user may try again with another name.
    SaveAs("board.NET");
    // A retry under a valid name writes both files and closes, so the failure left nothing
    // blocking.
    EXPECT_TRUE(std::filesystem::exists(folder / "board.NCP"));
    EXPECT_FALSE(form->IsShown());
}

TEST_F(FormTextSaveTest, ANcPinFileThatCannotReplaceTheOldOneIsReportedAndTheOldOneKept) {
    WriteBytes(folder / "board.NCP", "older file");
    // Only renames onto .NCP names fail, so the NC pin file's replacement is refused while the old
    // one must survive intact.
    RenameRefusingCalls calls(".NCP");
    Open(calls);
    SaveAs("board.NET");
    EXPECT_NE(
        TakeMessage().find(u"ファイル「" + folder.Text("board.NCP") + u"」に保存できません。"),
        std::u16string::npos);
    EXPECT_EQ(ReadBytes(folder / "board.NCP"), "older file");
    EXPECT_TRUE(form->IsShown());
}

TEST_F(FormTextSaveTest, ANetlistNamedLikeItsNcPinFileIsRefused) {
    Open();
    // The NC pin file name derived from board.NCP is board.NCP again, so the save is refused
    // before either file is written.
    SaveAs("board.NCP");
    EXPECT_NE(TakeMessage().find(u"NCピンファイルがネットリストと同じ名前になります。"),
              std::u16string::npos);
    EXPECT_EQ(folder.Entries().size(), 0u);
    EXPECT_TRUE(form->IsShown());
}

}  // namespace
}  // namespace kavrel::test
