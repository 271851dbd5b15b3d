#include "files/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>

#include "files_test_support.h"

namespace kavrel::test {
namespace {

TEST(Cp932, JapaneseTextRoundTripsWithWindowsBytes) {
    const std::u16string text = U("抵抗R1 ①ⅰ髙 ｱｲｳ");
    const auto encoded = EncodeCp932(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(encoded));
    const std::string& bytes = std::get<std::string>(encoded);
    // 抵 is 92 EF; ① (NEC row 13) 87 40; ⅰ (IBM extension) FA 40; 髙 FB FC; half-width ｱ B1.
    EXPECT_EQ(bytes.substr(0, 2), "\x92\xEF");
    EXPECT_NE(bytes.find("\x87\x40"), std::string::npos);
    EXPECT_NE(bytes.find("\xFA\x40"), std::string::npos);
    EXPECT_NE(bytes.find("\xFB\xFC"), std::string::npos);
    EXPECT_NE(bytes.find("\xB1"), std::string::npos);
    const auto decoded = DecodeCp932(bytes);
    ASSERT_TRUE(std::holds_alternative<std::u16string>(decoded));
    EXPECT_EQ(std::get<std::u16string>(decoded), text);
}

TEST(Cp932, AsciiIncludingControlsIsUnchanged) {
    std::u16string text;
    std::string bytes;
    for (char16_t c = 0; c < 0x80; ++c) {
        text.push_back(c);
        bytes.push_back(static_cast<char>(c));
    }
    EXPECT_EQ(std::get<std::string>(EncodeCp932(text)), bytes);
    EXPECT_EQ(std::get<std::u16string>(DecodeCp932(bytes)), text);
    // The ASCII shortcut must agree with the converter on a text that also takes the long road.
    EXPECT_EQ(std::get<std::string>(EncodeCp932(text + u"あ")), bytes + "\x82\xA0");
}

TEST(Cp932, ReportsTheFirstCharacterItCannotHold) {
    struct Case {
        std::u16string text;
        size_t offset;
        char32_t character;
    };
    const std::vector<Case> cases = {
        {U("abcé"), 3, U'é'},
        {U("部品😀x😀"), 2, U'😀'},  // a surrogate pair is reported as one character
        {U("ab") + std::u16string(1, char16_t{0xD800}) + u"c", 2, 0xD800},  // lone surrogate
        {U("x") + std::u16string(1, char16_t{0xDC00}), 1, 0xDC00},
        {U("한"), 0, U'한'},
    };
    for (const Case& c : cases) {
        const auto encoded = EncodeCp932(c.text);
        ASSERT_TRUE(std::holds_alternative<Cp932Unencodable>(encoded)) << c.offset;
        EXPECT_EQ(std::get<Cp932Unencodable>(encoded), (Cp932Unencodable{c.offset, c.character}));
        EXPECT_FALSE(IsCp932Encodable(c.text));
    }
}

TEST(Cp932, LookAlikesAreWrittenAsTheirTwinAndReadBackAsIt) {
    // glibc's converter writes these as a code page 932 character that reads back differently.
    const std::vector<std::pair<std::u16string, std::u16string>> cases = {
        {U("〜"), U("～")},  // WAVE DASH -> FULLWIDTH TILDE (81 60)
        {U("‖"), U("∥")},    // DOUBLE VERTICAL LINE -> PARALLEL TO (81 61)
        {U("−"), U("－")},   // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS (81 7C)
        {U("¥"), U("\\")},   // YEN SIGN -> 5C
    };
    for (const auto& [written, readBack] : cases) {
        const auto encoded = EncodeCp932(written);
        ASSERT_TRUE(std::holds_alternative<std::string>(encoded));
        EXPECT_EQ(std::get<std::u16string>(DecodeCp932(std::get<std::string>(encoded))), readBack);
    }
}

TEST(Cp932, InvalidBytesAreReportedWithTheirOffset) {
    struct Case {
        std::string bytes;
        size_t offset;
    };
    const std::vector<Case> cases = {
        {"ab\x80", 2},             // undefined single byte
        {"\x82\xA0\xFF", 2},       // undefined lead byte after a valid pair
        {"abc\x81", 3},            // lead byte cut off at the end
        {"a\x81\x39z", 1},         // lead byte with a trail byte outside the trail range
        {std::string("\xA0"), 0},  // undefined single byte
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeCp932(c.bytes);
        ASSERT_TRUE(std::holds_alternative<Cp932Invalid>(decoded)) << c.offset;
        EXPECT_EQ(std::get<Cp932Invalid>(decoded).offset, c.offset);
    }
}

TEST(Cp932, LargeTextConvertsCompletely) {
    std::u16string text;
    for (int i = 0; i < 100000; ++i) {
        text += u"部品";
    }
    const std::string bytes = std::get<std::string>(EncodeCp932(text));
    EXPECT_EQ(bytes.size(), 400000u);
    EXPECT_EQ(std::get<std::u16string>(DecodeCp932(bytes)), text);
}

// One conversion of the whole input with a fresh converter: the text, or the offset (in input
// code units) where it stopped.
template <typename Output, typename Input>
std::variant<Output, size_t> ConvertWhole(const char* to, const char* from, const Input& input) {
    const iconv_t handle = iconv_open(to, from);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
    size_t inLeft = input.size() * sizeof(input[0]);
    std::string out(inLeft * 2 + 16, '\0');
    char* next = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(handle, &in, &inLeft, &next, &outLeft);
    iconv_close(handle);
    if (result == static_cast<size_t>(-1)) {
        return (input.size() * sizeof(input[0]) - inLeft) / sizeof(input[0]);
    }
    out.resize(out.size() - outLeft);
    return Output(reinterpret_cast<const typename Output::value_type*>(out.data()),
                  out.size() / sizeof(typename Output::value_type));
}

// ASCII skips the converter, which sees only the runs of other characters (with short stretches
// of ASCII between them); with one converter reused after failures, every text must come out as
// one conversion of the whole gives it: also where a second byte lies in the ASCII range (83 5C
// is ソ), a lead byte is cut off by ASCII or the end, a surrogate stands alone, or an unencodable
// character ends a run.
TEST(Cp932, ConvertingRunsAgreesWithConvertingTheWhole) {
    const std::vector<std::string> bytePieces = {"ASCII longer than a short stretch",
                                                 "A",
                                                 "\\",
                                                 "~",
                                                 ",",
                                                 "\r\n",
                                                 "\x83\x5C",
                                                 "\x81\x40",
                                                 "\xB1",
                                                 "\x82\xA0",
                                                 "\x80",
                                                 "\xA0",
                                                 "\x81",
                                                 "\xFF",
                                                 "\x81\x7F",
                                                 "\xE0",
                                                 "\x88\x9F"};
    const std::vector<std::u16string> textPieces = {u"ASCII longer than a short stretch",
                                                    u"A",
                                                    u"\\",
                                                    u"~",
                                                    u",",
                                                    u"部",
                                                    u"ｱ",
                                                    u"é",
                                                    u"〜",
                                                    u"😀",
                                                    std::u16string(1, char16_t{0xD800}),
                                                    std::u16string(1, char16_t{0xDC00}),
                                                    u"①",
                                                    u"한"};
    std::mt19937 random(14);
    Cp932Decoder decoder;
    Cp932Encoder encoder;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        std::u16string text;
        for (size_t n = 1 + random() % 10; n > 0; --n) {
            bytes += bytePieces[random() % bytePieces.size()];
            text += textPieces[random() % textPieces.size()];
        }
        std::u16string decoded;
        const std::optional<size_t> badByte = decoder.Append(bytes, decoded);
        const auto wholeText = ConvertWhole<std::u16string>("UTF-16LE", "CP932", bytes);
        if (const auto* offset = std::get_if<size_t>(&wholeText)) {
            EXPECT_EQ(badByte, *offset) << round;
        } else {
            EXPECT_EQ(badByte, std::nullopt) << round;
            EXPECT_EQ(decoded, std::get<std::u16string>(wholeText)) << round;
        }
        const auto encoded = encoder.Encode(text);
        const auto wholeBytes = ConvertWhole<std::string>("CP932", "UTF-16LE", text);
        if (const auto* offset = std::get_if<size_t>(&wholeBytes)) {
            ASSERT_TRUE(std::holds_alternative<Cp932Unencodable>(encoded)) << round;
            EXPECT_EQ(std::get<Cp932Unencodable>(encoded).offset, *offset) << round;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(encoded)) << round;
            EXPECT_EQ(std::get<std::string>(encoded), std::get<std::string>(wholeBytes)) << round;
        }
    }
}

TEST(Cp932, CodePointText) {
    EXPECT_EQ(CodePointText(0xE9), u"U+00E9");
    EXPECT_EQ(CodePointText(0x1F600), u"U+1F600");
}

}  // namespace
}  // namespace kavrel::test
