#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"

namespace kavrel {

// Replaces the file at `path` by `bytes` so that a failure never damages what was there: the
// bytes go to a new file in the same folder, are flushed to disk, and that file is renamed over
// the target. On any failure the new file is removed, the existing file stays as it was, and
// the error (WriteFailed) names the path and the system's reason. An existing file that may not
// be written is not replaced; a symbolic link is followed and its target replaced.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
