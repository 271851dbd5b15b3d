/*
 * Tests ReadFileBytes against real files in a temporary folder. It covers a whole read and the
 * refusals of a missing path, a folder, a named pipe, a file over the size limit and a failing
 * read. It also checks that a file rewritten during the read is refused. Failures are injected
 * through FileSystemCalls subclasses passed in place of the system calls, and each refusal is
 * checked by its exact reason text.
 */
#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "failing_calls.h"
#include "files_test_support.h"

namespace kavrel::test {
namespace {

TEST(ReadFileBytes, ReadsWholeFile) {
    TempFolder folder;
    const auto path = folder.path() / "big.NET";
    // A zero byte in the middle checks that the bytes come back whole, not cut at the first NUL.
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
    EXPECT_EQ(result.error().reason,
              U("ファイルを開けません（ファイルまたはフォルダーがありません）。"));

    result = ReadFileBytes(folder.path());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, U("通常のファイルではありません。"));

    const auto path = folder.path() / "a.KVR";
    WriteBytes(path, "abc");
    FailingCalls failingRead(FailAt::Read, EIO);
    result = ReadFileBytes(path, failingRead);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason,
              U("読み込みに失敗しました（ディスクの読み書きでエラーが起きました）。"));

    // The third argument is a size limit: with 2, the three-byte file is refused as too large.
    result = ReadFileBytes(path, FileSystemCalls::System(), 2);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, U("ファイルが大きすぎます。"));
}

TEST(ReadFileBytes, APipeInTheFilesPlaceDoesNotBlock) {
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    // mkfifo puts a named pipe at the path. Opening it for reading would wait for a writer, so the
    // reader must turn it down as not a regular file.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const FileResult<std::string> result = ReadFileBytes(path);  // no writer: would block
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, U("通常のファイルではありません。"));
}

// Rewrites the file in place while it is being read.
class RewritingCalls : public FileSystemCalls {
  public:
    RewritingCalls(std::filesystem::path path, std::string replacement)
        : path_(std::move(path)), replacement_(std::move(replacement)) {}
    ssize_t Read(int fd, void* buffer, size_t size) override {
        // At most four bytes per call, so the file is rewritten after the first read while more of
        // it is still unread.
        const ssize_t count = FileSystemCalls::Read(fd, buffer, size < 4 ? size : 4);
        if (!rewritten_) {
            rewritten_ = true;
            WriteBytes(path_, replacement_);
        }
        return count;
    }

  private:
    std::filesystem::path path_;
    std::string replacement_;
    bool rewritten_ = false;
};

TEST(ReadFileBytes, AFileChangedWhileReadIsRefused) {
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    // The first replacement changes the size. The second is 11 bytes, the same as "old content",
    // so only the modification time can show the change.
    for (const std::string replacement : {"longer than the old content", "new content"}) {
        WriteBytes(path, "old content");
        // An old time, so that a rewrite of the same size shows in the modification time.
        const struct timespec old[2] = {{946684800, 0}, {946684800, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
        RewritingCalls calls(path, replacement);
        const FileResult<std::string> result = ReadFileBytes(path, calls);
        ASSERT_FALSE(result.ok()) << replacement;
        EXPECT_EQ(result.error().reason,
                  U("読み込みの途中でファイルが変更されました。もう一度開いてください。"));
    }
}

}  // namespace
}  // namespace kavrel::test
