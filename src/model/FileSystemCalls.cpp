/*
 * Hands each call on to the operating system's function of the same name, its result and errno
 * untouched, and keeps the one pointer that says which set of calls is in use. A caller asks
 * current() for the set and calls through it, so a replacement's overrides take effect without the
 * caller knowing. ScopedFileSystemCalls swaps that pointer for its lifetime and puts the earlier
 * one back.
 */
#include "FileSystemCalls.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
    FileSystemCalls realCalls;
    std::atomic<FileSystemCalls*> installed{ &realCalls };
} // namespace

int FileSystemCalls::open (const char* path, int flags, mode_t mode) { return ::open (path, flags, mode); }
ssize_t FileSystemCalls::read (int fd, void* buffer, size_t count) { return ::read (fd, buffer, count); }
ssize_t FileSystemCalls::write (int fd, const void* buffer, size_t count) { return ::write (fd, buffer, count); }
int FileSystemCalls::fsync (int fd) { return ::fsync (fd); }
int FileSystemCalls::fchmod (int fd, mode_t mode) { return ::fchmod (fd, mode); }
int FileSystemCalls::fstat (int fd, struct stat* info) { return ::fstat (fd, info); }
int FileSystemCalls::stat (const char* path, struct stat* info) { return ::stat (path, info); }
int FileSystemCalls::close (int fd) { return ::close (fd); }
int FileSystemCalls::rename (const char* from, const char* to) { return ::rename (from, to); }
int FileSystemCalls::unlink (const char* path) { return ::unlink (path); }

int FileSystemCalls::renameNoReplace (const char* from, const char* to)
{
#if defined(__linux__)
    // EEXIST and the like are final answers and go back as they are; only EINVAL and ENOSYS, a
    // rename that cannot be asked to refuse, go on to the hard link.
    if (const int result = ::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
        result == 0 || (errno != EINVAL && errno != ENOSYS))
        return result;
    // A file system that cannot refuse by itself: a hard link can never replace anything.
    if (::link (from, to) == 0)
        return ::unlink (from);
    return -1;
#elif defined(__APPLE__)
    return ::renamex_np (from, to, RENAME_EXCL);
#else
    struct stat info = {};
    // lstat looks at the name itself: a symbolic link whose target is gone still counts as taken.
    if (::lstat (to, &info) == 0)
    {
        errno = EEXIST;
        return -1;
    }
    return ::rename (from, to);
#endif
}

FileSystemCalls& FileSystemCalls::current() { return *installed.load(); }

// The set found here is remembered, so scopes may nest, provided they end in reverse order.
ScopedFileSystemCalls::ScopedFileSystemCalls (FileSystemCalls& replacement)
    : previous (installed.exchange (&replacement))
{
}

ScopedFileSystemCalls::~ScopedFileSystemCalls() { installed.store (previous); }
