#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "files/file_reading.h"
#include "files_test_support.h"

namespace kavrel::test {
namespace {

enum class FailAt { Write, Fsync, Close, Rename, Read };

// The real calls, except that one of them fails with `error`.
class FailingCalls : public FileSystemCalls {
  public:
    FailingCalls(FailAt step, int error) : step_(step), error_(error) {}

    ssize_t Write(int fd, const void* data, size_t size) override {
        if (step_ == FailAt::Write) {
            // A short write first, so the failure comes in the middle of the data.
            if (!wroteOnce_ && size > 1) {
                wroteOnce_ = true;
                return FileSystemCalls::Write(fd, data, 1);
            }
            return Fail();
        }
        return FileSystemCalls::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        return step_ == FailAt::Fsync ? Fail() : FileSystemCalls::Fsync(fd);
    }
    int Close(int fd) override {
        const int result = FileSystemCalls::Close(fd);
        return step_ == FailAt::Close ? Fail() : result;
    }
    int Rename(const char* from, const char* to) override {
        return step_ == FailAt::Rename ? Fail() : FileSystemCalls::Rename(from, to);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override {
        return step_ == FailAt::Read ? Fail() : FileSystemCalls::Read(fd, buffer, size);
    }

  private:
    int Fail() {
        errno = error_;
        return -1;
    }

    FailAt step_;
    int error_;
    bool wroteOnce_ = false;
};

std::u16string Reason(int error) {
    return U(std::strerror(error));
}

TEST(WriteFileAtomically, WritesNewFileAndReplacesExistingOne) {
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    ASSERT_FALSE(WriteFileAtomically(path, "first\r\n"));
    EXPECT_EQ(ReadBytes(path), "first\r\n");
    ASSERT_FALSE(WriteFileAtomically(path, ""));
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"board.KVR"});  // no temporary left
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheReplacedFile) {
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_FALSE(WriteFileAtomically(path, "new"));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(WriteFileAtomically, FollowsASymbolicLink) {
    TempFolder folder;
    const auto real = folder.path() / "real.KVR";
    const auto link = folder.path() / "link.KVR";
    WriteBytes(real, "old");
    std::filesystem::create_symlink(real, link);
    ASSERT_FALSE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new");
}

TEST(WriteFileAtomically, FailedStepsLeaveTheExistingFileAndNoTemporary) {
    struct Case {
        FailAt step;
        int error;
        std::u16string what;
    };
    const std::vector<Case> cases = {
        {FailAt::Write, ENOSPC, U("書き込みに失敗しました")},
        {FailAt::Fsync, EIO, U("書き込みに失敗しました")},
        {FailAt::Close, EIO, U("書き込みに失敗しました")},
        {FailAt::Rename, EACCES, U("ファイルを置き換えられません")},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto path = folder.path() / "board.KVR";
        WriteBytes(path, "previous content");
        FailingCalls calls(c.step, c.error);
        const std::optional<FileError> error =
            WriteFileAtomically(path, std::string(1000, 'x'), calls);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, FileErrorKind::WriteFailed);
        EXPECT_EQ(error->path, U(path.string()));
        EXPECT_EQ(error->reason, c.what + u"（" + Reason(c.error) + u"）。");
        EXPECT_EQ(ReadBytes(path), "previous content");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"board.KVR"});
    }
}

TEST(WriteFileAtomically, MissingFolderIsReportedWithTheSystemReason) {
    TempFolder folder;
    const auto path = folder.path() / "missing" / "board.KVR";
    const std::optional<FileError> error = WriteFileAtomically(path, "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, U(path.string()));
    EXPECT_EQ(error->reason, U("ファイルを作成できません（") + Reason(ENOENT) + u"）。");
    EXPECT_EQ(FileErrorMessage(*error), U("ファイル「" + path.string() +
                                          "」に保存できません。\r\nファイルを作成できません（") +
                                            Reason(ENOENT) + u"）。");
}

TEST(WriteFileAtomically, ReadOnlyFolderAndReadOnlyFileAreNotWritten) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not apply to root; the seam tests cover the failures";
    }
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    WriteBytes(path, "keep");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::optional<FileError> error = WriteFileAtomically(path, "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(ReadBytes(path), "keep");

    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    error = WriteFileAtomically(path, "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, U("ファイルを作成できません（") + Reason(EACCES) + u"）。");
    EXPECT_EQ(ReadBytes(path), "keep");
}

TEST(WriteFileAtomically, AFolderAsTargetIsRefused) {
    TempFolder folder;
    const std::optional<FileError> error = WriteFileAtomically(folder.path(), "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, FileErrorKind::WriteFailed);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
}

TEST(ReadFileBytes, ReadsWholeFile) {
    TempFolder folder;
    const auto path = folder.path() / "big.NET";
    std::string content(300000, 'a');
    content[123456] = '\0';
    WriteBytes(path, content);
    const FileResult<std::string> bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes.value(), content);
}

TEST(ReadFileBytes, Failures) {
    TempFolder folder;
    const auto missing = folder.path() / "missing.KVR";
    FileResult<std::string> result = ReadFileBytes(missing);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, FileErrorKind::ReadFailed);
    EXPECT_EQ(result.error().path, U(missing.string()));
    EXPECT_EQ(result.error().reason, U("ファイルを開けません（") + Reason(ENOENT) + u"）。");

    result = ReadFileBytes(folder.path());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, U("通常のファイルではありません。"));

    const auto path = folder.path() / "a.KVR";
    WriteBytes(path, "abc");
    FailingCalls calls(FailAt::Read, EIO);
    result = ReadFileBytes(path, calls);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, U("読み込みに失敗しました（") + Reason(EIO) + u"）。");

    result = ReadFileBytes(path, FileSystemCalls::System(), 2);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, U("ファイルが大きすぎます。"));
}

}  // namespace
}  // namespace kavrel::test
