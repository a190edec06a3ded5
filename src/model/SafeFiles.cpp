#include "SafeFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include "FileProblems.h"
#include "FileSystemCalls.h"

namespace
{
    juce::String errorText (int error) { return juce::String (std::strerror (error)).toLowerCase(); }

    const char* path (const juce::File& file) { return file.getFullPathName().toRawUTF8(); }

    // A chain of symbolic links ends at the file the user means; a loop stops after a while,
    // and the last link is then the target (the write will fail and say so).
    juce::File followLinks (juce::File file)
    {
        for (int i = 0; i < 40 && file.isSymbolicLink(); ++i)
            file = file.getLinkedTarget();
        return file;
    }

    // Reads through FileSystemCalls from a descriptor it owns; a read error ends the stream.
    class DescriptorInputStream final : public juce::InputStream
    {
    public:
        DescriptorInputStream (int descriptor, juce::int64 length)
            : fd (descriptor)
            , total (length)
        {
        }

        ~DescriptorInputStream() override { FileSystemCalls::current().close (fd); }

        juce::int64 getTotalLength() override { return total; }
        bool isExhausted() override { return failed || position >= total; }
        juce::int64 getPosition() override { return position; }

        bool setPosition (juce::int64 newPosition) override
        {
            if (::lseek (fd, (off_t) newPosition, SEEK_SET) < 0)
                return false;
            position = newPosition;
            return true;
        }

