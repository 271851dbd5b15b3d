#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace kavrel {

// The system calls the file writer and reader use, so tests can make any one of them fail.
// Each behaves like the POSIX call of the same name: -1 and errno on failure.
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual int Access(const char* path, int mode);
    virtual int Fstat(int fd, struct stat* status);
    virtual int Link(const char* from, const char* to);
    // mkostemp(pattern, O_CLOEXEC): `pattern` ends in "XXXXXX", which is replaced by the name made.
    virtual int Mkstemp(char* pattern);

    // The real calls.
    static FileSystemCalls& System();
};

}  // namespace kavrel
