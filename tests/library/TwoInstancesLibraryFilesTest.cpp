/*
 * Runs two instances against one temporary home and checks what is on disk after both have saved.
 * The bank, library and ports fixtures share one path: both instances load before either saves,
 * each makes its edits, they save one after the other, and the file is then read afresh. Loading
 * gives an instance the state its own edits are measured against, so the later one must be open
 * before the first one saves. Conflicts arrive as FileProblem values, through the tellFileProblem
 * callback for banks and libraries and as a return value for ports.
 */
#include <gtest/gtest.h>

#include "app/ProcessorFixture.h"
#include "format/ArrangementFormat.h"
#include "format/ArrangementLibrary.h"
#include "library/Plugin_File.h"
#include "library/StsFile.h"
#include "midi/MidiCntrState.h"
#include "midi/PortsFile.h"
#include "model/FileLocations.h"

// Two instances of the program on one home folder: the preset bank, the library and the ports
// file that each writes without the player naming the file keep the other's changes to other
// entries; where both changed one entry the later writer's stands and it is told.
namespace
{
    juce::StringArray arrayOf (const std::vector<std::string>& texts)
    {
        juce::StringArray array;
        for (const auto& text : texts)
            array.add (text);
        return array;
    }

    juce::StringArray toldAbout (const juce::Array<FileProblem>& told)
    {
        juce::StringArray texts;
        // A problem of another kind gets a prefix, so it fails the comparison with readable text
        // and cannot pass for the expected conflict.
        for (const auto& problem : told)
            texts.add (problem.kind == FileProblem::Kind::editsReplaced ? problem.reason
                                                                        : "other: " + problem.describe());
        return texts;
    }

    //==============================================================================
    class TwoInstancesPresetBank : public ProcessorFixture
    {
    protected:
        void SetUp() override
        {
            // Neither processor may write files of its own at the end, or it would blur which save
            // came last.
            for (auto* p : { &start(), &startSecond() })
                p->savesFilesWhenDestroyed = false;
            // A first run leaves the default bank in place.
            Plugin_File (*processor, {}).loadDefaultBank();
            // Loading alone does not create the file. The temporary above is destroyed at the end
            // of its statement, and its destructor writes the bank.
            ASSERT_TRUE (defaultPresetBankFile().existsAsFile());
        }

        DraxonAudioProcessor& startSecond()
        {
            second = std::make_unique<DraxonAudioProcessor>();
            return *second;
        }

        std::unique_ptr<Plugin_File> open (DraxonAudioProcessor& p)
        {
            // The callback is set before loading so that problems found by the load are recorded
            // too. It points into the fixture, which outlives the slot lists because they are
            // locals of the test body.
            auto slots = std::make_unique<Plugin_File> (p, juce::String());
            slots->tellFileProblem = [this] (const FileProblem& problem) { told.add (problem); };
            slots->loadDefaultBank();
            return slots;
        }

        static void rename (Plugin_File& slots, int slot, const char* name)
        {
            // Works on a copy of the record and changes the name bytes only, then hands the whole
            // record back through setRecord so that the slot counts as edited. The name must fit
            // in nameLength characters, as it is copied without a limit.
            auto record = *slots.record (slot);
            std::fill (record.begin(), record.begin() + ArrangementFormat::nameLength, (uint8_t) ' ');
            std::memcpy (record.data(), name, std::strlen (name));
            slots.setRecord (slot, record);
        }

        void TearDown() override
        {
            // The second processor goes before the base class takes down the environment it was
            // started in.
            second = nullptr;
            ProcessorFixture::TearDown();
        }

        std::unique_ptr<DraxonAudioProcessor> second;
        // Shared by all slot lists of a test, in the order the problems were reported.
        juce::Array<FileProblem> told;
    };
} // namespace

