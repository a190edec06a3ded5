#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "format/BankImageCheck.h"
#include "midi/MidiCntrState.h"
#include "model/FactoryImages.h"
#include "model/FileLocations.h"
#include "model/FileSystemCalls.h"
#include "model/UserBankFiles.h"
#include "support/BankImageBuilder.h"
#include "support/TempHome.h"

// A bank file the player has, damaged: what the start can still read of it is used, the player
// is told at start which file and what was lost, and the file is never written over unless the
// player changes that bank.
namespace
{
    juce::MemoryBlock bytesOf (const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }

    void plant (const juce::File& f, const juce::MemoryBlock& bytes)
    {
        ASSERT_TRUE (f.getParentDirectory().createDirectory());
        ASSERT_TRUE (f.replaceWithData (bytes.getData(), bytes.getSize()));
    }

    // The factory image of a type, indexed, to find where its objects lie.
    struct FactoryBank
    {
        explicit FactoryBank (int type)
            : typeCode (type)
            , image (FactoryImages::image (type))
        {
            store.parseImage (type, image, findBankFormat (type)->maximumId);
            present = store.listIds (4, 0);
        }

        const char* nouns() const
        {
            return typeCode == 138 ? "programs" : typeCode == 155 ? "setups" : "arpeggiator presets";
        }

        int typeCode;
        juce::MemoryBlock image;
        ObjStore store;
        juce::Array<int> present; // the ids with a record, ascending
    };

    enum class Damage
    {
        randomBytes, // no bank at all
        cutShort,    // ends inside the record of the 40th object
        hole         // zeros from inside the 10th object's record to inside the 20th's
    };

    juce::String groupedId (int id) { return juce::String (BankImage::groupedNumber (id)); }

    struct Damaged
    {
        juce::MemoryBlock bytes;
        juce::String told; // what the notice says was wrong
        int firstLost = 0; // 0: nothing of the file is used
        int lastLost = 0;  // 0: every id from firstLost on
        int lastRead = 0;  // an object before the damage, read from the file
    };

    Damaged damage (const FactoryBank& bank, Damage kind)
    {
        Damaged d;
        const auto* factory = static_cast<const char*> (bank.image.getData());
        const auto inside = [&] (int nth) { return (size_t) bank.store.offsetOf (bank.present[nth]) + 5; };
        switch (kind)
        {
            case Damage::randomBytes:
            {
                juce::Random random (42);
                d.bytes.setSize (100000);
                for (size_t i = 0; i < d.bytes.getSize(); ++i)
                    d.bytes[i] = (char) random.nextInt (256);
                d.told = "could not be read: it is not a bank of " + juce::String (bank.nouns());
                break;
            }
            case Damage::cutShort:
                d.bytes.append (factory, inside (40));
                d.firstLost = bank.present[40];
                d.lastRead = bank.present[39];
                d.told = "could be read only in part: " + juce::String (bank.nouns()) + " from " +
                         groupedId (d.firstLost) + " on could not be read";
                break;
            case Damage::hole:
                d.bytes = bank.image;
                std::fill (static_cast<char*> (d.bytes.getData()) + inside (10),
                           static_cast<char*> (d.bytes.getData()) + inside (20), 0);
                d.firstLost = bank.present[10];
                d.lastLost = bank.present[20];
                d.lastRead = bank.present[9];
                d.told = "could be read only in part: " + juce::String (bank.nouns()) + " " + groupedId (d.firstLost) +
                         "-" + groupedId (d.lastLost) + " could not be read";
                break;
        }
        return d;
    }

    // Counts the bytes read from one file through the program's file calls.
    class CountingFileSystem final : public FileSystemCalls
    {
    public:
        explicit CountingFileSystem (juce::String name)
            : fileName (std::move (name))
        {
        }

        int open (const char* path, int flags, mode_t mode) override
        {
            const int fd = FileSystemCalls::open (path, flags, mode);
            const juce::ScopedLock sl (lock);
            if (fd >= 0 && juce::File (juce::String::fromUTF8 (path)).getFileName() == fileName)
                counted.addIfNotAlreadyThere (fd);
            return fd;
        }

