/*
 * Gives each case its own working folder and program folder under one temporary root, and makes
 * the working folder the current folder while the case lives. Resolve turns script path text into
 * filesystem paths, and ResolveText gives the same result as UTF-16 text for comparing with names
 * the program holds.
 */
#include "scenarios/runner/case_folders.h"

#include <system_error>

#include "model/unicode.h"

namespace kavrel::scenario {

namespace {

constexpr std::u16string_view kProgramFolderPrefix = u"program-folder/";

}  // namespace

std::filesystem::path PathFromText(std::u16string_view text) {
    return std::filesystem::path(Utf16ToUtf8(text));
}

std::u16string PathText(const std::filesystem::path& path) {
    return Utf8ToUtf16(path.native());
}

// Members start in declaration order, so root_ exists before work_ and program_ are built under
// it, and previous_ is read before the body changes the current folder.
CaseFolders::CaseFolders()
    : work_(root_ / "work"),
      program_(root_ / "program"),
      previous_(std::filesystem::current_path()) {
    std::filesystem::create_directory(work_);
    std::filesystem::create_directory(program_);
    std::filesystem::current_path(work_);
}

CaseFolders::~CaseFolders() {
    std::error_code ignored;
    // The former folder comes back first, because a current folder inside root_ would still be in
    // use while root_ removes it; errors are ignored so the destructor never throws.
    std::filesystem::current_path(previous_, ignored);
    // A case may leave folders without write permission behind; open them up so that root_ can
    // remove them.
    for (auto it = std::filesystem::recursive_directory_iterator(root_.path(), ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_directory(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
}

std::filesystem::path CaseFolders::Resolve(std::u16string_view scriptPath) const {
    // For example "program-folder/a.kvp" becomes program_/a.kvp, while "a.kvp" becomes
    // work_/a.kvp.
    if (scriptPath.substr(0, kProgramFolderPrefix.size()) == kProgramFolderPrefix) {
        return program_ / PathFromText(scriptPath.substr(kProgramFolderPrefix.size()));
    }
    const std::filesystem::path path = PathFromText(scriptPath);
    return path.is_absolute() ? path : work_ / path;
}

std::u16string CaseFolders::ResolveText(std::u16string_view scriptPath) const {
    return PathText(Resolve(scriptPath));
}

}  // namespace kavrel::scenario
