/*
 * Parses a file dialog's filter string of alternating label and pattern fields into entries,
 * matches file names against wildcard patterns, and takes a default extension from one entry.
 * ParseFileFilter splits the string on "|" and then each pattern field on ";". FilterExtension
 * parses the whole filter again on every call and looks only at the first pattern of the chosen
 * entry. Matching walks the name and the pattern together, one character at a time, and folds only
 * ASCII a to z to upper case.
 */
#include "ui/controls/file_filter.h"

namespace kavrel {

namespace {

// Empty pieces are kept, so "a||b" gives {"a", "", "b"} and an empty text gives one empty piece.
// The last piece runs to the end because substr with npos takes the rest.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

char16_t Fold(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// A "*" tries every suffix of the name, the empty one included. "*.KVR" against "b.kvr" lets the
// star take "b", then "." and "KVR" compare after folding. A "?" takes exactly one character and
// never none.
bool Match(std::u16string_view name, std::u16string_view pattern) {
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern.front() == u'*') {
        for (size_t skip = 0; skip <= name.size(); ++skip) {
            if (Match(name.substr(skip), pattern.substr(1))) {
                return true;
            }
        }
        return false;
    }
    if (name.empty()) {
        return false;
    }
    if (pattern.front() != u'?' && Fold(pattern.front()) != Fold(name.front())) {
        return false;
    }
    return Match(name.substr(1), pattern.substr(1));
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(std::u16string_view filter) {
    std::vector<FileFilterEntry> entries;
    if (filter.empty()) {
        return entries;
    }
    const std::vector<std::u16string> fields = Split(filter, u'|');
    // Labels stand at even indexes and their patterns at the next odd one, so "A|*.a|B" gives B an
    // entry with no patterns.
    for (size_t i = 0; i < fields.size(); i += 2) {
        FileFilterEntry entry{fields[i], {}};
        if (i + 1 < fields.size()) {
            for (std::u16string& pattern : Split(fields[i + 1], u';')) {
                // Empty pieces from ";;" or a trailing ";" are dropped and never become patterns.
                if (!pattern.empty()) {
                    entry.patterns.push_back(std::move(pattern));
                }
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool MatchesFilePattern(std::u16string_view fileName, std::u16string_view pattern) {
    // "*.*" also takes names without any dot, as the desktop's dialogs do.
    if (pattern == u"*.*") {
        return true;
    }
    return Match(fileName, pattern);
}

std::u16string FilterExtension(std::u16string_view filter, int32_t index) {
    const std::vector<FileFilterEntry> entries = ParseFileFilter(filter);
    if (index < 0 || static_cast<size_t>(index) >= entries.size() ||
        entries[static_cast<size_t>(index)].patterns.empty()) {
        return {};
    }
    const std::u16string& pattern = entries[static_cast<size_t>(index)].patterns.front();
    // Only a plain "*.ext" gives an extension. "*.asc" gives ".asc". "*.*" fails because a
    // wildcard follows index 2, and "*." fails the size check.
    if (!pattern.starts_with(u"*.") || pattern.size() < 3 ||
        pattern.find_first_of(u"*?", 2) != std::u16string::npos) {
        return {};
    }
    return pattern.substr(1);
}

}  // namespace kavrel
