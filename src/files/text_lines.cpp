/*
 * Finds line ends in UTF-16 text for LineReader, which SplitLines drains, and counts them in raw
 * bytes by the same rule.
 */
#include "files/text_lines.h"

namespace kavrel {

std::optional<std::u16string_view> LineReader::Next() {
    if (position_ >= text_.size()) {
        return std::nullopt;
    }
    const size_t start = position_;
    // When no line end remains, npos clamps to the end of the text, so the trailing text is one
    // more line.
    const size_t end = std::min(text_.find_first_of(u"\r\n", start), text_.size());
    position_ = end;
    if (end < text_.size()) {
        // For "a\r\nb" the CR LF pair is skipped at once, so the next line starts at index 3.
        const bool crLf = text_[end] == u'\r' && end + 1 < text_.size() && text_[end + 1] == u'\n';
        position_ += crLf ? 2 : 1;
    }
    ++lineNumber_;
    return text_.substr(start, end - start);
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    LineReader reader(text);
    while (const std::optional<std::u16string_view> line = reader.Next()) {
        lines.push_back(*line);
    }
    return lines;
}

int32_t LineNumberAtByte(std::string_view bytes, size_t offset) {
    int32_t line = 1;
    const size_t end = offset < bytes.size() ? offset : bytes.size();
    for (size_t i = 0; i < end; ++i) {
        // The LF of a CR LF pair belongs to the line end its CR began.
        if (bytes[i] == '\r' || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))) {
            ++line;
        }
    }
    return line;
}

}  // namespace kavrel