        ssize_t read (int fd, void* buffer, size_t count) override
        {
            const auto n = FileSystemCalls::read (fd, buffer, count);
            const juce::ScopedLock sl (lock);
            if (n > 0 && counted.contains (fd))
                bytesRead += n;
            return n;
        }

        int close (int fd) override
        {
            {
                const juce::ScopedLock sl (lock);
                counted.removeFirstMatchingValue (fd);
            }
            return FileSystemCalls::close (fd);
        }

        juce::int64 read() const
        {
            const juce::ScopedLock sl (lock);
            return bytesRead;
        }

    private:
        const juce::String fileName;
        juce::CriticalSection lock;
        juce::Array<int> counted;
        juce::int64 bytesRead = 0;
    };

    class DamagedBankFiles : public ::testing::Test
    {
    protected:
        static std::unique_ptr<MidiCntrState> start()
        {
            auto engine = std::make_unique<MidiCntrState>();
            engine->initialise();
            return engine;
        }

        static juce::String toldAtStart (MidiCntrState& engine)
        {
            return FileProblems::describe (engine.getFileProblems().atStart());
        }

        TempHome home;
    };
} // namespace

TEST_F (DamagedBankFiles, WhatCanBeReadIsUsedTheLossIsToldAndTheFileIsKept)
{
    const char* damageNames[] = { "random bytes", "cut short", "a hole" };
    for (const int type : { ObjTypeCode::program, ObjTypeCode::setup, ObjTypeCode::arpPreset })
    {
        const FactoryBank factory (type);
        ASSERT_GT (factory.present.size(), 40);
        const auto file = UserBankFiles::fileFor (type);
        for (const auto kind : { Damage::randomBytes, Damage::cutShort, Damage::hole })
        {
            const auto name = file.getFileName() + ", " + damageNames[(int) kind];
            const auto damaged = damage (factory, kind);
            plant (file, damaged.bytes);

            auto engine = start();
            const auto told = toldAtStart (*engine);
            EXPECT_TRUE (told.contains ("\"" + file.getFullPathName() + "\" " + damaged.told)) << name << "\n" << told;

            const auto& store = engine->model().bankFor (type)->store;
            if (damaged.firstLost == 0)
            {
                EXPECT_EQ (store.listIds (4, 0), factory.present) << name << ": the factory bank in its place";
            }
            else
            {
                EXPECT_EQ (store.extractObject (damaged.lastRead), factory.store.extractObject (damaged.lastRead))
                    << name << ": read from the file";
                EXPECT_LT (store.objectSize (damaged.firstLost), 0) << name << ": not read from damaged bytes";
                if (damaged.lastLost != 0)
                {
                    EXPECT_LT (store.objectSize (damaged.lastLost), 0) << name;
                    const int after = factory.present[21];
                    EXPECT_EQ (store.extractObject (after), factory.store.extractObject (after))
                        << name << ": the objects after the hole are read";
                }
            }

            EXPECT_TRUE (engine->saveFilesAtShutdown().isEmpty()) << name;
            engine = nullptr;
            EXPECT_TRUE (bytesOf (file) == damaged.bytes) << name << ": the file is written over";

            // The next start finds the file as it was, and tells it again.
            EXPECT_TRUE (toldAtStart (*start()).contains (damaged.told)) << name;
            file.deleteFile();
        }
    }
}

