#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <juce_core/juce_core.h>

#include "model/PagesAhead.h"

// A block read ahead on another thread costs the thread that reads it next no page fault: its
// pages, every one the block touches, are in the process's map by then.
namespace
{
    const size_t pageBytes = (size_t) sysconf (_SC_PAGESIZE);

    long faultsOfThisThread()
    {
        rusage usage{};
        getrusage (RUSAGE_THREAD, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    // A file's pages mapped read-only, as the program's own read-only data is: each page is
    // mapped into the process on its first read.
    class MappedFile
    {
    public:
        explicit MappedFile (size_t pages)
            : bytes (pages * pageBytes)
        {
            juce::MemoryBlock content (bytes);
            for (size_t i = 0; i < bytes; ++i)
                content[i] = (char) (i * 7);
            file.getFile().replaceWithData (content.getData(), content.getSize());
            // Mapped at a multiple of 64 KB, where the system's groups of 16 pages begin.
            reserved = mmap (nullptr, bytes + groupBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (reserved == MAP_FAILED)
                return;
            const auto aligned = ((uintptr_t) reserved + groupBytes - 1) & ~(uintptr_t) (groupBytes - 1);
            const int fd = open (file.getFile().getFullPathName().toRawUTF8(), O_RDONLY);
            start = static_cast<const unsigned char*> (
                mmap ((void*) aligned, bytes, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0));
            close (fd);
        }

        ~MappedFile()
        {
            if (reserved != MAP_FAILED)
                munmap (reserved, bytes + groupBytes);
        }

        // Faults the calling thread takes reading a byte of each page from `from` to `to`.
        long faultsReading (size_t from, size_t to) const
        {
            unsigned char sum = 0;
            const auto before = faultsOfThisThread();
            for (size_t offset = from; offset < to; offset += pageBytes)
                sum = (unsigned char) (sum + static_cast<const volatile unsigned char*> (start)[offset]);
            const auto faults = faultsOfThisThread() - before;
            (void) sum;
            return faults;
        }

        const size_t bytes;
        const unsigned char* start = static_cast<const unsigned char*> (MAP_FAILED);

    private:
        static constexpr size_t groupBytes = 64 << 10;
        juce::TemporaryFile file;
        void* reserved = MAP_FAILED;
    };
} // namespace

TEST (PagesReadAhead, LeaveNoPageOfTheBlockToFaultOnItsNextReader)
{
    // The system maps up to 16 neighbouring pages on one fault: the page past 32 starts a group
    // of its own, so that a block whose last page alone was left unread faults there.
    struct Case
    {
        const char* what;
        size_t from, to;
    } const cases[] = {
        { "a block of whole pages", 0, 33 * pageBytes },
        { "a block starting and ending inside pages", 100, 32 * pageBytes + 50 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const MappedFile readAhead (33), readCold (33);
        ASSERT_NE (readAhead.start, MAP_FAILED);
        ASSERT_NE (readCold.start, MAP_FAILED);

        std::thread ([&] { readPagesAhead (readAhead.start + c.from, c.to - c.from); }).join();

        // Read cold, the same pages fault: the count can see them.
        EXPECT_GT (readCold.faultsReading (c.from, c.to), 0);
        EXPECT_EQ (readAhead.faultsReading (c.from, c.to), 0);
        // The last page the block touches, which a read in steps of pages from inside the first
        // page passes over.
        EXPECT_EQ (readAhead.faultsReading (c.to - 1, c.to), 0);
    }
}
