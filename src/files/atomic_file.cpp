#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "files/system_reason.h"

namespace kavrel {

namespace {

// Temporary and backup files: a fixed prefix and six random characters, so the name's length
// does not depend on the target's.
constexpr std::string_view kTemporaryPrefix = ".kavrel-";
constexpr int kBackupNameAttempts = 100;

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

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The permissions a newly created file gets: 0666 less the process's umask, read without
// changing it (umask() can only be read by setting it).
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Umask:")) {
            return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    return 0644;
}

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

// One file of the save from its temporary file to its place. Whatever is left when it goes out
// of scope (a temporary not renamed, a backup no longer needed) is removed.
class PendingFile {
  public:
    PendingFile(FileSystemCalls& calls, const FileToWrite& file)
        : calls_(calls), file_(file), target_(FollowSymlink(file.path)) {}
    ~PendingFile() {
        if (fd_ >= 0) {
            calls_.Close(fd_);
        }
        if (!temporary_.empty()) {
            calls_.Unlink(temporary_.c_str());
        }
        if (!backup_.empty()) {
            calls_.Unlink(backup_.c_str());
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::filesystem::path& target() const { return target_; }

    // Writes the bytes to a new temporary file and flushes them to disk.
    std::optional<FileError> Prepare(mode_t newFileMode) {
        struct stat existing {};
        exists_ = ::stat(target_.c_str(), &existing) == 0;
        if (exists_) {
            if (S_ISDIR(existing.st_mode)) {
                return Error(u"フォルダーには保存できません", EISDIR);
            }
            // Renaming would replace even a write-protected file; respect the protection.
            if (calls_.Access(target_.c_str(), W_OK) != 0) {
                return Error(u"ファイルに書き込めません", errno);
            }
        }
        std::string pattern = (FolderOf(target_) / kTemporaryPrefix).string() + "XXXXXX";
        fd_ = calls_.Mkstemp(pattern.data());
        if (fd_ < 0) {
            return Error(u"ファイルを作成できません", errno);
        }
        temporary_ = pattern;
        // A failure to set the permissions is not worth a lost save, so it is ignored.
        calls_.Fchmod(fd_, exists_ ? (existing.st_mode & 07777) : newFileMode);
        if (const int error = WriteAll(calls_, fd_, file_.bytes); error != 0) {
            return Error(u"書き込みに失敗しました", error);
        }
        if (calls_.Fsync(fd_) != 0) {
            return Error(u"書き込みに失敗しました", errno);
        }
        const int closed = calls_.Close(fd_);
        fd_ = -1;
        if (closed != 0) {
            return Error(u"書き込みに失敗しました", errno);
        }
        return std::nullopt;
    }

    // Keeps the existing target reachable under a backup name until the save is complete: a
    // second link where the file system has them, else the file itself moved aside.
    std::optional<FileError> KeepBackup() {
        if (!exists_) {
            return std::nullopt;
        }
        std::random_device seed;
        std::mt19937 random(seed());
        constexpr std::string_view kLetters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        int error = EEXIST;
        for (int attempt = 0; attempt < kBackupNameAttempts && error == EEXIST; ++attempt) {
            std::string name(kTemporaryPrefix);
            for (int i = 0; i < 6; ++i) {
                name += kLetters[random() % kLetters.size()];
            }
            const std::filesystem::path candidate = FolderOf(target_) / name;
            if (calls_.Link(target_.c_str(), candidate.c_str()) == 0) {
                backup_ = candidate;
                return std::nullopt;
            }
            error = errno;
            if (error != EEXIST && calls_.Rename(target_.c_str(), candidate.c_str()) == 0) {
                backup_ = candidate;
                backupMoved_ = true;
                return std::nullopt;
            }
        }
        return Error(u"ファイルを置き換えられません", error);
    }

    std::optional<FileError> Replace() {
        if (calls_.Rename(temporary_.c_str(), target_.c_str()) != 0) {
            return Error(u"ファイルを置き換えられません", errno);
        }
        temporary_.clear();
        replaced_ = true;
        return std::nullopt;
    }

    // Puts back what was there before the save; best effort, the save has already failed.
    void Restore() {
        if (!backup_.empty() && (replaced_ || backupMoved_)) {
            if (calls_.Rename(backup_.c_str(), target_.c_str()) == 0) {
                backup_.clear();
            }
        } else if (replaced_ && !exists_) {
            calls_.Unlink(target_.c_str());
        }
    }

  private:
    FileError Error(std::u16string_view what, int error) const {
        return WriteError(file_.path, what, error);
    }

    FileSystemCalls& calls_;
    const FileToWrite& file_;
    std::filesystem::path target_;
    bool exists_ = false;
    int fd_ = -1;
    std::filesystem::path temporary_;
    std::filesystem::path backup_;
    bool backupMoved_ = false;
    bool replaced_ = false;
};

// Flushes a folder's entries (the renames) to disk. Returns 0 or the errno value; file systems
// that cannot flush a folder count as done.
int SyncFolder(FileSystemCalls& calls, const std::filesystem::path& folder) {
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        return errno;
    }
    int error = calls.Fsync(fd) == 0 ? 0 : errno;
    calls.Close(fd);
    if (error == EINVAL || error == ENOTSUP) {
        error = 0;
    }
    return error;
}

}  // namespace

std::optional<FileError> WriteFilesAtomically(std::span<const FileToWrite> files,
                                              FileSystemCalls& calls) {
    std::vector<std::unique_ptr<PendingFile>> pending;
    const mode_t newFileMode = NewFileMode();
    for (const FileToWrite& file : files) {
        pending.push_back(std::make_unique<PendingFile>(calls, file));
        if (auto error = pending.back()->Prepare(newFileMode)) {
            return error;
        }
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        // The last replacement is a single rename: it either happens or leaves its target as it
        // was, so only the files before it need a way back.
        std::optional<FileError> error;
        if (i + 1 < pending.size()) {
            error = pending[i]->KeepBackup();
        }
        if (!error) {
            error = pending[i]->Replace();
        }
        if (error) {
            for (size_t j = i + 1; j-- > 0;) {
                pending[j]->Restore();
            }
            return error;
        }
    }
    std::set<std::filesystem::path> folders;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (folders.insert(FolderOf(pending[i]->target())).second) {
            if (const int error = SyncFolder(calls, FolderOf(pending[i]->target())); error != 0) {
                return WriteError(files[i].path, u"保存した内容をディスクに書き出せません", error);
            }
        }
    }
    return std::nullopt;
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes, FileSystemCalls& calls) {
    const FileToWrite file{path, bytes};
    return WriteFilesAtomically(std::span<const FileToWrite>(&file, 1), calls);
}

}  // namespace kavrel
