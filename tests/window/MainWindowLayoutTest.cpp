// The main window's size and what stays in sight as the player moves between modes and
// screens: the editor gets the 1024 x 768 its panels are drawn for and never less, the footer's
// ON-LINE shows under every screen, the screen in use stays in front through every new layout
// (which sends the instrument nothing), and leaving the setup editor for another screen puts the
// instrument back into Multi mode.
#include <atomic>
#include <chrono>
#include <thread>

#include "WindowFlow.h"

#include "app/DraxonAudioProcessor.h"
#include "events/ScreenCode.h"
#include "midi_dialogs/WriteSnd.h"
#include "panels/ChMixerComp.h"
#include "panels/VinfoPclass.h"
#include "panels/kontrols.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramVuxEdit.h"
#include "selectors/AlgSelClass.h"
#include "selectors/FxcSelClass.h"
#include "selectors/KmpSelClass.h"
#include "selectors/PatInSelClass.h"
#include "selectors/PatShSelClass.h"
#include "selectors/PatVlSelClass.h"
#include "selectors/PrgSelClass.h"
#include "selectors/SngSelClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "setup_editor/SetupEdit.h"
#include "widgets/KeyBrd.h"

namespace
{
    const juce::StringArray programModeMessages{ "B06E0C", "B06F00", "B07000", "B07100", "B0720B", "B07640", "B07701" };
    const juce::StringArray multiModeMessages{ "B06E0C", "B06F00", "B07000", "B07100", "B0720B", "B07640", "B07702" };

    // Looks at the input's mute from a thread of its own. The message that starts a mute goes
    // on to close the editor and build the next screen, and on a loaded machine that can outlast
    // the mute, whose end runs on the message thread right after it: a look from the message
    // thread would come too late.
    class MuteWatcher final
    {
    public:
        explicit MuteWatcher (const std::atomic<bool>& muteFlag)
            : flag (muteFlag)
            , thread (
                  [this]
                  {
                      while (!finished && !seen)
                      {
                          seen = flag.load();
                          std::this_thread::sleep_for (std::chrono::milliseconds (1));
                      }
                  })
        {
        }

        ~MuteWatcher()
        {
            finished = true;
            thread.join();
        }

        std::atomic<bool> seen{ false };

    private:
        const std::atomic<bool>& flag;
        std::atomic<bool> finished{ false };
        std::thread thread;
    };
} // namespace

class MainWindowLayout : public WindowFlow
{
protected:
    MainComp& main() { return app.mainComp(); }

    // Whether the player sees this component at this point of it: nothing of the editor's lies
    // over it there.
    bool seenAt (juce::Component& target, juce::Point<int> point)
    {
        auto* top = main().getComponentAt (main().getLocalPoint (&target, point));
        return top == &target || target.isParentOf (top);
    }

    // Every corner of the footer's text box and its middle.
    bool footerTextSeen()
    {
        auto& footer = main().getFooter();
        const auto box = footer.statusBox().reduced (1);
        for (const auto p :
             { box.getTopLeft(), box.getTopRight(), box.getBottomLeft(), box.getBottomRight(), box.getCentre() })
            if (!seenAt (footer, p))
                return false;
        return true;
    }

    // Seen at its middle and near each corner of its part between the side panels: nothing of
    // the editor's lies over it.
    bool seenInFront (juce::Component& target)
    {
        const auto part = target.getBoundsInParent().getIntersection (main().getLocalBounds().reduced (16, 0));
        const auto inside = part.reduced (30) - target.getPosition();
        for (const auto p : { inside.getCentre(), inside.getTopLeft(), inside.getTopRight(), inside.getBottomLeft(),
                              inside.getBottomRight() })
            if (!seenAt (target, p))
                return false;
        return true;
    }

    // Program mode afresh: every other screen closed, the program selector showing.
    void backToProgramMode()
    {
        clickTab (AppBar::programTab);
        ASSERT_TRUE (app.pumpUntil (
            [&] { return main().screen<iPrgSelClass>() != nullptr && main().screen<iPrgSelClass>()->isShowing(); }));
        app.pumpFor (50);
    }

    // KEYS shows the keyboard strip, and again hides it: each lays the screens out anew.
    void pressKeysTwice()
    {
        auto& strip = main().getKeyStrip();
        clickTab (AppBar::keysTab);
        ASSERT_TRUE (app.pumpUntil ([&] { return strip.isShowing(); }));
        clickTab (AppBar::keysTab);
        ASSERT_TRUE (app.pumpUntil ([&] { return !strip.isShowing(); }));
        app.pumpFor (50);
    }

