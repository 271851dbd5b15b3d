/*
 * Forwards each FileSystemCalls method to the matching POSIX or C library call unchanged, so
 * return values and errno are the system's own; the methods are virtual so that a subclass can
 * make single calls fail.
 */
#include "files/file_system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kavrel {

int FileSystemCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileSystemCalls::Read(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileSystemCalls::Write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileSystemCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileSystemCalls::Close(int fd) {
    return ::close(fd);
}

// On POSIX this replaces an existing target in one step.
int FileSystemCalls::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileSystemCalls::Unlink(const char* path) {
    return ::unlink(path);
}

int FileSystemCalls::Access(const char* path, int mode) {
    return ::access(path, mode);
}

int FileSystemCalls::Fstat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

int FileSystemCalls::Link(const char* from, const char* to) {
    // A hard link; it fails if `to` already exists.
    return ::link(from, to);
}

// The descriptor gets O_CLOEXEC when the file is created, so it is not inherited across exec.
int FileSystemCalls::Mkstemp(char* pattern) {
    return ::mkostemp(pattern, O_CLOEXEC);
}

FileSystemCalls& FileSystemCalls::System() {
    // Stateless: every call goes straight to the system.
    static FileSystemCalls calls;
    return calls;
}

}  // namespace kavrel
