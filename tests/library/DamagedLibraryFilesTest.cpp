#include <gtest/gtest.h>

#include "app/ProcessorFixture.h"
#include "format/ArrangementFormat.h"
#include "format/ArrangementLibrary.h"
#include "format/Preset.h"
#include "format/PresetBank.h"
#include "library/FileMan.h"
#include "library/LibClass.h"
#include "library/LibraryFileNotice.h"
#include "library/Plugin_File.h"
#include "library/StsFile.h"
#include "model/FileLocations.h"

// Damaged library and preset bank files as the pages meet them: the default file that cannot be
// used is told once with its reason and kept byte for byte however the pages are left; a file
// the player loads is told and nothing is taken from it.
namespace
{
    using Bytes = std::vector<uint8_t>;

    juce::MemoryBlock contentOf (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return bytes;
    }

    void writeTo (const juce::File& file, const Bytes& bytes)
    {
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
    }

    struct AnsweringDialog final : public FileDialog
    {
        juce::File answer;
        void chooseFile (const FileDialogRequest&, std::function<void (const juce::File&)> done) override
        {
            done (answer);
        }
        void confirmReplace (const juce::File&, std::function<void (bool)> done) override { done (true); }
    };

    // A library of four entries as the player saved it (2,566 bytes), damaged as a file is.
    struct DamagedLibraryCase
    {
        const char* name;
        std::function<void (Bytes&)> damage;
        const char* reason;
    };

    Bytes playersLibrary()
    {
        const auto builtIn = ArrangementLibrary::defaultLibrary();
        auto entries = *ArrangementLibrary::readLibrary (builtIn.data(), builtIn.size());
        const auto chunk = ArrangementFormat::writeSettingsChunk (ArrangementFormat::defaultRecord (7));
        entries.push_back (ArrangementLibrary::makeEntry (U"Mine", chunk.data(), chunk.size()));
        return ArrangementLibrary::writeLibrary (entries);
    }

    const DamagedLibraryCase damagedLibraries[] = {
        { "CutShort", [] (Bytes& image) { image.resize (679); },
          "it is not a whole arrangement library, as it is cut short (entry 2 of 4 should be 629 bytes long, but only "
          "20 bytes follow its length)" },
        // The count says three while four entries follow.
        { "Malformed", [] (Bytes& image) { image[0] = 3; },
          "it is not a whole arrangement library, as it holds 639 bytes more than its 3 entries" },
        // Bit 3 of the second entry's length: 629 reads as 637.
        { "OneBitFlippedInALength", [] (Bytes& image) { image[649] ^= 0x08; },
          "it is not a whole arrangement library, as the length of entry 3 of 4 is garbled" },
    };

    class DamagedDefaultLibrary : public ProcessorFixture,
                                  public ::testing::WithParamInterface<DamagedLibraryCase>
    {
    protected:
        void SetUp() override
        {
            start().savesFilesWhenDestroyed = false;
            damaged = playersLibrary();
            GetParam().damage (damaged);
            writeTo (libraryDataFile(), damaged);
        }

        std::unique_ptr<LibClass> openPage()
        {
            return std::make_unique<LibClass> (*processor, libraryDataFile().getFullPathName(),
                                               LibPreview::ProgramLookup{}, &session);
        }

        Bytes damaged;
        FileProblems session;
        LibraryFileNotice::ScopedCapture notices;
    };
} // namespace

TEST_P (DamagedDefaultLibrary, IsToldOnceWithItsReasonAndNeverWritten)
{
    const auto file = libraryDataFile();
    const juce::MemoryBlock original (damaged.data(), damaged.size());
    auto page = openPage();
    EXPECT_EQ (page->getList().getNumEntries(), 3) << "the built-in library stands in";

    // Changed, closed, opened again and closed: the damaged file stays as it was, told once.
    page->getList().addEntry ("Added", {});
    page = nullptr;
    EXPECT_EQ (contentOf (file), original) << "after the page closed: " << contentOf (file).getSize() << " bytes";
    page = openPage();
    page = nullptr;
    EXPECT_EQ (contentOf (file), original) << "after it opened and closed again";

    ASSERT_EQ (notices.told.size(), 1);
    EXPECT_EQ (notices.told[0].kind, FileProblem::Kind::notRead);
    EXPECT_EQ (notices.told[0].file, file);
    EXPECT_EQ (notices.told[0].reason, GetParam().reason);
}

