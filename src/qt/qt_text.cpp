#include "qt/qt_text.h"

namespace kavrel {

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) {
    return text.toStdU16String();
}

QString DisplayText(std::u16string_view text) {
    // Written through the buffer: appending a character at a time costs a check and a call per
    // character, a sixth of a second for a netlist of a megabyte.
    QString shown(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(shown.data());
    char16_t* const start = out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            *out++ = u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            *out++ = c;
        }
    }
    shown.truncate(out - start);
    return shown;
}

std::u16string ControlText(const QString& displayText) {
    const std::u16string_view shown(reinterpret_cast<const char16_t*>(displayText.constData()),
                                    static_cast<size_t>(displayText.size()));
    size_t lineFeeds = 0;
    for (const char16_t c : shown) {
        lineFeeds += c == u'\n' ? 1 : 0;
    }
    std::u16string text(shown.size() + lineFeeds, u'\0');
    char16_t* out = text.data();
    for (const char16_t c : shown) {
        if (c == u'\n') {
            *out++ = u'\r';
        }
        *out++ = c;
    }
    return text;
}

}  // namespace kavrel
