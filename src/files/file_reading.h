#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "model/document.h"

namespace kavrel {

// Larger files are refused rather than read into memory: far beyond any real project or netlist.
inline constexpr size_t kMaxFileBytes = size_t{256} * 1024 * 1024;

// The whole content of a regular file, or a ReadFailed error naming the path and the reason.
FileResult<std::string> ReadFileBytes(const std::filesystem::path& path,
                                      FileSystemCalls& calls = FileSystemCalls::System(),
                                      size_t maxBytes = kMaxFileBytes);

// The document `parse` makes of the bytes of the file at `path`; an error, of reading or of
// parsing, carries the path.
FileResult<Document> ReadDocumentFile(std::u16string_view path, FileSystemCalls& calls,
                                      FileResult<Document> (*parse)(std::string_view bytes));

}  // namespace kavrel
