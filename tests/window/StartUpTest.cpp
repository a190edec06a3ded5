#include "WindowFlow.h"

#include <atomic>

#include "midi/PortsFile.h"
#include "midi_dialogs/MIDI_scan.h"
#include "format/ObjTypeCode.h"
#include "model/FactoryImages.h"
#include "model/FileLocations.h"
#include "model/FileSystemCalls.h"
#include "model/ObjStore.h"
#include "panels/ChMixerComp.h"
#include "selectors/StpSelClass.h"
#include "app/MainWindow.h"
#include "skin/SkinImage.h"
#include "support/BankImageBuilder.h"
#include "support/SamePixels.h"
#include "support/XServerInput.h"

// The three ways a start can go: the instrument answers on the saved ports, it answers only
// behind another pair of ports that the scan finds, or it never answers and the user clicks
// the notice away. Each ends in Program mode with the start-up panel gone.
using StartUp = WindowFlow;

TEST_F (StartUp, OnTheSavedPortsTheAboutPanelClosesIntoProgramModeOnLine)
{
    app.start();
    // The panel may already have closed on a slow machine (a sanitizer's build): what it
    // looks like is shown by the ABOUT tab below.
    if (auto* about = app.mainComp().screen<AboutPanel>())
    {
        EXPECT_TRUE (about->startUpPanel);
        EXPECT_TRUE (about->isAlwaysOnTop());
        EXPECT_EQ (about->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    }
    EXPECT_EQ (hexOf (app.sentToInstrument().at (0)), WholeWindowHarness::identityRequest)
        << "the first message asks the instrument who it is";

    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<AboutPanel>() == nullptr; }, 5000));
    EXPECT_EQ (app.find<MIDI_scan>(), nullptr) << "no scan once the instrument has answered";
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));
    EXPECT_FALSE (tab (AppBar::multiTab).isLit());
    EXPECT_TRUE (app.pumpUntil ([&] { return footerText().endsWith ("ON-LINE"); }));
    EXPECT_EQ (footerText(), app.engine().getDeviceName() + ": ON-LINE");
    // Program mode, as the instrument is told it.
    EXPECT_TRUE (waitForAllSince (0, { "B06E0C", "B06F00", "B07000", "B07100", "B0720B", "B07640", "B07701" }));
    EXPECT_TRUE (app.waitUntilNothingIsModal());
    app.screenshot ("start-up", "Program mode, ON-LINE in the footer");
}

// The ABOUT tab shows the same panel without the check: it stays until it is clicked, and the
// click changes no mode.
TEST_F (StartUp, TheAboutTabShowsThePanelUntilItIsClicked)
{
    startInProgramMode();
    const auto from = mark();
    clickTab (AppBar::aboutTab);
    auto* about = app.mainComp().screen<AboutPanel>();
    ASSERT_NE (about, nullptr);
    EXPECT_FALSE (about->startUpPanel);
    EXPECT_TRUE (about->isShowing());
    app.pumpFor (1200);
    EXPECT_EQ (app.mainComp().screen<AboutPanel>(), about) << "no check closes it";
    EXPECT_EQ (app.find<MIDI_scan>(), nullptr);
    app.screenshot ("start-up", "ABOUT: the about panel");

    app.click (*about);
    EXPECT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<AboutPanel>() == nullptr; }));
    EXPECT_TRUE (tab (AppBar::programTab).isLit());
    app.pumpFor (50);
    EXPECT_FALSE (sentSince (from).contains ("B07701")) << "no mode is sent again";
}