    // The program editor on show, the ordinary or the organ one; none when neither shows.
    ProgramEditorBase* shownEditor()
    {
        ProgramEditorBase* editors[] = { main().screen<ProgramEdit>(), main().screen<ProgramVuxEdit>() };
        for (auto* editor : editors)
            if (editor != nullptr && editor->isShowing())
                return editor;
        return nullptr;
    }

    // The window's bottom right corner dragged by the player, as the window system reports it.
    void resizeWindowBy (int dx, int dy)
    {
        auto& w = app.window();
        const auto size = w.getBounds().getBottomRight() + juce::Point<int> (dx, dy) - w.getPosition();
        app.drag (w, { w.getWidth() - 2, w.getHeight() - 2 }, { w.getWidth() - 2 + dx, w.getHeight() - 2 + dy });
        ASSERT_TRUE (app.pumpUntil ([&] { return w.getWidth() == size.x && w.getHeight() == size.y; }))
            << w.getBounds().toString();
        app.pumpFor (50);
    }
};

TEST_F (MainWindowLayout, TheEditorGetsTheWholeSizeItsPanelsAreDrawnFor)
{
    // The start-up picture first: the window's inside is as large as the picture.
    {
        SilentStartUp start (app.instrument());
        auto* window = start.window();
        ASSERT_NE (window, nullptr);
        auto* cover = start.cover();
        ASSERT_NE (cover, nullptr);
        EXPECT_EQ (cover->getWidth(), 1024);
        EXPECT_EQ (cover->getHeight(), 768);
        EXPECT_EQ (window->getPosition(), juce::Point<int> (100, 0));
        EXPECT_TRUE (start.session().shutDown());
    }

    startInProgramMode();
    auto& w = app.window();
    EXPECT_EQ (w.getPosition(), juce::Point<int> (100, 0)) << "the window keeps its place; its border grows outwards";
    EXPECT_EQ (main().getWidth(), 1024);
    EXPECT_EQ (main().getHeight(), 768);
    EXPECT_EQ (main().getBounds(), w.getContentComponentBorder().subtractedFrom (w.getLocalBounds()));
    EXPECT_EQ (app.engine().settings[6], "1024");
    EXPECT_EQ (app.engine().settings[7], "768");

    // The about panel, drawn for 1024 x 768, shows whole: nothing cut at the right or bottom.
    clickTab (AppBar::aboutTab);
    auto* about = main().screen<AboutPanel>();
    ASSERT_NE (about, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return about->isShowing(); }));
    EXPECT_EQ (about->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_EQ (about->getBounds(), main().getLocalBounds());
    app.screenshot ("main window", "ABOUT: the whole about picture in the 1024 x 768 editor");
    app.click (*about);
    EXPECT_TRUE (app.pumpUntil ([&] { return main().screen<AboutPanel>() == nullptr; }));
    app.screenshot ("main window", "Program mode in the 1024 x 768 editor");
}

TEST_F (MainWindowLayout, OnLineStaysInSightUnderBothSelectors)
{
    struct Case
    {
        const char* mode;
        int tab;
        std::function<juce::Component*()> selector;
    };
    const Case cases[] = {
        { "Multi mode", AppBar::multiTab, [&] { return (juce::Component*) main().screen<StpSelClass>(); } },
        { "Program mode", AppBar::programTab, [&] { return (juce::Component*) main().screen<iPrgSelClass>(); } },
    };

    startInProgramMode();
    ASSERT_TRUE (app.pumpUntil ([&] { return footerText().endsWith ("ON-LINE"); }));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.mode);
        clickTab (c.tab);
        ASSERT_TRUE (app.pumpUntil ([&] { return c.selector() != nullptr && c.selector()->isShowing(); }));
        app.pumpFor (50);
        EXPECT_TRUE (footerText().endsWith ("ON-LINE")) << footerText();
        EXPECT_TRUE (footerTextSeen()) << "the selector covers the footer's text";
        EXPECT_LE (c.selector()->getBottom(), main().getFooter().getY());
        app.screenshot ("main window", juce::String (c.mode) + ": ON-LINE in sight under the selector");
    }
}

