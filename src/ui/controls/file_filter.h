#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

// One entry of a file dialog's filter list: "配線情報ファイル(*.KVR)" with the patterns {"*.KVR"}.
struct FileFilterEntry {
    std::u16string label;
    std::vector<std::u16string> patterns;  // from the ";"-separated pattern field

    bool operator==(const FileFilterEntry&) const = default;
};

// Splits "label|pattern|label|pattern" into its entries. A trailing label without a pattern
// field gets no patterns.
std::vector<FileFilterEntry> ParseFileFilter(std::u16string_view filter);

// The extension the entry `index` (0-based) of a filter stands for: ".asc" for a first pattern
// "*.asc"; empty for "*.*", "*", a pattern without one and an index outside the list.
std::u16string FilterExtension(std::u16string_view filter, int32_t index);

// Whether fileName matches pattern ("*.KVR", "*.*", "*"); "*" and "?" are wildcards and letters
// compare ASCII case-insensitively, so "*.KVR" matches "board.kvr".
bool MatchesFilePattern(std::u16string_view fileName, std::u16string_view pattern);

}  // namespace kavrel
