/*
 * Gives a test a fresh temporary folder that is deleted with everything in it when the
 * ScratchFolder goes out of scope. It also gives helpers that read and write whole files as raw
 * bytes, with no newline translation. A test can hand a path to code that expects dialog text
 * through Text, or to file code through operator/, then check the result with ReadBytes or
 * EntryCount.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "model/unicode.h"

namespace kavrel::testing {

// A fresh folder, removed with everything in it at the end of the test.
class ScratchFolder {
  public:
    ScratchFolder() {
        // mkdtemp replaces the six trailing X characters in place, so the pattern must be a
        // writable buffer, which the non-const std::string::data gives.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kavrel-textview-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that only one object removes the folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // The path as a file dialog returns it.
    std::u16string Text(std::string_view name) const {
        return Utf8ToUtf16((path_ / name).string());
    }
    size_t EntryCount() const {
        // Counts only direct entries; directory_iterator does not descend into subfolders.
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) {
            ++count;
        }
        return count;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode returns CR LF and other bytes exactly as stored on disk.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kavrel::testing
