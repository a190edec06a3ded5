#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "LibraryFlow.h"
#include "format/BankImageCheck.h"
#include "format/PresetBank.h"
#include "model/FactoryImages.h"
#include "model/FileLocations.h"
#include "model/ObjStore.h"
#include "model/SettingsFile.h"
#include "support/FaultyFileSystem.h"

// The player's files through the window: what cannot be read is told and kept byte for byte,
// what cannot be saved is told at once, and nothing at start waits on a file that blocks.
namespace
{
    // The library's default files and the processor's arrangement bank, by the names they have.
    juce::File defaultBankFile() { return programFolderFile ("zervaPresetBank.dat"); }
    juce::File defaultLibraryFile() { return programFolderFile ("Lib.zervaarrlib"); }
    juce::File arrangementBank() { return programFolderFile ("preset bank.zervaarrbank"); }

    juce::MemoryBlock contentOf (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return bytes;
    }

    class FileSafetyWindow : public LibraryFlow<>
    {
    protected:
        Lib_Manager_Comp& openLibrary()
        {
            auto* content = openLibraryWindow();
            EXPECT_NE (content, nullptr);
            return *content;
        }

        // A bank file of the processor's arrangements, as the page writes one.
        juce::MemoryBlock wholeBankFile()
        {
            juce::MemoryBlock state;
            app.processor().getStateInformation (state);
            const auto* bytes = static_cast<const uint8_t*> (state.getData());
            const auto image = PresetBank::writeBankFile (PresetBank::Bytes (bytes, bytes + state.getSize()));
            return { image.data(), image.size() };
        }

        QueuedFileDialog files;
        FileMan::ScopedDialog useFiles{ files };
    };

    //==============================================================================
    enum class BrokenBank
    {
        cutShort,
        overTheReadLimit,
        withoutItsTag
    };

    struct BrokenBankCase
    {
        const char* name;
        BrokenBank kind;
        const char* reason;
    };

    class UnreadablePresetBank : public FileSafetyWindow,
                                 public ::testing::WithParamInterface<BrokenBankCase>
    {
    };
} // namespace

TEST_P (UnreadablePresetBank, StaysByteForByteAndThePlayerIsToldWhy)
{
    startPastTheStartUpPanel();
    auto bytes = wholeBankFile();
    switch (GetParam().kind)
    {
        case BrokenBank::cutShort: bytes.setSize (bytes.getSize() - 1); break;
        case BrokenBank::overTheReadLimit: bytes.setSize (1024 * 1024 + 1, true); break;
        case BrokenBank::withoutItsTag: bytes.fillWith ('x'); break;
    }
    const auto bankFile = defaultBankFile();
    ASSERT_TRUE (bankFile.replaceWithData (bytes.getData(), bytes.getSize()));

    auto& library = openLibrary();
    auto* notice = waitForNotice();
    ASSERT_NE (notice, nullptr) << "the unreadable bank is told as the page opens";
    EXPECT_TRUE (notice->getDescription().contains (bankFile.getFullPathName())) << notice->getDescription();
    EXPECT_TRUE (notice->getDescription().contains (GetParam().reason)) << notice->getDescription();
    app.screenshot ("file safety", juce::String ("a preset bank ") + GetParam().name + ", told as the page opens");
    dismissNotice();

    // Leaving the page and coming back writes the page's bank, but never over this file.
    app.click (*library.button (Lib_Manager_Comp::libraryPage));
    app.click (*library.button (Lib_Manager_Comp::presetBankPage));
    app.pumpFor (100);
    EXPECT_EQ (app.find<juce::AlertWindow>(), nullptr) << "told once a session";
    closeLibraryWindow (library);
    EXPECT_EQ (contentOf (bankFile), bytes);
}

INSTANTIATE_TEST_SUITE_P (
    Banks, UnreadablePresetBank,
    ::testing::Values (BrokenBankCase{ "cut short", BrokenBank::cutShort, "it holds no whole preset bank" },
                       BrokenBankCase{ "over the read limit", BrokenBank::overTheReadLimit, "far more than" },
                       BrokenBankCase{ "without its tag", BrokenBank::withoutItsTag, "it holds no whole preset bank" }),
    [] (const auto& test) { return juce::String (test.param.name).replaceCharacter (' ', '_').toStdString(); });

//==============================================================================
namespace
{
    enum class SaveCommand
    {
        saveBank,
        savePreset,
        saveLibrary
    };

    struct FailedSaveCase
    {
        const char* name;
        SaveCommand command;
        const char* fileName;
        bool previousVersion;
    };

