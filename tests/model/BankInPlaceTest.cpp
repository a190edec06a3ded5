#include <gtest/gtest.h>

#include "model/BankLoading.h"
#include "model/FactoryImages.h"
#include "model/FileLocations.h"
#include "model/QorClass.h"
#include "model/UserBankFiles.h"
#include "support/BankImageBuilder.h"
#include "support/TempHome.h"
#include "support/ThreadWithDeadline.h"

// Banks are read where they lie (the images compiled into the program, the one read of each
// user file) and copied only when an object is stored in them.
namespace
{
    juce::MemoryBlock imageOf (const ObjStore& store)
    {
        juce::MemoryBlock bytes;
        store.withImage ([&] (const ByteView& image) { bytes.append (image.getData(), (size_t) image.getSize()); });
        return bytes;
    }

    juce::MemoryBlock fileBytes (const juce::File& f)
    {
        juce::MemoryBlock block;
        f.loadFileAsData (block);
        return block;
    }

    juce::MemoryBlock embeddedBytes (int typeCode)
    {
        const auto whole = FactoryImages::inPlace (typeCode);
        return juce::MemoryBlock (whole.data, whole.size);
    }
    // Writes the user's program bank file and loads the program bank from it.
    juce::File loadProgramsFrom (QorClass& qor, const juce::MemoryBlock& image)
    {
        const auto file = programDataFile();
        file.getParentDirectory().createDirectory();
        file.replaceWithData (image.getData(), image.getSize());
        qor.createModelObjects();
        qor.loadBank (138);
        return file;
    }
} // namespace

TEST (FactoryImagesInPlace, EveryStartUpImageIsOnePieceInMemory)
{
    for (const int type : { 138, 155, 156, 133, 103, 163, 164, 168 })
    {
        const auto whole = FactoryImages::inPlace (type);
        ASSERT_NE (whole.data, nullptr) << type;
        EXPECT_EQ (juce::MemoryBlock (whole.data, whole.size), FactoryImages::image (type)) << type;
    }
    EXPECT_EQ (FactoryImages::inPlace (155).size, 18286018u) << "the two setup parts follow each other";
    EXPECT_EQ (FactoryImages::inPlace (158).data, nullptr);
}

TEST (BanksInPlace, AFactoryBankIsReadInPlaceUntilAnObjectIsStored)
{
    TempHome home;
    for (const int type : { 138, 155 })
    {
        QorClass qor;
        qor.createModelObjects();
        qor.loadBank (type);
        auto& store = qor.bankFor (type)->store;
        ASSERT_TRUE (store.readsInPlace()) << type;
        EXPECT_EQ (imageOf (store), FactoryImages::image (type));

        // Read in place (and looked through by several threads), the index is the one a copy gives.
        ObjStore copied;
        copied.parseImage (type, FactoryImages::image (type), store.getIdCount() - 1);
        for (int id = 0; id <= store.getIdCount() + 1; ++id)
        {
            ASSERT_EQ (store.offsetOf (id), copied.offsetOf (id)) << type << ", id " << id;
            ASSERT_EQ (store.objectSize (id), copied.objectSize (id)) << type << ", id " << id;
        }

        const auto ids = store.listIds (4, 0);
        ASSERT_GE (ids.size(), 2) << type;
        const auto before = embeddedBytes (type);
        const auto neighbour = store.extractObject (ids[1]);
        ASSERT_FALSE (neighbour.isEmpty());
        const auto record = BankImageBuilder::namedRecord ("Stored", store.objectSize (ids[0]) + 100, 0x42);
        store.replaceObject (ids[0], record);

        EXPECT_FALSE (store.readsInPlace()) << "the first stored object gives the store its own copy";
        EXPECT_TRUE (store.isChanged());
        EXPECT_EQ (store.extractObject (ids[0]), record);
        EXPECT_EQ (store.extractObject (ids[1]), neighbour);
        EXPECT_EQ (embeddedBytes (type), before) << "the program's own image never changes";
    }
}

