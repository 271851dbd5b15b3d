#include "cli/output_path.h"

#include <filesystem>

#include "cli/cli_files.h"

namespace kavrel {

// An explicit output always wins. For example, "board.KVR" with ".NET" gives "board.NET", and
// input "-" without an output gives "-".
std::string OutputPathFor(std::string_view input, std::string_view output,
                          std::string_view extension) {
    if (!output.empty()) {
        return std::string(output);
    }
    if (input == kStandardStream) {
        return std::string(kStandardStream);
    }
    std::filesystem::path path{std::string(input)};
    path.replace_extension(std::string(extension));
    return path.string();
}

}  // namespace kavrel