TEST_F (MainWindowLayout, AnOpenBrowserStaysInFrontWhenTheWindowIsResized)
{
    struct Case
    {
        const char* mode;
        int tab;
        int coveredScreen;
    };
    const Case cases[] = {
        { "Program mode", AppBar::programTab, ScreenCode::programSelector },
        { "Multi mode", AppBar::multiTab, ScreenCode::setupSelector },
    };

    startInProgramMode();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.mode);
        clickTab (c.tab);
        app.pumpFor (50);
        // No control of the window opens a browser: its opener shows it over the mode's selector.
        main().openScreen (ScreenCode::intonationTables, { 0, 0, 1 });
        auto* browser = main().screen<PatInSelClass>();
        ASSERT_NE (browser, nullptr);
        ASSERT_TRUE (app.pumpUntil ([&] { return browser->isShowing(); }));
        ASSERT_TRUE (seenAt (*browser, browser->getLocalBounds().getCentre())) << "in front once opened";

        resizeWindowBy (60, 30);
        EXPECT_TRUE (browser->isShowing());
        EXPECT_TRUE (seenAt (*browser, browser->getLocalBounds().getCentre())) << "still in front after the resize";
        EXPECT_EQ (app.windowSession().screens.current, ScreenCode::intonationTables);
        app.screenshot ("main window", juce::String (c.mode) + ": the intonation browser in front after a resize");

        resizeWindowBy (-60, -30);
        EXPECT_TRUE (seenAt (*browser, browser->getLocalBounds().getCentre()));
        main().closeScreen (ScreenCode::intonationTables);
        app.pumpFor (50);
        EXPECT_FALSE (browser->isVisible());
    }
}

TEST_F (MainWindowLayout, LeavingTheSetupEditorForAnotherScreenReturnsToMultiMode)
{
    struct Case
    {
        const char* leftBy;
        int tab;
        int mode;
        std::function<juce::Component*()> screen;
    };
    const Case cases[] = {
        { "MIXER", AppBar::mixerTab, 2, [&] { return (juce::Component*) main().screen<ChMixerComp>(); } },
        { "CONTROLS", AppBar::controlsTab, 2, [&] { return (juce::Component*) main().screen<kontrols>(); } },
        // The tab sets its own mode: the editor it closes does not put Multi mode over it.
        { "PROGRAM", AppBar::programTab, 1, [&] { return (juce::Component*) main().screen<iPrgSelClass>(); } },
    };

    startInProgramMode();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.leftBy);
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (app.pumpUntil (
            [&] { return main().screen<StpSelClass>() != nullptr && main().screen<StpSelClass>()->isShowing(); }));
        auto* edit = button ("EDIT");
        ASSERT_NE (edit, nullptr);
        app.click (*edit);
        ASSERT_TRUE (app.pumpUntil (
            [&] { return main().screen<SetupEdit>() != nullptr && main().screen<SetupEdit>()->isShowing(); }));
        // The player waits for the setup to be read: until then its veil takes every click.
        ASSERT_TRUE (app.pumpUntil ([&] { return main().screen<SetupEdit>()->progressBar == nullptr; }, 20000));
        // The mute of the switch to Multi mode has run out, so that a new one shows.
        ASSERT_TRUE (waitUntilInputListens());
        app.pumpFor (200);

        const auto from = mark();
        // The input listened before the click: a mute now is a new one.
        const MuteWatcher muted (app.engine().inputMuteFlag);
        clickTab (c.tab);
        EXPECT_TRUE (app.pumpUntil ([&] { return muted.seen.load(); })) << "the instrument's input is muted";
        ASSERT_TRUE (app.pumpUntil ([&] { return c.screen() != nullptr && c.screen()->isShowing(); }));
        EXPECT_TRUE (waitForAllSince (from, c.mode == 2 ? multiModeMessages : programModeMessages))
            << sentSince (from).joinIntoString (" ");
        app.pumpFor (200);
        const auto sent = sentSince (from);
        const auto multiSent = std::count (sent.begin(), sent.end(), juce::String ("B07702"));
        EXPECT_EQ (multiSent, c.mode == 2 ? 1 : 0) << sent.joinIntoString (" ");
        EXPECT_EQ (app.processor().cachedPlayingMode, c.mode);
        EXPECT_EQ (app.processor().parameterValue (DraxonAudioProcessor::playingModeRow), c.mode);
        EXPECT_EQ (tab (AppBar::multiTab).isLit(), c.mode == 2);
        EXPECT_FALSE (main().screen<SetupEdit>()->isShowing());
        EXPECT_FALSE (main().screen<StpSelClass>()->isShowing());
        // The mode check that follows finds the mode the editor set: the screen stays.
        EXPECT_TRUE (c.screen()->isShowing());
        app.screenshot ("main window", juce::String (c.leftBy) + " over the setup editor");
        ASSERT_TRUE (waitUntilInputListens());
    }
}

