/*
 * Checks the four netlist exports. A small board's output is compared byte for byte with fixture
 * files, and the fixed output of an empty document is checked. The tests also cover refusals
 * naming each name a format cannot hold, that a refused write leaves the target file alone, and
 * the dialog filter text. Where pcb-rnd is installed, each export is read back by it, and the "
 * conn" lines it saves must equal the connections the document means, both for hand-made tricky
 * names and for real KiCad boards imported by the program's own reader.
 */
#include "textout/export_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>

#include "document_builder.h"
#include "files/kicad_netlist_reader.h"
#include "model/unicode.h"
#include "support/file_bytes.h"
#include "support/kicad_boards.h"
#include "support/pcb_rnd.h"
#include "support/temp_folder.h"

namespace kavrel::test {
namespace {

std::string Utf8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

// The spec's power example (with a pin on "NC" and an unconnected one), a net whose name the
// OrCAD form quotes, a chip with no pin on any net and a net long enough to wrap.
Document SmallBoard() {
    // The nets end up as VCC, GND, NC, CLK(A), EMPTY and DATA_BUS_ENABLE. EMPTY has no pins, and
    // R1's pin 2 sits on "U1-5", which is not in the net list.
    Document document = PowerExample();
    document.Nets.push_back(NetNamed(u"CLK(A)"));
    document.Nets.push_back(NetNamed(u"EMPTY"));
    document.Chips.push_back(ChipWithNamedPins(u"R1", {{u"1", u"CLK(A)"}, {u"2", u"U1-5"}}));
    document.Chips.push_back(ChipWithPins(u"J1", {u"", u"NC"}));
    // This insert runs after the appends, so the chip order is C1, Q1, U1, R1, J1, U101, U102.
    document.Chips.insert(document.Chips.begin() + 1,
                          ChipWithNamedPins(u"Q1", {{u"B", u"CLK(A)"}, {u"E", u"GND"}}));
    const Document wide = LongRecordExample();
    document.Nets.insert(document.Nets.end(), wide.Nets.begin(), wide.Nets.end());
    document.Chips.insert(document.Chips.end(), wide.Chips.begin(), wide.Chips.end());
    return document;
}

struct FormatCase {
    ExportFormat format;
    const char* fixture;
    const char* name;
};

const FormatCase kFormats[] = {
    {ExportFormat::Kicad, "small_board.kicad.net", "KiCad"},
    {ExportFormat::OrcadPcb2, "small_board.orcad.net", "OrCAD PCB II"},
    {ExportFormat::PadsPcb, "small_board.pads.asc", "PADS-PCB"},
    {ExportFormat::GedaPcb, "small_board.geda.net", "gEDA/PCB"},
};

std::filesystem::path FixturePath(const char* name) {
    return std::filesystem::path(KAVREL_TEST_DATA_DIR) / "textout" / name;
}

// A refusal fails the test with its reason. An empty string is then returned so the comparisons
// still run.
std::string Bytes(const Document& document, ExportFormat format) {
    FileResult<std::string> bytes = BuildExportFile(document, format);
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : Utf8(bytes.error().reason));
    return bytes.ok() ? bytes.value() : std::string();
}

TEST(ExportFormats, SmallBoardByteForByte) {
    for (const FormatCase& format : kFormats) {
        SCOPED_TRACE(format.name);
        const std::string bytes = Bytes(SmallBoard(), format.format);
        // With this variable set, the fixtures are overwritten with the current output, so on that
        // run the comparison cannot fail.
        if (std::getenv("KAVREL_WRITE_FIXTURES") != nullptr) {
            WriteBytes(FixturePath(format.fixture), bytes);
        }
        EXPECT_EQ(bytes, ReadBytes(FixturePath(format.fixture)));
    }
}

TEST(ExportFormats, EmptyDocument) {
    // An empty document still gets each format's frame, except gEDA/PCB, whose file is empty.
    // KiCad ends its lines with LF, while OrCAD and PADS use CRLF.
    EXPECT_EQ(Bytes(Document{}, ExportFormat::Kicad),
              "(export (version \"E\")\n  (design\n    (tool \"Kavrel\"))\n  (components)\n  "
              "(nets))\n");
    EXPECT_EQ(Bytes(Document{}, ExportFormat::OrcadPcb2),
              "( { OrCAD PCB II Netlist Format 2.00 written by Kavrel }\r\n)\r\n");
    EXPECT_EQ(Bytes(Document{}, ExportFormat::PadsPcb),
              "*PADS-PCB*\r\n*PART*\r\n*NET*\r\n*END*\r\n");
    EXPECT_EQ(Bytes(Document{}, ExportFormat::GedaPcb), "");
}

// A document with one net `net` holding U1's pin `pin` and the chip `chip`'s pin 1.
Document OneNet(std::u16string net, std::u16string chip, std::u16string pin) {
    Document document;
    document.Nets = {NetNamed(net)};
    // The varied chip comes first and U1 second, so the pin-name refusals name U1.
    document.Chips = {ChipWithNamedPins(std::move(chip), {{u"1", net.c_str()}}),
                      ChipWithNamedPins(u"U1", {{pin.c_str(), net.c_str()}})};
    return document;
}

TEST(ExportFormats, NamesAFormatCannotCarryAreRefusedByName) {
    struct Case {
        ExportFormat format;
        Document document;
        std::string reason;
    };
    // 260 characters is simply more than one gEDA/PCB line takes; the exact limit is not pinned
    // down here.
    const std::u16string longName(260, u'x');
    // Each reason is the program's message, compared as UTF-8. A control character is named by its
    // code point. For PADS the cases are a blank, a ".", a leading "*", an empty pin name and a
    // pin too long for a line. For gEDA/PCB they are a blank in a pin name, a trailing backslash
    // and an overlong net name.
    const Case cases[] = {
        {ExportFormat::Kicad, OneNet(u"A\tB", u"R1", u"1"),
         "ネット名「A\tB」に制御文字（U+"
         "0009）が含まれています（KiCadネットリストでは使えません）。"},
        {ExportFormat::OrcadPcb2, OneNet(u"A", u"R\n1", u"1"),
         "部品名「R\n1」に制御文字（U+000A）が含まれています（OrCAD PCB II形式では使えません）。"},
        {ExportFormat::PadsPcb, OneNet(u"A B", u"R1", u"1"),
         "ネット名「A B」に空白が含まれています（PADS-PCB形式では使えません）。"},
        {ExportFormat::PadsPcb, OneNet(u"A", u"R.1", u"1"),
         "部品名「R.1」に「.」が含まれています（PADS-PCB形式では使えません）。"},
        {ExportFormat::PadsPcb, OneNet(u"A", u"*R", u"1"),
         "部品名「*R」が「*」で始まっています（PADS-PCB形式では使えません）。"},
        {ExportFormat::PadsPcb, OneNet(u"A", u"R1", u""),
         "部品「U1」のピン名「」が空です（PADS-PCB形式では使えません）。"},
        {ExportFormat::PadsPcb, OneNet(u"A", u"R1", std::u16string(1000, u'9')),
         ("ピン「U1." + std::string(1000, '9') +
          "」が長すぎます（PADS-PCB形式の1行に収まりません）。")},
        {ExportFormat::GedaPcb, OneNet(u"A", u"R1", u"1 2"),
         "部品「U1」のピン名「1 2」に空白が含まれています（gEDA/PCB形式では使えません）。"},
        {ExportFormat::GedaPcb, OneNet(u"A\\", u"R1", u"1"),
         "ネット名「A\\」が「\\」で終わっています（gEDA/PCB形式では使えません）。"},
        {ExportFormat::GedaPcb, OneNet(longName, u"R1", u"1"),
         ("ネット名「" + std::string(260, 'x') +
          "」が長すぎます（gEDA/PCB形式の1行に収まりません）。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const FileResult<std::string> bytes = BuildExportFile(c.document, c.format);
        ASSERT_FALSE(bytes.ok());
        EXPECT_EQ(bytes.error().kind, FileErrorKind::NameNotStorable);
        EXPECT_EQ(Utf8(bytes.error().reason), c.reason);
    }
    // A lone surrogate has no UTF-8 form.
    const FileResult<std::string> lone =
        BuildExportFile(OneNet(u"A", u"R1", u"\xD800"), ExportFormat::Kicad);
    ASSERT_FALSE(lone.ok());
    EXPECT_EQ(
        lone.error().reason,
        u"部品「U1」のピン名「\xD800」の文字「\xD800」（U+D800）はファイルに保存できません。");
}

TEST(ExportFormats, RefusedFileIsNotWrittenAndAFailureNamesThePath) {
    TempFolder folder;
    const std::filesystem::path target = folder.path() / "board.asc";
    // The sentinel content shows that the refused export left the file untouched. The good export
    // that follows must replace it with the fixture bytes.
    WriteBytes(target, "before");
    const std::optional<FileError> refused =
        WriteExportFile(OneNet(u"A B", u"R1", u"1"), ExportFormat::PadsPcb, target);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->path, Utf8ToUtf16(target.string()));
    EXPECT_EQ(ReadBytes(target), "before");
    EXPECT_EQ(WriteExportFile(SmallBoard(), ExportFormat::PadsPcb, target), std::nullopt);
    EXPECT_EQ(ReadBytes(target), ReadBytes(FixturePath("small_board.pads.asc")));
    // A folder that does not exist makes the write fail with WriteFailed rather than a name
    // refusal.
    const std::optional<FileError> missing =
        WriteExportFile(SmallBoard(), ExportFormat::GedaPcb, folder.path() / "no" / "b.net");
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->kind, FileErrorKind::WriteFailed);
}

TEST(ExportFormats, FilterListsTheFormatsInOrder) {
    EXPECT_EQ(Utf8(ExportFormatFilter()),
              "KiCadネットリスト(*.net)|*.net|OrCAD PCB II ネットリスト(*.net)|*.net|"
              "PADS-PCB ネットリスト(*.asc)|*.asc|gEDA/PCB ネットリスト(*.net)|*.net");
}

// What the document means: a " conn NET REF PIN" line for the pins on each written net.
std::vector<std::string> ExpectedConns(const Document& document) {
    // Each listed net maps to whether it is written, and NC maps to false. operator[] inserts
    // false for a net missing from the list, so pins like R1's pin 2 on "U1-5" are expected
    // nowhere.
    std::map<std::u16string, bool> nets;
    for (const Net& net : document.Nets) {
        nets[net.Name] = net.Name != u"NC";
    }
    std::vector<std::string> conns;
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            if (!pin.NetName.empty() && nets[pin.NetName]) {
                conns.push_back(" conn " + Utf8(pin.NetName) + " " + Utf8(chip.Name) + " " +
                                Utf8(pin.Name));
            }
        }
    }
    // The same pin reference twice on one net (real boards have pads "0" four times) is one
    // connection.
    std::sort(conns.begin(), conns.end());
    // The sort must come first, because unique only drops adjacent repeats.
    conns.erase(std::unique(conns.begin(), conns.end()), conns.end());
    return conns;
}

