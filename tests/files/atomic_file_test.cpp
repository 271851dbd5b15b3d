/*
 * Tests atomic saving of one file and of a pair of files. The code under test runs through real
 * system calls or through substitutes: FailingCalls, which fails one chosen step with a chosen
 * errno, NoHardLinks, which also refuses every hard link, and RecordingCalls, which logs the order
 * of the sync and rename steps. Each test works in its own TempFolder, saves, and then checks the
 * file contents, the permissions and the entries left in the folder. Failing tests also check the
 * kind, the path and the Japanese reason in the returned FileError.
 */
#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <gtest/gtest.h>

#include "failing_calls.h"
#include "files/file_reading.h"
#include "files/system_reason.h"
#include "files_test_support.h"

namespace kavrel::test {
namespace {

// Expected reasons are built from the same SystemErrorText the code uses, so the expectations
// follow whatever text it gives for each errno.
std::u16string Reason(int error) {
    return SystemErrorText(error);
}

TEST(WriteFileAtomically, WritesNewFileAndReplacesExistingOne) {
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    // An empty optional means success; the second save with no bytes checks that replacing with
    // empty content leaves an empty file.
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
    // A mode other than the usual default, so the test notices if the replacement took the new
    // file's default mode.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_FALSE(WriteFileAtomically(path, "new"));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(WriteFileAtomically, FollowsASymbolicLink) {
    TempFolder folder;
    const auto real = folder.path() / "real.KVR";
    const auto link = folder.path() / "link.KVR";
    WriteBytes(real, "old");
    std::filesystem::create_symlink(real, link);
    ASSERT_FALSE(WriteFileAtomically(link, "new"));
    // The link must stay a link while its target gets the content; replacing the link path itself
    // would turn it into a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new");
}

TEST(WriteFileAtomically, FailedStepsLeaveTheExistingFileAndNoTemporary) {
    struct Case {
        FailAt step;
        int error;
        std::u16string what;
    };
    // Each case fails one step; the write, sync and close failures share one wording, while the
    // rename failure says the file cannot be replaced.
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
        // For example, the ENOSPC case expects 書き込みに失敗しました（ディスクの空きが足りません）。
        EXPECT_EQ(error->reason, c.what + u"（" + Reason(c.error) + u"）。");
        EXPECT_EQ(ReadBytes(path), "previous content");
        // Only the target is listed, so the temporary written before the failing step was removed.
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
    // FileErrorMessage puts a line naming the path before the reason, joined by CRLF.
    EXPECT_EQ(FileErrorMessage(*error), U("ファイル「" + path.string() +
                                          "」に保存できません。\r\nファイルを作成できません（") +
                                            Reason(ENOENT) + u"）。");
}

TEST(WriteFileAtomically, ReadOnlyFolderAndReadOnlyFileAreNotWritten) {
    // Root passes permission checks, so the chmod calls below would not make the saves fail.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not apply to root; the seam tests cover the failures";
    }
    TempFolder folder;
    const auto path = folder.path() / "board.KVR";
    WriteBytes(path, "keep");
    // The folder is still writable here, so this checks that a read-only file is refused even
    // though a rename into the folder could succeed.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::optional<FileError> error = WriteFileAtomically(path, "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(ReadBytes(path), "keep");

    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    // The file is made writable again and the folder read-only, so the failure now comes from
    // creating a file in the folder, reported with EACCES.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    error = WriteFileAtomically(path, "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, U("ファイルを作成できません（") + Reason(EACCES) + u"）。");
    EXPECT_EQ(ReadBytes(path), "keep");
}

TEST(WriteFileAtomically, AFolderAsTargetIsRefused) {
    TempFolder folder;
    // The target path is the folder itself, which must still be a folder afterwards.
    const std::optional<FileError> error = WriteFileAtomically(folder.path(), "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, FileErrorKind::WriteFailed);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
}

// Sorting keeps comparisons with more than one name independent of the order Entries returns.
std::vector<std::string> SortedEntries(const TempFolder& folder) {
    std::vector<std::string> names = folder.Entries();
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteFileAtomically, TargetNamesOfUpTo255BytesCanBeSaved) {
    TempFolder folder;
    // 251 bytes of 'n' plus ".KVR" make a 255-byte name, so saving must work even when the name
    // leaves no room to grow within that limit.
    const auto path = folder.path() / (std::string(251, 'n') + ".KVR");
    ASSERT_FALSE(WriteFileAtomically(path, "x"));
    EXPECT_EQ(ReadBytes(path), "x");
}

TEST(WriteFileAtomically, NewFilesGetThePermissionsOfTheUmask) {
    TempFolder folder;
    // The mask is restored right after the call, before any assertion can return early, so later
    // tests keep the process's mask.
    const mode_t previous = ::umask(027);
    const std::optional<FileError> error = WriteFileAtomically(folder / "new.KVR", "x");
    ::umask(previous);
    ASSERT_FALSE(error);
    struct stat status {};
    ASSERT_EQ(::stat((folder / "new.KVR").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A pair of files, "board.NET" and "board.NCP", saved as one unit.
class WritePair : public ::testing::Test {
  protected:
    // The files are saved in the order net, then ncp, so "first" and "second" in the tests below
    // mean these two.
    std::optional<FileError> Save(FileSystemCalls& calls) {
        const FileToWrite files[] = {{net, "new net"}, {ncp, "new ncp"}};
        return WriteFilesAtomically(files, calls);
    }

    TempFolder folder;
    // Members are initialized in declaration order, so folder exists before net and ncp take its
    // path.
    std::filesystem::path net = folder / "board.NET";
    std::filesystem::path ncp = folder / "board.NCP";
};

TEST_F(WritePair, WritesBothFiles) {
    WriteBytes(net, "old net");
    // ncp does not exist beforehand, so one save both replaces one file and creates another.
    ASSERT_FALSE(Save(FileSystemCalls::System()));
    EXPECT_EQ(ReadBytes(net), "new net");
    EXPECT_EQ(ReadBytes(ncp), "new ncp");
    EXPECT_EQ(SortedEntries(folder), (std::vector<std::string>{"board.NCP", "board.NET"}));
}

// The real calls on a file system without hard links, with one failing step besides.
class NoHardLinks : public FailingCalls {
  public:
    using FailingCalls::FailingCalls;
    // Every hard link fails with EPERM, which sends the save down its path without links; the
    // other calls behave as in FailingCalls.
    int Link(const char*, const char*) override {
        errno = EPERM;
        return -1;
    }
};

TEST_F(WritePair, AFailureAtAnyStepLeavesBothOldFilesAndNothingElse) {
    struct Case {
        const char* what;
        FailAt step;
        int nth;
        bool hardLinks;
    };
    // nth counts calls of the chosen step, so {Fsync, 2} fails the second sync and leaves the
    // first one to succeed.
    const std::vector<Case> cases = {
        {"second temporary not synced", FailAt::Fsync, 2, true},
        {"first replacement fails", FailAt::Rename, 1, true},
        {"second replacement fails", FailAt::Rename, 2, true},
        // Without links the first file is moved aside (rename 1) and replaced (rename 2).
        {"no hard links, first file not moved aside", FailAt::Rename, 1, false},
        {"no hard links, second replacement fails", FailAt::Rename, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(net, "old net");
        WriteBytes(ncp, "old ncp");
        // Both substitutes are built in each round, but only the one chosen by hardLinks is passed
        // to Save.
        FailingCalls withLinks(c.step, EIO, c.nth);
        NoHardLinks withoutLinks(c.step, EIO, c.nth);
        const std::optional<FileError> error = c.hardLinks ? Save(withLinks) : Save(withoutLinks);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, FileErrorKind::WriteFailed);
        EXPECT_EQ(ReadBytes(net), "old net");
        EXPECT_EQ(ReadBytes(ncp), "old ncp");
        EXPECT_EQ(SortedEntries(folder), (std::vector<std::string>{"board.NCP", "board.NET"}));
    }
    // With Read as the failing step the save still succeeds, so this runs the path without links
    // to completion and checks that no moved-aside copy is left.
    NoHardLinks withoutLinks(FailAt::Read, EIO);
    ASSERT_FALSE(Save(withoutLinks));
    EXPECT_EQ(ReadBytes(net), "new net");
    EXPECT_EQ(ReadBytes(ncp), "new ncp");
    EXPECT_EQ(SortedEntries(folder), (std::vector<std::string>{"board.NCP", "board.NET"}));
}

TEST_F(WritePair, ANewFirstFileIsRemovedWhenTheSecondFails) {
    WriteBytes(ncp, "old ncp");
    // The second rename replaces ncp; net did not exist before, so undoing the save must delete it
    // rather than restore it.
    FailingCalls failing(FailAt::Rename, EIO, 2);
    const std::optional<FileError> error = Save(failing);
    ASSERT_TRUE(error);
    // The error names the file whose step failed, not the first file of the pair.
    EXPECT_EQ(error->path, U(ncp.string()));
    EXPECT_EQ(error->reason,
              U("ファイルを置き換えられません（ディスクの読み書きでエラーが起きました）。"));
    EXPECT_EQ(SortedEntries(folder), std::vector<std::string>{"board.NCP"});
}

// Records the order of the steps that make a save durable.
class RecordingCalls : public FileSystemCalls {
  public:
    // A descriptor opened with O_DIRECTORY is taken to be the folder, so later syncs of it are
    // logged as folder syncs.
    int Open(const char* path, int flags, mode_t mode) override {
        const int fd = FileSystemCalls::Open(path, flags, mode);
        if ((flags & O_DIRECTORY) != 0) {
            folderFd = fd;
        }
        return fd;
    }
    int Fsync(int fd) override {
        steps.push_back(fd == folderFd ? "sync folder" : "sync file");
        return FileSystemCalls::Fsync(fd);
    }
    int Rename(const char* from, const char* to) override {
        steps.push_back("rename");
        return FileSystemCalls::Rename(from, to);
    }

    // Starts at -1, which no open descriptor equals, so every sync counts as a file sync until the
    // folder is opened.
    int folderFd = -1;
    std::vector<std::string> steps;
};

TEST_F(WritePair, BothFilesAreSyncedBeforeAnyRenameAndTheFolderAfter) {
    RecordingCalls calls;
    ASSERT_FALSE(Save(calls));
    // Both temporaries are synced before either rename, so a crash cannot leave a replaced file
    // with unsynced data; the folder is synced last so the renames persist.
    EXPECT_EQ(calls.steps, (std::vector<std::string>{"sync file", "sync file", "rename", "rename",
                                                     "sync folder"}));
}

TEST(SystemErrorText, CommonReasonsInJapaneseOthersWithTheSystemText) {
    EXPECT_EQ(SystemErrorText(ENOENT), U("ファイルまたはフォルダーがありません"));
    EXPECT_EQ(SystemErrorText(EACCES), U("アクセスが許可されていません"));
    EXPECT_EQ(SystemErrorText(ENOSPC), U("ディスクの空きが足りません"));
    // Each of these errnos has its own wording; errnos outside the list fall back to "システムのエラー: "
    // plus the system text, as EMLINK shows.
    for (const int common :
         {EPERM, EROFS, EDQUOT, EIO, EISDIR, ENOTDIR, ENAMETOOLONG, EXDEV, EMFILE, ENOMEM}) {
        EXPECT_FALSE(SystemErrorText(common).starts_with(U("システムのエラー"))) << common;
    }
    EXPECT_EQ(SystemErrorText(EMLINK), U("システムのエラー: Too many links"));
}

}  // namespace
}  // namespace kavrel::test