    class FailedSave : public FileSafetyWindow,
                       public ::testing::WithParamInterface<FailedSaveCase>
    {
    };
} // namespace

TEST_P (FailedSave, IsToldAtOnceAndLeavesThePreviousFile)
{
    startPastTheStartUpPanel();
    const auto folder = app.home().home().getChildFile ("saves");
    ASSERT_TRUE (folder.createDirectory());
    const auto target = folder.getChildFile (GetParam().fileName);
    if (GetParam().previousVersion)
    {
        ASSERT_TRUE (target.replaceWithText ("the previous version"));
    }

    auto& library = openLibrary();
    FaultyFileSystem disk;
    disk.spaceLeft = 0;
    disk.affects = [] (const juce::String& name) { return name.startsWith ("saved"); };
    const ScopedFileSystemCalls fullDisk (disk);
    files.answers.add (target);

    switch (GetParam().command)
    {
        case SaveCommand::saveBank: app.click (*library.getPresetBankPage()->button (Plugin_Bank::saveBank)); break;
        case SaveCommand::savePreset:
        {
            auto& page = *library.getPresetBankPage();
            app.clickAt (page.getList(), { 40, 17 });
            ASSERT_TRUE (app.pumpUntil ([&] { return page.button (Plugin_Bank::savePreset)->isVisible(); }));
            app.click (*page.button (Plugin_Bank::savePreset));
            break;
        }
        case SaveCommand::saveLibrary:
            app.click (*library.button (Lib_Manager_Comp::libraryPage));
            ASSERT_NE (library.getLibraryPage(), nullptr);
            app.click (*library.getLibraryPage()->button (LibClass::save));
            break;
    }

    auto* notice = waitForNotice();
    ASSERT_NE (notice, nullptr) << "the failed save is told at once";
    const auto text = notice->getDescription();
    EXPECT_TRUE (text.contains (target.getFullPathName())) << text;
    EXPECT_TRUE (text.contains ("no space left on device")) << text;
    EXPECT_EQ (text.contains ("previous version"), GetParam().previousVersion) << text;
    app.screenshot ("file safety", juce::String (GetParam().name) + " on a full disk, told at once");
    dismissNotice();

    if (GetParam().previousVersion)
        EXPECT_EQ (target.loadFileAsString(), "the previous version");
    else
        EXPECT_FALSE (target.exists());
    closeLibraryWindow (library);
}

INSTANTIATE_TEST_SUITE_P (
    Commands, FailedSave,
    ::testing::Values (FailedSaveCase{ "SAVE BANK", SaveCommand::saveBank, "saved.fxb", true },
                       FailedSaveCase{ "SAVE PRESET", SaveCommand::savePreset, "saved.fxp", true },
                       FailedSaveCase{ "the library's SAVE", SaveCommand::saveLibrary, "saved.zervaarrlib", true },
                       FailedSaveCase{ "a first SAVE BANK", SaveCommand::saveBank, "saved.fxb", false }),
    [] (const auto& test)
    {
        auto name =
            juce::String (test.param.name).retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ");
        return name.replaceCharacter (' ', '_').toStdString();
    });

//==============================================================================
namespace
{
    struct HomeCase
    {
        const char* name;
        void (*fault) (FaultyFileSystem&);
        const char* reason;
    };

    class HomeThatTakesNoFile : public FileSafetyWindow,
                                public ::testing::WithParamInterface<HomeCase>
    {
    };
} // namespace

TEST_P (HomeThatTakesNoFile, IsToldAtStart)
{
    FaultyFileSystem faulty;
    GetParam().fault (faulty);
    const ScopedFileSystemCalls faults (faulty);
    app.start();

    auto* notice = waitForNotice();
    ASSERT_NE (notice, nullptr) << "told at start, before the player's work";
    const auto text = notice->getDescription();
    EXPECT_TRUE (text.contains ("The folder \"" + programFolder().getFullPathName() +
                                "\" cannot be written: " + GetParam().reason))
        << text;
    // A first run: the settings were never there, so no previous version is kept either.
    EXPECT_TRUE (text.contains ("\"" + settingsFile().getFullPathName() + "\" could not be written")) << text;
    // The folder first: it is why the settings could not be written.
    EXPECT_LT (text.indexOf ("The folder \""), text.indexOf ("\"" + settingsFile().getFullPathName() + "\"")) << text;
    EXPECT_FALSE (text.contains ("previous version")) << text;
    app.screenshot ("file safety", juce::String (GetParam().name) + ", told at start");
    dismissNotice();
    clickTheStartUpPanelAway();
}

