/*
 * Wraps the real file system calls so that a test can make one chosen step fail. Each override
 * passes through to FileSystemCalls unless Fails reports the nth call of the chosen step; at that
 * call it sets errno to the given error and returns -1. The call count lives in the object, so a
 * test needs a fresh FailingCalls for each failure it wants to see.
 */
#pragma once

#include <cerrno>

#include "files/file_system_calls.h"

namespace kavrel::test {

enum class FailAt { Write, Fsync, Close, Rename, Read, Link, Fstat, Open };

// The real calls, except that the `nth` call (1-based) of one step fails
// with `error`.
class FailingCalls : public FileSystemCalls {
  public:
    FailingCalls(FailAt step, int error, int nth = 1) : step_(step), error_(error), nth_(nth) {}

    ssize_t Write(int fd, const void* data, size_t size) override {
        // Write does not use nth: the first call of more than one byte writes one byte for real,
        // and any other Write call fails.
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
        return Fails(FailAt::Fsync) ? Fail() : FileSystemCalls::Fsync(fd);
    }
    int Close(int fd) override {
        // The descriptor is really closed before the failure is reported, so a failed Close leaves
        // no descriptor open.
        const int result = FileSystemCalls::Close(fd);
        return Fails(FailAt::Close) ? Fail() : result;
    }
    int Rename(const char* from, const char* to) override {
        return Fails(FailAt::Rename) ? Fail() : FileSystemCalls::Rename(from, to);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override {
        return Fails(FailAt::Read) ? Fail() : FileSystemCalls::Read(fd, buffer, size);
    }
    int Link(const char* from, const char* to) override {
        return Fails(FailAt::Link) ? Fail() : FileSystemCalls::Link(from, to);
    }
    int Fstat(int fd, struct stat* status) override {
        return Fails(FailAt::Fstat) ? Fail() : FileSystemCalls::Fstat(fd, status);
    }
    int Open(const char* path, int flags, mode_t mode) override {
        return Fails(FailAt::Open) ? Fail() : FileSystemCalls::Open(path, flags, mode);
    }

  private:
    // calls_ counts only calls of the chosen step. With nth 2, the first Fsync passes and the
    // second fails. Later calls pass again, since the count has gone past nth.
    bool Fails(FailAt step) { return step == step_ && ++calls_ == nth_; }
    int Fail() {
        errno = error_;
        return -1;
    }

    FailAt step_;
    int error_;
    int nth_;
    int calls_ = 0;
    bool wroteOnce_ = false;
};

}  // namespace kavrel::test