TEST (BanksInPlace, AUserFileIsReadOnceAndReplacedOnlyWhenItsBankChanged)
{
    TempHome home;
    const auto original =
        BankImageBuilder (138).namedObject (1, "One", 300).namedObject (2, "Two", 200).emptySlots (3, 8191).build();
    QorClass qor;
    const auto file = loadProgramsFrom (qor, original);
    ASSERT_EQ (fileBytes (file), original);
    auto& store = qor.programBank->store;
    ASSERT_TRUE (store.readsInPlace());
    EXPECT_EQ (store.objectName (2), "Two                 ");

    // Unchanged, the file is not written at all.
    const auto modified = file.getLastModificationTime();
    EXPECT_TRUE (qor.writeUserBanks().isEmpty());
    EXPECT_EQ (file.getLastModificationTime(), modified);
    EXPECT_EQ (fileBytes (file), original);

    // A stored object changes the store's copy, never the file, until the save.
    const auto record = BankImageBuilder::namedRecord ("Received", 500, 0x33);
    store.replaceObject (5, record);
    EXPECT_FALSE (store.readsInPlace());
    EXPECT_EQ (fileBytes (file), original);

    EXPECT_TRUE (qor.writeUserBanks().isEmpty());
    const auto saved = fileBytes (file);
    EXPECT_EQ (saved, imageOf (store));
    EXPECT_EQ (saved.getSize(), original.getSize() + 500);

    // The next start reads back exactly what was saved.
    QorClass next;
    next.createModelObjects();
    next.loadBank (138);
    EXPECT_EQ (imageOf (next.programBank->store), saved);
    EXPECT_EQ (next.programBank->store.extractObject (5), record);
}

TEST (BanksInPlace, AUserFileRewrittenInPlaceByAnotherProgramLeavesTheLoadedBankWhole)
{
    TempHome home;
    const auto original = BankImageBuilder (138).namedObject (1, "One", 300).namedObject (2, "Two", 200).build();
    QorClass qor;
    const auto file = loadProgramsFrom (qor, original);
    ASSERT_EQ (fileBytes (file), original);

    // A plain copy over the file truncates it in place: pages of a mapping would be gone.
    {
        juce::FileOutputStream rewrite (file);
        ASSERT_TRUE (rewrite.openedOk());
        ASSERT_TRUE (rewrite.setPosition (0));
        ASSERT_TRUE (rewrite.truncate().wasOk());
    }
    ASSERT_EQ (file.getSize(), 0);
    auto& store = qor.programBank->store;
    EXPECT_EQ (store.objectName (2), "Two                 ");
    EXPECT_EQ (imageOf (store), original);
}

// The banks of a start are read on threads of their own, started before anything else; each comes
// to its store as the user's file or the factory image would have come by itself.
TEST (BanksReadAtStart, EachBankComesFromItsOwnReadAsAReadOfItsOwnWouldGiveIt)
{
    TempHome home;
    programFolder().createDirectory();
    const auto programs = BankImageBuilder (138).namedObject (1, "One", 300).namedObject (2, "Two", 200).build();
    programDataFile().replaceWithData (programs.getData(), programs.getSize());
    // 18 MB: read in stretches by several threads, into memory of its own.
    const auto setups = FactoryImages::image (155);
    setupDataFile().replaceWithData (setups.getData(), setups.getSize());
    fxChainDataFile().replaceWithData ("", 0); // empty: the factory bank goes into it at the next save
    keyMapDataFile().createDirectory();        // a folder where the file belongs: unusable

    enum class Source
    {
        userFile,
        factoryUnchanged,
        factoryToBeSaved
    };
    struct Case
    {
        int type;
        Source source;
        juce::MemoryBlock expected;
    };
    const Case cases[] = { { 138, Source::userFile, programs },
                           { 155, Source::userFile, setups },
                           { 156, Source::factoryToBeSaved, FactoryImages::image (156) },
                           { 133, Source::factoryUnchanged, FactoryImages::image (133) },
                           { 103, Source::factoryToBeSaved, FactoryImages::image (103) } }; // missing

    QorClass qor;
    qor.createModelObjects();
    qor.loadStartUpBanks (std::make_unique<StartUpBankReads>());
    for (const auto& c : cases)
    {
        const auto& store = qor.bankFor (c.type)->store;
        EXPECT_TRUE (store.readsInPlace()) << c.type;
        EXPECT_TRUE (imageOf (store) == c.expected) << c.type;
        EXPECT_EQ (store.isChanged(), c.source == Source::factoryToBeSaved) << c.type;
    }
    const auto unread = qor.fileProblems.unread();
    ASSERT_EQ (unread.size(), 1);
    EXPECT_EQ (unread[0].file, keyMapDataFile());
    EXPECT_FALSE (qor.fileProblems.mayWrite (keyMapDataFile()));
    EXPECT_EQ (qor.programBank->store.objectName (2), "Two                 ");

    // The large bank indexes as the factory image it holds, and takes a copy of its own when an
    // object is stored, which the next save writes.
    auto& setupStore = qor.setupBank->store;
    QorClass factory;
    factory.createModelObjects();
    factory.loadBank (155);
    for (int id = 1; id <= setupStore.getIdCount(); id += 97)
        ASSERT_EQ (setupStore.offsetOf (id), factory.setupBank->store.offsetOf (id)) << id;
    const auto ids = setupStore.listIds (4, 0);
    ASSERT_GE (ids.size(), 2);
    const auto record = setupStore.extractObject (ids[1]);
    ASSERT_FALSE (record.isEmpty());
    setupStore.replaceObject (ids[0], record);
    EXPECT_FALSE (setupStore.readsInPlace());
    EXPECT_EQ (setupStore.extractObject (ids[0]), record);
    EXPECT_TRUE (setupStore.isChanged());

    // A bank taken again, or one that was never among the reads, is read where it is asked for.
    StartUpBankReads reads;
    EXPECT_TRUE (reads.take (138).fromUserFile);
    EXPECT_TRUE (reads.take (138).fromUserFile);
    const auto songs = reads.take (ObjTypeCode::song);
    EXPECT_EQ (songs.typeCode, ObjTypeCode::song);
    EXPECT_FALSE (songs.fromUserFile);
}