TEST_P (DamagedDefaultLibrary, LoadingItIsToldAndTakesNothing)
{
    AnsweringDialog dialog;
    const FileMan::ScopedDialog useDialog (dialog);
    libraryDataFile().deleteFile();
    auto page = openPage();
    auto& list = page->getList();
    list.addEntry ("Mine", {});

    dialog.answer = home.home().getChildFile ("damaged.zervaarrlib");
    writeTo (dialog.answer, damaged);
    list.openLibraryFile();
    ASSERT_EQ (notices.told.size(), 1);
    EXPECT_EQ (notices.told[0].kind, FileProblem::Kind::notLoaded);
    EXPECT_EQ (notices.told[0].file, dialog.answer);
    EXPECT_EQ (notices.told[0].reason, GetParam().reason);
    ASSERT_EQ (list.getNumEntries(), 4);
    EXPECT_EQ (entryName (*list.getEntry (3)), "Mine");
    EXPECT_TRUE (list.modified) << "the unsaved addition is still unsaved";
}

INSTANTIATE_TEST_SUITE_P (Damage, DamagedDefaultLibrary, ::testing::ValuesIn (damagedLibraries),
                          [] (const auto& test) { return std::string (test.param.name); });

//==============================================================================
namespace
{
    // Bank and preset files the page once took for whole ones.
    struct DamagedBankCase
    {
        const char* name;
        std::function<void (Bytes&)> damage;
        const char* reason;
    };

    const DamagedBankCase damagedBanks[] = {
        { "OneByteMore", [] (Bytes& file) { file.push_back (0); },
          "it holds 1 byte more than the 19387 its header says" },
        { "OneBitFlippedInItsSize", [] (Bytes& file) { file[7] ^= 0x04; },
          "it is cut short (its header says 19391 bytes, but it holds only 19387)" },
        { "OfAnotherKind", [] (Bytes& file) { file[8] = 'X'; }, "its kind is not \"FBCh\"" },
    };

    class DamagedPresetBank : public ProcessorFixture,
                              public ::testing::WithParamInterface<DamagedBankCase>
    {
    protected:
        void SetUp() override
        {
            start().savesFilesWhenDestroyed = false;
            juce::MemoryBlock state;
            processor->getStateInformation (state);
            const auto* bytes = static_cast<const uint8_t*> (state.getData());
            damaged = PresetBank::writeBankFile (Bytes (bytes, bytes + state.getSize()));
            GetParam().damage (damaged);
        }

        std::unique_ptr<Plugin_File> openSlots()
        {
            auto slots = std::make_unique<Plugin_File> (*processor, juce::String());
            slots->tellFileProblem = [this] (const FileProblem& problem) { told.add (problem); };
            slots->sessionFiles = &session;
            return slots;
        }

        juce::MemoryBlock state() const
        {
            juce::MemoryBlock block;
            processor->getStateInformation (block);
            return block;
        }

        Bytes damaged;
        FileProblems session;
        juce::Array<FileProblem> told;
    };
} // namespace

TEST_P (DamagedPresetBank, AsTheDefaultBankIsToldOnceAndNeverWritten)
{
    const auto file = defaultPresetBankFile();
    const juce::MemoryBlock original (damaged.data(), damaged.size());
    writeTo (file, damaged);
    const auto before = state();
    auto slots = openSlots();
    slots->loadDefaultBank();
    EXPECT_EQ (state(), before) << "nothing taken from it";

    slots->setRecord (3, ArrangementFormat::defaultRecord (1));
    slots = nullptr;
    EXPECT_EQ (contentOf (file), original) << "after the list closed: " << contentOf (file).getSize() << " bytes";
    slots = openSlots();
    slots->loadDefaultBank();
    slots = nullptr;
    EXPECT_EQ (contentOf (file), original) << "after it opened and closed again";

    ASSERT_EQ (told.size(), 1);
    EXPECT_EQ (told[0].kind, FileProblem::Kind::notRead);
    EXPECT_EQ (told[0].file, file);
    EXPECT_EQ (told[0].reason, juce::String ("it holds no whole preset bank, as ") + GetParam().reason);
}