// From the moment the window shows, the start-up panel is modal and holds the keyboard focus,
// so nothing beneath it answers until it has closed, and the harness waits for it.
TEST_F (StartUp, TheStartUpPanelIsModalFromTheStartUntilItCloses)
{
    // A silent instrument keeps the panel up until its notice is clicked away.
    app.instrument().setSilent (true);
    app.start();
    auto* about = app.mainComp().screen<AboutPanel>();
    ASSERT_NE (about, nullptr);
    EXPECT_TRUE (about->isCurrentlyModal()) << "modal as soon as the window shows";
    EXPECT_TRUE (about->hasKeyboardFocus (true)) << "the focus taken once on screen";
    EXPECT_FALSE (
        app.holdsWithin ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; }, 300))
        << "the harness waits for the panel";
    EXPECT_EQ (app.mainComp().screen<AboutPanel>(), about);

    MIDI_scan* scan = nullptr;
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            scan = app.find<MIDI_scan>();
            return scan != nullptr && scan->isNoticeShown();
        },
        10000));
    EXPECT_TRUE (about->isCurrentlyModal()) << "still modal while the scan runs";
    app.screenshot ("start-up", "the start-up panel, modal, with its notice");
    app.click (*scan);
    EXPECT_TRUE (app.waitUntilNothingIsModal());
    EXPECT_EQ (app.mainComp().screen<AboutPanel>(), nullptr);
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));
}

TEST_F (StartUp, TheScanFindsTheInstrumentBehindAnotherPairOfPorts)
{
    // The saved ports lead to a synthesizer that never answers; the instrument sits behind
    // the second pair, under other names.
    app.instrument().setSilent (true);
    auto& zerva = app.addDevice ({ "Interface Port 2 In", "Interface Port 2 Out" });
    app.start();

    ASSERT_TRUE (app.pumpUntil ([&] { return app.engine().portScanFlag.load(); }, 3000)) << "the scan starts";
    EXPECT_NE (app.mainComp().screen<AboutPanel>(), nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<AboutPanel>() == nullptr; }, 10000));
    EXPECT_FALSE (app.engine().portScanFlag.load());
    EXPECT_TRUE (app.engine().instrumentIdentified.load());
    EXPECT_EQ (app.devices().openInputCount (zerva.inputId), 1);
    EXPECT_EQ (app.devices().openOutputCount (zerva.outputId), 1);
    EXPECT_EQ (app.devices().openInputCount (app.instrument().inputId), 0);
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));
    EXPECT_TRUE (app.pumpUntil ([&] { return footerText().endsWith ("ON-LINE"); }));
    // The instrument found by the scan is told Program mode.
    EXPECT_TRUE (app.pumpUntil (
        [&]
        {
            const auto sent = zerva.received();
            return std::any_of (sent.begin(), sent.end(), [] (const Bytes& m) { return hexOf (m) == "B07701"; });
        }));
    app.screenshot ("start-up", "found by the scan behind Interface Port 2");
}

TEST_F (StartUp, NotConnectedIsClickedAwayIntoProgramModeOffLine)
{
    app.instrument().setSilent (true);
    app.start();

    MIDI_scan* scan = nullptr;
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            scan = app.find<MIDI_scan>();
            return scan != nullptr && scan->isNoticeShown();
        },
        10000))
        << "every input tried without an answer";
    EXPECT_FALSE (app.engine().instrumentIdentified.load());
    app.screenshot ("start-up", "NOT CONNECTED! over the about panel");

    app.click (*scan);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<AboutPanel>() == nullptr; }));
    EXPECT_EQ (app.find<MIDI_scan>(), nullptr);
    EXPECT_FALSE (app.engine().portScanFlag.load());
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));
    EXPECT_TRUE (app.waitUntilNothingIsModal());
    EXPECT_FALSE (footerText().contains ("ON-LINE")) << footerText();
    app.screenshot ("start-up", "after NOT CONNECTED! was clicked away");
}

// The window opens on the start-up picture alone: the processor and the editor, with the
// start-up panel in the same place, are built behind it once it has been painted.
TEST_F (StartUp, TheWindowOpensOnTheStartUpPictureAndTheEditorIsBuiltBehindIt)
{
    SilentStartUp start (app.instrument());
    auto& session = start.session();
    auto* window = start.window();
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (window->isVisible());
    EXPECT_FALSE (session.isRunning());
    EXPECT_EQ (window->getMainComp(), nullptr);
    auto* cover = start.cover();
    ASSERT_NE (cover, nullptr);
    const auto picturePlace = cover->getScreenBounds().withSize (1024, 768);
    ASSERT_TRUE (app.pumpUntil ([&] { return window->isShowing() || session.isRunning(); }));
    if (!session.isRunning())
        WholeWindowHarness::contactSheet().add ("start-up", "the window's first picture, before the editor is built",
                                                window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f));

    ASSERT_TRUE (app.pumpUntil ([&] { return session.isRunning(); }, 10000));
    auto* main = window->getMainComp();
    ASSERT_NE (main, nullptr);
    auto* about = main->screen<AboutPanel>();
    ASSERT_NE (about, nullptr);
    EXPECT_TRUE (about->startUpPanel);
    EXPECT_EQ (about->getScreenBounds(), picturePlace) << "the start-up panel takes the picture's place";
    EXPECT_TRUE (app.pumpUntil ([&] { return about->isCurrentlyModal(); }));
    EXPECT_TRUE (session.shutDown());
    EXPECT_EQ (start.errorOutput(), "");
}

