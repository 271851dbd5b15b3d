#pragma once

#include <filesystem>
#include <string>

namespace kavrel {

// "<what>（<the system's text for errno value `error`>）。".
std::u16string SystemReason(std::u16string_view what, int error);

// A file system path as UTF-16 text for messages.
std::u16string PathText(const std::filesystem::path& path);

}  // namespace kavrel
