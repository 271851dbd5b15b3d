#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kavrel {

// The texts of the control layer are UTF-16 like QString; these convert without loss.
QString ToQString(std::u16string_view text);
std::u16string FromQString(const QString& text);

// Captions and prompts break lines with CR LF; Qt widgets break them with one "\n". A lone CR or
// LF is a line break too.
QString DisplayText(std::u16string_view text);
// The text of a multi-line editor back in the control layer's form: every "\n" becomes CR LF.
std::u16string ControlText(const QString& displayText);

}  // namespace kavrel
