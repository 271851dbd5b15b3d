#include "files/text_lines.h"

namespace kavrel {

TextLines SplitLines(std::u16string_view text) {
    TextLines result;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == u'\r') {
            result.lines.push_back(text.substr(start, i - start));
            i += (i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) {
        result.lines.push_back(text.substr(start));
        result.lastLineUnterminated = true;
    }
    return result;
}

int32_t LineNumberAtByte(std::string_view bytes, size_t offset) {
    int32_t line = 1;
    const size_t end = offset < bytes.size() ? offset : bytes.size();
    for (size_t i = 0; i < end; ++i) {
        // A CR ends a line; the LF of a CR LF pair belongs to that same line end.
        if (bytes[i] == '\r') {
            ++line;
        }
    }
    return line;
}

}  // namespace kavrel
