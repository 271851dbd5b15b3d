#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"

namespace kavrel {

// One file of a save: where it goes and what it holds.
struct FileToWrite {
    std::filesystem::path path;
    std::string_view bytes;
};

// Replaces the files as one unit, so that a failure never leaves some new and some old: every
// file's bytes go to a temporary file in its target's folder (a fixed-length name made by
// mkstemp, so any valid target name can be saved) and are flushed to disk before any target is
// replaced. Each existing target except the last keeps a backup link until all are in place; if
// a replacement fails, the targets replaced before it are restored and new ones removed. After
// the renames the folders are flushed, so the new files survive a power cut. On failure no
// temporary or backup is left, and the error (WriteFailed) names the path and the reason. An
// existing file that may not be written is not replaced; a symbolic link is followed and its
// target replaced.
std::optional<FileError> WriteFilesAtomically(std::span<const FileToWrite> files,
                                              FileSystemCalls& calls = FileSystemCalls::System());

// WriteFilesAtomically for one file.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