TEST_F (MainWindowLayout, TheScreenInUseStaysInFrontThroughEveryNewLayout)
{
    struct Opened
    {
        const char* name;
        const char* button; // on the program selector
        std::function<juce::Component*()> get;
    };
    const Opened screens[] = {
        { "the program window", "PARAMETERS", [&] { return (juce::Component*) main().screen<PrgSelClass>(); } },
        { "the parameter table", "INFO", [&] { return (juce::Component*) main().screen<VinfoPclass>(); } },
    };
    struct Layout
    {
        const char* name;
        std::function<void()> run;
    };
    const Layout layouts[] = {
        { "KEYS pressed twice", [&] { pressKeysTwice(); } },
        { "a window resize",
          [&]
          {
              resizeWindowBy (60, 30);
              resizeWindowBy (-60, -30);
          } },
    };

    startInProgramMode();
    ASSERT_TRUE (waitUntilInputListens());
    for (const auto& screen : screens)
        for (const auto& layout : layouts)
        {
            const auto trace = juce::String (screen.name) + " after " + layout.name;
            SCOPED_TRACE (trace);
            backToProgramMode();
            ASSERT_TRUE (app.pumpUntil ([&] { return screen.get() == nullptr || !screen.get()->isShowing(); }));
            auto* open = button (screen.button);
            ASSERT_NE (open, nullptr);
            app.click (*open);
            ASSERT_TRUE (app.pumpUntil ([&] { return screen.get() != nullptr && screen.get()->isShowing(); }));
            auto& shown = *screen.get();
            ASSERT_TRUE (seenInFront (shown)) << "in front once opened";

            const auto from = mark();
            layout.run();
            EXPECT_TRUE (shown.isShowing());
            EXPECT_TRUE (seenInFront (shown)) << "the program selector came over it";
            app.pumpFor (200);
            EXPECT_TRUE (sentSince (from).isEmpty()) << sentSince (from).joinIntoString (" ");
            app.screenshot ("main window", trace + ": still in front");
        }
}

TEST_F (MainWindowLayout, AResizeLeavesTheProgramEditorAndItsWriteDialogInPlaceAndSendsNothing)
{
    startInProgramMode();
    ASSERT_TRUE (waitUntilInputListens());
    auto* edit = button ("EDIT");
    ASSERT_NE (edit, nullptr);
    app.click (*edit);
    ASSERT_TRUE (app.pumpUntil ([&] { return shownEditor() != nullptr; }, 8000));
    auto& editor = *shownEditor();
    // The editor's own request for the program is answered before the player drags.
    ASSERT_TRUE (app.pumpUntil ([&] { return app.instrument().programRequestsFor (editor.channel) > 0; }));
    app.pumpFor (500);

    // A corner drag lays the editor out at every step: it is placed, and asks for nothing.
    auto from = mark();
    resizeWindowBy (60, 30);
    app.pumpFor (300);
    EXPECT_TRUE (sentSince (from).isEmpty()) << sentSince (from).joinIntoString (" ");
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (16, 64, main().getWidth() - 32, main().getHeight() - 64));
    EXPECT_TRUE (seenInFront (editor));
    app.screenshot ("main window", "the program editor after a resize");

    auto* write = button ("WRITE");
    ASSERT_NE (write, nullptr);
    app.click (*write);
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main().screen<WriteSnd>() != nullptr && main().screen<WriteSnd>()->isShowing(); }));
    auto& dialog = *main().screen<WriteSnd>();
    ASSERT_TRUE (seenInFront (dialog));

    from = mark();
    resizeWindowBy (-60, -30);
    app.pumpFor (300);
    EXPECT_TRUE (sentSince (from).isEmpty()) << sentSince (from).joinIntoString (" ");
    EXPECT_TRUE (dialog.isShowing());
    EXPECT_TRUE (seenInFront (dialog)) << "the program editor came over its write dialog";
    app.screenshot ("main window", "the write dialog still over the program editor after a resize");
}

