#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include "app/DisplayOutput.h"

namespace
{
    bool markedForRemoval (int segment)
    {
        shmid_ds info{};
        return shmctl (segment, IPC_STAT, &info) == 0 && (info.shm_perm.mode & SHM_DEST) != 0;
    }
} // namespace

// The program ends without taking its window apart, whose picture JUCE keeps in System V shared
// memory: before it ends, every segment it holds is marked for removal, or the segment outlives
// the process until the machine restarts. A segment it made but does not hold is not its to mark.
TEST (SharedPicturesRelease, EverySegmentTheProcessHoldsIsMarkedForRemoval)
{
    int held[2] = { -1, -1 };
    void* at[2] = { nullptr, nullptr };
    for (int i = 0; i < 2; ++i)
    {
        held[i] = shmget (IPC_PRIVATE, 64 << 10, IPC_CREAT | 0600);
        ASSERT_GE (held[i], 0);
        at[i] = shmat (held[i], nullptr, 0);
        ASSERT_NE (at[i], (void*) -1);
    }
    const int notHeld = shmget (IPC_PRIVATE, 4096, IPC_CREAT | 0600);
    ASSERT_GE (notHeld, 0);

    releaseSharedPicturesAtExit();

    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE (markedForRemoval (held[i])) << "segment " << i;
        // Still usable by its holder until it lets go.
        static_cast<volatile char*> (at[i])[0] = 1;
        shmdt (at[i]);
    }
    EXPECT_FALSE (markedForRemoval (notHeld));
    shmctl (notHeld, IPC_RMID, nullptr);
}
