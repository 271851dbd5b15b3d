/*
 * Turns scenario text into cases of steps without running anything. ParseScenarioScript checks
 * that the bytes are UTF-8, cuts the text into lines and hands them to ScriptParser, which walks
 * them once with a single cursor. Each command line is split into words and checked against
 * kCommands for its word count; a block command also takes its lines up to "end". Steps go to the
 * latest case, and each problem becomes a SyntaxError on that case, or on the file before the
 * first case, while parsing carries on to the end.
 */
#include "scenarios/runner/scenario_script.h"

#include <array>

#include "model/unicode.h"
#include "scenarios/runner/script_words.h"

namespace kavrel::scenario {

namespace {

// FindCommand searches this table in order. Counts leave out the command word itself, so
// expect-msg takes three or four words after its name. "case" is not listed because
// ParseCommandLine handles it before any lookup.
constexpr std::array kCommands = {
    // actions
    CommandShape{u"type", 2, 2, false},
    CommandShape{u"press", 1, 1, false},
    CommandShape{u"click", 2, 2, false},
    CommandShape{u"key", 2, 2, false},
    CommandShape{u"double-click", 2, 2, false},
    CommandShape{u"close", 1, 1, false},
    CommandShape{u"answer", 1, 1, false},
    CommandShape{u"choose", 1, 1, false},
    CommandShape{u"write-file", 1, 1, true},
    CommandShape{u"write-bytes", 1, kManyArgs, false},
    CommandShape{u"write-program-file", 1, 1, true},
    CommandShape{u"load-doc", 0, 0, true},
    // expectations
    CommandShape{u"expect-rows", 1, 1, true},
    CommandShape{u"expect-row", 3, 3, false},
    CommandShape{u"expect-count", 2, 2, false},
    CommandShape{u"expect-current", 2, 2, false},
    CommandShape{u"expect-selected", 2, kManyArgs, false},
    CommandShape{u"expect-text", 2, 2, false},
    CommandShape{u"expect-lines", 1, 1, true},
    CommandShape{u"expect-caption", 2, 2, false},
    CommandShape{u"expect-checked", 2, 2, false},
    CommandShape{u"expect-chosen", 2, 2, false},
    CommandShape{u"expect-focus", 1, 1, false},
    CommandShape{u"expect-visible", 2, 2, false},
    CommandShape{u"expect-enabled", 2, 2, false},
    CommandShape{u"expect-geometry", 5, 5, false},
    CommandShape{u"expect-window", 2, 2, false},
    CommandShape{u"expect-msg", 3, 4, false},
    CommandShape{u"expect-msg-contains", 3, 3, false},
    CommandShape{u"expect-no-msg", 0, 0, false},
    CommandShape{u"expect-dialog", 4, 7, false},
    CommandShape{u"expect-file", 1, 1, true},
    CommandShape{u"expect-bytes", 1, kManyArgs, false},
    CommandShape{u"expect-no-file", 1, 1, false},
    CommandShape{u"expect-doc", 0, 0, true},
    CommandShape{u"expect-autonamed", 1, kManyArgs, false},
    CommandShape{u"expect-var", 2, 2, false},
    CommandShape{u"expect-shell-open", 1, 1, false},
};

// The file cut into lines: LF ends a line, and a CR before it belongs to the line end.
std::vector<std::u16string> FileLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    // The loop stops once start reaches the end, so a final LF does not add an empty line:
    // "a\r\nb\n" gives "a" and "b", and empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        std::u16string_view line = text.substr(start, end - start);
        // A CR is stripped from the end of any line, even a last line with no LF after it. A CR
        // anywhere else stays in the text.
        if (!line.empty() && line.back() == u'\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// This holds both between commands and inside blocks. A # after a word is part of that word.
bool IsSkipped(std::u16string_view line) {
    const std::u16string_view trimmed = TrimBlanks(line);
    return trimmed.empty() || trimmed.front() == u'#';
}

// For expect-msg (3, 4) this gives "expect-msg takes 3 to 4 words". For expect-selected (2,
// kManyArgs) it gives "expect-selected takes at least 2 word(s)".
std::string ArgCountText(const CommandShape& shape) {
    const std::string name = Utf16ToUtf8(shape.name);
    if (shape.maxArgs == kManyArgs) {
        return name + " takes at least " + std::to_string(shape.minArgs) + " word(s)";
    }
    if (shape.minArgs == shape.maxArgs) {
        return name + " takes " + std::to_string(shape.minArgs) + " word(s)";
    }
    return name + " takes " + std::to_string(shape.minArgs) + " to " +
           std::to_string(shape.maxArgs) + " words";
}

class ScriptParser {
  public:
    explicit ScriptParser(std::vector<std::u16string> lines) : lines_(std::move(lines)) {}

    // ReadBlock also moves next_, past a block's lines, so those lines never come back here as
    // commands.
    ScenarioScript Parse() {
        while (next_ < lines_.size()) {
            const size_t index = next_++;
            const std::u16string& line = lines_[index];
            if (IsSkipped(line)) {
                continue;
            }
            ParseCommandLine(line, static_cast<int>(index + 1));
        }
        return std::move(script_);
    }

  private:
    // Only the first error of a case is kept, and only the first before any case goes to
    // fileError. Parsing still goes on, so the cases after a broken one are parsed normally.
    void Fail(int line, std::string message) {
        SyntaxError error{line, std::move(message)};
        if (script_.cases.empty()) {
            if (!script_.fileError) {
                script_.fileError = std::move(error);
            }
        } else if (!script_.cases.back().syntaxError) {
            script_.cases.back().syntaxError = std::move(error);
        }
    }

    void ParseCommandLine(const std::u16string& line, int lineNumber) {
        // Skipped lines never reach this point, so a line that splits without error holds at least
        // one word for front().
        WordsResult words = SplitWords(line);
        if (words.error) {
            Fail(lineNumber, *words.error);
            return;
        }
        std::u16string command = std::move(words.words.front());
        std::vector<std::u16string> args(std::make_move_iterator(words.words.begin() + 1),
                                         std::make_move_iterator(words.words.end()));
        if (command == u"case") {
            StartCase(std::move(args), lineNumber);
            return;
        }
        const CommandShape* shape = FindCommand(command);
        if (shape == nullptr) {
            Fail(lineNumber, "unknown command " + QuotedForReport(command));
            return;
        }
        ScenarioStep step{lineNumber, std::move(command), std::move(args), {}};
        // The block is read before the word-count and first-case checks. A rejected block command
        // therefore still consumes its lines up to end, so they are not parsed as commands.
        if (shape->hasBlock && !ReadBlock(step)) {
            return;
        }
        if (step.args.size() < shape->minArgs || step.args.size() > shape->maxArgs) {
            Fail(lineNumber, ArgCountText(*shape));
            return;
        }
        if (script_.cases.empty()) {
            Fail(lineNumber, "a command before the first case");
            return;
        }
        script_.cases.back().steps.push_back(std::move(step));
    }

    // Words are joined by single spaces, so "case  a   b" gives the title "a b", while a quoted
    // word keeps its own blanks.
    void StartCase(std::vector<std::u16string> words, int lineNumber) {
        ScenarioCase scenarioCase;
        scenarioCase.line = lineNumber;
        for (const std::u16string& word : words) {
            if (!scenarioCase.title.empty()) {
                scenarioCase.title += u' ';
            }
            scenarioCase.title += word;
        }
        const bool untitled = scenarioCase.title.empty();
        if (untitled) {
            scenarioCase.title = u"(line " + Utf8ToUtf16(std::to_string(lineNumber)) + u")";
        }
        // The case is pushed before Fail, so an untitled case's error lands on this case rather
        // than on the previous case or the file.
        script_.cases.push_back(std::move(scenarioCase));
        if (untitled) {
            Fail(lineNumber, "case needs a title");
        }
    }

    // Reads the block lines up to "end" into step.block. False (with the error recorded) when
    // the file ends first.
    bool ReadBlock(ScenarioStep& step) {
        while (next_ < lines_.size()) {
            const size_t index = next_++;
            const std::u16string& line = lines_[index];
            if (IsSkipped(line)) {
                continue;
            }
            // The line is trimmed first, so "  end" closes the block, while a quoted "end" line is
            // block text.
            if (TrimBlanks(line) == u"end") {
                return true;
            }
            // A malformed quoted line records its error at its own line and is kept as empty text.
            // Reading then goes on to end, and the block keeps one entry per line.
            WordsResult text = BlockLineText(line);
            if (text.error) {
                Fail(static_cast<int>(index + 1), *text.error);
                text.words.assign(1, std::u16string());
            }
            step.block.push_back(std::move(text.words.front()));
        }
        // The rest of the file is already consumed, so the error is given the command's line, and
        // the step is not added.
        Fail(step.line, "the block has no \"end\" line");
        return false;
    }

    std::vector<std::u16string> lines_;
    size_t next_ = 0;
    ScenarioScript script_;
};

}  // namespace

// The pointer refers into the static table, so it stays valid for the whole run. Names are matched
// exactly, with case.
const CommandShape* FindCommand(std::u16string_view name) {
    for (const CommandShape& shape : kCommands) {
        if (shape.name == name) {
            return &shape;
        }
    }
    return nullptr;
}

ScenarioScript ParseScenarioScript(std::string_view utf8) {
    if (utf8.size() >= 3 && utf8.substr(0, 3) == "\xEF\xBB\xBF") {
        utf8.remove_prefix(3);  // a byte order mark some editors write
    }
    const std::u16string text = Utf8ToUtf16(utf8);
    // Invalid UTF-8 comes back changed (as U+FFFD); report the line of the first changed byte.
    const std::string back = Utf16ToUtf8(text);
    if (back != utf8) {
        size_t offset = 0;
        while (offset < utf8.size() && offset < back.size() && utf8[offset] == back[offset]) {
            ++offset;
        }
        int line = 1;
        for (size_t i = 0; i < offset; ++i) {
            line += utf8[i] == '\n' ? 1 : 0;
        }
        ScenarioScript script;
        script.fileError = SyntaxError{line, "the file is not UTF-8 text"};
        return script;
    }
    return ScriptParser(FileLines(text)).Parse();
}

}  // namespace kavrel::scenario