TEST_F (MainWindowLayout, EveryScreenEndsAboveTheFootersRow)
{
    const auto openBy = [&] (int code) { return [this, code] { main().openScreen (code, { 0, 0, 1 }); }; };
    const auto click = [&] (const char* text)
    {
        return [this, text]
        {
            auto* b = button (text);
            ASSERT_NE (b, nullptr) << text;
            app.click (*b);
        };
    };
    struct Case
    {
        const char* name;
        std::function<void()> open;
        std::function<juce::Component*()> get;
    };
    // No control of the window opens a browser: their openers are the editors' controls.
    const Case cases[] = {
        { "algorithms", openBy (ScreenCode::algorithms),
          [&] { return (juce::Component*) main().screen<AlgSelClass>(); } },
        { "key maps", openBy (ScreenCode::keyMaps), [&] { return (juce::Component*) main().screen<KmpSelClass>(); } },
        { "intonation tables", openBy (ScreenCode::intonationTables),
          [&] { return (juce::Component*) main().screen<PatInSelClass>(); } },
        { "shift patterns", openBy (ScreenCode::shiftPatterns),
          [&] { return (juce::Component*) main().screen<PatShSelClass>(); } },
        { "velocity patterns", openBy (ScreenCode::velocityPatterns),
          [&] { return (juce::Component*) main().screen<PatVlSelClass>(); } },
        { "songs", openBy (ScreenCode::songs), [&] { return (juce::Component*) main().screen<SngSelClass>(); } },
        { "FX chains", [&] { main().handleAppBarCommand (AppBarCommand::fxChains); },
          [&] { return (juce::Component*) main().screen<FxcSelClass>(); } },
        { "program window", click ("PARAMETERS"), [&] { return (juce::Component*) main().screen<PrgSelClass>(); } },
        { "parameter table", click ("INFO"), [&] { return (juce::Component*) main().screen<VinfoPclass>(); } },
    };

    startInProgramMode();
    ASSERT_TRUE (app.pumpUntil ([&] { return footerText().endsWith ("ON-LINE"); }));
    const int footerTop = main().getFooter().getY();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        backToProgramMode();
        c.open();
        ASSERT_TRUE (app.pumpUntil ([&] { return c.get() != nullptr && c.get()->isShowing(); }));
        auto& screen = *c.get();
        app.pumpFor (50);
        const auto expectAboveFooter = [&] (const char* when)
        {
            EXPECT_LE (screen.getBottom(), footerTop) << when;
            EXPECT_TRUE (footerTextSeen()) << when << ": the screen covers ON-LINE";
            // A browser's grid stays inside its framed panel.
            if (auto* browser = dynamic_cast<ObjectBrowser*> (&screen); browser != nullptr && browser->grid != nullptr)
            {
                EXPECT_LE (browser->grid->getBottom(), browser->contentBlock.getBottom()) << when;
            }
        };
        expectAboveFooter ("opened");
        app.screenshot ("main window", juce::String (c.name) + ": ON-LINE in sight under the screen");

        resizeWindowBy (40, 20);
        expectAboveFooter ("laid out again");
        resizeWindowBy (-40, -20);
    }
}

TEST_F (MainWindowLayout, TheWindowIsNeverMadeSmallerThanItsLayoutNeeds)
{
    startInProgramMode();
    ASSERT_TRUE (app.pumpUntil ([&] { return footerText().endsWith ("ON-LINE"); }));
    resizeWindowBy (60, 40);
    auto& w = app.window();
    const int grownHeight = w.getHeight();

    // Dragged well inside the size the editor is drawn for.
    app.drag (w, { w.getWidth() - 2, w.getHeight() - 2 }, { w.getWidth() - 262, w.getHeight() - 202 });
    ASSERT_TRUE (app.pumpUntil ([&] { return w.getHeight() != grownHeight; }));
    app.pumpFor (200);
    EXPECT_GE (main().getWidth(), 1024);
    EXPECT_GE (main().getHeight(), 768);
    EXPECT_LE (main().getFooter().getBottom(), main().getHeight()) << "the footer ends off the editor's bottom";
    EXPECT_TRUE (footerTextSeen());
    EXPECT_EQ (app.engine().settings[7], juce::String (main().getHeight()));
    app.screenshot ("main window", "dragged smaller: the editor keeps its least size, the footer in sight");
}
