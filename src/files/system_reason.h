#pragma once

#include <filesystem>
#include <string>

namespace kavrel {

// The reason for errno value `error` in Japanese: our own text for the common reasons, and for
// the others the system's text after a Japanese lead, so a message stays in one language where
// it can.
std::u16string SystemErrorText(int error);

// "<what>（<SystemErrorText(error)>）。".
std::u16string SystemReason(std::u16string_view what, int error);

// A file system path as UTF-16 text for messages.
std::u16string PathText(const std::filesystem::path& path);

}  // namespace kavrel