TEST (BanksReadAtStart, ReadsNobodyTookEndWithTheirOwner)
{
    TempHome home;
    for (int i = 0; i < 3; ++i)
        StartUpBankReads reads; // waits for its threads: nothing reads a bank after it has gone
}

// The application begins the reads as its window first shows, and holds a large setup file back
// until its editor has been painted: the file is read only once asked for, or once its own bank
// is taken (taking the others leaves it waiting), its read's end can be waited for on any
// thread, and reads that nobody asked for still end with their owner.
TEST (BanksReadAtStart, ALargeFileHeldBackIsReadOnceAskedForAndNeverLeftWaiting)
{
    TempHome home;
    programFolder().createDirectory();
    const auto setups = FactoryImages::image (155); // 18 MB, a large file
    const auto writeSetups = [&]
    { ASSERT_TRUE (setupDataFile().replaceWithData (setups.getData(), setups.getSize())); };
    writeSetups();

    const struct
    {
        const char* name;
        bool othersTakenFirst, askFirst;
    } ways[] = { { "asked for, then taken", false, true },
                 { "taken without being asked for", false, false },
                 { "the other banks taken, then asked for", true, true } };
    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.name);
        StartUpBankReads reads (StartUpBankReads::LargeFiles::heldUntilAsked);
        // Put in place of the file after the reads began: a held read finds the new one.
        writeSetups();
        const auto placedSince = currentStamp (setupDataFile());
        if (way.othersTakenFirst)
        {
            for (const int type : StartUpBankReads::typeCodes())
                if (type != 155)
                    reads.take (type);
            EXPECT_EQ (reads.readEnded (155).wait_for (std::chrono::milliseconds (20)), std::future_status::timeout)
                << "still held";
        }
        if (way.askFirst)
        {
            reads.readLargeFiles();
            // Waited for on another thread, as the application does.
            auto ended = reads.readEnded (155);
            ThreadWithDeadline waiter ([&ended] { ended.wait_for (ThreadWithDeadline::defaultLimit); });
            ASSERT_TRUE (waiter.endsWithin());
            ASSERT_EQ (ended.wait_for (std::chrono::seconds (0)), std::future_status::ready) << "the read never ended";
        }
        const auto bank = reads.take (155);
        EXPECT_TRUE (bank.fromUserFile);
        EXPECT_TRUE (bank.image.fileAsRead.sameFileAs (placedSince));
        EXPECT_EQ (bank.image.size, setups.getSize());
    }

    for (int i = 0; i < 2; ++i)
        StartUpBankReads reads (StartUpBankReads::LargeFiles::heldUntilAsked); // never asked: ends all the same
}

