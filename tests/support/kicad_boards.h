#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/unicode.h"

namespace kavrel::test {

// The real board netlists beside the project (never copied into it).
inline std::filesystem::path KicadBoardFolder() {
    return std::filesystem::path(KAVREL_TEST_DATA_DIR) / ".." / ".." / ".." / "shared" / "data" /
           "kicad-netlists";
}

// The board files, sorted; empty when the folder is absent.
inline std::vector<std::filesystem::path> KicadBoardFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(KicadBoardFolder(), error)) {
        if (entry.path().extension() == ".net") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What a board file says, read line by line with a pattern instead of the program's parser, so
// the two can be compared. Fits the KiCad 4-5 layout of the real boards: one "(comp (ref",
// "(net (code" or "(node (ref" per line.
struct ScannedBoard {
    struct ScannedNet {
        std::u16string name;
        std::vector<std::pair<std::u16string, std::u16string>> nodes;  // reference, pin
    };
    std::vector<std::u16string> components;
    std::vector<ScannedNet> nets;
    size_t nodeCount = 0;
};

inline std::u16string ScannedValue(const std::string& token) {
    if (token.empty() || token.front() != '"') {
        return Utf8ToUtf16(token);
    }
    std::string value;
    for (size_t i = 1; i + 1 < token.size(); ++i) {
        if (token[i] == '\\' && i + 2 < token.size()) {
            ++i;
            value += token[i] == 'n' ? '\n' : token[i] == 'r' ? '\r' : token[i];
        } else {
            value += token[i];
        }
    }
    return Utf8ToUtf16(value);
}

inline ScannedBoard ScanKicadBoard(const std::string& bytes) {
    static const std::string kValue = R"(("(?:[^"\\]|\\.)*"|[^\s()]+))";
    static const std::regex comp(R"(^\s*\(comp \(ref )" + kValue);
    static const std::regex net(R"(^\s*\(net \(code [^)]*\) \(name )" + kValue);
    static const std::regex node(R"(^\s*\(node \(ref )" + kValue + R"(\) \(pin )" + kValue);
    ScannedBoard board;
    std::istringstream lines(bytes);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, comp)) {
            board.components.push_back(ScannedValue(match[1]));
        } else if (std::regex_search(line, match, net)) {
            board.nets.push_back({ScannedValue(match[1]), {}});
        } else if (std::regex_search(line, match, node)) {
            board.nets.back().nodes.emplace_back(ScannedValue(match[1]), ScannedValue(match[2]));
            ++board.nodeCount;
        }
    }
    return board;
}

}  // namespace kavrel::test
