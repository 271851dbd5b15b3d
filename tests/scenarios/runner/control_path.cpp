/*
 * Parses and prints the script form of control names, window.name(index), and tells which words
 * are window names. ParseControlPath splits off an optional known window before the first dot,
 * then an optional decimal index in parentheses, and keeps a bare name with no dot or parenthesis.
 * Display writes the same form back and leaves out formMain.
 */
#include "scenarios/runner/control_path.h"

#include <algorithm>

#include "model/unicode.h"
#include "scenarios/runner/script_words.h"
#include "scenarios/runner/step_failure.h"

namespace kavrel::scenario {

bool IsChildWindowName(std::u16string_view word) {
    return std::find(kChildWindows.begin(), kChildWindows.end(), word) != kChildWindows.end();
}

bool IsWindowName(std::u16string_view word) {
    return word == kMainWindow || IsChildWindowName(word);
}

std::string ControlPath::Display() const {
    std::string text;
    if (window != kMainWindow) {
        text = Utf16ToUtf8(window) + ".";
    }
    text += Utf16ToUtf8(name);
    if (index != kNoIndex) {
        text += "(" + std::to_string(index) + ")";
    }
    return text;
}

ControlPath ParseControlPath(std::u16string_view word) {
    const auto malformed = [&] {
        return StepFailure("not a control name: " + QuotedForReport(word));
    };
    ControlPath path;
    const size_t dot = word.find(u'.');
    if (dot != std::u16string_view::npos) {
        const std::u16string_view window = word.substr(0, dot);
        if (!IsWindowName(window)) {
            throw StepFailure("unknown window " + QuotedForReport(window));
        }
        path.window = std::u16string(window);
        // Only the first dot is taken; a second one stays in the name and is rejected below, as in
        // "formText.a.b".
        word.remove_prefix(dot + 1);
    }
    const size_t open = word.find(u'(');
    if (open != std::u16string_view::npos) {
        // The parentheses must close the word and hold at least one character: "a()" has open + 2
        // equal to its size and is rejected.
        if (word.back() != u')' || open + 2 >= word.size()) {
            throw malformed();
        }
        const std::u16string_view digits = word.substr(open + 1, word.size() - open - 2);
        int value = 0;
        for (const char16_t c : digits) {
            if (c < u'0' || c > u'9' || value > 3276) {
                throw malformed();
            }
            // Leading zeros are accepted, so "(007)" gives 7.
            value = value * 10 + (c - u'0');
        }
        path.index = static_cast<int16_t>(value);
        word = word.substr(0, open);
    }
    // A word such as "(3)" or "formText." leaves an empty name here and fails.
    if (word.empty()) {
        throw malformed();
    }
    for (const char16_t c : word) {
        if (c == u'(' || c == u')' || c == u'.') {
            throw malformed();
        }
    }
    path.name = std::u16string(word);
    return path;
}

}  // namespace kavrel::scenario