// Large files held back wait until asked, and are then read one after another, the program
// bank's first: the screen a click on the start-up panel opens waits for that one alone, even
// when the setup bank is taken first.
TEST (BanksReadAtStart, LargeFilesHeldBackAreReadOneAfterAnotherTheProgramBanksFirst)
{
    TempHome home;
    programFolder().createDirectory();
    const auto programs = BankImageBuilder::largeProgramBank();
    ASSERT_GT (programs.getSize(), (size_t) 8 << 20);
    ASSERT_TRUE (programDataFile().replaceWithData (programs.getData(), programs.getSize()));
    const auto setups = FactoryImages::image (ObjTypeCode::setup); // 18 MB
    ASSERT_TRUE (setupDataFile().replaceWithData (setups.getData(), setups.getSize()));

    StartUpBankReads reads (StartUpBankReads::LargeFiles::heldUntilAsked);
    EXPECT_TRUE (reads.heldBack (ObjTypeCode::program));
    EXPECT_TRUE (reads.heldBack (ObjTypeCode::setup));
    EXPECT_FALSE (reads.heldBack (ObjTypeCode::fxChain));
    EXPECT_EQ (reads.readEnded (ObjTypeCode::program).wait_for (std::chrono::milliseconds (20)),
               std::future_status::timeout)
        << "held until asked";
    EXPECT_TRUE (reads.take (ObjTypeCode::setup).fromUserFile);
    EXPECT_EQ (reads.readEnded (ObjTypeCode::program).wait_for (std::chrono::seconds (0)), std::future_status::ready)
        << "the program bank's file read before the setup bank's";
    const auto bank = reads.take (ObjTypeCode::program);
    EXPECT_TRUE (bank.fromUserFile);
    EXPECT_EQ (bank.image.size, programs.getSize());

    StartUpBankReads atOnce;
    EXPECT_FALSE (atOnce.heldBack (ObjTypeCode::program));
    EXPECT_FALSE (atOnce.heldBack (ObjTypeCode::setup));
}

// A program bank whose read was held back arrives at its first use, and what the start does with
// it follows it there, once, with the bank in place; one read at once, or small, is in place as
// loading ends, as any other bank.
TEST (BanksReadAtStart, AProgramBankHeldBackArrivesAtItsFirstUse)
{
    using Large = StartUpBankReads::LargeFiles;
    const struct
    {
        const char* name;
        bool largeFile;
        Large mode;
        bool arrivesLater;
    } cases[] = { { "a large file, held back", true, Large::heldUntilAsked, true },
                  { "a large file, read at once", true, Large::readAtOnce, false },
                  { "a small file", false, Large::heldUntilAsked, false } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TempHome home;
        programFolder().createDirectory();
        const auto programs = c.largeFile ? BankImageBuilder::largeProgramBank()
                                          : BankImageBuilder (ObjTypeCode::program).namedObject (2, "Two", 300).build();
        ASSERT_TRUE (programDataFile().replaceWithData (programs.getData(), programs.getSize()));

        QorClass qor;
        qor.createModelObjects();
        int told = 0;
        juce::String nameWhenTold;
        qor.loadStartUpBanks (std::make_unique<StartUpBankReads> (c.mode),
                              [&]
                              {
                                  ++told;
                                  nameWhenTold = qor.programBank->store.objectName (2).trim();
                              });
        const auto readEnded = [&]
        {
            return qor.startUpReadEnded (ObjTypeCode::program).wait_for (std::chrono::seconds (0)) ==
                   std::future_status::ready;
        };
        EXPECT_EQ (told, c.arrivesLater ? 0 : 1);
        EXPECT_EQ (qor.startUpBankReady (ObjTypeCode::program), !c.arrivesLater);
        EXPECT_EQ (readEnded(), !c.arrivesLater) << "a held read ends only once asked for";

        EXPECT_TRUE (imageOf (qor.programBank->store) == programs) << "the player's own bank at its first use";
        EXPECT_EQ (told, 1);
        EXPECT_EQ (nameWhenTold, c.largeFile ? "Program 2" : "Two");
        EXPECT_TRUE (qor.startUpBankReady (ObjTypeCode::program));
        EXPECT_TRUE (readEnded());
        qor.settleStartUpBanks();
        EXPECT_EQ (told, 1) << "told once";
        EXPECT_FALSE (qor.programBank->store.isChanged());
    }
}
