#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace kavrel::scenario {

// The folders of one case: a new empty working folder, made the current folder while the case
// runs, and a separate empty program folder. The destructor restores the former current folder
// and removes both.
class CaseFolders {
  public:
    CaseFolders();
    ~CaseFolders();
    CaseFolders(const CaseFolders&) = delete;
    CaseFolders& operator=(const CaseFolders&) = delete;

    const std::filesystem::path& Work() const { return work_; }
    const std::filesystem::path& Program() const { return program_; }

    // A script path: "program-folder/NAME" lies in the program folder, an absolute path stays,
    // any other path lies in the working folder.
    std::filesystem::path Resolve(std::u16string_view scriptPath) const;
    // As Resolve, as the program's UTF-16 text.
    std::u16string ResolveText(std::u16string_view scriptPath) const;

  private:
    test::TempFolder root_;
    std::filesystem::path work_;
    std::filesystem::path program_;
    std::filesystem::path previous_;
};

// A UTF-16 path as a filesystem path (UTF-8 bytes on this system), and back.
std::filesystem::path PathFromText(std::u16string_view text);
std::u16string PathText(const std::filesystem::path& path);

}  // namespace kavrel::scenario
