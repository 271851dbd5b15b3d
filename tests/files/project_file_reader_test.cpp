/*
 * Checks the project file reader against fixture files, hand-written byte strings and the writer.
 * ParseProjectFile turns bytes into a Document or a refusal, and ReadProjectFile does the same
 * from a path and adds that path to its errors. Accepted input is compared whole with documents
 * built by Doc, MakeNet and MakeChip. Refused input is checked for error kind, line and reason
 * through ExpectRefusal. The round trip test writes with EncodeProjectFile and reads back, which
 * ties the reader's rules to the writer's.
 */
#include "files/project_file_reader.h"

#include <gtest/gtest.h>

#include "files/project_file_writer.h"
#include "files_test_support.h"

namespace kavrel::test {
namespace {

// Every accepted-file test goes through this helper, which takes the document out of the result
// with ValueOf.
Document Parse(std::string_view bytes) {
    return ValueOf(ParseProjectFile(bytes));
}

TEST(ProjectFileReader, ReadsTheExampleFile) {
    EXPECT_EQ(Parse(Fixture("example.KVR")), ExampleDocument());
}

TEST(ProjectFileReader, ReadingRules) {
    struct Case {
        const char* what;
        std::string bytes;
        Document expected;
    };
    // The first line lists nets separated by commas, and each later line is a chip name followed
    // by pairs of pin name and net field. A pin whose net field is missing at the line end is
    // dropped, but an empty one is kept. For example, "U1,1,A,2" splits into U1, 1, A and 2: pin 1
    // gets net A, and the trailing 2 has no field, so U1 keeps one pin.
    const std::vector<Case> cases = {
        {"empty document", "\r\n", Doc({}, {})},
        {"net line without line end", "GND", Doc({MakeNet("GND")}, {})},
        {"chip without pins", "\r\nJ1\r\n", Doc({}, {MakeChip("J1", {})})},
        {"pin without net field at the line end is dropped", "\r\nU1,1\r\n",
         Doc({}, {MakeChip("U1", {})})},
        {"pin with empty net field is kept", "\r\nU1,1,\r\n",
         Doc({}, {MakeChip("U1", {{"1", ""}})})},
        {"last pin without net field dropped", "\r\nU1,1,A,2\r\n",
         Doc({}, {MakeChip("U1", {{"1", "A"}})})},
        {"names taken as written, blanks kept", " A ,B\r\n U1 , 1 , A \r\n",
         Doc({MakeNet(" A "), MakeNet("B")}, {MakeChip(" U1 ", {{" 1 ", " A "}})})},
        {"net field naming no net is kept", "\r\nU1,1,NOPE\r\n",
         Doc({}, {MakeChip("U1", {{"1", "NOPE"}})})},
        {"empty pieces on the net line skipped", ",A,,B,\r\n",
         Doc({MakeNet("A"), MakeNet("B")}, {})},
        {"empty chip lines skipped", "A\r\n\r\nU1\r\n\r\n\r\nU2\r\n\r\n",
         Doc({MakeNet("A")}, {MakeChip("U1", {}), MakeChip("U2", {})})},
        {"lone CR ends a line", "A\rU1,1,A\rU2",
         Doc({MakeNet("A")}, {MakeChip("U1", {{"1", "A"}}), MakeChip("U2", {})})},
        {"lone LF ends a line", "A,B\nU1,1,A\n\nU2,1,B",
         Doc({MakeNet("A"), MakeNet("B")},
             {MakeChip("U1", {{"1", "A"}}), MakeChip("U2", {{"1", "B"}})})},
        {"Japanese names", Fixture("japanese.KVR"),
         Doc({MakeNet("電源"), MakeNet("ＧＮＤ")},
             {MakeChip("抵抗1", {{"1", "電源"}, {"2", "ＧＮＤ"}})})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.bytes), c.expected) << c.what;
    }
}

// Reading sets neither flag, so a loaded document starts with no selection and no net marked as
// automatically named.
TEST(ProjectFileReader, FlagsAreFalseAfterReading) {
    const Document document = Parse("A\r\nU1,1,A\r\n");
    EXPECT_FALSE(document.Nets[0].AutoNamed);
    EXPECT_FALSE(document.Chips[0].Selected);
}

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Builds one net line N0,N1,…; with a count of 10001 it is the shortest net line the reader
// refuses for its net count.
std::string ManyNets(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        line += (i ? ",N" : "N") + std::to_string(i);
    }
    return line + "\r\n";
}

// Each limit here is met exactly and accepted; the refusal test below goes one past each.
TEST(ProjectFileReader, Limits) {
    Document nets = Parse(ManyNets(10000));
    EXPECT_EQ(nets.NetCount(), 10000);
    Document chips = Parse("\r\n" + Repeat("U\r\n", 10000));
    EXPECT_EQ(chips.ChipCount(), 10000);
    // Repeating ",1," gives U,1,,1,,1,…, so each repetition is one pin named 1 with an empty net
    // field, and the final comma keeps the last pin: 32767 pins.
    Document pins = Parse("\r\nU" + Repeat(",1,", 32767) + "\r\n");
    ASSERT_EQ(pins.ChipCount(), 1);
    EXPECT_EQ(pins.Chips[0].PinCount(), 32767);
}

