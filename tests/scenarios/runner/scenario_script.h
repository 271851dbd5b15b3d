#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel::scenario {

// One command line of a case with its words and, for block commands, the block's lines.
struct ScenarioStep {
    int line = 0;                       // 1-based line of the command in the file
    std::u16string command;             // "type", "expect-rows", ...
    std::vector<std::u16string> args;   // the words after the command
    std::vector<std::u16string> block;  // block lines (block commands only)
};

struct SyntaxError {
    int line = 0;
    std::string message;
};

// A case: its title, where it starts, its steps, and the first syntax error met inside it. A
// case with a syntax error fails without running.
struct ScenarioCase {
    std::u16string title;
    int line = 0;
    std::vector<ScenarioStep> steps;
    std::optional<SyntaxError> syntaxError;
};

struct ScenarioScript {
    std::vector<ScenarioCase> cases;
    // Errors outside every case: the file is not UTF-8, or lines come before the first case.
    std::optional<SyntaxError> fileError;
};

// Whether a command takes a block (the lines up to "end"), and how many words it takes.
struct CommandShape {
    std::u16string_view name;
    size_t minArgs = 0;
    size_t maxArgs = 0;  // kManyArgs: no limit
    bool hasBlock = false;
};
inline constexpr size_t kManyArgs = static_cast<size_t>(-1);

// The shape of a known command, or nullptr.
const CommandShape* FindCommand(std::u16string_view name);

// Parses a scenario file (UTF-8, LF or CR LF). Never throws on bad input: every problem becomes a
// SyntaxError of the case it lies in (or of the file).
ScenarioScript ParseScenarioScript(std::string_view utf8);

}  // namespace kavrel::scenario
