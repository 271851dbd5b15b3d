/*
 * Checks how BuildNcpText gathers pins into one NC[...] record, taking pins that are unconnected
 * (empty NetName) or on the net named exactly "NC", in chip order and then pin order. The record
 * has no trailing CR LF, and BuildNcpText gives nullopt when no pin qualifies. Only the DkStandard
 * form breaks a long record with CR LF. The last test checks how NcpFileName derives the companion
 * file path from a netlist path.
 */
#include "textout/ncp_text.h"

#include <gtest/gtest.h>

#include <string>

#include "document_builder.h"

namespace kavrel::test {
namespace {

TEST(BuildNcpText, ListsUnconnectedAndNcPinsWithoutTheFileLineEnd) {
    for (const NetlistForm form : {NetlistForm::DkStandard, NetlistForm::OneNetPerLine}) {
        // PowerExample gives a short record, so both forms must produce identical text.
        EXPECT_EQ(BuildNcpText(PowerExample(), form), u"NC[U1-3,U1-4]");
    }
    Document document;
    // Only an empty NetName or exactly "NC" counts: "nc" and a vanished net are connections.
    document.Nets = {NetNamed(u"nc"), NetNamed(u"NC")};
    // Trace: B's second pin (empty) and A's first pin ("NC") qualify, and B comes first because
    // chip table order decides, not chip names.
    document.Chips = {ChipWithPins(u"B", {u"nc", u"", u"GHOST"}), ChipWithPins(u"A", {u"NC"})};
    EXPECT_EQ(BuildNcpText(document, NetlistForm::DkStandard), u"NC[B-2,A-1]");
}

TEST(BuildNcpText, NoSuchPinMeansNoRecord) {
    Document allWired;
    allWired.Nets = {NetNamed(u"VCC"), NetNamed(u"NC")};
    allWired.Chips = {ChipWithPins(u"U1", {u"VCC", u"VCC"})};
    // An empty document and one whose pins all name real nets both give no record at all, rather
    // than an empty "NC[]".
    EXPECT_EQ(BuildNcpText(Document{}, NetlistForm::DkStandard), std::nullopt);
    EXPECT_EQ(BuildNcpText(allWired, NetlistForm::DkStandard), std::nullopt);
    EXPECT_EQ(BuildNcpText(allWired, NetlistForm::OneNetPerLine), std::nullopt);
}

TEST(BuildNcpText, WrapsInDkFormOnly) {
    Document document;
    // Pins 1 to 12 are unconnected and 13 and 14 are on "NC", so all fourteen are listed.
    document.Chips = {ChipWithPins(
        u"U101", {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"NC", u"NC"})};
    // "NC[" plus ten 7-character items is 73: the line is full before U101-11.
    const std::u16string firstLine =
        u"NC[U101-1,U101-2,U101-3,U101-4,U101-5,U101-6,U101-7,U101-8,U101-9,U101-10,";
    const std::u16string secondLine = u"U101-11,U101-12,U101-13,U101-14]";
    EXPECT_EQ(BuildNcpText(document, NetlistForm::DkStandard), firstLine + u"\r\n" + secondLine);
    // In OneNetPerLine form the two halves are joined directly, with no break.
    EXPECT_EQ(BuildNcpText(document, NetlistForm::OneNetPerLine), firstLine + secondLine);
}

TEST(NcpFileName, ReplacesTheFileNameExtensionOnly) {
    // Cases cover upper- or lower-case extensions, no extension, a trailing dot, a dot in a folder
    // name, a name that is only ".NET", and a multi-byte UTF-8 name. Only the final component's
    // extension changes, and ".NCP" is added when there is none.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/board.NET", "/home/u/board.NCP"},
        {"/home/u/board.net", "/home/u/board.NCP"},
        {"board.NET", "board.NCP"},
        {"/home/u/board", "/home/u/board.NCP"},
        {"/home/u/board.v2.NET", "/home/u/board.v2.NCP"},
        {"/home/u/board.", "/home/u/board.NCP"},
        {"/home/u/proj.d/board", "/home/u/proj.d/board.NCP"},
        {"/home/u/proj.d/board.NET", "/home/u/proj.d/board.NCP"},
        {"/home/u/.NET", "/home/u/.NCP"},
        {"/home/u/\xE5\x9B\x9E\xE8\xB7\xAF.NET", "/home/u/\xE5\x9B\x9E\xE8\xB7\xAF.NCP"},
    };
    for (const auto& [net, ncp] : cases) {
        // native() is compared as a byte string, and the failing input is printed.
        EXPECT_EQ(NcpFileName(net).native(), ncp) << net;
    }
}

}  // namespace
}  // namespace kavrel::test