TEST_F (TwoInstancesPresetBank, EachKeepsItsOwnSlotsAndTheLaterTellsTheSlotBothChanged)
{
    auto first = open (*processor);
    auto later = open (*second);
    rename (*first, 0, "First's");
    rename (*first, 5, "Both first");
    rename (*later, 1, "Later's");
    rename (*later, 5, "Both later");

    // Destroying the list is the save. The file is still the one both loaded, so there is nothing
    // to merge and nothing to tell.
    first = nullptr;
    EXPECT_TRUE (told.isEmpty()) << "nobody saved in between";
    // Now the file differs from what this instance loaded. Slot 0 was changed only there and is
    // kept, slot 1 only here and is written, and slot 5 on both sides, so this instance's version
    // replaces the other and is reported.
    later = nullptr;
    // Slots are counted from one in the text, so index 5 is told as slot 6, with the name that
    // won.
    EXPECT_EQ (toldAbout (told), juce::StringArray ("slot 6 (\"Both later\")"));
    ASSERT_EQ (told.size(), 1);
    EXPECT_EQ (told[0].file, defaultPresetBankFile());

    const auto after = open (*processor);
    EXPECT_EQ (after->slotName (0), "First's");
    EXPECT_EQ (after->slotName (1), "Later's");
    EXPECT_EQ (after->slotName (5), "Both later") << "the later save wins";
}

TEST_F (TwoInstancesPresetBank, SaveBankToAChosenFileWritesWhatThePlayerSees)
{
    auto first = open (*processor);
    auto later = open (*second);
    rename (*first, 0, "First's");
    first = nullptr;

    // The very file that would be merged on closing. An explicit save to it does not merge, so the
    // first instance's slot 0 is overwritten.
    const auto chosen = defaultPresetBankFile();
    rename (*later, 1, "Later's");
    ASSERT_TRUE (later->savePresetBank (chosen));
    Plugin_File reader (*processor, {});
    ASSERT_TRUE (reader.loadPresetBank (chosen));
    EXPECT_NE (reader.slotName (0), "First's") << "a Save As writes the bank as this session shows it";
    EXPECT_EQ (reader.slotName (1), "Later's");
}

namespace
{
    // A first run of both: no default bank when either started. The one that closes first
    // writes it; the other then puts only its own changes into it, whichever closes first.
    struct FirstRunOrder
    {
        const char* name;
        // Chooses which instance writes the bank that did not exist before, and so which one has
        // to merge.
        bool firstClosesFirst;
    };

    class FirstRunPresetBank : public TwoInstancesPresetBank,
                               public ::testing::WithParamInterface<FirstRunOrder>
    {
    protected:
        void SetUp() override
        {
            TwoInstancesPresetBank::SetUp();
            // Runs after the base class has made its bank, which takes the setup back to a home
            // without one.
            ASSERT_TRUE (defaultPresetBankFile().deleteFile());
        }
    };
} // namespace

