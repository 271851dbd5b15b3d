#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/unicode.h"

namespace kavrel::test {

inline std::u16string U(std::string_view utf8) {
    return Utf8ToUtf16(utf8);
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Fixture(std::string_view name) {
    return ReadBytes(std::filesystem::path(KAVREL_TEST_DATA_DIR) / "files" / name);
}

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kavrel-files-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

  private:
    std::filesystem::path path_;
};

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