INSTANTIATE_TEST_SUITE_P (
    Homes, HomeThatTakesNoFile,
    ::testing::Values (HomeCase{ "a home that takes no file", [] (FaultyFileSystem& fs) { fs.createError = EACCES; },
                                 "permission denied" },
                       HomeCase{ "a disk with no byte free", [] (FaultyFileSystem& fs) { fs.spaceLeft = 0; },
                                 "no space left on device" }),
    [] (const auto& test) { return juce::String (test.param.name).replaceCharacter (' ', '_').toStdString(); });

// A settings file cut short is moved aside as it is, and the start's box says where it went.
TEST_F (FileSafetyWindow, ADamagedSettingsFileIsSetAsideAndToldAtStart)
{
    const auto written = SettingsFile::join (SettingsFile::defaults()).dropLastCharacters (3);
    ASSERT_TRUE (programFolder().createDirectory());
    ASSERT_TRUE (settingsFile().replaceWithText (written));
    app.start();

    auto* notice = waitForNotice();
    ASSERT_NE (notice, nullptr) << "told at start";
    const auto aside = programFolderFile ("marvolenipzerva unreadable.dat");
    const auto text = notice->getDescription();
    EXPECT_TRUE (text.contains ("\"" + settingsFile().getFullPathName() +
                                "\" could not be used: it ends in the middle of a setting"))
        << text;
    EXPECT_TRUE (text.contains ("moved aside, unchanged, to \"" + aside.getFullPathName() + "\"")) << text;
    app.screenshot ("file safety", "a settings file cut short, set aside and told at start");
    dismissNotice();
    clickTheStartUpPanelAway();
    EXPECT_EQ (aside.loadFileAsString(), written);
}

// A program bank and a setup bank that cannot be read are told together in the start's one box.
TEST_F (FileSafetyWindow, AnUnreadableSetupBankIsToldAtStartWithTheOtherFiles)
{
    ASSERT_TRUE (programFolder().createDirectory());
    for (const auto& pipe : { programDataFile(), setupDataFile() })
        ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0) << pipe.getFullPathName();
    app.start();

    auto* notice = waitForNotice();
    ASSERT_NE (notice, nullptr) << "told at start";
    const auto text = notice->getDescription();
    for (const auto& pipe : { programDataFile(), setupDataFile() })
        EXPECT_TRUE (text.contains ("\"" + pipe.getFullPathName() + "\" could not be read: it is not an ordinary file"))
            << text;
    app.screenshot ("file safety", "an unreadable program bank and setup bank, told together at start");
    dismissNotice();
    app.pumpFor (200);
    EXPECT_EQ (app.find<juce::AlertWindow>(), nullptr) << "in one box";
    clickTheStartUpPanelAway();
}

// A program bank with a hole in it (a run of zeros from inside one program to inside another)
// is told at start by its name and the programs lost; the rest of it is used, and a quit that
// changed nothing leaves it byte for byte.
TEST_F (FileSafetyWindow, ADamagedProgramBankIsToldAtStartWithTheProgramsLost)
{
    ObjStore factory;
    factory.parseImage (ObjTypeCode::program, FactoryImages::image (ObjTypeCode::program),
                        findBankFormat (ObjTypeCode::program)->maximumId);
    const auto ids = factory.listIds (4, 0);
    ASSERT_GT (ids.size(), 20);
    auto bytes = FactoryImages::image (ObjTypeCode::program);
    auto* hole = static_cast<char*> (bytes.getData());
    std::fill (hole + factory.offsetOf (ids[10]) + 5, hole + factory.offsetOf (ids[20]) + 5, 0);
    ASSERT_TRUE (programFolder().createDirectory());
    ASSERT_TRUE (programDataFile().replaceWithData (bytes.getData(), bytes.getSize()));
    app.start();

    auto* notice = waitForNotice();
    ASSERT_NE (notice, nullptr) << "told at start";
    const auto text = notice->getDescription();
    const auto lost = juce::String (BankImage::groupedNumber (ids[10])) + "-" + BankImage::groupedNumber (ids[20]);
    EXPECT_TRUE (text.contains ("\"" + programDataFile().getFullPathName() +
                                "\" could be read only in part: programs " + lost + " could not be read"))
        << text;
    app.screenshot ("file safety", "a program bank with a hole, told at start with the programs lost");
    dismissNotice();
    clickTheStartUpPanelAway();

    auto& programs = *app.processor().getEngine().model().programBank;
    EXPECT_EQ (programs.programName (ids[9]), factory.bankName (ids[9])) << "read from the file";
    EXPECT_EQ (programs.programName (ids[10]), "") << "not read from the hole";
    app.closeWindow();
    ASSERT_TRUE (app.quitAsTheApplicationDoes());
    EXPECT_EQ (contentOf (programDataFile()), bytes);
}