// The start-up picture is on the screen while what comes after its first paint (the making of
// the processor and the editor) holds the message thread: the player sees it from its first paint,
// not only once the editor is built. Read back from the X server on a connection of the test's
// own while the window's first-paint work runs, as a player's eye would see the screen then.
TEST_F (StartUp, TheStartUpPictureIsOnTheScreenWhileTheEditorIsBeingBuilt)
{
    const auto picture = ZERVA_SKIN_RAW (start_up_picture_rgb);
    ASSERT_TRUE (picture.isValid());

    std::unique_ptr<MainWindow> window;
    bool workRan = false;
    ::testing::AssertionResult onScreenDuringWork = ::testing::AssertionFailure() << "nothing read back";
    juce::Image seen;
    window = std::make_unique<MainWindow> (
        [&]
        {
            // The message thread is held here as by the processor being made: whatever reaches
            // the screen meanwhile was sent before.
            workRan = true;
            const auto area =
                window->getContentComponent()->getScreenBounds().withSize (picture.getWidth(), picture.getHeight());
            const auto deadline = juce::Time::getMillisecondCounter() + 2000;
            do
            {
                seen = XServerInput::screenArea (area);
                onScreenDuringWork = samePixels (seen, picture);
            } while (!onScreenDuringWork && juce::Time::getMillisecondCounter() < deadline);
        });
    ASSERT_TRUE (app.pumpUntil ([&] { return workRan; }, 10000));
    ASSERT_TRUE (seen.isValid()) << "the screen could be read back";
    WholeWindowHarness::contactSheet().add ("start-up",
                                            "the screen while the editor is built behind the start-up picture", seen);
    EXPECT_TRUE (onScreenDuringWork) << "the start-up picture on the screen before the work after its paint";
    window = nullptr;
}

// The start-up picture does not wait for the message loop's first frame tick: it is on the
// screen as soon as the session is made, before the loop has turned once. Read back from the X
// server on a connection of the test's own, as a player's eye would see the screen then.
TEST_F (StartUp, TheStartUpPictureIsOnTheScreenAsSoonAsTheWindowIsMade)
{
    const auto picture = ZERVA_SKIN_RAW (start_up_picture_rgb);
    ASSERT_TRUE (picture.isValid());
    SilentStartUp start (app.instrument());
    auto* cover = start.cover();
    ASSERT_NE (cover, nullptr) << "the editor is built only once the loop turns";
    const auto area = cover->getScreenBounds().withSize (picture.getWidth(), picture.getHeight());
    juce::Image seen;
    ::testing::AssertionResult onScreen = ::testing::AssertionFailure() << "nothing read back";
    // The server may still be drawing what it was sent; the message loop stays still meanwhile.
    const auto deadline = juce::Time::getMillisecondCounter() + 2000;
    do
    {
        seen = XServerInput::screenArea (area);
        onScreen = samePixels (seen, picture);
    } while (!onScreen && juce::Time::getMillisecondCounter() < deadline);
    ASSERT_TRUE (seen.isValid()) << "the screen could be read back";
    WholeWindowHarness::contactSheet().add ("start-up", "the screen as soon as the window is made", seen);
    EXPECT_TRUE (onScreen) << "the start-up picture on the screen before the message loop turns";
    EXPECT_TRUE (start.session().shutDown());
}