// 1000 characters is accepted for nets, chip names, pin names and net fields alike.
TEST(ProjectFileReader, NamesOf1000CharactersAreRead) {
    const std::string name(1000, 'N');
    const Document read = Parse(name + "\r\n" + name + "," + name + "," + name + "\r\n");
    EXPECT_EQ(read, Doc({MakeNet(name)}, {MakeChip(name, {{name, name}})}));
}

TEST(ProjectFileReader, RefusedFilesNameTheLine) {
    struct Case {
        const char* what;
        std::string bytes;
        FileErrorKind kind;
        int32_t line;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"0-byte file", "", FileErrorKind::EmptyFile, 0, "ファイルが空です（0バイト）。"},
        {"more than 10000 nets", ManyNets(10001), FileErrorKind::LimitExceeded, 1,
         "ネットが10000個を超えています。"},
        {"more than 10000 chips", "\r\n" + Repeat("U\r\n", 10001), FileErrorKind::LimitExceeded,
         10002, "部品が10000個を超えています。"},
        {"more than 32767 pins on a chip", "\r\nU1\r\nU2" + Repeat(",1,", 32768),
         FileErrorKind::LimitExceeded, 3, "部品「U2」のピンが32767本を超えています。"},
        {"invalid code page 932", "A\r\nU1,1,A\r\nU2,\x82\xA0,\x80\r\n", FileErrorKind::InvalidText,
         3, "Shift_JIS（コードページ932）の文字として読めないバイトがあります（18バイト目）。"},
        {"invalid byte after a lone CR", "A\rU1\r\xFF", FileErrorKind::InvalidText, 3,
         "Shift_JIS（コードページ932）の文字として読めないバイトがあります（6バイト目）。"},
        {"chip line without chip name", "A\r\n,1,A\r\n", FileErrorKind::BadSyntax, 2,
         "部品名がありません。"},
        {"net name of 1001 characters", "A," + std::string(1001, 'N') + "\r\n",
         FileErrorKind::LimitExceeded, 1,
         "名前「" + std::string(100, 'N') + "…」が長すぎます（1000文字まで）。"},
        {"chip name of 1001 characters", "\r\n\r\n" + std::string(1001, 'U'),
         FileErrorKind::LimitExceeded, 3,
         "名前「" + std::string(100, 'U') + "…」が長すぎます（1000文字まで）。"},
        {"pin name and net field of 1001 characters", "\r\nU1,1,," + std::string(1001, 'P') + ",",
         FileErrorKind::LimitExceeded, 2,
         "名前「" + std::string(100, 'P') + "…」が長すぎます（1000文字まで）。"},
        {"net field of 1001 characters", "\r\nU1,1," + std::string(1001, 'N'),
         FileErrorKind::LimitExceeded, 2,
         "名前「" + std::string(100, 'N') + "…」が長すぎます（1000文字まで）。"},
    };
    for (const Case& c : cases) {
        ExpectRefusal(ParseProjectFile(c.bytes), c.kind, c.line, c.reason, c.what);
    }
}

// The document holds the awkward cases the format must carry: a net named like a pin reference, a
// pin with an empty net field, a chip with no pins and a pin with an empty name.
TEST(ProjectFileReader, RoundTripKeepsDocumentAndBytes) {
    Document document;
    document.Nets = {MakeNet("GND"), MakeNet("VCC"), MakeNet("NC"), MakeNet("電源〜"),
                     MakeNet("U1-3")};
    document.Chips = {MakeChip("U1", {{"1", "GND"}, {"2", "VCC"}, {"3", "U1-3"}, {"A", ""}}),
                      MakeChip("抵抗", {{"1", "電源〜"}, {"2", "NC"}}), MakeChip("J1", {}),
                      MakeChip("C1", {{"", "GND"}})};
    // value() is taken directly because the writer must accept every name in this document.
    const std::string bytes = EncodeProjectFile(document).value();
    const Document read = Parse(bytes);
    Document expected = document;
    expected.Nets[3].Name = U("電源～");  // the WAVE DASH comes back as its code page 932 twin
    expected.Chips[1].Pins[0].NetName = U("電源～");
    EXPECT_EQ(read, expected);
    // Encoding the read document again gives the same bytes, so the text is stable after one round
    // trip.
    EXPECT_EQ(EncodeProjectFile(read).value(), bytes);
}

TEST(ReadProjectFile, ErrorsCarryThePath) {
    TempFolder folder;
    const auto path = folder.path() / "empty.KVR";
    // An empty file is refused with a message that puts the line naming the path first and the
    // reader's reason after CR LF.
    WriteBytes(path, "");
    const FileResult<Document> document = ReadProjectFile(U(path.string()));
    ASSERT_FALSE(document.ok());
    EXPECT_EQ(
        FileErrorMessage(document.error()),
        U("ファイル「" + path.string() + "」を読み込めません。\r\nファイルが空です（0バイト）。"));

    const auto good = folder.path() / "good.KVR";
    WriteBytes(good, Fixture("example.KVR"));
    const FileResult<Document> read = ReadProjectFile(U(good.string()));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), ExampleDocument());

    // A path where no file exists is a read failure, not an empty file.
    const FileResult<Document> missing = ReadProjectFile(U((folder.path() / "x.KVR").string()));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, FileErrorKind::ReadFailed);
}

}  // namespace
}  // namespace kavrel::test
