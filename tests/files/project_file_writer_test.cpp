/*
 * Checks that EncodeProjectFile turns a Document into project file bytes, that it refuses names
 * the file cannot hold, and that WriteProjectFile puts those bytes on disk. The encoded form
 * matches what the reader takes: a net line, then one line per chip with pairs of pin name and net
 * field, each line ended by CR LF. The Encode helper is for cases expected to succeed. The refusal
 * test reads the error kind, the offending name and the reason.
 */
#include "files/project_file_writer.h"

#include <gtest/gtest.h>

#include "files_test_support.h"

namespace kavrel::test {
namespace {

std::string Encode(const Document& document) {
    return ValueOf(EncodeProjectFile(document));
}

TEST(ProjectFileWriter, ExampleDocumentGivesTheDocumentedBytes) {
    EXPECT_EQ(Encode(ExampleDocument()), Fixture("example.KVR"));
}

TEST(ProjectFileWriter, Shapes) {
    struct Case {
        const char* what;
        Document document;
        std::string bytes;
    };
    // An empty document is still one CR LF, the empty net line. A pin with no net writes its name
    // and an empty field, as in U1,1,,2,. Only net names lose their outer blanks, so " VCC  " is
    // written VCC both in the net line and in the pin's net field.
    const std::vector<Case> cases = {
        {"empty document", Document{}, "\r\n"},
        {"nets but no chips", Doc({MakeNet("GND"), MakeNet("VCC")}, {}), "GND,VCC\r\n"},
        {"chips but no nets, chip without pins",
         Doc({}, {MakeChip("U1", {{"1", ""}, {"2", ""}}), MakeChip("J1", {})}),
         "\r\nU1,1,,2,\r\nJ1\r\n"},
        {"net names trimmed of blanks, chip and pin names as they are",
         Doc({MakeNet(" VCC  "), MakeNet("A B")},
             {MakeChip(" U1 ", {{" 1", " VCC  "}, {"2", "A B"}})}),
         "VCC,A B\r\n U1 , 1,VCC,2,A B\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode(c.document), c.bytes) << c.what;
    }
}

TEST(ProjectFileWriter, JapaneseNamesAreWrittenInCp932) {
    Document document;
    document.Nets = {MakeNet("電源"), MakeNet("ＧＮＤ")};
    document.Chips = {MakeChip("抵抗1", {{"1", "電源"}, {"2", "ＧＮＤ"}})};
    EXPECT_EQ(Encode(document), Fixture("japanese.KVR"));
}

// The reported name is the first offending one in document order, with nets checked before chips,
// and a pin's reason also names its chip. When two names would collide, the later one is reported
// and the reason quotes both.
TEST(ProjectFileWriter, RefusesTheFirstNameTheFileCannotHold) {
    struct Case {
        const char* what;
        Document document;
        std::string name;
        std::string reason;
    };
    // A name over 1000 characters is cut to 100 and an ellipsis in the reason, while the error's
    // name keeps it whole. Different names that give the same code page 932 bytes are refused, as
    // are a blank-only net name and an empty chip name.
    const std::vector<Case> cases = {
        {"comma in a net name", Doc({MakeNet("A"), MakeNet("B,C"), MakeNet("D,E")}, {}), "B,C",
         "ネット名「B,C」に「,」が含まれています。"},
        {"CR in a chip name", Doc({}, {MakeChip("U\r1", {})}), "U\r1",
         "部品名「U\r1」に改行が含まれています。"},
        {"LF in a pin name", Doc({}, {MakeChip("U1", {{"1\n", ""}})}), "1\n",
         "部品「U1」のピン名「1\n」に改行が含まれています。"},
        {"comma in a pin's net field", Doc({}, {MakeChip("U1", {{"1", "X"}, {"2", "Y,Z"}})}), "Y,Z",
         "部品「U1」のピン「2」のネット名「Y,Z」に「,」が含まれています。"},
        {"character outside code page 932", Doc({MakeNet("café")}, {}), "café",
         "ネット名「café」の文字「é」（U+00E9）はファイルに保存できません。"},
        {"emoji in a chip name after a good chip",
         Doc({MakeNet("GND")}, {MakeChip("U1", {{"1", "GND"}}), MakeChip("LED😀", {})}), "LED😀",
         "部品名「LED😀」の文字「😀」（U+1F600）はファイルに保存できません。"},
        {"net name of blanks only", Doc({MakeNet("  ")}, {}), "  ",
         "空白だけのネット名「  」は保存できません。"},
        {"two nets that trimming would merge",
         Doc({MakeNet("VCC"), MakeNet("GND"), MakeNet(" VCC ")}, {}), " VCC ",
         "ネット名「VCC」と「 VCC 」は、前後の空白を除くと同じ名前になるため保存できません。"},
        {"two nets a look-alike would merge",
         Doc({MakeNet("〜A"), MakeNet("B"), MakeNet("～A")}, {}), "～A",
         "ネット名「〜A」と「～A」は、ファイルの文字コード（コードページ932）では同じ名前になる"
         "ため保存できません。"},
        {"two chips a look-alike would merge", Doc({}, {MakeChip("〜1", {}), MakeChip("～1", {})}),
         "～1",
         "部品名「〜1」と「～1」は、ファイルの文字コード（コードページ932）では同じ名前になる"
         "ため保存できません。"},
        {"bytes that opening would read as UTF-8", Doc({MakeNet("ﾃｽ")}, {}), "ﾃｽ",
         "「ﾃｽ」などの文字が、ファイルを開くときにUTF-8の文字と見なされて変わってしまうため"
         "保存できません。"},
        {"a name of 1001 characters is cut in the message",
         Doc({MakeNet(std::string(1001, 'A') + ","), MakeNet("B")}, {}),
         std::string(1001, 'A') + ",",
         "ネット名「" + std::string(100, 'A') + "…」に「,」が含まれています。"},
        {"empty chip name", Doc({}, {MakeChip("", {{"1", ""}})}), "",
         "名前のない部品は保存できません。"},
        {"nets are checked before chips",
         Doc({MakeNet("ok"), MakeNet("n,1")}, {MakeChip("c,1", {})}), "n,1",
         "ネット名「n,1」に「,」が含まれています。"},
    };
    for (const Case& c : cases) {
        const FileResult<std::string> bytes = EncodeProjectFile(c.document);
        ASSERT_FALSE(bytes.ok()) << c.what;
        EXPECT_EQ(bytes.error().kind, FileErrorKind::NameNotStorable) << c.what;
        EXPECT_EQ(bytes.error().name, U(c.name)) << c.what;
        EXPECT_EQ(bytes.error().reason, U(c.reason)) << c.what;
    }
}

// Identical names give identical bytes and are written; only different names with equal bytes
// count as look-alikes.
TEST(ProjectFileWriter, ExactDuplicatesAreNotLookAlikes) {
    // A file read as written may hold the same chip twice; saving keeps it as it was.
    const Document document = Doc({}, {MakeChip("〜1", {}), MakeChip("〜1", {})});
    EXPECT_EQ(Encode(document),
              "\r\n\x81\x60"
              "1\r\n\x81\x60"
              "1\r\n");
}

// A single WAVE DASH raises no refusal and is written with the same bytes the duplicate test above
// shows for it.
TEST(ProjectFileWriter, WaveDashIsAcceptedAsItsCodePage932Twin) {
    Document document;
    document.Nets = {MakeNet("1〜2")};
    EXPECT_EQ(Encode(document),
              "1\x81\x60"
              "2\r\n");
}

// WriteProjectFile returns no error on success. A refused document leaves the earlier file's bytes
// as they were and no other entry in the folder. A missing folder gives WriteFailed. Both errors
// carry the path exactly as given.
TEST(WriteProjectFile, WritesTheFileOrNothing) {
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    const std::u16string pathText = U(path.string());
    ASSERT_FALSE(WriteProjectFile(ExampleDocument(), pathText));
    EXPECT_EQ(ReadBytes(path), Fixture("example.KVR"));

    Document bad = ExampleDocument();
    bad.Chips[1].Pins[0].Name = u"1,2";
    const std::optional<FileError> error = WriteProjectFile(bad, pathText);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, pathText);
    // The message puts the line naming the path first and the writer's reason after CR LF.
    EXPECT_EQ(FileErrorMessage(*error),
              U("ファイル「" + path.string() +
                "」に保存できません。\r\n部品「C1」のピン名「1,2」に「,」が含まれています。"));
    EXPECT_EQ(ReadBytes(path), Fixture("example.KVR"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"board.KVR"});

    const auto missing = folder.path() / "no" / "board.KVR";
    const std::optional<FileError> missingError =
        WriteProjectFile(ExampleDocument(), U(missing.string()));
    ASSERT_TRUE(missingError);
    EXPECT_EQ(missingError->kind, FileErrorKind::WriteFailed);
    EXPECT_EQ(missingError->path, U(missing.string()));
}

}  // namespace
}  // namespace kavrel::test
