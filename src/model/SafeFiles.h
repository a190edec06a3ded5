#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include <juce_core/juce_core.h>

// Reading and replacing the program's own files so that the user's bytes are never lost:
// a replacement is complete or does not happen, and a file that cannot be read safely is
// never read whole. Every call goes through FileSystemCalls.

// Which file a name stood for when it was looked at: the file's identity on its device, its
// size, its last write and its last change. A file put in its place since (another instance's
// save, which always makes a new file, or a copy over it) differs in at least one of them. The
// change time is what makes that hold for a file rewritten in place with its modification time
// put back (a copy or restore tool can set that time, but nothing sets the change time).
struct FileStamp
{
    juce::uint64 device = 0, inode = 0;
    juce::int64 size = -1; // -1: unknown, equal to no other stamp
    juce::int64 modifiedSeconds = 0, modifiedNanoseconds = 0;
    juce::int64 changedSeconds = 0, changedNanoseconds = 0;

    bool isKnown() const noexcept { return size >= 0; }
    // An unknown stamp matches nothing, not even another unknown one.
    bool sameFileAs (const FileStamp& other) const noexcept
    {
        return isKnown() && device == other.device && inode == other.inode && size == other.size &&
               modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds &&
               changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
    }
};

// The stamp of the file a name stands for now (after links); unknown when there is none.
FileStamp currentStamp (const juce::File& file);

// The outcome of replacing a file: the complete new content is in place, or the file is
// exactly as it was and error says why in plain words.
struct FileWriteResult
{
    bool ok = false;
    juce::String error;
    FileStamp written; // the new file's stamp, when ok

    explicit operator bool() const noexcept { return ok; }
};

// Writes bytes to a temporary file beside the target (beside the file a symbolic link points
// to, for a link), checks that every byte reached the disk, and only then moves it over the
// target, keeping the target's permissions. Missing parent folders are created. A directory
// in the target's place, or any failure, leaves what was there untouched.
FileWriteResult replaceFileContent (const juce::File& target, const void* data, size_t size);

enum class FileReadStatus
{
    missing, // nothing there: the caller starts from its defaults and may write the file
    folder,  // a directory stands where the file belongs
    ok,
    unreadable, // it exists but cannot be read to its end
    tooLarge    // far larger than any file of its kind: never read
};

// An opened file: a stream over its bytes when the status is ok.
struct FileOpening
{
    FileReadStatus status = FileReadStatus::missing;
    juce::String error; // why it cannot be used, in plain words
    juce::int64 size = 0;
    FileStamp stamp; // of the file opened, taken before any byte was read
    std::unique_ptr<juce::InputStream> stream;
};

// Opens a file for reading after checking that it is an ordinary file of at most
// maximumSize bytes. The stream's reads stop short on a read error.
FileOpening openFileForReading (const juce::File& file, juce::int64 maximumSize);

// Looks at a stretch of a file's bytes, destination[from, to), as soon as it has been read,
// while it is still in the processor's cache: called once for each stretch of the file, the
// stretches together covering it, in order.
using StretchRead = std::function<void (const uint8_t* destination, size_t from, size_t to)>;

// Reads an opened file's size bytes into destination; false when it cannot be read to its end
// (a read error, or a file that became shorter since it was opened), and then what the
// stretches read showed is of no use.
bool readWhole (FileOpening& opening, void* destination, const StretchRead& lookAtStretch = {});

struct FileContent
{
    FileReadStatus status = FileReadStatus::missing;
    juce::String error;
    juce::MemoryBlock bytes;
    FileStamp stamp; // of the file read, when ok
};

// The whole content of a file of at most maximumSize bytes; a file that cannot be read to its
// end gives the status unreadable and no bytes.
FileContent readWholeFile (const juce::File& file, juce::int64 maximumSize, const StretchRead& lookAtStretch = {});

// The settings, ports and favourites files are well under a kilobyte; anything near this size
// is not one of ours and is never read.
constexpr juce::int64 smallFileLimit = 64 * 1024;

// Temporary files are named after their target: "name_temp1a2b3c4d.ext".
juce::File temporaryFileFor (const juce::File& target);
bool isTemporaryFileOf (const juce::String& candidateName, const juce::String& targetName);

class FileProblems;

// Why no file can be saved in a folder (it cannot be made, or takes no new file), in plain
// words; empty when it can. Tries with a temporary file named after probeTarget, removed at once.
juce::String folderWriteProblem (const juce::File& folder, const juce::File& probeTarget);
// The same with the temporary file to try named beforehand (temporaryFileFor draws from JUCE's
// one random number generator, which is for one thread at a time): for a check run on a thread
// of its own.
juce::String folderWriteProblemTrying (const juce::File& folder, const juce::File& probe);

// Deletes the temporary files of the given file names that an interrupted save left in a
// folder; returns how many it removed. Something under such a name that is not an ordinary file
// is never opened nor removed, and is recorded in problems when given.
int removeLeftoverTemporaryFiles (const juce::File& folder, const juce::StringArray& fileNames,
                                  FileProblems* problems = nullptr);