TEST_P (FirstRunPresetBank, TheLaterCloseKeepsTheOthersSlots)
{
    auto first = open (*processor);
    auto later = open (*second);
    // Proves that opening both left no file behind, so neither instance has a bank on disk to
    // compare its edits with.
    ASSERT_FALSE (defaultPresetBankFile().exists());
    rename (*first, 0, "First's");
    rename (*first, 5, "Both first");
    rename (*later, 1, "Later's");
    rename (*later, 5, "Both later");

    if (GetParam().firstClosesFirst)
        first = nullptr;
    else
        later = nullptr;
    EXPECT_TRUE (told.isEmpty()) << "nobody saved in between";
    // One of the two is empty already and resetting it again does nothing, so these two lines
    // close just the remaining instance, whichever it is.
    first = nullptr;
    later = nullptr;
    ASSERT_EQ (told.size(), 1);
    EXPECT_EQ (told[0].file, defaultPresetBankFile());
    // In both orders the conflict goes to the instance that closes second, so the expected name
    // follows the closing order and not the order of opening.
    const auto lastName = GetParam().firstClosesFirst ? "Both later" : "Both first";
    EXPECT_EQ (toldAbout (told), juce::StringArray ("slot 6 (\"" + juce::String (lastName) + "\")"));

    const auto after = open (*processor);
    EXPECT_EQ (after->slotName (0), "First's");
    EXPECT_EQ (after->slotName (1), "Later's");
    EXPECT_EQ (after->slotName (5), lastName) << "the later save wins";
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P (Orders, FirstRunPresetBank,
                          ::testing::Values (FirstRunOrder{ "FirstClosesFirst", true },
                                             FirstRunOrder{ "LaterClosesFirst", false }),
                          [] (const auto& test) { return std::string (test.param.name); });

//==============================================================================
namespace
{
    using Edit = std::function<void (StsFile&)>;

    Edit renameTo (int index, const char* name)
    {
        // Captures the name as a pointer, and the edit runs long after this call returns. Pass
        // string literals, which live as long as the program.
        return [=] (StsFile& list) { list.renameEntry (index, name); };
    }

    Edit removeAt (int index)
    {
        return [=] (StsFile& list) { list.deleteEntry (index); };
    }

    Edit add (const char* name)
    {
        // Uses the bytes of the name as the payload, so entries added under different names also
        // differ in content.
        return [=] (StsFile& list) { list.addEntry (name, juce::MemoryBlock (name, std::strlen (name))); };
    }

    struct LibraryCase
    {
        const char* name;
        // Applied to the instance that saves first and to the one that saves second. Indexes refer
        // to the library as both opened it, before either edit.
        Edit firstEdit, laterEdit;
        // Plain strings: the cases outlive JUCE's leak check at the end of the run.
        std::vector<std::string> expectedNames;
        std::vector<std::string> expectedTold;
        // No library file when either started: both begin from the built-in library.
        bool firstRun = false;
    };

    class TwoInstancesLibrary : public ::testing::TestWithParam<LibraryCase>
    {
    protected:
        // The built-in library ("EDM", "Hip Hop", "Rock") as a first run leaves it.
        void SetUp() override
        {
            if (GetParam().firstRun)
                return;
            const auto image = ArrangementLibrary::defaultLibrary();
            ASSERT_TRUE (file.replaceWithData (image.data(), image.size()));
        }

        // As the page opens it: the file, or the built-in library when there is none.
        std::unique_ptr<StsFile> open()
        {
            auto list = std::make_unique<StsFile> (file.getFullPathName());
            // Set before loading, so a problem with reading the file is recorded as well.
            list->tellFileProblem = [this] (const FileProblem& problem) { told.add (problem); };
            if (!list->loadDefaultLibrary (file))
                list->startFromBuiltInLibrary();
            return list;
        }

        static juce::StringArray namesOf (const StsFile& list)
        {
            juce::StringArray names;
            for (int i = 0; i < list.getNumEntries(); ++i)
                names.add (entryName (*list.getEntry (i)));
            return names;
        }

        TempHome home;
        juce::File file = home.home().getChildFile ("Lib.zervaarrlib");
        juce::Array<FileProblem> told;
    };
} // namespace

// Both edits are made in memory before anything is written, so the second write meets a file that
// has changed since its instance loaded it.
TEST_P (TwoInstancesLibrary, TheLaterWriteKeepsTheOthersChangesToOtherEntries)
{
    const auto& c = GetParam();
    auto first = open();
    auto later = open();
    c.firstEdit (*first);
    c.laterEdit (*later);

    ASSERT_TRUE (first->writeDefaultLibrary (file));
    EXPECT_TRUE (told.isEmpty()) << "nobody saved in between";
    // This write has to match entries by what they are, not by index. In "RemoveAndRenameBehindIt"
    // the file now holds "Hip Hop" and "Rock", while this instance renamed its index 2; the new
    // name has to land on "Rock", which is at index 1 by now.
    ASSERT_TRUE (later->writeDefaultLibrary (file));

    // A third instance reads the result from disk. It reports into the same list, so trouble with
    // reading the merged file would show in the next check.
    EXPECT_EQ (namesOf (*open()), arrayOf (c.expectedNames));
    EXPECT_EQ (toldAbout (told), arrayOf (c.expectedTold));
}

// When both touched one entry, the later action wins even if it is a removal or a rename of
// something removed: "RemovedThereRenamedHere" brings the entry back as "Soul" in its old place
// between "EDM" and "Rock". The conflict is told under the name the entry had when both started,
// "Hip Hop", and not under either new one. Additions never clash; the earlier writer's entry comes
// before the later writer's.
INSTANTIATE_TEST_SUITE_P (
    Cases, TwoInstancesLibrary,
    ::testing::Values (
        LibraryCase{ "RenameAndRemoveOfOtherEntries",
                     renameTo (0, "Ambient"),
                     removeAt (2),
                     std::vector<std::string>{ "Ambient", "Hip Hop" },
                     {} },
        LibraryCase{ "RemoveAndRenameBehindIt",
                     removeAt (0),
                     renameTo (2, "Metal"),
                     std::vector<std::string>{ "Hip Hop", "Metal" },
                     {} },
        LibraryCase{
            "BothAdd", add ("Ana"), add ("Bo"), std::vector<std::string>{ "EDM", "Hip Hop", "Rock", "Ana", "Bo" }, {} },
        LibraryCase{ "BothRenameOneEntry", renameTo (1, "Funk"), renameTo (1, "Soul"),
                     std::vector<std::string>{ "EDM", "Soul", "Rock" },
                     std::vector<std::string>{ "the entry \"Hip Hop\"" } },
        LibraryCase{ "RenamedThereRemovedHere", renameTo (0, "Trance"), removeAt (0),
                     std::vector<std::string>{ "Hip Hop", "Rock" }, std::vector<std::string>{ "the entry \"EDM\"" } },
        LibraryCase{ "RemovedThereRenamedHere", removeAt (1), renameTo (1, "Soul"),
                     std::vector<std::string>{ "EDM", "Soul", "Rock" },
                     std::vector<std::string>{ "the entry \"Hip Hop\"" } },
        // The same on a first run; swapping the edits swaps which of the two closes first.
        LibraryCase{ "FirstRunRenameAndRemoveOfOtherEntries",
                     renameTo (0, "Ambient"),
                     removeAt (2),
                     std::vector<std::string>{ "Ambient", "Hip Hop" },
                     {},
                     true },
        LibraryCase{ "FirstRunRemoveAndRenameOfOtherEntries",
                     removeAt (2),
                     renameTo (0, "Ambient"),
                     std::vector<std::string>{ "Ambient", "Hip Hop" },
                     {},
                     true },
        LibraryCase{ "FirstRunBothAdd",
                     add ("Ana"),
                     add ("Bo"),
                     std::vector<std::string>{ "EDM", "Hip Hop", "Rock", "Ana", "Bo" },
                     {},
                     true },
        LibraryCase{ "FirstRunBothRenameOneEntry", renameTo (1, "Funk"), renameTo (1, "Soul"),
                     std::vector<std::string>{ "EDM", "Soul", "Rock" },
                     std::vector<std::string>{ "the entry \"Hip Hop\"" }, true }),
    [] (const auto& test) { return std::string (test.param.name); });

//==============================================================================
namespace
{
    class TwoInstancesPorts : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE (programFolder().createDirectory());
            // Both instances start from these names, so a port that later differs from them was
            // changed by one of the two.
            const auto ports = PortsFile::encode ({ "In A", "Out A", "NONE" });
            ASSERT_TRUE (portsFile().replaceWithData (ports.getData(), ports.getSize()));
        }

        static std::unique_ptr<MidiCntrState> start()
        {
            // Initialising before the test edits portNames gives the instance the state its own
            // changes are told apart from.
            auto engine = std::make_unique<MidiCntrState>();
            engine->initialise();
            return engine;
        }

        static PortsFile::Names onDisk()
        {
            juce::MemoryBlock bytes;
            portsFile().loadFileAsData (bytes);
            // A file that cannot be decoded gives empty names, which fails the comparisons instead
            // of reading an empty result.
            return PortsFile::decode (bytes).value_or (PortsFile::Names{});
        }

        TempHome home;
    };
} // namespace