// A bank of which some objects could not be read is written once the player changes it: the
// change is kept, and so are the bytes that could not be read.
TEST_F (DamagedBankFiles, AChangedBankIsSavedWithTheBytesThatCouldNotBeRead)
{
    const FactoryBank factory (ObjTypeCode::program);
    const auto damaged = damage (factory, Damage::hole);
    plant (programDataFile(), damaged.bytes);
    const int changed = factory.present[30];
    const auto received = BankImageBuilder::namedRecord ("Received", 2000, 0x22);
    {
        auto engine = start();
        engine->model().programBank->store.replaceObject (changed, received);
        EXPECT_TRUE (engine->saveFilesAtShutdown().isEmpty());
    }

    const auto saved = bytesOf (programDataFile());
    EXPECT_FALSE (saved == damaged.bytes);
    const auto zeros =
        (size_t) (factory.store.offsetOf (factory.present[20]) - factory.store.offsetOf (factory.present[10]));
    const auto from = (size_t) factory.store.offsetOf (factory.present[10]) + 5;
    EXPECT_TRUE (std::all_of (static_cast<const char*> (saved.getData()) + from,
                              static_cast<const char*> (saved.getData()) + from + zeros,
                              [] (char c) { return c == 0; }))
        << "the hole is kept";

    auto engine = start();
    EXPECT_EQ (engine->model().programBank->store.extractObject (changed), received);
    EXPECT_TRUE (toldAtStart (*engine).contains (damaged.told));
}

// A 500 MB setup file that holds nothing (a sparse file, no disk taken) is refused by its first
// bytes: never read whole, told, and left as it is.
TEST_F (DamagedBankFiles, AHugeFileThatIsNoBankIsRefusedWithoutBeingRead)
{
    const auto file = setupDataFile();
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.create().wasOk());
    constexpr off_t size = (off_t) 500 << 20;
    ASSERT_EQ (::truncate (file.getFullPathName().toRawUTF8(), size), 0);
    ASSERT_LT (size, UserBankFiles::entryFor (ObjTypeCode::setup)->maximumFileSize) << "under the size limit";

    CountingFileSystem counting (file.getFileName());
    std::unique_ptr<MidiCntrState> engine;
    {
        const ScopedFileSystemCalls calls (counting);
        engine = start();
    }
    EXPECT_LE (counting.read(), 4096) << "bytes read of the setup file";
    EXPECT_TRUE (toldAtStart (*engine).contains ("\"" + file.getFullPathName() +
                                                 "\" could not be read: it is not a bank of setups"))
        << toldAtStart (*engine);
    EXPECT_EQ (engine->model().setupBank->store.listIds (4, 0), FactoryBank (ObjTypeCode::setup).present);

    EXPECT_TRUE (engine->saveFilesAtShutdown().isEmpty());
    engine = nullptr;
    EXPECT_EQ (file.getSize(), (juce::int64) size);
}

// Every bank a first run writes is whole: a second start reads every one of them without a word.
TEST_F (DamagedBankFiles, TheBanksAFirstRunWritesAreReadWithoutAWord)
{
    start()->saveFilesAtShutdown();
    auto engine = start();
    EXPECT_TRUE (engine->getFileProblems().atStart().isEmpty()) << toldAtStart (*engine);
    for (const auto& entry : UserBankFiles::entries())
    {
        if (entry.readAtStart && entry.writtenAtShutdown)
        {
            EXPECT_TRUE (engine->model().bankFor (entry.typeCode)->store.getFileAsRead().isKnown())
                << entry.location().getFileName() << " read from the user's file";
        }
    }
}

// The song and algorithm banks are not read at start: whenever one is read, its file is checked
// the same way, the loss recorded for the player, and the file kept.
TEST_F (DamagedBankFiles, BanksReadAfterTheStartAreCheckedWhenRead)
{
    for (const int type : { ObjTypeCode::song, ObjTypeCode::algorithm })
    {
        const FactoryBank factory (type);
        const auto file = UserBankFiles::fileFor (type);
        juce::MemoryBlock cut (factory.image.getData(), (size_t) factory.store.offsetOf (factory.present[40]) + 5);
        plant (file, cut);

        QorClass qor;
        qor.createModelObjects();
        qor.loadBank (type);
        const auto told = FileProblems::describe (qor.fileProblems.all());
        EXPECT_TRUE (told.contains ("\"" + file.getFullPathName() + "\" could be read only in part: ")) << told;
        EXPECT_TRUE (told.contains (" from " + groupedId (factory.present[40]) + " on could not be read")) << told;
        EXPECT_TRUE (qor.writeUserBanks().isEmpty());
        EXPECT_TRUE (bytesOf (file) == cut) << file.getFileName();
    }
}
