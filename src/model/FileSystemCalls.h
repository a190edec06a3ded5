#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// The operating-system calls through which the program reads and replaces its own files.
// A test puts a failing set in place (a full disk, a file that cannot be read to its end)
// to check that the user's files survive every such failure.
class FileSystemCalls
{
public:
    virtual ~FileSystemCalls() = default;

    virtual int open (const char* path, int flags, mode_t mode);
    virtual ssize_t read (int fd, void* buffer, size_t count);
    virtual ssize_t write (int fd, const void* buffer, size_t count);
    virtual int fsync (int fd);
    virtual int fchmod (int fd, mode_t mode);
    virtual int fstat (int fd, struct stat* info);
    virtual int stat (const char* path, struct stat* info);
    virtual int close (int fd);
    virtual int rename (const char* from, const char* to);
    virtual int unlink (const char* path);
    // A rename that fails with EEXIST rather than replace a file already under the new name.
    virtual int renameNoReplace (const char* from, const char* to);

    // The set in use: the real calls unless a ScopedFileSystemCalls is alive.
    static FileSystemCalls& current();
};

// Puts another set of calls in place for its lifetime (tests only; message thread).
class ScopedFileSystemCalls final
{
public:
    explicit ScopedFileSystemCalls (FileSystemCalls& replacement);
    ~ScopedFileSystemCalls();

    ScopedFileSystemCalls (const ScopedFileSystemCalls&) = delete;
    ScopedFileSystemCalls& operator= (const ScopedFileSystemCalls&) = delete;

private:
    FileSystemCalls* previous;
};
