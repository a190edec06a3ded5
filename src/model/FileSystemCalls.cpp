#include "FileSystemCalls.h"

#include <atomic>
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

FileSystemCalls& FileSystemCalls::current() { return *installed.load(); }

bool FileSystemCalls::usesSystemCalls() { return installed.load() == &realCalls; }

ScopedFileSystemCalls::ScopedFileSystemCalls (FileSystemCalls& replacement)
    : previous (installed.exchange (&replacement))
{
}

ScopedFileSystemCalls::~ScopedFileSystemCalls() { installed.store (previous); }
