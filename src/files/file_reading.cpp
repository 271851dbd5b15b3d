#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/system_reason.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

FileError ReadError(const std::filesystem::path& path, std::u16string reason) {
    return FileError{FileErrorKind::ReadFailed, PathText(path), 0, std::move(reason), {}};
}

}  // namespace

FileResult<std::string> ReadFileBytes(const std::filesystem::path& path, FileSystemCalls& calls,
                                      size_t maxBytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return ReadError(path, SystemReason(u"ファイルを開けません", errno));
    }
    // Devices and pipes could block or never end.
    if (!S_ISREG(status.st_mode)) {
        return ReadError(path, u"通常のファイルではありません。");
    }
    const int fd = calls.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return ReadError(path, SystemReason(u"ファイルを開けません", errno));
    }
    std::string bytes;
    char buffer[65536];
    int error = 0;
    bool tooLarge = false;
    for (;;) {
        const ssize_t count = calls.Read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        if (count == 0) {
            break;
        }
        if (bytes.size() + static_cast<size_t>(count) > maxBytes) {
            tooLarge = true;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
    calls.Close(fd);
    if (error != 0) {
        return ReadError(path, SystemReason(u"読み込みに失敗しました", error));
    }
    if (tooLarge) {
        return ReadError(path, u"ファイルが大きすぎます。");
    }
    return bytes;
}

FileResult<Document> ReadDocumentFile(std::u16string_view path, FileSystemCalls& calls,
                                      FileResult<Document> (*parse)(std::string_view bytes)) {
    FileResult<std::string> bytes = ReadFileBytes(std::filesystem::path(Utf16ToUtf8(path)), calls);
    FileResult<Document> document =
        bytes.ok() ? parse(bytes.value()) : FileResult<Document>(bytes.error());
    if (!document.ok()) {
        document.error().path = std::u16string(path);
    }
    return document;
}

}  // namespace kavrel
