#include <gtest/gtest.h>

#include "model/BankLoading.h"
#include "model/FactoryImages.h"
#include "model/FileLocations.h"
#include "model/QorClass.h"
#include "model/UserBankFiles.h"
#include "support/BankImageBuilder.h"
#include "support/TempHome.h"

// The images compiled into the program are read where they lie and copied only when an object is
// stored in them; a user file is read once, into bytes its bank keeps as its own.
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

        // Read in place, the index is the one a copy gives.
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
    EXPECT_FALSE (store.readsInPlace()) << "the bytes read are the bank's own";
    EXPECT_EQ (store.objectName (2), "Two                 ");

    // Unchanged, the file is not written at all.
    const auto modified = file.getLastModificationTime();
    EXPECT_TRUE (qor.writeUserBanks().isEmpty());
    EXPECT_EQ (file.getLastModificationTime(), modified);
    EXPECT_EQ (fileBytes (file), original);

    // A stored object changes the store's copy, never the file, until the save.
    const auto record = BankImageBuilder::namedRecord ("Received", 500, 0x33);
    store.replaceObject (5, record);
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
    // 18 MB: read in stretches, into memory of its own.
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
        EXPECT_EQ (store.readsInPlace(), c.source != Source::userFile) << c.type;
        EXPECT_TRUE (imageOf (store) == c.expected) << c.type;
        EXPECT_EQ (store.isChanged(), c.source == Source::factoryToBeSaved) << c.type;
    }
    const auto unread = qor.fileProblems.unread();
    ASSERT_EQ (unread.size(), 1);
    EXPECT_EQ (unread[0].file, keyMapDataFile());
    EXPECT_FALSE (qor.fileProblems.mayWrite (keyMapDataFile()));
    EXPECT_EQ (qor.programBank->store.objectName (2), "Two                 ");

    // The large bank indexes as the factory image it holds, and an object stored in it goes into
    // the bytes read, which the next save writes.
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

// The player's own large program and setup banks are in place, whole, once loading ends: nothing
// of them is left to arrive at a later use, and setup 1 of the player's setups is in the setup
// edit buffer.
TEST (BanksReadAtStart, LargeBanksAreInPlaceOnceLoadingEnds)
{
    TempHome home;
    programFolder().createDirectory();
    const auto programs = BankImageBuilder::largeProgramBank();
    ASSERT_GT (programs.getSize(), (size_t) 8 << 20);
    ASSERT_TRUE (programDataFile().replaceWithData (programs.getData(), programs.getSize()));
    ObjStore own;
    own.parseImage (ObjTypeCode::setup, FactoryImages::image (ObjTypeCode::setup),
                    findBankFormat (ObjTypeCode::setup)->maximumId);
    // Setup 1 of the player's own is another's record: the factory's setup 1 would not tell them apart.
    juce::MemoryBlock otherSetup;
    for (const int id : own.listIds (4, 0))
        if (id != 1 && own.extractObject (id) != own.extractObject (1))
        {
            otherSetup = own.extractObject (id);
            break;
        }
    ASSERT_FALSE (otherSetup.isEmpty());
    own.replaceObject (1, otherSetup);
    juce::MemoryBlock setups;
    own.withImage ([&] (const ByteView& bytes) { setups.append (bytes.getData(), (size_t) bytes.getSize()); });
    ASSERT_TRUE (setupDataFile().replaceWithData (setups.getData(), setups.getSize()));

    QorClass qor;
    qor.createModelObjects();
    qor.loadStartUpBanks (std::make_unique<StartUpBankReads>());
    EXPECT_TRUE (imageOf (qor.programBank->store) == programs);
    EXPECT_TRUE (imageOf (qor.setupBank->store) == setups);
    EXPECT_EQ (qor.setupEditBuffer->getSetupData(), otherSetup);
    EXPECT_FALSE (qor.programBank->store.isChanged());
    EXPECT_FALSE (qor.setupBank->store.isChanged());
}