TEST_P (DamagedPresetBank, LoadingItIsToldAndTakesNothing)
{
    const auto file = home.home().getChildFile ("damaged.fxb");
    writeTo (file, damaged);
    auto slots = openSlots();
    slots->setRecord (3, ArrangementFormat::defaultRecord (1));
    const auto before = state();
    EXPECT_FALSE (slots->loadPresetBank (file));
    ASSERT_EQ (told.size(), 1);
    EXPECT_EQ (told[0].kind, FileProblem::Kind::notLoaded);
    EXPECT_EQ (told[0].file, file);
    EXPECT_EQ (told[0].reason, juce::String ("it holds no whole preset bank, as ") + GetParam().reason);
    EXPECT_EQ (state(), before);
}

INSTANTIATE_TEST_SUITE_P (Damage, DamagedPresetBank, ::testing::ValuesIn (damagedBanks),
                          [] (const auto& test) { return std::string (test.param.name); });

TEST (DamagedPresetFile, IsRefusedWithItsReason)
{
    const TempHome home;
    const struct
    {
        const char* name;
        std::function<void (Bytes&)> damage;
        const char* reason;
    } cases[] = {
        { "a byte more", [] (Bytes& file) { file.push_back (0); },
          "it holds no whole preset, as it holds 1 byte more than the 389 its header says" },
        { "a bit flipped in its chunk's length", [] (Bytes& file) { file[59] ^= 0x02; },
          "it holds no whole preset, as its header says its chunk is 331 bytes, but 329 follow the header" },
        { "a preset bank's kind", [] (Bytes& file) { file[9] = 'B'; },
          "it holds no whole preset, as it is a preset bank" },
    };
    for (const auto& c : cases)
    {
        auto bytes = Preset::writePresetFile (ArrangementFormat::defaultRecord (2));
        c.damage (bytes);
        const auto file = home.home().getChildFile ("damaged.fxp");
        writeTo (file, bytes);
        juce::String why;
        EXPECT_FALSE (Plugin_File::readPresetFile (file, &why)) << c.name;
        EXPECT_EQ (why, c.reason) << c.name;
    }
}

//==============================================================================
// Another program put something that is no library or bank where the default file stands while
// a page was open: the page's save at its end tells it and leaves it alone.
namespace
{
    class DefaultFilesMeanwhile : public ProcessorFixture
    {
    };
} // namespace

TEST_F (DefaultFilesMeanwhile, OnesDamagedWhileThePagesWereOpenAreToldAndKept)
{
    start().savesFilesWhenDestroyed = false;
    const juce::MemoryBlock junk ("not one of ours", 15);
    juce::Array<FileProblem> told;
    const auto tellHere = [&] (const FileProblem& problem) { told.add (problem); };

    StsFile list (libraryDataFile().getFullPathName());
    list.tellFileProblem = tellHere;
    list.startFromBuiltInLibrary();
    list.renameEntry (0, "Mine");
    Plugin_File slots (*processor, {});
    slots.tellFileProblem = tellHere;
    slots.loadDefaultBank();
    slots.setRecord (2, ArrangementFormat::defaultRecord (0));

    for (const auto& file : { libraryDataFile(), defaultPresetBankFile() })
        ASSERT_TRUE (file.replaceWithData (junk.getData(), junk.getSize()));
    EXPECT_FALSE (list.writeDefaultLibrary (libraryDataFile()));
    EXPECT_FALSE (slots.saveDefaultBank());
    for (const auto& file : { libraryDataFile(), defaultPresetBankFile() })
        EXPECT_EQ (contentOf (file), junk) << file.getFileName();

    ASSERT_EQ (told.size(), 2);
    EXPECT_EQ (told[0].kind, FileProblem::Kind::notWritten);
    EXPECT_EQ (told[0].file, libraryDataFile());
    EXPECT_EQ (told[0].reason, "what now stands there is not a whole arrangement library (its entry count is garbled)");
    EXPECT_EQ (told[1].kind, FileProblem::Kind::notWritten);
    EXPECT_EQ (told[1].file, defaultPresetBankFile());
    EXPECT_EQ (told[1].reason, "what now stands there holds no whole preset bank (it does not begin with \"CcnK\")");
}
