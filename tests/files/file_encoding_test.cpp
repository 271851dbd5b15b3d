// Files that come back from git or an editor on another system: LF or CR line ends, UTF-8 with
// or without a byte order mark. Real bytes, read by both readers.
#include <gtest/gtest.h>

#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "files_test_support.h"

namespace kavrel::test {
namespace {

const Document kJapanese = Doc({MakeNet("電源"), MakeNet("ＧＮＤ")},
                               {MakeChip("抵抗1", {{"1", "電源"}, {"2", "ＧＮＤ"}})});

TEST(FileEncoding, ProjectFileInEveryEncodingAndLineEnd) {
    const std::string cp932 = Fixture("japanese.KVR");  // CP932, CR LF
    const std::string utf8 =
        "\xE9\x9B\xBB\xE6\xBA\x90,\xEF\xBC\xA7\xEF\xBC\xAE\xEF\xBC\xA4\n"
        "\xE6\x8A\xB5\xE6\x8A\x97"
        "1,1,\xE9\x9B\xBB\xE6\xBA\x90,2,"
        "\xEF\xBC\xA7\xEF\xBC\xAE\xEF\xBC\xA4\n";  // 電源,ＧＮＤ / 抵抗1,...
    std::string cp932Lf = cp932;
    std::erase(cp932Lf, '\r');
    std::string cp932Cr = cp932;
    std::erase(cp932Cr, '\n');
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"code page 932, CR LF", cp932},
        {"code page 932, LF", cp932Lf},
        {"code page 932, CR", cp932Cr},
        {"UTF-8, LF", utf8},
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF" + utf8},
    };
    for (const auto& [what, bytes] : cases) {
        FileResult<Document> read = ParseProjectFile(bytes);
        ASSERT_TRUE(read.ok()) << what << ": " << Utf16ToUtf8(read.error().reason);
        EXPECT_EQ(read.value(), kJapanese) << what;
    }
    // A byte order mark alone is an empty project, not an empty file.
    EXPECT_EQ(ValueOf(ParseProjectFile("\xEF\xBB\xBF")), Doc({}, {}));
}

TEST(FileEncoding, NetlistInUtf8WithLfLineEnds) {
    // 電源[抵抗1-1,\n抵抗1-2]\nＧＮＤ[抵抗1-3]\n
    const std::string utf8 =
        "\xE9\x9B\xBB\xE6\xBA\x90[\xE6\x8A\xB5\xE6\x8A\x97"
        "1-1,\n"
        "\xE6\x8A\xB5\xE6\x8A\x97"
        "1-2]\n"
        "\xEF\xBC\xA7\xEF\xBC\xAE\xEF\xBC\xA4[\xE6\x8A\xB5\xE6\x8A\x97"
        "1-3]\n";
    const Document expected =
        Doc({MakeNet("電源"), MakeNet("ＧＮＤ")},
            {MakeChip("抵抗1", {{"1", "電源"}, {"2", "電源"}, {"3", "ＧＮＤ"}})});
    EXPECT_EQ(ValueOf(ParseNetlist(utf8)), expected);
    EXPECT_EQ(ValueOf(ParseNetlist("\xEF\xBB\xBF" + utf8)), expected);
}

TEST(FileEncoding, CodePage932TextThatIsNotUtf8StaysCodePage932) {
    // 電源[抵抗-1] in code page 932: its lead bytes are not valid UTF-8.
    const Document read = ValueOf(ParseNetlist("\x93\x64\x8C\xB9[\x92\xEF\x8D\x52-1]\n"));
    ASSERT_EQ(read.NetCount(), 1);
    EXPECT_EQ(read.Nets[0].Name, U("電源"));
}

}  // namespace
}  // namespace kavrel::test
