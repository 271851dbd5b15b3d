/*
 * Tests ParseKicadNetlist, which turns a KiCad netlist S-expression into a Document plus the list
 * of names it had to change. Version E files with quoted strings and version D files with bare
 * atoms are checked for the chips and pins they produce and how names the document cannot hold are
 * renamed and reported. Other tests cover each refusal with its line and reason, and the limits on
 * counts and name lengths. The last test reads real board netlists and checks every node against
 * an independent scan by ScanKicadBoard.
 */
#include "files/kicad_netlist_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "files_test_support.h"
#include "support/kicad_boards.h"

namespace kavrel::test {
namespace {

// Parses bytes that are expected to be accepted. A refusal fails the test through ValueOf and
// yields an empty KicadNetlist.
KicadNetlist Import(std::string_view bytes) {
    return ValueOf(ParseKicadNetlist(bytes));
}

void ExpectKicadRefusal(std::string_view bytes, FileErrorKind kind, int32_t line,
                        std::string_view reason) {
    // The whole input is traced, so a failure shows which text was refused.
    SCOPED_TRACE(bytes);
    const FileResult<KicadNetlist> result = ParseKicadNetlist(bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, kind);
    EXPECT_EQ(result.error().line, line);
    EXPECT_EQ(result.error().reason, U(reason));
}

// A KiCad 6+ netlist: quoted strings with escapes, UTF-8, library parts, one net that marks an
// unconnected pin and one unconnected-like name with two nodes.
constexpr std::string_view kVersionE = R"kicad((export (version "E")
  (design (source "/home/u/board.kicad_sch") (tool "Eeschema 7.0.0"))
  (components
    (comp (ref "U1") (value "MCU") (footprint "QFP:QFP-8")
      (libsource (lib "MCU") (part "Tiny") (description "a \"small\" chip"))
      (property (name "Sheetname") (value "")))
    (comp (ref "R1") (value "10k")
      (libsource (lib "Device") (part "R")))
    (comp (ref "H1") (value "hole")
      (libsource (lib "Mech") (part "Hole"))))
  (libparts
    (libpart (lib "MCU") (part "Tiny")
      (pins
        (pin (num "1") (name "VDD") (type "power_in"))
        (pin (num "2") (name "PA0") (type "bidirectional"))
        (pin (num "10") (name "GND") (type "power_in"))
        (pin (num "EP") (name "GND") (type "passive"))))
    (libpart (lib "Mech") (part "Hole")
      (pins)))
  (nets
    (net (code "1") (name "/電源 \"3V3\"")
      (node (ref "U1") (pin "1") (pintype "power_in"))
      (node (ref "R1") (pin "1") (pintype "passive")))
    (net (code "2") (name "unconnected-(U1-PA0-Pad2)")
      (node (ref "U1") (pin "2") (pintype "bidirectional+no_connect")))
    (net (code "3") (name "unconnected-(two)")
      (node (ref "U1") (pin "10"))
      (node (ref "R1") (pin "3")))))
)kicad";

TEST(KicadNetlistReader, VersionEWithLibraryPartsEscapesAndUnconnectedPins) {
    const KicadNetlist netlist = Import(kVersionE);
    // Chips come out as H1, R1, U1, the reverse of the file's order. The single-node
    // "unconnected-(U1-PA0-Pad2)" becomes no net at all, so U1 pin 2 has an empty net name. H1's
    // part lists an empty pin list and no net names H1, so H1 has no pins.
    EXPECT_EQ(
        netlist.document,
        Doc({MakeNet("/電源 \"3V3\""), MakeNet("unconnected-(two)")},
            {MakeChip("H1", {}),
             // R1 has no listed pins: the net's pins, completed up to 3.
             MakeChip("R1", {{"1", "/電源 \"3V3\""}, {"2", ""}, {"3", "unconnected-(two)"}}),
             // U1: its part's pins, also those on no net, and no completion up to 10.
             MakeChip(
                 "U1",
                 {{"1", "/電源 \"3V3\""}, {"2", ""}, {"10", "unconnected-(two)"}, {"EP", ""}})}));
    // Quotes, the space and the slash in the net name are kept as they are, so nothing is renamed.
    EXPECT_TRUE(netlist.nameChanges.empty());
}