// The editor's first picture on the screen is the editor as it paints itself then: nothing it
// showed on its first paint was left over from before it was put into the window. Read back
// from the X server as soon as the editor shows, and set beside a fresh paint of the editor.
TEST_F (StartUp, TheEditorsFirstPictureOnTheScreenIsTheEditorAsItIs)
{
    SilentStartUp start (app.instrument());
    ASSERT_TRUE (app.pumpUntil ([&] { return start.session().isRunning(); }, 10000));
    auto* main = start.window()->getMainComp();
    ASSERT_NE (main, nullptr);
    juce::Image seen;
    ::testing::AssertionResult same = ::testing::AssertionFailure() << "nothing read back";
    // A repaint may still be on its way to the screen: read again until the two agree.
    app.pumpUntil (
        [&]
        {
            seen = XServerInput::screenArea (main->getScreenBounds());
            same = samePixels (seen, main->createComponentSnapshot (main->getLocalBounds(), true, 1.0f));
            return static_cast<bool> (same);
        },
        3000);
    ASSERT_TRUE (seen.isValid()) << "the screen could be read back";
    WholeWindowHarness::contactSheet().add ("start-up", "the editor's first picture on the screen", seen);
    EXPECT_TRUE (same) << "the screen shows the editor as it paints itself";
    EXPECT_TRUE (start.session().shutDown());
}

// Ended before its editor is built (a logout or a lost display at the first moment), a session
// has read nothing: it builds nothing afterwards and writes no file.
TEST_F (StartUp, ASessionEndedBeforeItsEditorIsBuiltWritesNothing)
{
    const auto folder = app.home().programFolder();
    const auto filesNow = [&]
    {
        juce::StringArray names;
        for (const auto& f : folder.findChildFiles (juce::File::findFiles, false))
            names.add (f.getFileName());
        names.sort (false);
        return names;
    };
    const auto before = filesNow();

    std::ostringstream errors;
    AppSession session (errors);
    EXPECT_TRUE (session.shutDown());
    EXPECT_EQ (session.getWindow(), nullptr);
    app.pumpFor (800);
    EXPECT_FALSE (session.isRunning()) << "nothing is built after the end";
    EXPECT_EQ (filesNow(), before);
}

namespace
{
    // Notes each paint of the window's editor, and whether the start-up panel was in it.
    class PanelPaintWatch final : public juce::ImageEffectFilter
    {
    public:
        explicit PanelPaintWatch (MainWindow& w)
            : window (&w)
        {
            window->setComponentEffect (this);
        }

        ~PanelPaintWatch() override
        {
            if (window != nullptr)
                window->setComponentEffect (nullptr);
        }

        void applyEffect (juce::Image& image, juce::Graphics& g, float, float alpha) override
        {
            g.setOpacity (alpha);
            g.drawImageAt (image, 0, 0);
            if (auto* main = window != nullptr ? window->getMainComp() : nullptr)
            {
                ++editorPaints;
                panelPaints += main->screen<AboutPanel>() != nullptr ? 1 : 0;
            }
        }

        // Read by a bank's reading thread too.
        std::atomic<int> editorPaints{ 0 }, panelPaints{ 0 };

    private:
        juce::Component::SafePointer<MainWindow> window;
    };
} // namespace