// Sorted lines compared, the differences shown (a board has thousands).
void ExpectSameLines(const std::vector<std::string>& read, const std::vector<std::string>& meant) {
    std::vector<std::string> extra;
    std::vector<std::string> missing;
    std::set_difference(read.begin(), read.end(), meant.begin(), meant.end(),
                        std::back_inserter(extra));
    std::set_difference(meant.begin(), meant.end(), read.begin(), read.end(),
                        std::back_inserter(missing));
    // At most the first ten lines of each difference are shown.
    const auto first = [](const std::vector<std::string>& lines) {
        std::string text;
        for (size_t i = 0; i < lines.size() && i < 10; ++i) {
            text += "\n" + lines[i];
        }
        return text;
    };
    EXPECT_TRUE(extra.empty() && missing.empty() && read.size() == meant.size())
        << read.size() << " read, " << meant.size() << " meant; read but not meant:" << first(extra)
        << "\nmeant but not read:" << first(missing);
}

// pcb-rnd's reading of the document written in `format`; each PADS reader is asked.
void ExpectPcbRndReadsTheDocument(const Document& document, ExportFormat format) {
    TempFolder folder;
    std::string bytes = Bytes(document, format);
    std::vector<std::string> actions;
    switch (format) {
        case ExportFormat::Kicad: {
            // pcb-rnd reads only the KiCad 4-5 version mark; the rest is the same.
            const std::string mark = "(version \"E\")";
            // "(export " is 8 characters, so the mark must follow at once. "E" and "D" have the
            // same length, so nothing after the mark shifts.
            ASSERT_EQ(bytes.find(mark), 8u);
            bytes.replace(8, mark.size(), "(version \"D\")");
            actions = {"LoadEeschemaFrom(in.net)\n"};
            break;
        }
        case ExportFormat::OrcadPcb2:
            actions = {"LoadOrcadNetFrom(in.net)\n"};
            break;
        case ExportFormat::PadsPcb:
            // Each PADS reader gets its own pcb-rnd run on the same file, and each must match the
            // document.
            actions = {"LoadPadsNetFrom(in.net)\n", "LoadFpcbnlFrom(in.net)\n"};
            break;
        case ExportFormat::GedaPcb:
            // The first call sets up the gEDA import of in.net, and the second runs it.
            actions = {"ImportSch(setup, gEDA, in.net)\nImportSch()\n"};
            break;
    }
    WriteBytes(folder.path() / "in.net", bytes);
    for (const std::string& action : actions) {
        SCOPED_TRACE(action);
        const PcbRndReading reading = ReadWithPcbRnd(folder.path(), action);
        EXPECT_TRUE(reading.problems.empty()) << reading.log;
        ExpectSameLines(reading.conns, ExpectedConns(document));
    }
}

