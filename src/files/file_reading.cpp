/*
 * Reads a whole regular file into memory through FileSystemCalls and hands the bytes to a document
 * parser. ReadFileBytes opens without blocking and checks through the descriptor that it has a
 * regular file within the size limit. It then reads to the end and compares size and modification
 * time with the first fstat, refusing a file changed mid-read. ReadDocumentFile puts the caller's
 * path on any error, whether of reading or of parsing.
 */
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

// Closes the descriptor through the calls it was opened with.
class OpenedFile {
  public:
    OpenedFile(FileSystemCalls& calls, int fd) : calls_(calls), fd_(fd) {}
    // Each return after a successful open, error returns included, closes the descriptor here.
    ~OpenedFile() { calls_.Close(fd_); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

  private:
    FileSystemCalls& calls_;
    int fd_;
};

// Equal size and nanosecond modification time before and after reading are taken to mean no write
// came in between.
bool SameVersion(const struct stat& before, const struct stat& after) {
    return before.st_size == after.st_size && before.st_mtim.tv_sec == after.st_mtim.tv_sec &&
           before.st_mtim.tv_nsec == after.st_mtim.tv_nsec;
}

}  // namespace

FileResult<std::string> ReadFileBytes(const std::filesystem::path& path, FileSystemCalls& calls,
                                      size_t maxBytes) {
    // Non-blocking, so that a pipe or device put in the file's place cannot hold the program;
    // what was opened is checked through the descriptor, not through the path.
    const int fd = calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        return ReadError(path, SystemReason(u"ファイルを開けません", errno));
    }
    OpenedFile opened(calls, fd);
    struct stat before {};
    if (calls.Fstat(fd, &before) != 0) {
        return ReadError(path, SystemReason(u"ファイルを開けません", errno));
    }
    if (!S_ISREG(before.st_mode)) {
        return ReadError(path, u"通常のファイルではありません。");
    }
    // Refused before any read, so an oversized file takes no memory.
    if (static_cast<uint64_t>(before.st_size) > maxBytes) {
        return ReadError(path, u"ファイルが大きすぎます。");
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(before.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = calls.Read(fd, buffer, sizeof buffer);
        if (count < 0) {
            // A read interrupted by a signal is retried, not reported.
            if (errno == EINTR) {
                continue;
            }
            return ReadError(path, SystemReason(u"読み込みに失敗しました", errno));
        }
        if (count == 0) {
            break;
        }
        // Checked again per chunk, because the file may grow past its first size while being read.
        if (bytes.size() + static_cast<size_t>(count) > maxBytes) {
            return ReadError(path, u"ファイルが大きすぎます。");
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
    // A file written to while it was read would give a mix of its old and new content.
    struct stat after {};
    if (calls.Fstat(fd, &after) != 0 || !SameVersion(before, after) ||
        bytes.size() != static_cast<size_t>(before.st_size)) {
        return ReadError(path,
                         u"読み込みの途中でファイルが変更されました。もう一度開いてください。");
    }
    return bytes;
}

FileResult<Document> ReadDocumentFile(std::u16string_view path, FileSystemCalls& calls,
                                      FileResult<Document> (*parse)(std::string_view bytes)) {
    FileResult<std::string> bytes = ReadFileBytes(std::filesystem::path(Utf16ToUtf8(path)), calls);
    FileResult<Document> document =
        bytes.ok() ? parse(bytes.value()) : FileResult<Document>(bytes.error());
    if (!document.ok()) {
        // ReadFileBytes and parse do not have the caller's UTF-16 path, so it is set here, over
        // any path already in the error.
        document.error().path = std::u16string(path);
    }
    return document;
}

}  // namespace kavrel