// The picture is the start-up panel as far as the player can tell: a click on it while the
// editor is still being built behind it is the panel's click, not lost on a picture. The editor
// then opens on the screen that click opens, the panel never painted after the click: with a
// large program bank of the player's own too, which is in place before the editor is made, so
// that Program mode opens at once on the player's programs; an exit that changed nothing leaves
// that file byte for byte.
TEST_F (StartUp, AClickOnTheStartUpPictureClosesThePanelOnceTheEditorIsBuilt)
{
    const struct
    {
        const char* name;
        bool largeProgramBank;
    } cases[] = { { "the factory banks", false }, { "a large program bank of the player's own", true } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::MemoryBlock programs;
        if (c.largeProgramBank)
        {
            programs = BankImageBuilder::largeProgramBank();
            ASSERT_TRUE (programDataFile().getParentDirectory().createDirectory());
            ASSERT_TRUE (programDataFile().replaceWithData (programs.getData(), programs.getSize()));
        }
        {
            // Silent, the instrument never closes the panel itself: only the click can.
            SilentStartUp start (app.instrument());
            auto& session = start.session();
            auto* window = start.window();
            ASSERT_NE (window, nullptr);
            auto* cover = start.cover();
            ASSERT_NE (cover, nullptr);
            PanelPaintWatch watch (*window);
            app.clickAt (*cover, { 512, 384 });

            ASSERT_TRUE (app.pumpUntil ([&] { return session.isRunning(); }, 10000));
            auto* main = window->getMainComp();
            ASSERT_NE (main, nullptr);
            EXPECT_TRUE (app.pumpUntil ([&] { return main->screen<AboutPanel>() == nullptr; }, 5000))
                << "the start-up panel closed by the click on its picture";
            EXPECT_TRUE (app.pumpUntil ([&] { return main->getAppBar().tab (AppBar::programTab).isLit(); }))
                << "into Program mode, as a click on the panel does";
            app.pumpFor (100);
            EXPECT_TRUE (app.pumpUntil ([&] { return watch.editorPaints > 0; })) << "the editor painted";
            EXPECT_EQ (watch.panelPaints, 0) << "the start-up panel painted again after the player clicked it";
            if (c.largeProgramBank)
            {
                EXPECT_EQ (main->getProcessor().getEngine().qor.programBank->programName (2).trim(), "Program 2")
                    << "the player's programs, not the factory's";
                EXPECT_TRUE (app.pumpUntil (
                    [&]
                    {
                        for (const auto* slot : main->screen<ChMixerComp>()->channelHeader.slots)
                            if (slot->numberText != "0001" || slot->nameLine1 != "Program 1")
                                return false;
                        return true;
                    }))
                    << "a channel shows no program";
            }
            WholeWindowHarness::contactSheet().add (
                "start-up",
                c.largeProgramBank ? "Program mode after a click on the start-up picture, with a large program bank"
                                   : "Program mode after a click on the start-up picture",
                window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f));
            EXPECT_TRUE (session.shutDown());
        }
        if (c.largeProgramBank)
        {
            juce::MemoryBlock after;
            ASSERT_TRUE (programDataFile().loadFileAsData (after));
            EXPECT_TRUE (after == programs) << "the program file was written again";
        }
    }
}

namespace
{
    // The file calls as they are, with one call made when the message thread first looks for
    // one file.
    class CallWhenLookedFor final : public FileSystemCalls
    {
    public:
        CallWhenLookedFor (juce::File f, std::function<void()> c)
            : file (std::move (f))
            , call (std::move (c))
        {
        }

        int stat (const char* path, struct stat* info) override
        {
            if (juce::MessageManager::existsAndIsCurrentThread() && file.getFullPathName() == path &&
                !called.exchange (true))
                call();
            return FileSystemCalls::stat (path, info);
        }

    private:
        const juce::File file;
        const std::function<void()> call;
        std::atomic<bool> called{ false };
    };
} // namespace

// A click on the start-up picture while the processor and the editor are being made opens
// Program mode as the editor shows, without the start-up panel shown first: the click goes
// through the X server the moment the processor looks for its last file (the arrangement bank),
// and the editor is made in the same turn of the message loop.
TEST_F (StartUp, AClickWhileTheEditorIsMadeOpensProgramModeWithoutThePanelShownFirst)
{
    MainWindow* window = nullptr;
    bool clicked = false, editorMadeBeforeClick = true;
    CallWhenLookedFor clickThen (arrangementBankDataFile(),
                                 [&]
                                 {
                                     clicked = true;
                                     editorMadeBeforeClick = window->getMainComp() != nullptr;
                                     const auto place = window->getContentComponent()->getScreenBounds().getCentre();
                                     EXPECT_TRUE (XServerInput::click (place));
                                 });
    const ScopedFileSystemCalls calls (clickThen);
    SilentStartUp start (app.instrument());
    auto& session = start.session();
    window = start.window();
    ASSERT_NE (window, nullptr);
    PanelPaintWatch watch (*window);
    ASSERT_TRUE (app.pumpUntil ([&] { return session.isRunning(); }, 10000));
    ASSERT_TRUE (clicked) << "the processor looked for no arrangement bank";
    EXPECT_FALSE (editorMadeBeforeClick) << "the click came before the editor was made";
    auto* main = window->getMainComp();
    ASSERT_NE (main, nullptr);
    EXPECT_TRUE (app.pumpUntil ([&] { return main->screen<AboutPanel>() == nullptr; }, 3000));
    EXPECT_TRUE (app.pumpUntil ([&] { return main->getAppBar().tab (AppBar::programTab).isLit(); }));
    app.pumpFor (100);
    EXPECT_TRUE (app.pumpUntil ([&] { return watch.editorPaints > 0; })) << "the editor painted";
    EXPECT_EQ (watch.panelPaints, 0) << "the start-up panel shown after the player clicked its picture";
    WholeWindowHarness::contactSheet().add (
        "start-up", "Program mode after a click on the start-up picture while the editor was made",
        window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f));
    EXPECT_TRUE (session.shutDown());
}

