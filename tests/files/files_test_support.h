#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/file_error.h"
#include "model/document.h"
#include "model/unicode.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace kavrel::test {

inline std::u16string U(std::string_view utf8) {
    return Utf8ToUtf16(utf8);
}

inline std::string Fixture(std::string_view name) {
    return ReadBytes(std::filesystem::path(KAVREL_TEST_DATA_DIR) / "files" / name);
}

// The value of a result the test expects to be a success; otherwise the error is reported and an
// empty value comes back.
template <class T>
T ValueOf(FileResult<T> result) {
    EXPECT_TRUE(result.ok()) << (result.ok() ? ""
                                             : std::to_string(result.error().line) + ": " +
                                                   Utf16ToUtf8(result.error().reason));
    return result.ok() ? std::move(result).value() : T{};
}

// Expects `result` to be a refusal of this kind, at this line, for this reason; `what` names the
// case in failures.
inline void ExpectRefusal(const FileResult<Document>& result, FileErrorKind kind, int32_t line,
                          std::string_view reason, std::string_view what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, kind);
    EXPECT_EQ(result.error().line, line);
    EXPECT_EQ(result.error().reason, U(reason));
}

// A chip from UTF-8 pairs {pin name, net name}.
inline Chip MakeChip(std::string_view name, std::vector<std::pair<std::string, std::string>> pins) {
    Chip chip;
    chip.Name = U(name);
    for (const auto& [pin, net] : pins) {
        chip.Pins.push_back(ChipPin{U(pin), U(net)});
    }
    return chip;
}

inline Net MakeNet(std::string_view name) {
    return Net{U(name), false};
}

inline Document Doc(std::vector<Net> nets, std::vector<Chip> chips) {
    Document document;
    document.Nets = std::move(nets);
    document.Chips = std::move(chips);
    return document;
}

// Nets GND and VCC; U1 with pins 1 (GND), 2 (VCC), 3 (unconnected); C1 with 1 (VCC), 2 (GND).
inline Document ExampleDocument() {
    Document document;
    document.Nets = {MakeNet("GND"), MakeNet("VCC")};
    document.Chips = {MakeChip("U1", {{"1", "GND"}, {"2", "VCC"}, {"3", ""}}),
                      MakeChip("C1", {{"1", "VCC"}, {"2", "GND"}})};
    return document;
}

}  // namespace kavrel::test

namespace kavrel {

// Readable documents in test failures.
inline void PrintTo(const Document& document, std::ostream* out) {
    *out << "nets:";
    for (const Net& net : document.Nets) {
        *out << " [" << Utf16ToUtf8(net.Name) << "]" << (net.AutoNamed ? "*" : "");
    }
    for (const Chip& chip : document.Chips) {
        *out << "\n  chip [" << Utf16ToUtf8(chip.Name) << "]:";
        for (const ChipPin& pin : chip.Pins) {
            *out << " " << Utf16ToUtf8(pin.Name) << "=" << Utf16ToUtf8(pin.NetName);
        }
    }
}

}  // namespace kavrel
