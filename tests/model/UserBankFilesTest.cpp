#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "model/FileLocations.h"
#include "model/QorClass.h"
#include "model/UserBankFiles.h"
#include "support/BankImageBuilder.h"
#include "support/TempHome.h"

// A changed bank is saved as the file on disk with this session's changed objects put in, so
// that another instance sharing the folder keeps its edits to other objects: whether the file
// is still the one this session read (and need not be read again) or not.
namespace
{
    juce::MemoryBlock fileBytes (const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }

    // Writes over a file's bytes where it lies, then sets its modification time back to the
    // very nanosecond it had: its identity, size and modification time are as before.
    void rewriteInPlaceKeepingTime (const juce::File& f, const juce::MemoryBlock& bytes)
    {
        struct stat before = {};
        ASSERT_EQ (::stat (f.getFullPathName().toRawUTF8(), &before), 0);
        const int fd = ::open (f.getFullPathName().toRawUTF8(), O_WRONLY);
        ASSERT_GE (fd, 0);
        ASSERT_EQ (::pwrite (fd, bytes.getData(), bytes.getSize(), 0), (ssize_t) bytes.getSize());
        const struct timespec times[2] = { before.st_atim, before.st_mtim };
        ASSERT_EQ (::futimens (fd, times), 0);
        ::close (fd);
    }

    // One instance of the program with the user's program bank loaded from its file.
    struct Session
    {
        Session()
        {
            qor.createModelObjects();
            qor.loadBank (138);
        }

        ObjStore& store() { return qor.programBank->store; }

        void edit (int id, const juce::String& name, int size)
        {
            store().replaceObject (id, BankImageBuilder::namedRecord (name, size));
        }

        juce::Array<int> save()
        {
            juce::Array<int> othersReplaced;
            EXPECT_TRUE (UserBankFiles::write (store(), programDataFile(), &othersReplaced));
            return othersReplaced;
        }

        QorClass qor;
    };

    class UserBankSaves : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            file.getParentDirectory().createDirectory();
            ASSERT_TRUE (file.replaceWithData (original.getData(), original.getSize()));
        }

        // The bank with the given objects in slots 1 to 3 and empty slots after them.
        static juce::MemoryBlock bank (const juce::String& one, int oneSize, const juce::String& two, int twoSize,
                                       const juce::String& three, int threeSize)
        {
            return BankImageBuilder (138)
                .namedObject (1, one, oneSize)
                .namedObject (2, two, twoSize)
                .namedObject (3, three, threeSize)
                .emptySlots (4, 10)
                .build();
        }

        TempHome home;
        const juce::File file = programDataFile();
        const juce::MemoryBlock original = bank ("One", 300, "Two", 200, "Three", 250);
    };
} // namespace

TEST_F (UserBankSaves, ASaveGivesTheFileOnDiskWithThisSessionsObjectsPutIn)
{
    struct Case
    {
        const char* name;
        // What happens to the file between this session's read and its save.
        std::function<void (const juce::File&, const juce::MemoryBlock& original)> meanwhile;
        juce::MemoryBlock expected;
        juce::Array<int> othersReplaced;
    };
    const auto ours = bank ("Ours", 300, "Two", 200, "Ours too", 400);
    const auto otherEdits = [] (int id, int size)
    {
        return [id, size] (const juce::File&, const juce::MemoryBlock&)
        {
            Session other;
            other.edit (id, "Theirs", size);
            other.save();
        };
    };
    const Case cases[] = {
        { "nobody touched the file", [] (const juce::File&, const juce::MemoryBlock&) {}, ours, {} },
        // The file is another, with the bytes this session read: the merge runs and must give what
        // the save without it gives.
        { "the same bytes saved anew",
          [] (const juce::File& f, const juce::MemoryBlock& bytes)
          { ASSERT_TRUE (replaceFileContent (f, bytes.getData(), bytes.getSize())); },
          ours,
          {} },
        { "only its time changed",
          [] (const juce::File& f, const juce::MemoryBlock&)
          { ASSERT_TRUE (f.setLastModificationTime (juce::Time (2001, 0, 1, 0, 0))); },
          ours,
          {} },
        { "another instance changed another object",
          otherEdits (2, 200),
          bank ("Ours", 300, "Theirs", 200, "Ours too", 400),
          {} },
        { "another instance grew an object before ours",
          otherEdits (2, 900),
          bank ("Ours", 300, "Theirs", 900, "Ours too", 400),
          {} },
        { "another instance changed the same object", otherEdits (1, 300), ours, { 1 } },
        // A copy or restore tool can put the modification time back; only the change time shows it.
        { "another program rewrote it in place, same size, its time put back",
          [] (const juce::File& f, const juce::MemoryBlock& bytes)
          {
              const auto theirs = bank ("One", 300, "Theirs", 200, "Three", 250);
              ASSERT_EQ (theirs.getSize(), bytes.getSize());
              rewriteInPlaceKeepingTime (f, theirs);
          },
          bank ("Ours", 300, "Theirs", 200, "Ours too", 400),
          {} },
    };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (file.replaceWithData (original.getData(), original.getSize()));
        Session session;
        session.edit (1, "Ours", 300);
        session.edit (3, "Ours too", 400);
        c.meanwhile (file, original);

        EXPECT_EQ (session.save(), c.othersReplaced) << c.name;
        EXPECT_EQ (fileBytes (file), c.expected) << c.name;
        EXPECT_FALSE (session.store().isChanged()) << c.name;
    }
}

// Each save goes by the file as its last save left it: a save after this session's own keeps the
// other instance's edits made since, and a save after a merge keeps those the merge put in.
TEST_F (UserBankSaves, EverySaveOfASessionKeepsTheEditsOfTheOthersSinceItsLast)
{
    Session session, other;
    session.edit (1, "Ours", 300);
    session.save();
    ASSERT_EQ (fileBytes (file), bank ("Ours", 300, "Two", 200, "Three", 250));

    other.edit (2, "Theirs", 200);
    other.save();
    session.edit (3, "Ours too", 250);
    session.save();
    EXPECT_EQ (fileBytes (file), bank ("Ours", 300, "Theirs", 200, "Ours too", 250));

    // Nobody saved since the merge, but the file holds more than this session's image.
    session.edit (1, "Ours again", 300);
    session.save();
    EXPECT_EQ (fileBytes (file), bank ("Ours again", 300, "Theirs", 200, "Ours too", 250));
}

// Another program left something in the file's place that is no whole bank: a save would put it
// right only by throwing away what could not be read. It is kept as it is, and the save says why.
TEST_F (UserBankSaves, AFileLeftDamagedByAnotherIsNeverWrittenOver)
{
    Session session;
    session.edit (1, "Ours", 300);
    const auto damaged = copyBlockRange (original, 0, (int) original.getSize() - 40);
    ASSERT_TRUE (replaceFileContent (file, damaged.getData(), damaged.getSize()));

    const auto written = UserBankFiles::write (session.store(), file);
    EXPECT_FALSE (written);
    EXPECT_TRUE (written.error.startsWith ("what now stands there is not a whole bank: ")) << written.error;
    EXPECT_EQ (fileBytes (file), damaged);
    EXPECT_TRUE (session.store().isChanged()) << "the edit is still to be saved";
}