namespace
{
    // The file calls as they are, except that the first read of one file waits (on its reading
    // thread, at most 5 s) until ready says so, and notes what was so when it went on.
    class ReadHeldUntil final : public FileSystemCalls
    {
    public:
        ReadHeldUntil (juce::File f, std::function<bool()> r, std::function<void()> whenGoingOn)
            : file (std::move (f))
            , ready (std::move (r))
            , goingOn (std::move (whenGoingOn))
        {
        }

        int open (const char* path, int flags, mode_t mode) override
        {
            const int fd = FileSystemCalls::open (path, flags, mode);
            if (fd >= 0 && file.getFullPathName() == path)
                heldFd = fd;
            return fd;
        }

        ssize_t read (int fd, void* buffer, size_t count) override
        {
            if (fd == heldFd.load() && !held.exchange (true))
            {
                const auto until = juce::Time::getMillisecondCounter() + 5000;
                while (!ready() && juce::Time::getMillisecondCounter() < until)
                    juce::Thread::sleep (5);
                goingOn();
            }
            return FileSystemCalls::read (fd, buffer, count);
        }

    private:
        const juce::File file;
        const std::function<bool()> ready;
        const std::function<void()> goingOn;
        std::atomic<int> heldFd{ -1 };
        std::atomic<bool> held{ false };
    };
} // namespace

// The window shows the editor, its start-up panel up, while the banks are still being read: the
// start waits for them after that paint, and no MIDI port opens before they are in (the
// instrument's input thread would otherwise meet a bank being read).
TEST_F (StartUp, TheEditorShowsWhileTheBanksAreStillBeingRead)
{
    const auto programs = BankImageBuilder (ObjTypeCode::program).namedObject (1, "Own One", 400).build();
    ASSERT_TRUE (programDataFile().getParentDirectory().createDirectory());
    ASSERT_TRUE (programDataFile().replaceWithData (programs.getData(), programs.getSize()));

    std::atomic<PanelPaintWatch*> watching{ nullptr };
    std::atomic<bool> paintedWhileRead{ false }, portOpenWhileRead{ true };
    auto& devices = app.devices();
    const auto inputId = app.instrument().inputId;
    ReadHeldUntil holdPrograms (
        programDataFile(),
        [&]
        {
            const auto* watch = watching.load();
            return watch != nullptr && watch->editorPaints.load() > 0;
        },
        [&]
        {
            const auto* watch = watching.load();
            paintedWhileRead = watch != nullptr && watch->editorPaints.load() > 0;
            portOpenWhileRead = devices.openInputCount (inputId) > 0;
        });
    const ScopedFileSystemCalls calls (holdPrograms);
    {
        SilentStartUp start (app.instrument());
        auto* window = start.window();
        ASSERT_NE (window, nullptr);
        PanelPaintWatch watch (*window);
        watching = &watch;
        ASSERT_TRUE (app.pumpUntil ([&] { return start.session().isRunning(); }, 10000));
        watching = nullptr;
        EXPECT_TRUE (paintedWhileRead) << "the editor waited for the program bank before it was painted";
        EXPECT_FALSE (portOpenWhileRead) << "a port opened while the program bank was being read";
        auto& engine = window->getMainComp()->getProcessor().getEngine();
        EXPECT_EQ (engine.qor.programBank->programName (1).trim(), "Own One");
        EXPECT_EQ (devices.openInputCount (inputId), 1) << "the saved ports open once the banks are in";
        // The player clicks the start-up panel away: Program mode lists the player's own bank.
        auto* main = window->getMainComp();
        ASSERT_NE (main, nullptr);
        EXPECT_TRUE (XServerInput::click (window->getContentComponent()->getScreenBounds().getCentre()));
        EXPECT_TRUE (app.pumpUntil ([&] { return main->getAppBar().tab (AppBar::programTab).isLit(); }, 3000));
        app.pumpFor (100);
        WholeWindowHarness::contactSheet().add (
            "start-up", "Program mode with the player's own program, read while the editor showed",
            window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f));
        EXPECT_TRUE (start.session().shutDown());
    }
}

