#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "files/system_reason.h"

namespace kavrel {

namespace {

constexpr int kTemporaryNameAttempts = 100;

FileError WriteError(const std::filesystem::path& path, std::u16string_view what, int error) {
    return FileError{FileErrorKind::WriteFailed, PathText(path), 0, SystemReason(what, error), {}};
}

std::filesystem::path FollowSymlink(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_symlink(path, ignored)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
        if (!ignored) {
            return resolved;
        }
    }
    return path;
}

// The temporary file, removed again unless it was renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(FileSystemCalls& calls) : calls_(calls) {}
    ~TemporaryFile() {
        CloseQuietly();
        if (!path_.empty()) {
            calls_.Unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates a new file beside `target`; returns 0 or the errno value.
    int Create(const std::filesystem::path& target) {
        std::random_device seed;
        std::mt19937 random(seed());
        const std::filesystem::path folder = target.parent_path();
        int error = 0;
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            const std::string name =
                "." + target.filename().string() + ".tmp" + std::to_string(random() % 1000000000u);
            const std::filesystem::path candidate =
                folder.empty() ? std::filesystem::path(name) : folder / name;
            fd_ = calls_.Open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = candidate;
                return 0;
            }
            error = errno;
            if (error != EEXIST) {
                return error;
            }
        }
        return error;
    }

    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

    // Returns 0 or the errno value of close.
    int Close() {
        const int result = calls_.Close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    // After a successful rename there is nothing left to remove.
    void Release() { path_.clear(); }

  private:
    void CloseQuietly() {
        if (fd_ >= 0) {
            calls_.Close(fd_);
            fd_ = -1;
        }
    }

    FileSystemCalls& calls_;
    int fd_ = -1;
    std::filesystem::path path_;
};

// Returns 0 or the errno value of the failing write.
int WriteAll(FileSystemCalls& calls, int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        done += static_cast<size_t>(written);
    }
    return 0;
}

}  // namespace

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes, FileSystemCalls& calls) {
    const std::filesystem::path target = FollowSymlink(path);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            return WriteError(path, u"フォルダーには保存できません", EISDIR);
        }
        // Renaming would replace even a write-protected file; respect the protection.
        if (calls.Access(target.c_str(), W_OK) != 0) {
            return WriteError(path, u"ファイルに書き込めません", errno);
        }
    }

    TemporaryFile temporary(calls);
    if (const int error = temporary.Create(target); error != 0) {
        return WriteError(path, u"ファイルを作成できません", error);
    }
    if (exists) {
        // Keep the permissions of the file being replaced; a failure here is not worth a lost
        // save, so it is ignored.
        calls.Fchmod(temporary.fd(), existing.st_mode & 07777);
    }
    if (const int error = WriteAll(calls, temporary.fd(), bytes); error != 0) {
        return WriteError(path, u"書き込みに失敗しました", error);
    }
    if (calls.Fsync(temporary.fd()) != 0) {
        return WriteError(path, u"書き込みに失敗しました", errno);
    }
    if (const int error = temporary.Close(); error != 0) {
        return WriteError(path, u"書き込みに失敗しました", error);
    }
    if (calls.Rename(temporary.path().c_str(), target.c_str()) != 0) {
        return WriteError(path, u"ファイルを置き換えられません", errno);
    }
    temporary.Release();
    return std::nullopt;
}

}  // namespace kavrel