TEST_F (TwoInstancesPorts, EachKeepsThePortItChoseAndTheLaterTellsThePortBothChose)
{
    auto first = start();
    auto later = start();
    // Index 0 is the input and index 1 the output, as the names read back from the file show.
    first->portNames.set (0, "In B");
    later->portNames.set (1, "Out C");
    EXPECT_FALSE (first->loadOrSavePorts (1).has_value());
    // The later instance never chose an input, so it must keep "In B" from the file and not put
    // its own old "In A" back. Nothing clashes, so nothing is told.
    EXPECT_FALSE (later->loadOrSavePorts (1).has_value());
    EXPECT_EQ (onDisk().input, "In B");
    EXPECT_EQ (onDisk().output, "Out C");

    // Both choose the input now: the later choice stands and says so; the output the first
    // took from the other stays.
    first->portNames.set (0, "In D");
    later->portNames.set (0, "In E");
    EXPECT_FALSE (first->loadOrSavePorts (1).has_value());
    // The file now says "In D" and this instance says "In E", and both differ from the "In B" that
    // stood there after the last round, so this is a true conflict.
    const auto told = later->loadOrSavePorts (1);
    ASSERT_TRUE (told.has_value());
    EXPECT_EQ (told->kind, FileProblem::Kind::editsReplaced);
    EXPECT_EQ (told->reason, "the input port setting");
    EXPECT_EQ (onDisk().input, "In E");
    EXPECT_EQ (onDisk().output, "Out C");
}
