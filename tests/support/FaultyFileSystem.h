#pragma once

#include <cerrno>
#include <fcntl.h>
#include <functional>

#include <juce_core/juce_core.h>

#include "model/FileSystemCalls.h"

// The real file calls with faults where a test asks for them: a full disk after so many
// bytes, a failing sync, close or rename, a file that cannot be opened or read to its end.
// Faults apply only to paths whose file name passes the filter (every path by default).
// Start-up reads bank files on several threads at once: every call keeps the faults' state
// under one lock.
class FaultyFileSystem final : public FileSystemCalls
{
public:
    // Bytes the disk still takes; later writes fail with "no space left on device".
    juce::int64 spaceLeft = std::numeric_limits<juce::int64>::max();
    // Largest count a single write takes (a write may legally take fewer bytes than offered).
    juce::int64 largestWrite = std::numeric_limits<juce::int64>::max();
    int syncError = 0, closeError = 0, renameError = 0, openForReadingError = 0, readError = 0;
    // Refuses new files (a folder that cannot be written, as a read-only one is for anyone but root).
    int createError = 0;
    // Bytes a read gives before it fails with readError.
    juce::int64 readableBytes = 0;
    // Pretends the written file is this much shorter than what was written.
    juce::int64 lostBytes = 0;
    std::function<bool (const juce::String& fileName)> affects = [] (const juce::String&) { return true; };

    int open (const char* path, int flags, mode_t mode) override
    {
        const juce::ScopedLock sl (lock);
        const bool forReading = (flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0;
        if (forReading && openForReadingError != 0 && hits (path))
            return fail (openForReadingError);
        if ((flags & O_CREAT) != 0 && createError != 0 && hits (path))
            return fail (createError);
        const int fd = FileSystemCalls::open (path, flags, mode);
        if (fd >= 0 && hits (path))
            faulty.add (fd);
        return fd;
    }

    ssize_t write (int fd, const void* buffer, size_t count) override
    {
        const juce::ScopedLock sl (lock);
        if (!faulty.contains (fd))
            return FileSystemCalls::write (fd, buffer, count);
        if (spaceLeft <= 0)
            return fail (ENOSPC);
        const auto n = FileSystemCalls::write (
            fd, buffer, (size_t) std::min<juce::int64> ({ (juce::int64) count, spaceLeft, largestWrite }));
        if (n > 0)
            spaceLeft -= n;
        return n;
    }

    ssize_t read (int fd, void* buffer, size_t count) override
    {
        const juce::ScopedLock sl (lock);
        if (!faulty.contains (fd) || readError == 0)
            return FileSystemCalls::read (fd, buffer, count);
        if (readableBytes <= 0)
            return fail (readError);
        const auto n =
            FileSystemCalls::read (fd, buffer, (size_t) std::min<juce::int64> ((juce::int64) count, readableBytes));
        if (n > 0)
            readableBytes -= n;
        return n;
    }

    int fsync (int fd) override
    {
        const juce::ScopedLock sl (lock);
        return faulty.contains (fd) && syncError != 0 ? fail (syncError) : FileSystemCalls::fsync (fd);
    }

    int fstat (int fd, struct stat* info) override
    {
        const juce::ScopedLock sl (lock);
        const int result = FileSystemCalls::fstat (fd, info);
        if (result == 0 && faulty.contains (fd) && S_ISREG (info->st_mode))
            info->st_size = std::max<off_t> (0, info->st_size - (off_t) lostBytes);
        return result;
    }

    int close (int fd) override
    {
        const juce::ScopedLock sl (lock);
        const bool wasFaulty = faulty.contains (fd);
        faulty.removeFirstMatchingValue (fd);
        const int result = FileSystemCalls::close (fd);
        return wasFaulty && closeError != 0 ? fail (closeError) : result;
    }

    int rename (const char* from, const char* to) override
    {
        const juce::ScopedLock sl (lock);
        return renameError != 0 && hits (to) ? fail (renameError) : FileSystemCalls::rename (from, to);
    }

    int renameNoReplace (const char* from, const char* to) override
    {
        const juce::ScopedLock sl (lock);
        return renameError != 0 && hits (to) ? fail (renameError) : FileSystemCalls::renameNoReplace (from, to);
    }

private:
    bool hits (const char* path) const { return affects (juce::File (juce::String::fromUTF8 (path)).getFileName()); }

    static int fail (int error)
    {
        errno = error;
        return -1;
    }

    juce::CriticalSection lock;
    juce::Array<int> faulty;
};