        int read (void* destination, int maxBytes) override
        {
            auto* out = static_cast<char*> (destination);
            int done = 0;
            while (!failed && done < maxBytes)
            {
                const auto n = FileSystemCalls::current().read (fd, out + done, (size_t) (maxBytes - done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                {
                    failed = n < 0;
                    break;
                }
                done += (int) n;
            }
            position += done;
            return done;
        }

    private:
        int fd;
        juce::int64 total;
        juce::int64 position = 0;
        bool failed = false;
    };

    FileOpening refused (FileReadStatus status, const juce::String& why)
    {
        FileOpening opening;
        opening.status = status;
        opening.error = why;
        return opening;
    }

    juce::String tooLargeText (juce::int64 size)
    {
        return "it holds " + juce::File::descriptionOfSizeInBytes (size) + ", far more than such a file can";
    }

    // The folder entry itself must reach the disk too, or a crash could bring back the old name.
    void syncFolder (const juce::File& folder)
    {
        auto& sys = FileSystemCalls::current();
        const int fd = sys.open (path (folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd >= 0)
        {
            sys.fsync (fd);
            sys.close (fd);
        }
    }

    FileWriteResult failure (const juce::String& why) { return { false, why, {} }; }

    FileStamp stampOf (const struct stat& info)
    {
        FileStamp stamp;
        stamp.device = (juce::uint64) info.st_dev;
        stamp.inode = (juce::uint64) info.st_ino;
        stamp.size = (juce::int64) info.st_size;
        stamp.modifiedSeconds = (juce::int64) info.st_mtim.tv_sec;
        stamp.modifiedNanoseconds = (juce::int64) info.st_mtim.tv_nsec;
        stamp.changedSeconds = (juce::int64) info.st_ctim.tv_sec;
        stamp.changedNanoseconds = (juce::int64) info.st_ctim.tv_nsec;
        return stamp;
    }

    // Whether a name stands for an ordinary file (not a link, a pipe, a device or a folder).
    bool isOrdinaryFile (const juce::File& file)
    {
        struct stat info = {};
        return ::lstat (path (file), &info) == 0 && S_ISREG (info.st_mode);
    }

    // A save in progress holds a lock on its temporary file. Opened without waiting, so that
    // whatever was put in its place since the first look cannot hold the program up.
    bool isBeingWritten (const juce::File& temp)
    {
        const int fd = ::open (path (temp), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0)
            return false;
        const bool locked = ::flock (fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close (fd);
        return locked;
    }
} // namespace

FileStamp currentStamp (const juce::File& file)
{
    struct stat info = {};
    if (FileSystemCalls::current().stat (path (file), &info) != 0 || !S_ISREG (info.st_mode))
        return {};
    return stampOf (info);
}

FileWriteResult replaceFileContent (const juce::File& target, const void* data, size_t size)
{
    auto& sys = FileSystemCalls::current();
    const auto destination = followLinks (target);

    struct stat existing = {};
    const bool exists = sys.stat (path (destination), &existing) == 0;
    if (exists && S_ISDIR (existing.st_mode))
        return failure ("a folder stands in its place");
    if (exists && !S_ISREG (existing.st_mode))
        return failure ("it is not an ordinary file");
    if (!destination.getParentDirectory().createDirectory())
        return failure ("its folder could not be created");

    juce::File temp;
    int fd = -1;
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt)
    {
        temp = temporaryFileFor (destination);
        fd = sys.open (path (temp), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failure (errorText (errno));
    // Held until the file is closed: another instance starting meanwhile (a second plug-in)
    // sees that this temporary file is in use and leaves it alone.
    ::flock (fd, LOCK_EX | LOCK_NB);

    const auto abandon = [&] (const juce::String& why)
    {
        if (fd >= 0)
            sys.close (fd);
        sys.unlink (path (temp));
        return failure (why);
    };

    // A write may take fewer bytes than offered; the rest follows until the disk refuses.
    const auto* bytes = static_cast<const char*> (data);
    for (size_t done = 0; done < size;)
    {
        const auto n = sys.write (fd, bytes + done, std::min<size_t> (size - done, 1 << 20));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return abandon (errorText (errno));
        if (n == 0)
            return abandon (errorText (ENOSPC));
        done += (size_t) n;
    }

    if (exists && sys.fchmod (fd, existing.st_mode & 07777) != 0)
        return abandon (errorText (errno));
    if (sys.fsync (fd) != 0)
        return abandon (errorText (errno));

    struct stat written = {};
    if (sys.fstat (fd, &written) != 0)
        return abandon (errorText (errno));
    if ((juce::uint64) written.st_size != (juce::uint64) size)
        return abandon ("only " + juce::String ((juce::int64) written.st_size) + " of its " +
                        juce::String ((juce::int64) size) + " bytes could be written");

    const int closed = sys.close (fd);
    fd = -1;
    if (closed != 0)
        return abandon (errorText (errno));
    if (sys.rename (path (temp), path (destination)) != 0)
        return abandon (errorText (errno));

    syncFolder (destination.getParentDirectory());
    // A rename keeps the file's identity and modification time but may set its change time, so
    // the stamp is the name's after it, when the name still stands for the file written here.
    // If another instance's save came in between, the stamp taken before the rename is kept: it
    // matches nothing on disk, and the next save merges with what that instance left.
    struct stat renamed = {};
    if (sys.stat (path (destination), &renamed) == 0 && renamed.st_dev == written.st_dev &&
        renamed.st_ino == written.st_ino)
        return { true, {}, stampOf (renamed) };
    return { true, {}, stampOf (written) };
}

FileOpening openFileForReading (const juce::File& file, juce::int64 maximumSize)
{
    auto& sys = FileSystemCalls::current();
    struct stat info = {};
    if (sys.stat (path (file), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? refused (FileReadStatus::missing, {})
                                                   : refused (FileReadStatus::unreadable, errorText (errno));
    if (S_ISDIR (info.st_mode))
        return refused (FileReadStatus::folder, "a folder stands in its place");
    if (!S_ISREG (info.st_mode))
        return refused (FileReadStatus::unreadable, "it is not an ordinary file");
    if (info.st_size > maximumSize)
        return refused (FileReadStatus::tooLarge, tooLargeText (info.st_size));

    // Without waiting: a pipe put in the file's place since the first look would otherwise hold
    // the program up until someone writes into it. An ordinary file reads the same either way.
    const int fd = sys.open (path (file), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0)
        return refused (FileReadStatus::unreadable, errorText (errno));

    // The file may have changed since the first look.
    if (sys.fstat (fd, &info) != 0 || !S_ISREG (info.st_mode) || info.st_size > maximumSize)
    {
        const auto why = info.st_size > maximumSize ? tooLargeText (info.st_size) : errorText (errno);
        sys.close (fd);
        return refused (info.st_size > maximumSize ? FileReadStatus::tooLarge : FileReadStatus::unreadable, why);
    }

    FileOpening opening;
    opening.status = FileReadStatus::ok;
    opening.size = info.st_size;
    opening.stamp = stampOf (info);
    opening.stream = std::make_unique<DescriptorInputStream> (fd, info.st_size);
    return opening;
}

bool readWhole (FileOpening& opening, void* destination, const StretchRead& lookAtStretch)
{
    if (opening.status != FileReadStatus::ok || opening.stream == nullptr || opening.size < 0)
        return false;

    // A stretch at a time, each looked at while its bytes are still in the processor's cache.
    constexpr juce::int64 stretchBytes = 1 << 20;
    auto* out = static_cast<uint8_t*> (destination);
    for (juce::int64 from = 0; from < opening.size; from += stretchBytes)
    {
        const auto length = (int) std::min (stretchBytes, opening.size - from);
        if (opening.stream->read (out + from, length) != length)
            return false; // an error, or the file became shorter since it was opened
        if (lookAtStretch)
            lookAtStretch (out, (size_t) from, (size_t) (from + length));
    }
    return true;
}

FileContent readWholeFile (const juce::File& file, juce::int64 maximumSize, const StretchRead& lookAtStretch)
{
    auto opening = openFileForReading (file, maximumSize);
    FileContent content;
    content.status = opening.status;
    content.error = opening.error;
    if (opening.status != FileReadStatus::ok)
        return content;
    content.stamp = opening.stamp;
    if (opening.size == 0)
        return content;

    content.bytes.setSize ((size_t) opening.size, false);
    if (!readWhole (opening, content.bytes.getData(), lookAtStretch))
    {
        content.status = FileReadStatus::unreadable;
        content.error = "it could be read only in part";
        content.bytes = {};
        content.stamp = {};
    }
    return content;
}

juce::File temporaryFileFor (const juce::File& target)
{
    const auto suffix = juce::String::toHexString (juce::Random::getSystemRandom().nextInt()).paddedLeft ('0', 8);
    return target.getSiblingFile (target.getFileNameWithoutExtension() + "_temp" + suffix + target.getFileExtension());
}

bool isTemporaryFileOf (const juce::String& candidateName, const juce::String& targetName)
{
    const auto stem = targetName.upToLastOccurrenceOf (".", false, false);
    const auto extension =
        targetName.containsChar ('.') ? targetName.fromLastOccurrenceOf (".", true, false) : juce::String();
    const auto prefix = stem + "_temp";
    if (!candidateName.startsWith (prefix) || !candidateName.endsWith (extension))
        return false;

    // The suffix is the hexadecimal random number of temporaryFileFor (and of the
    // juce::TemporaryFile that earlier versions used), never anything a user would type.
    const auto suffix = candidateName.substring (prefix.length(), candidateName.length() - extension.length());
    return suffix.length() >= 1 && suffix.length() <= 8 && suffix.containsOnly ("0123456789abcdef");
}

juce::String folderWriteProblem (const juce::File& folder, const juce::File& probeTarget)
{
    return folderWriteProblemTrying (folder, temporaryFileFor (folder.getChildFile (probeTarget.getFileName())));
}

juce::String folderWriteProblemTrying (const juce::File& folder, const juce::File& probe)
{
    if (!folder.createDirectory())
        return "it could not be created";
    auto& sys = FileSystemCalls::current();
    const int fd = sys.open (path (probe), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errorText (errno);
    // Held until it is closed, as a save holds its temporary file: a start's sweep of what
    // interrupted saves left behind, running meanwhile, leaves it alone.
    ::flock (fd, LOCK_EX | LOCK_NB);
    // An empty file needs no room on the disk: a full one takes it all the same. A block of real
    // bytes, synced, is refused there, so that a full disk is told now and not when the
    // session's work cannot be saved.
    const std::vector<char> block (4096, 0);
    int error = 0;
    for (size_t done = 0; done < block.size() && error == 0;)
    {
        const auto n = sys.write (fd, block.data() + done, block.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : ENOSPC;
        else
            done += (size_t) n;
    }
    if (error == 0 && sys.fsync (fd) != 0)
        error = errno;
    sys.close (fd);
    sys.unlink (path (probe));
    return error != 0 ? errorText (error) : juce::String();
}

int removeLeftoverTemporaryFiles (const juce::File& folder, const juce::StringArray& fileNames, FileProblems* problems)
{
    int removed = 0;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
    {
        const auto& file = entry.getFile();
        for (const auto& name : fileNames)
        {
            if (!isTemporaryFileOf (file.getFileName(), name) || file.isSymbolicLink())
                continue;
            // A save never leaves a pipe or a device behind: someone else's, left alone.
            if (!isOrdinaryFile (file))
            {
                if (problems != nullptr)
                    problems->fileNotRead (file, "it is not an ordinary file");
                break;
            }
            if (!isBeingWritten (file) && FileSystemCalls::current().unlink (path (file)) == 0)
                ++removed;
            break;
        }
    }
    return removed;
}