//==============================================================================
namespace
{
    // Watches the pipes from the other end for a program that waits to open one: such an open
    // waits for a partner, and the watcher's own opens (which never wait) both find it and let
    // it through, so that a start that waits on a pipe goes on (and fails) instead of hanging
    // the run. However slow the machine, only a wait counts, never the time the flow takes.
    class PipeWatcher final
    {
    public:
        explicit PipeWatcher (juce::Array<juce::File> pipesToWatch)
            : pipes (std::move (pipesToWatch))
            , thread ([this] { run(); })
        {
        }

        ~PipeWatcher()
        {
            {
                const std::lock_guard<std::mutex> lock (mutex);
                finished = true;
            }
            wake.notify_all();
            thread.join();
        }

        std::atomic<bool> foundAWait{ false };

    private:
        void run()
        {
            std::unique_lock<std::mutex> lock (mutex);
            while (!wake.wait_for (lock, std::chrono::milliseconds (50), [this] { return finished; }))
                for (const auto& pipe : pipes)
                    if (partnerFound (pipe.getFullPathName().toRawUTF8()))
                        foundAWait = true;
        }

        // A writer's open without waiting succeeds only while a reader holds the pipe (one that
        // waits to open it included); a reader without waiting meets no end of the file only
        // while a writer holds it. Either open lets the one that waits through.
        static bool partnerFound (const char* path)
        {
            bool found = false;
            if (const int fd = ::open (path, O_WRONLY | O_NONBLOCK); fd >= 0)
            {
                found = true;
                ::close (fd);
            }
            if (const int fd = ::open (path, O_RDONLY | O_NONBLOCK); fd >= 0)
            {
                char byte = 0;
                found = found || ::read (fd, &byte, 1) != 0;
                ::close (fd);
            }
            return found;
        }

        juce::Array<juce::File> pipes;
        std::mutex mutex;
        std::condition_variable wake;
        bool finished = false;
        std::thread thread;
    };
} // namespace

TEST_F (FileSafetyWindow, PipesWhereFilesBelongAreRefusedAndToldAndNothingWaitsOnThem)
{
    const juce::Array<juce::File> pipes = { settingsFile(),
                                            portsFile(),
                                            programDataFile(),
                                            arrangementBank(),
                                            defaultBankFile(),
                                            defaultLibraryFile(),
                                            programFolderFile ("marvolenipzerva_temp0badf00d.dat"),
                                            programFolderFile ("zervaPresetBank_temp1234abcd.dat") };
    ASSERT_TRUE (programFolder().createDirectory());
    for (const auto& pipe : pipes)
        pipe.deleteFile(); // the ports file the harness saved for the start
    for (const auto& pipe : pipes)
        ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0) << pipe.getFullPathName();
    const PipeWatcher watcher (pipes);

    app.start();
    ASSERT_NE (waitForNotice(), nullptr) << "the pipes are told at start";
    app.screenshot ("file safety", "pipes in the program folder, told at start");
    const auto told = app.errorOutput();
    for (const auto& pipe : { settingsFile(), portsFile(), programDataFile(), arrangementBank(), pipes[6], pipes[7] })
        EXPECT_TRUE (told.contains ("\"" + pipe.getFullPathName() + "\" could not be read: it is not an ordinary file"))
            << pipe.getFileName() << "\n"
            << told;
    dismissNotice();
    clickTheStartUpPanelAway();

    // The library's default files are read when its pages open: each is told there.
    auto& library = openLibrary();
    auto* notice = waitForNotice();
    ASSERT_NE (notice, nullptr);
    EXPECT_TRUE (notice->getDescription().contains (defaultBankFile().getFullPathName()));
    dismissNotice();
    app.click (*library.button (Lib_Manager_Comp::libraryPage));
    notice = waitForNotice();
    ASSERT_NE (notice, nullptr);
    EXPECT_TRUE (notice->getDescription().contains (defaultLibraryFile().getFullPathName()));
    dismissNotice();
    closeLibraryWindow (library);

    EXPECT_FALSE (watcher.foundAWait.load()) << "the program waited on a pipe";
    for (const auto& pipe : pipes)
    {
        struct stat info = {};
        EXPECT_TRUE (::lstat (pipe.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode))
            << pipe.getFileName() << " was replaced or removed";
    }
}
