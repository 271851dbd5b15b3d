#include "files/system_reason.h"

#include <system_error>

#include "model/unicode.h"

namespace kavrel {

std::u16string SystemReason(std::u16string_view what, int error) {
    return std::u16string(what) + u"（" + Utf8ToUtf16(std::generic_category().message(error)) +
           u"）。";
}

std::u16string PathText(const std::filesystem::path& path) {
    return Utf8ToUtf16(path.string());
}

}  // namespace kavrel
