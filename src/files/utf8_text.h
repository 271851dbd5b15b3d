#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

// What a byte string is as UTF-8: where its first invalid sequence starts (overlong forms,
// surrogates and code points above U+10FFFF count as invalid), and whether it holds any
// multi-byte sequence before that point.
struct Utf8Check {
    std::optional<size_t> firstInvalid;
    bool hasMultiByte = false;
};

Utf8Check CheckUtf8(std::string_view bytes);

// Appends the text of valid UTF-8 `bytes` (as CheckUtf8 found them) to `out`.
void AppendUtf8(std::string_view bytes, std::u16string& out);

}  // namespace kavrel