TEST(ExportFormats, PcbRndReadsExactlyTheNetsOfTrickyNames) {
    if (!HasPcbRnd()) {
        GTEST_SKIP() << "pcb-rnd is not installed (scripts/setup installs it)";
    }
    // Names every format carries: parentheses and braces (quoted by OrCAD), a quote and a
    // backslash inside, comment-like and keyword-like starts, "-" and "." in pin names, UTF-8,
    // a pin on "NC" and an unconnected one that no format may list.
    Document common;
    // No net has a blank, since the formats without quoting cannot carry one; the blanks are
    // tested separately below.
    common.Nets = NetsNamed(
        {u"CLK(A)", u"{x}", u"A\"B", u"a\\b", u"#1", u"*SIGNAL*", u"電源", u"N;1,2", u"NC", u"Ω"});
    common.Chips = {
        ChipWithNamedPins(u"U1", {{u"1", u"CLK(A)"},
                                  {u"A-1", u"{x}"},
                                  {u"x.y", u"A\"B"},
                                  {u"2", u"a\\b"},
                                  {u"3", u"#1"},
                                  {u"4", u"*SIGNAL*"},
                                  {u"5", u"電源"},
                                  {u"6", u"N;1,2"},
                                  {u"7", u"NC"},
                                  {u"8", u""}}),
        ChipWithNamedPins(u"J_1", {{u"(1)", u"CLK(A)"},
                                   {u"\"", u"{x}"},
                                   {u"ピン", u"A\"B"},
                                   {u"1", u"a\\b"},
                                   {u"2", u"#1"},
                                   {u"3", u"*SIGNAL*"},
                                   {u"4", u"電源"},
                                   {u"5", u"N;1,2"},
                                   {u"6", u"Ω"}}),
        ChipWithNamedPins(u"表", {{u"1", u"Ω"}}),
    };
    for (const FormatCase& format : kFormats) {
        SCOPED_TRACE(format.name);
        ExpectPcbRndReadsTheDocument(common, format.format);
        ExpectPcbRndReadsTheDocument(SmallBoard(), format.format);
    }
    // Blanks: only the formats with quoting carry them.
    const Document blanks = OneNet(u"A B (c)", u"R1", u"1 2");
    // Only KiCad and OrCAD are asked, since PADS and gEDA/PCB refuse blanks.
    ExpectPcbRndReadsTheDocument(blanks, ExportFormat::Kicad);
    ExpectPcbRndReadsTheDocument(blanks, ExportFormat::OrcadPcb2);
}