// The player's own setup bank, 18 MB, arrives whole (Setup mode lists the player's setups, not
// the factory's), and an exit that changed nothing leaves its file byte for byte.
TEST_F (StartUp, ALargeSetupBankArrivesWholeAndIsLeftAsItWas)
{
    ObjStore own;
    own.parseImage (ObjTypeCode::setup, FactoryImages::image (ObjTypeCode::setup),
                    findBankFormat (ObjTypeCode::setup)->maximumId);
    const auto factoryIds = own.listIds (4, 0);
    ASSERT_GE (factoryIds.size(), 2);
    const int removed = factoryIds[1];
    own.replaceObject (removed, {});
    juce::MemoryBlock image;
    own.withImage ([&] (const ByteView& bytes) { image.append (bytes.getData(), (size_t) bytes.getSize()); });
    ASSERT_GT (image.getSize(), (size_t) 8 << 20) << "a large file";
    ASSERT_TRUE (setupDataFile().getParentDirectory().createDirectory());
    ASSERT_TRUE (setupDataFile().replaceWithData (image.getData(), image.getSize()));

    startInProgramMode();
    clickTab (AppBar::multiTab);
    auto* selector = app.mainComp().screen<StpSelClass>();
    ASSERT_TRUE (app.pumpUntil ([&] { return selector != nullptr && selector->isShowing(); }));
    app.click (*selector->bankButton (StpSelClass::allBanks));
    ASSERT_TRUE (app.pumpUntil ([&] { return selector->bankButton (StpSelClass::allBanks)->isLit(); }));
    EXPECT_TRUE (selector->grid.ids.contains (factoryIds[0]));
    EXPECT_FALSE (selector->grid.ids.contains (removed)) << "the factory's setups, not the player's";
    app.screenshot ("start-up", "Setup mode with the player's large setup bank");

    app.closeWindow();
    ASSERT_TRUE (app.quitAsTheApplicationDoes());
    juce::MemoryBlock after;
    ASSERT_TRUE (setupDataFile().loadFileAsData (after));
    EXPECT_TRUE (after == image) << "the setup file was written again";
}

// A click on the start-up panel as soon as the editor is there opens Program mode, whose
// pictures the program draws from where they lie, nothing decoded first.
TEST_F (StartUp, AClickOnTheStartUpPanelAtOnceOpensProgramMode)
{
    app.start();
    auto* about = app.mainComp().screen<AboutPanel>();
    ASSERT_NE (about, nullptr);
    ASSERT_TRUE (about->startUpPanel);
    app.click (*about);
    ASSERT_TRUE (app.pumpUntil (
        [&] {
            return app.mainComp().screen<AboutPanel>() == nullptr &&
                   app.mainComp().isOpen (ScreenCode::programSelector);
        }));
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));
    app.screenshot ("start-up", "Program mode after a click on the start-up panel at once");
}

// Ended as soon as its editor is built, a session ends as any other: the files are written.
TEST_F (StartUp, ASessionEndedAsSoonAsItRunsEndsAndSaves)
{
    app.instrument().setSilent (true);
    std::ostringstream errors;
    {
        AppSession session (errors);
        ASSERT_TRUE (app.pumpUntil ([&] { return session.isRunning(); }, 10000));
        EXPECT_TRUE (session.shutDown());
    }
    EXPECT_TRUE (app.home().programFolder().getChildFile ("M_ProgramData.dat").existsAsFile());
    EXPECT_EQ (errors.str(), "");
}
