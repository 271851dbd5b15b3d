#include "files/text_file_reader.h"

#include <algorithm>

#include "files/read_text.h"
#include "files/utf8_text.h"

namespace kavrel {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

FileError InvalidByte(std::string_view bytes, size_t offset, std::u16string_view encoding) {
    return LineError(FileErrorKind::InvalidText, LineNumberAtByte(bytes, offset),
                     std::u16string(encoding) + u"の文字として読めないバイトがあります（" +
                         DecimalText(static_cast<int64_t>(offset) + 1) + u"バイト目）。");
}

// Makes room for `more` code units in `out`: doubling, but never past what the rest of the file
// can bring (each byte gives at most one code unit), so a text read from a file holds at most
// two bytes per byte of the file.
void Reserve(std::u16string& out, size_t more, size_t remainingBytes) {
    if (out.capacity() - out.size() >= more) {
        return;
    }
    const size_t wanted =
        std::max(out.size() + more, std::min(out.capacity() * 2, out.size() + remainingBytes));
    std::u16string grown;
    grown.reserve(wanted);  // a fresh string gets exactly this much
    grown.append(out);
    out.swap(grown);
}

// The first CR or LF from `start`, or the end of the bytes.
size_t LineEnd(std::string_view bytes, size_t start) {
    size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
        ++end;
    }
    return end;
}

}  // namespace

TextFileReader::TextFileReader(std::string_view bytes) : bytes_(bytes) {
    const Utf8Check utf8 = CheckUtf8(bytes);
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        utf8_ = true;
        position_ = kUtf8ByteOrderMark.size();
        firstInvalidUtf8_ = utf8.firstInvalid;
    } else {
        utf8_ = !utf8.firstInvalid && utf8.hasMultiByte;
    }
}

bool TextFileReader::AppendNextLine(std::u16string& out) {
    if (position_ >= bytes_.size()) {
        return false;
    }
    const size_t start = position_;
    const size_t end = LineEnd(bytes_, start);
    if (utf8_ && firstInvalidUtf8_ && *firstInvalidUtf8_ < end) {
        // Reported when its line is reached, as a bad code page 932 byte is.
        error_ = InvalidByte(bytes_, *firstInvalidUtf8_, u"UTF-8");
        position_ = bytes_.size();
        return false;
    }
    position_ = end;
    if (end < bytes_.size()) {
        const bool crLf = bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n';
        position_ += crLf ? 2 : 1;
    }
    ++lineNumber_;
    const std::string_view line = bytes_.substr(start, end - start);
    Reserve(out, line.size(), bytes_.size() - start);
    if (utf8_) {
        AppendUtf8(line, out);
        return true;
    }
    if (!cp932_) {
        cp932_.emplace();
    }
    if (const std::optional<size_t> bad = cp932_->Append(line, out)) {
        error_ = InvalidByte(bytes_, start + *bad, u"Shift_JIS（コードページ932）");
        position_ = bytes_.size();
        return false;
    }
    return true;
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