// Blanks in names, and "." in chip names for PADS, become "_" (the formats without quoting).
Document Carried(Document document, ExportFormat format) {
    // Net names and pin net names get the same replacement, so ExpectedConns on the carried
    // document still matches the written pins.
    const auto replace = [](std::u16string& name) {
        std::replace(name.begin(), name.end(), u' ', u'_');
    };
    for (Net& net : document.Nets) {
        replace(net.Name);
    }
    for (Chip& chip : document.Chips) {
        replace(chip.Name);
        if (format == ExportFormat::PadsPcb) {
            std::replace(chip.Name.begin(), chip.Name.end(), u'.', u'_');
        }
        for (ChipPin& pin : chip.Pins) {
            replace(pin.Name);
            replace(pin.NetName);
        }
    }
    return document;
}

TEST(ExportFormats, PcbRndReadsExactlyTheNetsOfTheRealBoards) {
    if (!HasPcbRnd()) {
        GTEST_SKIP() << "pcb-rnd is not installed (scripts/setup installs it)";
    }
    const std::vector<std::filesystem::path> boards = KicadBoardFiles();
    if (boards.empty()) {
        GTEST_SKIP() << "no real board netlists in " << KicadBoardFolder();
    }
    for (const std::filesystem::path& board : boards) {
        SCOPED_TRACE(board.filename().string());
        // The program's own KiCad reader builds the document; the import must succeed.
        FileResult<KicadNetlist> imported = ParseKicadNetlist(ReadBytes(board));
        ASSERT_TRUE(imported.ok());
        const Document& document = imported.value().document;
        ExpectPcbRndReadsTheDocument(document, ExportFormat::Kicad);
        ExpectPcbRndReadsTheDocument(document, ExportFormat::OrcadPcb2);
        for (const ExportFormat format : {ExportFormat::PadsPcb, ExportFormat::GedaPcb}) {
            const FileResult<std::string> refused = BuildExportFile(document, format);
            // A refusal is allowed only when the refused name holds a blank or a ".". Either way
            // the carried document must then export without refusal, since Bytes fails the test
            // otherwise.
            if (!refused.ok()) {
                // Sheet names with blanks, chips like "+1.8V1": named in the refusal, carried
                // once those characters are gone.
                EXPECT_NE(refused.error().name.find_first_of(u" ."), std::u16string::npos)
                    << Utf8(refused.error().reason);
            }
            ExpectPcbRndReadsTheDocument(Carried(document, format), format);
        }
    }
}

}  // namespace
}  // namespace kavrel::test
