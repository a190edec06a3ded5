/*
 * Checks how the program replaces, reads, identifies and tidies up its data files. Each test
 * starts with a bank of known bytes in a program folder under a temporary home. Disk faults come
 * from a FaultyFileSystem that a ScopedFileSystemCalls puts in place of the real calls for its
 * lifetime; other tests use real files, links, locks and a small mounted disk. The shared demand
 * is all or nothing: a replacement gives the whole new content or leaves the old, and a read gives
 * the whole file or no bytes.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include "model/FileLocations.h"
#include "model/SafeFiles.h"
#include "support/FaultyFileSystem.h"
#include "support/TempHome.h"

namespace
{
    // Reads through JUCE and not through readWholeFile, so the checks of written files do not lean
    // on the reader tested here. A file that cannot be loaded gives an empty block, which matches
    // no pattern.
    juce::MemoryBlock bytesOf (const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }

    // Byte i is seed + 7 i modulo 256. Since 7 is odd, 256 bytes in a row all differ, so a lost or
    // shifted byte shows. Two patterns with different seeds differ at every position: seeds 1 and
    // 2 begin 1, 8, 15 and 2, 9, 16.
    juce::MemoryBlock pattern (size_t size, uint8_t seed)
    {
        juce::MemoryBlock block (size);
        for (size_t i = 0; i < size; ++i)
            block[i] = (char) (seed + i * 7);
        return block;
    }

    // The mask drops the file type and keeps the permission bits. stat follows a symbolic link, so
    // for a link this is the mode of the file it leads to.
    int permissions (const juce::File& f)
    {
        struct stat info = {};
        ::stat (f.getFullPathName().toRawUTF8(), &info);
        return (int) (info.st_mode & 07777);
    }

    // Folders list their entries in no fixed order, hence the sort. It respects case, so capitals
    // come before small letters, and expected lists must be in that order.
    juce::StringArray namesIn (const juce::File& folder)
    {
        juce::StringArray names;
        for (const auto& entry :
             juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFileName());
        names.sort (false);
        return names;
    }
} // namespace

class SafeFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The new home has no program folder yet, and the bank cannot be written without one.
        target.getParentDirectory().createDirectory();
        target.replaceWithData (original.getData(), original.getSize());
    }

    // Must stay before target: members are built in this order, and target's path is worked out
    // while the temporary home is in place.
    TempHome home;
    // An intonation bank's size: smaller than the buffer that once hid a short write.
    const juce::MemoryBlock original = pattern (4508, 1), replacement = pattern (4508, 2);
    const juce::File target = programFolderFile ("M_Pat_Int_Data.dat");
};

TEST_F (SafeFiles, AFailedReplacementLeavesTheTargetByteIdenticalAndSaysWhy)
{
    struct Case
    {
        const char* name;
        std::function<void (FaultyFileSystem&)> fault;
        const char* reason;
    };
    // Each row breaks one step of a replacement: write, sync, size check, close or rename. With
    // 1000 bytes a write and room for 4500, four writes succeed and the fifth takes only 500 of
    // the last 508, so the error comes late. Losing 412 bytes leaves 4508 - 412 = 4096 with no
    // call failing, which only comparing the size can find.
    const Case cases[] = {
        { "the disk fills after 4096 bytes", [] (auto& fs) { fs.spaceLeft = 4096; }, "no space left on device" },
        { "the disk is full", [] (auto& fs) { fs.spaceLeft = 0; }, "no space left on device" },
        { "short writes, then a full disk",
          [] (auto& fs)
          {
              fs.largestWrite = 1000;
              fs.spaceLeft = 4500;
          },
          "no space left on device" },
        { "the sync fails", [] (auto& fs) { fs.syncError = EIO; }, "input/output error" },
        { "the file system loses bytes", [] (auto& fs) { fs.lostBytes = 412; }, "only 4096 of its 4508 bytes" },
        { "the close reports a late error", [] (auto& fs) { fs.closeError = EDQUOT; }, "quota" },
        { "the rename fails", [] (auto& fs) { fs.renameError = EXDEV; }, "cross-device" },
    };

    for (const auto& c : cases)
    {
        // A new one for each case, so that no fault carries over. It is declared before the scoped
        // object that refers to it and therefore outlives it.
        FaultyFileSystem fs;
        c.fault (fs);
        const ScopedFileSystemCalls faults (fs);

        const auto result = replaceFileContent (target, replacement.getData(), replacement.getSize());
        EXPECT_FALSE (result) << c.name;
        EXPECT_TRUE (result.error.containsIgnoreCase (c.reason)) << c.name << ": " << result.error;
        // The target is not written anew between cases, so each case also relies on the one before
        // having left it whole.
        EXPECT_EQ (bytesOf (target), original) << c.name;
        EXPECT_EQ (namesIn (programFolder()), juce::StringArray ({ "M_Pat_Int_Data.dat" }))
            << c.name << ": no temporary file is left behind";
    }
}

TEST_F (SafeFiles, WritesTakingFewerBytesThanOfferedStillGiveTheWholeFile)
{
    FaultyFileSystem fs;
    // 4508 bytes at 100 a write take 46 calls, the last one for 8 bytes. The writer has to go on
    // from where each call stopped.
    fs.largestWrite = 100;
    const ScopedFileSystemCalls faults (fs);

    ASSERT_TRUE (replaceFileContent (target, replacement.getData(), replacement.getSize()));
    EXPECT_EQ (bytesOf (target), replacement);
}

TEST_F (SafeFiles, AReplacementKeepsTheModeAndWritesThroughASymbolicLink)
{
    ::chmod (target.getFullPathName().toRawUTF8(), 0640);
    ASSERT_TRUE (replaceFileContent (target, replacement.getData(), replacement.getSize()));
    // The new content arrives in another file that is renamed into place, so the mode has to be
    // carried over explicitly.
    EXPECT_EQ (permissions (target), 0640);

    // The user keeps the real bank elsewhere and links it into the program folder.
    const auto elsewhere = home.home().getChildFile ("banks/intonation.dat");
    elsewhere.getParentDirectory().createDirectory();
    elsewhere.replaceWithData (original.getData(), original.getSize());
    ::chmod (elsewhere.getFullPathName().toRawUTF8(), 0604);
    // The old file has to go first, as the link takes its name.
    target.deleteFile();
    ASSERT_TRUE (elsewhere.createSymbolicLink (target, true));

    ASSERT_TRUE (replaceFileContent (target, replacement.getData(), replacement.getSize()));
    // Renaming onto the link's own path would put a plain file in its place and leave the real
    // bank old. The replacement therefore has to follow the link and work in the folder it leads
    // to, which is why that folder is checked for leftovers below.
    EXPECT_TRUE (target.isSymbolicLink());
    EXPECT_EQ (target.getLinkedTarget(), elsewhere);
    EXPECT_EQ (bytesOf (elsewhere), replacement);
    // 0604 differs from the 0640 used above, so the mode can only have come from the linked file.
    EXPECT_EQ (permissions (elsewhere), 0604);
    EXPECT_EQ (namesIn (elsewhere.getParentDirectory()), juce::StringArray ({ "intonation.dat" }));
}

// A real full disk: a small memory file system with a few hundred bytes left.
TEST_F (SafeFiles, AFullDiskKeepsTheOldFile)
{
    const auto disk = home.home().getChildFile ("small-disk");
    disk.createDirectory();
    if (::mount ("tmpfs", disk.getFullPathName().toRawUTF8(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror (errno);
    // Serves as a scope guard: the disk is unmounted on every way out, a failed ASSERT included.
    // It points into the path held by disk and must be declared after it.
    const std::unique_ptr<const char, void (*) (const char*)> unmount (disk.getFullPathName().toRawUTF8(),
                                                                       [] (const char* p) { ::umount (p); });

    const auto file = disk.getChildFile ("M_Pat_Int_Data.dat");
    ASSERT_TRUE (replaceFileContent (file, original.getData(), original.getSize()));
    // 61440 - 4508 = 56932 bytes, so the bank and the filler take 60 KB of the 64. The 4508 bytes
    // of a replacement do not fit beside them in the remaining 4096.
    const auto filler = pattern (60 * 1024 - 4508, 3);
    disk.getChildFile ("filler").replaceWithData (filler.getData(), filler.getSize());

    const auto result = replaceFileContent (file, replacement.getData(), replacement.getSize());
    EXPECT_FALSE (result);
    EXPECT_EQ (bytesOf (file), original);
    // Nothing half written may stay behind, as it would keep the full disk full.
    EXPECT_EQ (namesIn (disk).joinIntoString (","), "M_Pat_Int_Data.dat,filler");

    // A block large enough to go to the file through a pipe runs out of room part way as well.
    const auto large = pattern (3 << 20, 5);
    EXPECT_FALSE (replaceFileContent (file, large.getData(), large.getSize()));
    EXPECT_EQ (bytesOf (file), original);
    EXPECT_EQ (namesIn (disk).joinIntoString (","), "M_Pat_Int_Data.dat,filler");
}

// Large blocks go to the file another way than small ones: every byte must still arrive, from
// wherever the block starts and whatever its size.
TEST_F (SafeFiles, LargeReplacementsArriveWhole)
{
    struct Case
    {
        size_t size, startOffset;
    };
    // The sizes lie at 1 MB, one byte below it, and above it with and without a remainder. The
    // offsets make the block start off a page boundary, 4095 being the last byte of a page.
    for (const auto c :
         { Case{ 1 << 20, 0 }, Case{ (3 << 20) + 17, 3 }, Case{ (1 << 20) - 1, 1 }, Case{ 5 << 20, 4095 } })
    {
        SCOPED_TRACE (testing::Message() << c.size << " bytes from offset " << c.startOffset);
        // The block is longer by the offset, so that size bytes remain after it.
        const auto block = pattern (c.size + c.startOffset, (uint8_t) c.size);
        ASSERT_TRUE (replaceFileContent (target, static_cast<const char*> (block.getData()) + c.startOffset, c.size));
        const auto written = bytesOf (target);
        // Has to hold before the comparison, which would otherwise read past the end of a short
        // result.
        ASSERT_EQ (written.getSize(), c.size);
        EXPECT_EQ (std::memcmp (written.getData(), static_cast<const char*> (block.getData()) + c.startOffset, c.size),
                   0);
    }
}

TEST_F (SafeFiles, ReadsRefuseWhatIsNotAWholeFileOfItsKind)
{
    const auto folder = programFolderFile ("folder.dat");
    folder.createDirectory();
    const auto huge = programFolderFile ("huge.dat");
    ASSERT_TRUE (huge.create());
    ASSERT_EQ (::truncate (huge.getFullPathName().toRawUTF8(), (off_t) 1 << 30), 0); // sparse: costs nothing

    EXPECT_EQ (readWholeFile (programFolderFile ("none.dat"), smallFileLimit).status, FileReadStatus::missing);
    EXPECT_EQ (readWholeFile (folder, smallFileLimit).status, FileReadStatus::folder);
    // The refusal rests on the file's size, and no bytes come with it. The message gives the size
    // in readable units.
    const auto tooLarge = readWholeFile (huge, smallFileLimit);
    EXPECT_EQ (tooLarge.status, FileReadStatus::tooLarge);
    EXPECT_TRUE (tooLarge.error.contains ("1.0 GB")) << tooLarge.error;
    EXPECT_EQ (tooLarge.bytes.getSize(), 0u);

    // The limit is inclusive: a file of exactly 4508 bytes passes a limit of 4508.
    const auto whole = readWholeFile (target, 4508);
    EXPECT_EQ (whole.status, FileReadStatus::ok);
    EXPECT_EQ (whole.bytes, original);

    {
        FaultyFileSystem fs;
        fs.readError = EIO;
        // The read delivers 1000 bytes and then fails. Those bytes must not be handed out, since a
        // caller could take them for a short file.
        fs.readableBytes = 1000;
        const ScopedFileSystemCalls faults (fs);
        const auto partial = readWholeFile (target, smallFileLimit);
        EXPECT_EQ (partial.status, FileReadStatus::unreadable);
        EXPECT_EQ (partial.bytes.getSize(), 0u);
    }
    {
        FaultyFileSystem fs;
        // Refusing the open here tests the permission error even when the tests run as root, whom
        // file modes do not stop.
        fs.openForReadingError = EACCES;
        const ScopedFileSystemCalls faults (fs);
        const auto denied = readWholeFile (target, smallFileLimit);
        EXPECT_EQ (denied.status, FileReadStatus::unreadable);
        EXPECT_EQ (denied.error, "permission denied");
    }
}

// Large files are read in stretches: every byte lands where it belongs, whatever
// the size's remainder, and a file cut short after it was opened is never taken as whole.
TEST_F (SafeFiles, LargeFilesAreReadWholeOrNotAtAll)
{
    const auto large = programFolderFile ("large.dat");
    // A multiple of 1 MB, a few bytes over and one byte under: the last stretch may be full, tiny
    // or one short.
    for (const size_t size :
         { (size_t) (3 << 20) + 5, (size_t) (8 << 20), (size_t) (17 << 20) + 3, (size_t) (9 << 20) - 1 })
    {
        const auto bytes = pattern (size, (uint8_t) size);
        ASSERT_TRUE (large.replaceWithData (bytes.getData(), bytes.getSize()));
        const auto read = readWholeFile (large, 1 << 30);
        EXPECT_EQ (read.status, FileReadStatus::ok) << size;
        EXPECT_TRUE (read.bytes == bytes) << size;
    }

    // Every stretch is shown once, read: the stretches shown cover the file exactly.
    for (const size_t size : { (size_t) 4508, (size_t) (17 << 20) + 3 })
    {
        const auto bytes = pattern (size, 3);
        ASSERT_TRUE (large.replaceWithData (bytes.getData(), bytes.getSize()));
        // Guards shown and allRead, so the callback may be called from several threads at once.
        // The comparison itself runs outside the lock, on a range that belongs to this call.
        std::mutex lock;
        std::vector<std::pair<size_t, size_t>> shown;
        bool allRead = true;
        // The callback gets the start of the whole destination and a half-open range in it, so the
        // bytes just read begin at destination + from.
        const auto read = readWholeFile (large, 1 << 30,
                                         [&] (const uint8_t* destination, size_t from, size_t to)
                                         {
                                             const bool same =
                                                 std::memcmp (destination + from, bytes.begin() + from, to - from) == 0;
                                             const std::lock_guard<std::mutex> hold (lock);
                                             allRead = allRead && same;
                                             shown.emplace_back (from, to);
                                         });
        ASSERT_EQ (read.status, FileReadStatus::ok);
        EXPECT_TRUE (allRead) << size;
        // Stretches may finish in any order; sorted by their start they can be checked as a chain.
        std::sort (shown.begin(), shown.end());
        size_t covered = 0;
        for (const auto& [from, to] : shown)
        {
            // Each stretch must begin where the last one ended, which rules out gaps and overlaps
            // alike.
            EXPECT_EQ (from, covered) << size;
            covered = to;
        }
        EXPECT_EQ (covered, size);
        EXPECT_EQ (shown.size() > 1, size > (8u << 20)) << "a large file is read in stretches";
    }

    // A look that fails fails the read; the file reads as before afterwards.
    {
        const auto bytes = pattern ((17 << 20) + 3, 5);
        ASSERT_TRUE (large.replaceWithData (bytes.getData(), bytes.getSize()));
        const auto failAtTheThirdStretch = [] (const uint8_t*, size_t from, size_t)
        {
            // Throws only if a stretch starts at exactly 2 MB. If the length of a stretch changes
            // so that none does, this never throws and the check below fails.
            if (from == (2u << 20))
                throw std::runtime_error ("no room");
        };
        // The exception has to reach the caller of readWholeFile, whichever thread the callback
        // ran on.
        EXPECT_THROW (readWholeFile (large, 1 << 30, failAtTheThirdStretch), std::runtime_error);
        EXPECT_TRUE (readWholeFile (large, 1 << 30).bytes == bytes);
    }

    // Opening and reading are separate calls here, so that the file can shrink in between. The
    // size is fixed on opening; the read then meets the end of the file at half of it and must
    // report failure instead of leaving the rest of the buffer unfilled unnoticed.
    auto opening = openFileForReading (large, 1 << 30);
    ASSERT_EQ (opening.status, FileReadStatus::ok);
    ASSERT_EQ (::truncate (large.getFullPathName().toRawUTF8(), (off_t) opening.size / 2), 0);
    juce::MemoryBlock destination ((size_t) opening.size);
    EXPECT_FALSE (readWhole (opening, destination.getData()));
}

// An empty file is read, as a file there is: no bytes, and the stamp of what was read.
TEST_F (SafeFiles, AnEmptyFileReadsAsNoBytesWithItsStamp)
{
    const auto file = programFolderFile ("bank.dat");
    ASSERT_TRUE (file.create().wasOk());
    const auto read = readWholeFile (file, 1 << 30);
    EXPECT_EQ (read.status, FileReadStatus::ok);
    // The known stamp sets an empty file apart from a missing one, so a later save can still tell
    // whether this file was replaced.
    EXPECT_TRUE (read.stamp.isKnown());
    EXPECT_TRUE (read.bytes.isEmpty());
}

TEST_F (SafeFiles, AFileWithoutReadPermissionIsUnreadable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads every file: the permission fault is tested through the "
                        "file-call seam instead";
    ::chmod (target.getFullPathName().toRawUTF8(), 0);
    EXPECT_EQ (readWholeFile (target, smallFileLimit).status, FileReadStatus::unreadable);
}

TEST_F (SafeFiles, OnlyOurOwnLeftoverTemporaryFilesAreRemoved)
{
    // A leftover is one of the program's own file names with "_temp" and one to eight hex digits
    // before ".dat".
    const juce::StringArray ours = { "M_ProgramData_temp1a2b3c.dat", "M_ProgramData_tempffffffff.dat",
                                     "marvolenipzerva_temp0.dat", "zervaports_temp00c0ffee.dat" };
    // Each name misses that form in one way: no digits, letters that are not hex, nine digits, a
    // base name that is not the program's, another extension, and something after the extension.
    const juce::StringArray theUsers = { "M_ProgramData_temp.dat",          "M_ProgramData_tempXYZ.dat",
                                         "M_ProgramData_temp123456789.dat", "Mine_temp12.dat",
                                         "M_ProgramData_temp12.txt",        "M_ProgramData_temp1a2b3c.dat.bak" };
    for (const auto& name : ours)
        programFolderFile (name).replaceWithText ("left over");
    for (const auto& name : theUsers)
        programFolderFile (name).replaceWithText ("mine");

    // Another instance (a second plug-in) is saving right now.
    const auto inUse = programFolderFile ("M_KeyMap_Data_temp5eed.dat");
    inUse.replaceWithText ("being written");
    const int held = ::open (inUse.getFullPathName().toRawUTF8(), O_RDONLY);
    // An flock belongs to the opening of the file and not to the process, so it blocks a second
    // opening in this same process just as another instance's lock would.
    ASSERT_EQ (::flock (held, LOCK_EX), 0);

    // Must run while held is open, because closing it drops the lock and the file would then count
    // as a leftover. The result is the number of files removed.
    EXPECT_EQ (removeLeftoverTemporaryFiles (programFolder(), programFileNames()), ours.size());
    ::close (held);
    auto expected = theUsers;
    expected.add (inUse.getFileName());
    // The bank written in SetUp is in the folder as well.
    expected.add ("M_Pat_Int_Data.dat");
    expected.sort (false);
    EXPECT_EQ (namesIn (programFolder()), expected);
}

// A save that finds the file it read still in place may skip reading it again: the stamp must
// tell every other file apart, whatever its bytes.
TEST_F (SafeFiles, AStampTellsTheFileReadFromAnyPutInItsPlace)
{
    const auto read = readWholeFile (target, smallFileLimit);
    ASSERT_EQ (read.status, FileReadStatus::ok);
    ASSERT_TRUE (read.stamp.isKnown());
    EXPECT_TRUE (read.stamp.sameFileAs (currentStamp (target))) << "nothing happened to it";

    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    // Bytes and size alone cannot tell the first two cases from the original: one is a new file
    // with equal content, the other differs only in its time. The third keeps the same file but
    // writes half the length, 2254 bytes. A missing file must not match either.
    const Case cases[] = {
        { "the same bytes saved anew",
          [&] { ASSERT_TRUE (replaceFileContent (target, original.getData(), original.getSize())); } },
        { "only its time changed",
          [&] { ASSERT_TRUE (target.setLastModificationTime (juce::Time (2001, 0, 1, 0, 0))); } },
        { "rewritten in place, shorter",
          [&]
          {
              juce::FileOutputStream out (target);
              ASSERT_TRUE (out.openedOk());
              // JUCE opens an existing file for output at its end, so the stream goes back to the
              // start and cuts the old bytes off before writing.
              ASSERT_TRUE (out.setPosition (0));
              ASSERT_TRUE (out.truncate().wasOk());
              ASSERT_TRUE (out.write (replacement.getData(), replacement.getSize() / 2));
          } },
        { "gone", [&] { ASSERT_TRUE (target.deleteFile()); } },
    };
    for (const auto& c : cases)
    {
        // Gives each case a fresh file, so the change made by the case before does not count; the
        // stamp is taken only after this.
        ASSERT_TRUE (replaceFileContent (target, original.getData(), original.getSize()));
        const auto before = currentStamp (target);
        c.change();
        EXPECT_FALSE (before.sameFileAs (currentStamp (target))) << c.name;
    }

    const auto written = replaceFileContent (target, replacement.getData(), replacement.getSize());
    ASSERT_TRUE (written);
    EXPECT_TRUE (written.written.sameFileAs (currentStamp (target))) << "a save knows the file it made";
    // If two unknown stamps matched, a save could skip reading a file of which it knows nothing.
    EXPECT_FALSE (FileStamp().sameFileAs (FileStamp())) << "an unknown stamp matches nothing";
}
