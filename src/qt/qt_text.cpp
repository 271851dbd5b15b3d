#include "qt/qt_text.h"

namespace kavrel {

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) {
    return text.toStdU16String();
}

QString DisplayText(std::u16string_view text) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            shown += QLatin1Char('\n');
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            shown += QChar(c);
        }
    }
    return shown;
}

std::u16string ControlText(const QString& displayText) {
    std::u16string text;
    text.reserve(static_cast<size_t>(displayText.size()));
    for (QChar c : displayText) {
        if (c == QLatin1Char('\n')) {
            text += u"\r\n";
        } else {
            text += static_cast<char16_t>(c.unicode());
        }
    }
    return text;
}

}  // namespace kavrel
