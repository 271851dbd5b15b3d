/*
 * Trims U+0020 from both ends of the view without copying; an empty or all-blank text gives an
 * empty view.
 */
#include "model/blank_trim.h"

namespace kavrel {

std::u16string_view TrimBlanks(std::u16string_view text) {
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

}  // namespace kavrel