TEST(KicadNetlistReader, VersionDAtomsAliasesAndPinsOutsideThePart) {
    // Version D writes atoms without quotes. U2's part is found only through the alias of another
    // libpart.
    const KicadNetlist netlist = Import(R"kicad((export (version D)
  (components
    (comp (ref C1) (libsource (lib device) (part C)))
    (comp (ref U2) (libsource (lib memory) (part MB85RS64))))
  (libparts
    (libpart (lib memory) (part MB85RS16)
      (aliases (alias MB85RS64))
      (pins (pin (num 1) (name CS) (type input)) (pin (num 1) (name CS) (type input))
            (pin (num 2) (name SO) (type output)))))
  (nets
    (net (code 1) (name GND) (node (ref U2) (pin 2)) (node (ref C1) (pin 2)) (node (ref U2) (pin 5)))
    (net (code 2) (name "Net-(C1-Pad1)") (node (ref C1) (pin 1)))
    (net (code 3) (name a"b) (node (ref X9) (pin A1)))))
)kicad");
    // Pin 1 appears once in U2 even though its part lists it twice. C1's part has no libpart, so
    // C1 gets only the pins its nets name. The atom a"b keeps its quote as part of the net name.
    EXPECT_EQ(netlist.document, Doc({MakeNet("GND"), MakeNet("Net-(C1-Pad1)"), MakeNet("a\"b")},
                                    {MakeChip("C1", {{"1", "Net-(C1-Pad1)"}, {"2", "GND"}}),
                                     // Pin 5 is not in the part: kept, without completing 3 and 4.
                                     MakeChip("U2", {{"1", ""}, {"2", "GND"}, {"5", "GND"}}),
                                     // A reference no component lists still becomes a chip.
                                     MakeChip("X9", {{"A1", "a\"b"}})}));
}

TEST(KicadNetlistReader, NamesTheDocumentCannotHoldAreMappedAndReported) {
    const KicadNetlist netlist = Import(R"kicad((export (version "E")
  (components (comp (ref "USB-OTG1")) (comp (ref "USB_OTG1")) (comp (ref "A,B")))
  (nets
    (net (code "1") (name "/Power, IO/VCC") (node (ref "USB-OTG1") (pin "1,2")))
    (net (code "2") (name "/Power_ IO/VCC") (node (ref "USB_OTG1") (pin "1")))
    (net (code "3") (name "BUS[0]") (node (ref "A,B") (pin "1")))
    (net (code "4") (name "GND") (node (ref "A,B") (pin "2")))
    (net (code "5") (name "GND") (node (ref "A,B") (pin "3")))
    (net (code "6") (name "a\nb ") (node (ref "A,B") (pin "4")))
    (net (code "7") (name "Ω〜😀") (node (ref "A,B") (pin "5")))
    (net (code "8") (name "NC") (node (ref "A,B") (pin "6")) (node (ref "A,B") (pin "[7]")))))
)kicad");
    // The list holds chip changes first, then nets, then pins, each group in file order.
    // Characters the document cannot hold become "_". A result that collides with a name already
    // taken gets "_2": "USB-OTG1" maps to "USB_OTG1", which the other chip holds, so it becomes
    // "USB_OTG1_2". A pin change is recorded under its chip's new name.
    const std::vector<NameChange> expected = {
        {NameKind::Chip, u"", u"USB-OTG1", u"USB_OTG1_2"},
        {NameKind::Chip, u"", u"A,B", u"A_B"},
        {NameKind::Net, u"", u"/Power, IO/VCC", u"/Power_ IO/VCC_2"},
        {NameKind::Net, u"", u"BUS[0]", u"BUS_0_"},
        {NameKind::Net, u"", u"GND", u"GND_2"},
        {NameKind::Net, u"", u"a\nb ", u"a_b_"},
        // Ω is in code page 932; the wave dash would come back as another character; the emoji
        // is not there at all.
        {NameKind::Net, u"", U("Ω〜😀"), U("Ω__")},
        // A net "NC" connects its pins in the file; here the name means "not connected".
        {NameKind::Net, u"", u"NC", u"NC_2"},
        {NameKind::Pin, u"USB_OTG1_2", u"1,2", u"1_2"},
        {NameKind::Pin, u"A_B", u"[7]", u"_7_"},
    };
    EXPECT_EQ(netlist.nameChanges, expected);
    // Chips sort as A_B, USB_OTG1, USB_OTG1_2, and ChipAt counts from 1. So ChipAt(3) is the
    // renamed USB-OTG1, and ChipAt(1) is A_B, whose third pin (pin 3) sits on the second GND, now
    // GND_2.
    EXPECT_EQ(netlist.document.ChipCount(), 3);
    EXPECT_EQ(netlist.document.ChipAt(3).Name, u"USB_OTG1_2");
    EXPECT_EQ(netlist.document.ChipAt(3).Pins,
              (std::vector<ChipPin>{{u"1_2", u"/Power_ IO/VCC_2"}}));
    EXPECT_EQ(netlist.document.ChipAt(1).Pins[2], (ChipPin{u"3", u"GND_2"}));

    // The second argument caps how many changes are listed: 10 changes with a cap of 2 give two
    // lines, then a count of the other 8.
    EXPECT_EQ(NameChangeMessage(netlist.nameChanges, 2),
              U("ファイルのままでは扱えない名前を10個変更しました。\r\n"
                "部品名「USB-OTG1」 → 「USB_OTG1_2」\r\n"
                "部品名「A,B」 → 「A_B」\r\n"
                "ほか8個"));
    // Long names are cut to 100 characters; a surrogate pair is one character, never split.
    const std::u16string longName = std::u16string(99, u'x') + u"\U0001F600,";
    // longName is 102 code units but 101 characters. The cut keeps the 99 x and the emoji as the
    // 100th character, drops the comma and adds the ellipsis.
    EXPECT_EQ(NameChangeMessage({{NameKind::Net, u"", longName, u"y"}}),
              u"ファイルのままでは扱えない名前を1個変更しました。\r\nネット名「" +
                  std::u16string(99, u'x') + u"\U0001F600…」 → 「y」");
    EXPECT_EQ(NameChangeMessage({{NameKind::Pin, u"U1", u"1,2", u"1_2"}}),
              U("ファイルのままでは扱えない名前を1個変更しました。\r\n"
                "部品「U1」のピン名「1,2」 → 「1_2」"));
}

TEST(KicadNetlistReader, ComponentWithoutPinsAndEmptyFileSections) {
    // The input starts with a UTF-8 byte order mark, and an empty (nets) list still makes an
    // accepted file.
    const KicadNetlist netlist = Import(
        "\xEF\xBB\xBF(export (version D) (components (comp (ref "
        "LOGO1))) (nets))");
    EXPECT_EQ(netlist.document, Doc({}, {MakeChip("LOGO1", {})}));
}

TEST(KicadNetlistReader, Refusals) {
    ExpectKicadRefusal("GND[U1-1]\r\n", FileErrorKind::BadSyntax, 1,
                       "「(」で始まっていません（KiCadのネットリストではありません）。");
    ExpectKicadRefusal("", FileErrorKind::BadSyntax, 1,
                       "空のファイルです（KiCadのネットリストではありません）。");
    ExpectKicadRefusal("(export (version D)\n  (nets\n    (net (code 1)\n",
                       FileErrorKind::BadSyntax, 3, "この行の「(」を閉じる「)」がありません。");
    ExpectKicadRefusal("(export (nets))\n)\n", FileErrorKind::BadSyntax, 2,
                       "対応する「(」のない「)」があります。");
    ExpectKicadRefusal("(export (nets))\n(nets)", FileErrorKind::BadSyntax, 2,
                       "最後の「)」の後に余分な内容があります。");
    ExpectKicadRefusal("(export\n (design (date \"2018\n)))", FileErrorKind::BadSyntax, 2,
                       "文字列を閉じる「\"」がありません。");
    // The byte count starts at 1. "(export\n (design (date \"" is 24 bytes, so the first byte that
    // is not valid UTF-8 is the 25th.
    ExpectKicadRefusal("(export\n (design (date \"\x93\xfa\")))", FileErrorKind::InvalidText, 2,
                       "UTF-8の文字として読めないバイトがあります（25バイト目）。");
    ExpectKicadRefusal("(kicad_pcb (nets))", FileErrorKind::BadSyntax, 1,
                       "「(export」で始まっていません（KiCadのネットリストではありません）。");
    ExpectKicadRefusal("(export (version D)\n (components))", FileErrorKind::BadSyntax, 1,
                       "ネットの一覧「(nets ...)」がありません。");
    ExpectKicadRefusal("(export (nets\n (net (code 1) (name A)\n  (node (ref U1)))))",
                       FileErrorKind::BadSyntax, 3,
                       "ネット「A」の「(node ...)」に参照名「(ref ...)」かピン「(pin ...)」がありま"
                       "せん。");
    ExpectKicadRefusal("(export (components\n (comp (value x))) (nets))", FileErrorKind::BadSyntax,
                       2, "部品「(comp ...)」に参照名「(ref ...)」がありません。");
    // 101 nested lists are refused for depth even though the text does not start with "(export",
    // so depth is checked while the brackets are read, before the structure is looked at.
    ExpectKicadRefusal(std::string(101, '(') + std::string(101, ')'), FileErrorKind::LimitExceeded,
                       1, "括弧の入れ子が100段を超えています。");
    ExpectKicadRefusal("(export (nets\n (net (name A) (node (ref U1) (pin 40000)))))",
                       FileErrorKind::LimitExceeded, 2,
                       "ピン番号「40000」が範囲（-32768～32767）の外です。");
}

TEST(KicadNetlistReader, LimitsOfTheDocument) {
    std::string nets = "(export (nets\n";
    for (int n = 0; n <= 10000; ++n) {
        nets += "(net (name N" + std::to_string(n) + "))\n";
    }
    ExpectKicadRefusal(nets + "))", FileErrorKind::LimitExceeded, 10002,
                       "ネットが10000個を超えています。");
    std::string chips = "(export (nets) (components\n";
    for (int n = 0; n <= 10000; ++n) {
        chips += "(comp (ref U" + std::to_string(n) + "))\n";
    }
    ExpectKicadRefusal(chips + "))", FileErrorKind::LimitExceeded, 10002,
                       "部品が10000個を超えています。");
    ExpectKicadRefusal(
        "(export (nets (net (name A)\n (node (ref U1) (pin 32768)) (node (ref U1) "
        "(pin 0)))))",
        FileErrorKind::LimitExceeded, 2, "ピン番号「32768」が範囲（-32768～32767）の外です。");
    // Pin 32767 completes to 32767 pins, and the second node on the same pin adds one more.
    ExpectKicadRefusal(
        "(export (nets (net (name A)\n (node (ref U1) (pin 32767)) (node (ref U1) "
        "(pin 32767)))))",
        FileErrorKind::LimitExceeded, 2,
        "部品「U1」のピンが、抜けている番号を補うと32767本を超えます。");

    // Names are at most 1000 code units wherever they stand: reference, net, node, part pin.
    const std::string tooLong(1001, 'x');
    // In the message, a too long name is cut to its first 100 characters plus an ellipsis.
    const std::string cut = "名前「" + std::string(100, 'x') + "…」が長すぎます（1000文字まで）。";
    for (const auto& [file, line] : std::vector<std::pair<std::string, int32_t>>{
             {"(export (components\n(comp (ref " + tooLong + "))) (nets))", 2},
             {"(export (nets\n(net (name " + tooLong + "))))", 2},
             {"(export (nets (net (name A)\n(node (ref " + tooLong + ") (pin 1)))))", 2},
             {"(export (nets (net (name A)\n(node (ref U1) (pin " + tooLong + ")))))", 2},
             {"(export (components (comp (ref U1) (libsource (lib L) (part P))))\n"
              "(libparts (libpart (lib L) (part P) (pins\n(pin (num " +
                  tooLong + "))))) (nets))",
              3},
         }) {
        ExpectKicadRefusal(file, FileErrorKind::LimitExceeded, line, cut);
    }
    // A mapped name at the limit gives up its end for the suffix that makes it unique.
    const std::string atLimit(1000, 'y');
    // Two nets share a 1000-unit name. The second gets "_2", two more units, so only 998 of its y
    // stay and the name keeps to 1000.
    const KicadNetlist netlist =
        Import("(export (nets (net (name " + atLimit + ")) (net (name " + atLimit + "))))");
    ASSERT_EQ(netlist.document.NetCount(), 2);
    EXPECT_EQ(netlist.document.Nets[1].Name, std::u16string(998, u'y') + u"_2");
}

TEST(KicadNetlistReader, ReadFileNamesThePath) {
    // The error carries the path as it was passed in, even when the file cannot be opened.
    const FileResult<KicadNetlist> missing = ReadKicadNetlistFile(u"/nonexistent/board.net");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().path, u"/nonexistent/board.net");
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "bad.net";
    WriteBytes(file, "(export\n(nets)");
    const FileResult<KicadNetlist> bad = ReadKicadNetlistFile(U(file.string()));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(FileErrorMessage(bad.error()),
              U("ファイル「" + file.string() +
                "」を読み込めません。\r\n1行目: この行の「(」を閉じる「)」がありません。"));
}

// Every net and every pin of each real board arrives on the net the file gives it, after the
// reported name changes; nothing else is connected.
TEST(KicadNetlistReader, RealBoardsArriveWhole) {
    // KicadBoardFiles lists the real netlists in KicadBoardFolder. With none present, the test is
    // skipped, not failed.
    const std::vector<std::filesystem::path> boards = KicadBoardFiles();
    if (boards.empty()) {
        GTEST_SKIP() << "no real board netlists in " << KicadBoardFolder();
    }
    std::map<std::string, size_t> changedNames;
    for (const std::filesystem::path& board : boards) {
        SCOPED_TRACE(board.filename().string());
        const ScannedBoard scanned = ScanKicadBoard(ReadBytes(board));
        const KicadNetlist netlist = Import(ReadBytes(board));
        const Document& document = netlist.document;

        std::map<std::u16string, std::u16string> chipNames;
        std::map<std::u16string, std::u16string> netNames;
        std::map<std::pair<std::u16string, std::u16string>, std::u16string> pinNames;
        std::multiset<std::u16string> changedNets;
        // Maps each reported old name to its new one. Pins are keyed by the chip's new name, as
        // NameChange records them.
        for (const NameChange& change : netlist.nameChanges) {
            if (change.kind == NameKind::Chip) {
                chipNames[change.before] = change.after;
            } else if (change.kind == NameKind::Net) {
                netNames[change.before] = change.after;
                changedNets.insert(change.before);
            } else {
                pinNames[{change.chip, change.before}] = change.after;
            }
        }
        // Gives the new name when the key was changed, else the name as the file has it.
        const auto renamed = [](const auto& names, const auto& key, const std::u16string& name) {
            const auto found = names.find(key);
            return found == names.end() ? name : found->second;
        };

        // The document must have exactly as many nets as the scan found, in the same order, so
        // index n names the same net in both.
        ASSERT_EQ(document.NetCount(), static_cast<int32_t>(scanned.nets.size()));
        std::set<std::tuple<std::u16string, std::u16string, std::u16string>> expected;
        for (size_t n = 0; n < scanned.nets.size(); ++n) {
            const std::u16string net =
                renamed(netNames, scanned.nets[n].name, scanned.nets[n].name);
            EXPECT_EQ(document.Nets[n].Name, net);
            for (const auto& [ref, pin] : scanned.nets[n].nodes) {
                const std::u16string chip = renamed(chipNames, ref, ref);
                // Pins are looked up by the chip's new name, matching how pinNames was keyed.
                expected.emplace(chip, renamed(pinNames, std::pair{chip, pin}, pin), net);
            }
        }
        std::set<std::tuple<std::u16string, std::u16string, std::u16string>> connected;
        size_t connectedCount = 0;
        std::set<std::u16string> chips;
        for (const Chip& chip : document.Chips) {
            chips.insert(chip.Name);
            for (const ChipPin& pin : chip.Pins) {
                // Pins with an empty net name are unconnected or added by completion, so they
                // stand for no node.
                if (!pin.NetName.empty()) {
                    connected.emplace(chip.Name, pin.Name, pin.NetName);
                    ++connectedCount;
                }
            }
        }
        EXPECT_EQ(connected, expected);
        // The count catches duplicates that the set would merge: each node of the scan must be
        // exactly one connected pin.
        EXPECT_EQ(connectedCount, scanned.nodeCount);
        // Every component the scan lists must be a chip, even one with no connected pin.
        for (const std::u16string& ref : scanned.components) {
            EXPECT_TRUE(chips.contains(renamed(chipNames, ref, ref))) << Utf16ToUtf8(ref);
        }
        changedNames[board.filename().string()] = netlist.nameChanges.size();
        // Every change is one the document needed.
        for (const NameChange& change : netlist.nameChanges) {
            EXPECT_NE(change.before, change.after);
        }
    }
    // Two boards have over 150 net names with "," (from sheet names) and chips like USB-OTG1.
    EXPECT_EQ(changedNames["a64-olinuxino-revG.kicad.net"], 157u);
    EXPECT_EQ(changedNames["stmp157-olinuxino-lime2-revB1.kicad.net"], 177u);
}

}  // namespace
}  // namespace kavrel::test
