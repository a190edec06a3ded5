// Screen switching: codes, parking, returning to the previous screen and the program
// selector's mixer band.
#include "MainCompFixture.h"

#include <functional>

#include "panels/ChMixerComp.h"
#include "panels/kontrols.h"
#include "selectors/FxcSelClass.h"
#include "selectors/KmpSelClass.h"
#include "selectors/PrgSelClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "setup_editor/SetupEdit.h"
#include "midi_dialogs/WriteSnd.h"
#include "model/BankClasses.h"
#include "model/ObjStore.h"
#include "model/QorClass.h"
#include "program_editor/FxEditClass.h"
#include "program_editor/ProgramEdit.h"
#include "widgets/KeyBrd.h"
#include "widgets/StsGrid.h"

// Adds nothing to the fixture; it only gives the tests below their own suite name.
class MainCompScreens : public MainCompFixture
{
};

// Closing a screen hides its component and moves it far outside the window, but does not delete
// it, so the reference taken before the close is still good after it. The on-screen place is 16 in
// from the left and 64 down, 992 wide and 704 high.
TEST_F (MainCompScreens, MixerRecordsItsCodeAndParksWhenClosed)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::mixer);
    auto& mixer = *main.screen<ChMixerComp>();
    EXPECT_TRUE (mixer.isVisible());
    EXPECT_EQ (mixer.getBounds(), juce::Rectangle<int> (16, 64, 992, 704));
    EXPECT_EQ (windowSession().screens.current, ScreenCode::mixer);

    main.closeScreen (ScreenCode::mixer);
    EXPECT_FALSE (mixer.isVisible());
    EXPECT_EQ (mixer.getBounds(), juce::Rectangle<int> (-4000, 50, 50, 50));
    // The home rectangle must outlast the parking: it still holds the on-screen place while the
    // component's own bounds are the 50 by 50 parking spot.
    EXPECT_EQ (mixer.homeRectangle, juce::Rectangle<int> (16, 64, 992, 704));
}

// Closing one screen can bring back another, as the browser tests below show. Closing all of them
// must not start that chain, so neither the mixer nor the program editor may be open at the end.
TEST_F (MainCompScreens, ClosingAllScreensOpensNothing)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::mixer);
    main.closeAllScreens();
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));
    EXPECT_FALSE (main.screen<ChMixerComp>()->isVisible());
    EXPECT_FALSE (main.isOpen (ScreenCode::programEditor));
}

// Each row is checked in two steps: the object type must map to the expected screen code, then
// opening that code with the type as first argument must make it count as open.
TEST_F (MainCompScreens, ScreensOpenByObjectType)
{
    auto& main = makeEditor();
    struct Case
    {
        int type;
        int screenCode;
    };
    const Case cases[] = {
        { SelectorTypeCode::fxAux1, ScreenCode::fxChains },
        { SelectorTypeCode::programs, ScreenCode::programSelector },
        { SelectorTypeCode::intonationTables, ScreenCode::intonationTables },
        { SelectorTypeCode::songs, ScreenCode::songs },
        { SelectorTypeCode::setups, ScreenCode::setupSelector },
        { SelectorTypeCode::keyMaps, ScreenCode::keyMaps },
        { SelectorTypeCode::shiftPatterns, ScreenCode::shiftPatterns },
        { SelectorTypeCode::velocityPatterns, ScreenCode::velocityPatterns },
        { SelectorTypeCode::algorithms, ScreenCode::algorithms },
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ (MainComp::screenForObjectType (c.type), c.screenCode) << c.type;
        // Starts each round from closed screens, so that a screen opened for an earlier row cannot
        // be what a later check finds.
        main.closeAllScreens();
        main.openScreen (c.screenCode, { c.type, 2, 1 });
        EXPECT_TRUE (main.isOpen (c.screenCode)) << c.type;
        settle();
    }
}

// Opening a screen moves the former current code to previous. Here the mixer is current, then the
// key map browser opens over it, giving current keyMaps and previous mixer; closing the browser
// reopens the mixer and makes it current again.
TEST_F (MainCompScreens, ClosingABrowserBringsBackThePreviousScreen)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::mixer);
    main.openScreen (ScreenCode::keyMaps, { 0, 0, 1 });
    EXPECT_EQ (windowSession().screens.current, ScreenCode::keyMaps);
    EXPECT_EQ (windowSession().screens.previous, ScreenCode::mixer);

    main.closeScreen (ScreenCode::keyMaps);
    // Each screen has a parking place of its own: the mixer goes to (-4000, 50), this browser to
    // (-3300, -3000). The browser can still be asked for its bounds because closing leaves it
    // alive.
    EXPECT_EQ (main.screen<KmpSelClass>()->getBounds(), juce::Rectangle<int> (-3300, -3000, 50, 50));
    EXPECT_TRUE (main.isOpen (ScreenCode::mixer));
    EXPECT_EQ (windowSession().screens.current, ScreenCode::mixer);
}

// A new layout opens the current screen again, which makes previous the same code as current.
// Closing must then not treat the browser as the screen to go back to, or it would reappear at
// once.
TEST_F (MainCompScreens, HidingABrowserLaidOutAgainKeepsItHidden)
{
    auto& main = makeEditor();
    main.closeAllScreens();
    main.openScreen (ScreenCode::keyMaps, { 0, 0, 1 });
    main.layoutScreens();
    // Asserts the condition the test is about. If the layout left another code here, the close
    // below would succeed without ever meeting the case.
    ASSERT_EQ (windowSession().screens.previous, ScreenCode::keyMaps);

    main.closeScreen (ScreenCode::keyMaps);
    EXPECT_FALSE (main.screen<KmpSelClass>()->isVisible());
    EXPECT_FALSE (main.isOpen (ScreenCode::keyMaps));
}

// The browser object lives on through a close and a second opening, while its grid is replaced.
// The buttons must therefore be made only on the first opening, or their number would grow each
// time.
TEST_F (MainCompScreens, BrowserOpenedTwiceMakesItsButtonsOnceAndReloadsItsGrid)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::keyMaps, { 0, 0, 1 });
    auto& browser = *main.screen<KmpSelClass>();
    auto* firstGrid = browser.grid.get();
    // One button for each built category that has a value, and two more besides. The same count is
    // expected after the second opening.
    const int buttons = ObjectBrowser::builtCategoryCountWithValues + 2;
    ASSERT_EQ (browser.categoryButtons.size(), buttons);
    main.closeScreen (ScreenCode::keyMaps);
    main.openScreen (ScreenCode::keyMaps, { 0, 0, 2 });
    EXPECT_EQ (browser.categoryButtons.size(), buttons);
    EXPECT_NE (browser.grid.get(), firstGrid);
    // Placed on the content block, which a 992-wide area starts at 21.
    EXPECT_EQ (browser.allButton->getBounds(), juce::Rectangle<int> (21 + 370, 136, 54, 34));
    // The id comes from the third opening argument: the first opening passed 1, the second 2, so
    // the new grid must show 2 selected.
    EXPECT_EQ (browser.grid->selectedId, 2);
}

// The same opening call is made in both modes; only the playing mode set beforehand differs. Mode
// 2 leaves the mixer closed, mode 1 opens it as a band above the selector.
TEST_F (MainCompScreens, ProgramSelectorHasTheMixerBandInProgramModeOnly)
{
    auto& main = makeEditor();
    processor->cachedPlayingMode = 2;
    main.openScreen (ScreenCode::programSelector, { 0, 0, 1 });
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));
    main.closeAllScreens();

    processor->cachedPlayingMode = 1;
    main.openScreen (ScreenCode::programSelector, { 0, 0, 1 });
    EXPECT_TRUE (main.isOpen (ScreenCode::mixer));
    // The band keeps the mixer's usual corner and width but is only 62 high instead of 704. It
    // ends at 64 + 62 = 126, exactly where the selector below begins.
    EXPECT_EQ (main.screen<ChMixerComp>()->getBounds(), juce::Rectangle<int> (16, 64, 992, 62));
    EXPECT_EQ (windowSession().screens.current, ScreenCode::programSelector);
    EXPECT_EQ (windowSession().screens.previous, ScreenCode::mixer);
    // Above the footer's row.
    EXPECT_EQ (main.screen<iPrgSelClass>()->getBounds(), juce::Rectangle<int> (16, 126, 992, 614));
}

// The selector grows with the window, but its children keep fixed places counted from its own left
// edge. Widths 1024 and 1200 give selectors of 992 and 1168, and both must show the same grid and
// keypad bounds.
TEST_F (MainCompScreens, ProgramSelectorKeepsItsChildrenAtTheirPlacesInAnyWidth)
{
    auto& main = makeEditor();
    for (int width : { 1024, 1200 })
    {
        main.setSize (width, 768);
        main.openScreen (ScreenCode::programSelector, { 0, 0, 1 });
        const auto& selector = *main.screen<iPrgSelClass>();
        EXPECT_EQ (selector.getWidth(), width - 32);
        EXPECT_EQ (selector.grid.getBounds(), juce::Rectangle<int> (40, 24, 310, 544)) << width;
        EXPECT_EQ (selector.keypadButton (11)->getBounds(), juce::Rectangle<int> (922, 136, 46, 34)) << width;
        main.closeAllScreens();
    }
}

// The setup selector takes the whole area, so the mixer is parked, unlike the band kept by the
// program selector in mode 1. The parked mixer must still show the strip's new program.
TEST_F (MainCompScreens, SetupSelectorClosesTheMixerAndRefreshesItsPrograms)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::mixer);
    // Writes the program of strip 4 straight into the control map while the mixer is open; the
    // value 9 is then read back from the mixer after it has been parked.
    engine().controlMap.setValue (ControlMap::stripRow (4, StripPosition::program), 9);
    main.openScreen (ScreenCode::setupSelector, { 0, 0, 1 });
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));
    EXPECT_EQ (main.screen<ChMixerComp>()->getBounds(), juce::Rectangle<int> (-4000, 50, 50, 50));
    EXPECT_EQ (main.screen<ChMixerComp>()->shownProgram (4), 9);
    EXPECT_TRUE (main.screen<StpSelClass>()->isVisible());
}

// Closing only parks the panel, so the channel chosen in it could survive to the next opening.
// Opening has to set it back: channel 5 is selected, and 0 must be shown afterwards.
TEST_F (MainCompScreens, ControllersPanelAlwaysStartsOnTheFirstChannel)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::controllers);
    main.screen<kontrols>()->selectChannel (5);
    main.closeScreen (ScreenCode::controllers);
    EXPECT_EQ (main.screen<kontrols>()->getBounds(), juce::Rectangle<int> (-2000, -2000, 50, 50));
    main.openScreen (ScreenCode::controllers);
    EXPECT_EQ (main.screen<kontrols>()->shownChannel, 0);
    EXPECT_EQ (windowSession().screens.current, ScreenCode::controllers);
}

// The test never sets a mode itself, so mode 2 at the end comes from the screen calls alone. The
// setup selector is the previous screen and is shown again.
TEST_F (MainCompScreens, SetupEditorsOwnCloseReturnsToMultiMode)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::setupSelector, { 0, 0, 1 });
    main.openScreen (ScreenCode::setupEditor, { 0, 0, 1 });
    EXPECT_EQ (windowSession().screens.current, ScreenCode::setupEditor);
    main.closeScreen (ScreenCode::setupEditor);
    EXPECT_EQ (main.screen<SetupEdit>()->getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));
    EXPECT_TRUE (main.screen<StpSelClass>()->isVisible());
    EXPECT_EQ (windowSession().screens.current, ScreenCode::setupSelector);
    EXPECT_EQ (processor->cachedPlayingMode, 2);
    // The mode is held both in the cached member and in a parameter row; the two must agree after
    // the close.
    EXPECT_EQ (processor->parameterValue (DraxonAudioProcessor::playingModeRow), 2);
    // A mode switch ignores the instrument for a while, so the flag is still up right after it.
    EXPECT_TRUE (engine().inputMuteFlag);
}

// Closing the setup editor by itself ends in multi mode, as the test above shows. Pressing the
// program tab also closes that editor, so the order matters: program mode has to be set last, or
// mode 2 would win over the tab.
TEST_F (MainCompScreens, ProgramPressedWhileTheSetupEditorIsOpenEndsInProgramMode)
{
    auto& main = makeEditor();
    main.setMode (2);
    // Opens the editor the way the selector's own edit button does, through its event, rather than
    // by calling openScreen.
    main.setupSelectorEvent (ControlEvent::make (SelectorEventKind::edit, 0, SelectorTypeCode::setups, 0, 0));
    ASSERT_TRUE (main.isOpen (ScreenCode::setupEditor));

    pressTab (AppBar::programTab);
    drain();
    EXPECT_TRUE (main.getAppBar().tab (AppBar::programTab).isLit());
    EXPECT_FALSE (main.getAppBar().tab (AppBar::multiTab).isLit());
    EXPECT_EQ (processor->cachedPlayingMode, 1);
    EXPECT_EQ (processor->parameterValue (DraxonAudioProcessor::playingModeRow), 1);
    EXPECT_TRUE (main.isOpen (ScreenCode::programSelector));
    EXPECT_FALSE (main.isOpen (ScreenCode::setupEditor));
    // The mode check that follows the row events finds the mode this editor set.
    pumpUntil ([&] { return main.getPendingRow() == 0; }, 1000);
    // Fails only if the mixer stands open without the program selector; in program mode it may be
    // open as the band above it.
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer) && !main.isOpen (ScreenCode::programSelector));
}

// The port panel is the exception to closing all screens: it stays open and its component is kept.
// Code that needs it gone must close it by its own code.
TEST_F (MainCompScreens, CloseAllLeavesThePortPanelOpen)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::midiSetup);
    main.closeAllScreens();
    EXPECT_TRUE (main.isOpen (ScreenCode::midiSetup));
    EXPECT_NE (main.screen<MIDI_Setup>(), nullptr);
}

// The channel is set before the strip is shown, since the label is read straight afterwards. At
// rest the strip is hidden and also moved to its rest bounds, and the session's flag follows both
// changes.
TEST_F (MainCompScreens, KeyboardStripShowsWithItsChannelAndHidesAtRest)
{
    auto& main = makeEditor();
    engine().currentChannel = 5;
    main.showKeyStrip (true);
    EXPECT_TRUE (windowSession().keyStripShown);
    EXPECT_TRUE (main.getKeyStrip().isVisible());
    EXPECT_EQ (main.getKeyStrip().channelLabel->text, "Channel  5");
    main.showKeyStrip (false);
    EXPECT_FALSE (windowSession().keyStripShown);
    EXPECT_FALSE (main.getKeyStrip().isVisible());
    EXPECT_EQ (main.getKeyStrip().getBounds(), main.keyStripRestBounds());
}

// The popup stands over the FX chain selector, and its close button ends both. The selector is
// then gone altogether, so asking for it gives null, unlike the browsers that are only parked.
TEST_F (MainCompScreens, FxEditPopupCloseClosesTheFxChainSelectorToo)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::fxChains, { 0, 0, 1 });
    main.openScreen (ScreenCode::fxEditPopup, { 0, 0, 1 });
    EXPECT_EQ (windowSession().screens.current, ScreenCode::fxEditPopup);
    auto& popup = *main.screen<FxEditClass>();
    popup.stsbutClicked (&popup.closeButton, 0);
    // The click does not close the popup at once, so the messages are pumped until it no longer
    // counts as open. The checks on the selector are valid only after that.
    ASSERT_TRUE (pumpUntil ([&] { return !main.isOpen (ScreenCode::fxEditPopup); }, 2000));
    EXPECT_FALSE (main.isOpen (ScreenCode::fxChains));
    EXPECT_EQ (main.screen<FxcSelClass>(), nullptr);
}

// The selector's EDIT puts the popup over it; the selector no longer counts as open, so a new
// layout leaves it parked under the popup instead of bringing it back in front.
TEST_F (MainCompScreens, FxSelectorUnderItsEditPopupStaysAsideThroughALayout)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::fxChains, { 0, 2, 1 });
    // The reference may be used to the end of the test because the selector stays alive under the
    // popup; only a real close removes it.
    auto& selector = *main.screen<FxcSelClass>();
    // Sends the event the selector's edit button would send. The popup opens later, hence the wait
    // that follows.
    main.screenEvent ({ ScreenCode::fxChains, ControlEvent::make (SelectorEventKind::edit, 0, 0, 2, 1) });
    ASSERT_TRUE (pumpUntil ([&] { return main.isOpen (ScreenCode::fxEditPopup); }, 2000));
    EXPECT_FALSE (main.isOpen (ScreenCode::fxChains));

    main.layoutScreens();
    EXPECT_FALSE (selector.isVisible());
    EXPECT_TRUE (main.screen<FxEditClass>()->isVisible());
    EXPECT_EQ (windowSession().screens.current, ScreenCode::fxEditPopup);
}

// The editor is opened on channel 3 and the selector is opened and closed with the same arguments.
// Closing must delete the selector, show the same editor object again and leave it on channel 3.
TEST_F (MainCompScreens, FxSelectorFromTheProgramEditorGivesTheEditorBackOnClose)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::programEditor, { 0, 3 });
    ASSERT_TRUE (main.isOpen (ScreenCode::programEditor));
    auto& programEditor = *main.screen<ProgramEdit>();

    main.openScreen (ScreenCode::fxChains, { 3, 3, 1, 1 });
    // The program editor still counts as open while it is hidden behind the selector. This differs
    // from the selector under its edit popup, which does not count as open.
    EXPECT_TRUE (main.isOpen (ScreenCode::programEditor));
    EXPECT_FALSE (programEditor.isVisible());
    EXPECT_TRUE (main.isOpen (ScreenCode::fxChains));

    main.closeScreen (ScreenCode::fxChains, { 3, 3, 1, 1 });
    EXPECT_EQ (main.screen<FxcSelClass>(), nullptr);
    EXPECT_TRUE (programEditor.isVisible());
    EXPECT_EQ (programEditor.channel, 3);
    EXPECT_EQ (windowSession().screens.current, ScreenCode::programEditor);
    settle();
}

// The same command is given twice. With the write dialog open it closes the mixer but opens no FX
// chains; once the dialog is closed it opens them, which shows that the dialog alone held it back.
TEST_F (MainCompScreens, FxChainCommandWhileTheWriteDialogIsOpenOnlyClosesScreens)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::writeDialog, { SelectorTypeCode::programs, 0, 1, 20 });
    main.openScreen (ScreenCode::mixer);
    main.handleAppBarCommand (AppBarCommand::fxChains);
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));
    EXPECT_FALSE (main.isOpen (ScreenCode::fxChains));
    EXPECT_EQ (main.screen<FxcSelClass>(), nullptr);

    main.closeScreen (ScreenCode::writeDialog);
    main.handleAppBarCommand (AppBarCommand::fxChains);
    EXPECT_TRUE (main.isOpen (ScreenCode::fxChains));
    EXPECT_EQ (windowSession().screens.current, ScreenCode::fxChains);
    settle();
}

// Two ending events are sent one after the other with no check between them, so the second one
// meets whatever the first left behind. It must not bring the dialog back or rely on it still
// being there.
TEST_F (MainCompScreens, WriteDialogListEndsAtItsFirstFinishOrCancel)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::writeDialog, { SelectorTypeCode::programs, 0, 1, 20 });
    auto* dialog = main.screen<WriteSnd>();
    ASSERT_NE (dialog, nullptr);
    // The selector has to be open before the write finishes, because the finish switches its bank.
    main.openScreen (ScreenCode::programSelector, { 0, 0, 1 });
    main.screenEvent ({ ScreenCode::writeDialog, ControlEvent::make (26, 0, SelectorTypeCode::programs, 0, 4100) });
    main.screenEvent ({ ScreenCode::writeDialog, ControlEvent::make (13, 0, 0, 0, 0) });
    EXPECT_EQ (main.screen<WriteSnd>(), nullptr);
    EXPECT_FALSE (main.isOpen (ScreenCode::writeDialog));
    // The finished write leaves the program selector on its user bank.
    EXPECT_TRUE (main.screen<iPrgSelClass>()->bankButton (iPrgSelClass::userBank)->isLit());
    settle();
}

TEST_F (MainCompScreens, ProgramWindowOpensBelowTheBandAndClosesToTheMixerInProgramModeOnly)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::programWindow, { 0, 2, 5 });
    auto* window = main.screen<PrgSelClass>();
    ASSERT_NE (window, nullptr);
    // Down to the footer's row, as the program selector.
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (16, 126, 992, 614));
    // The window has a screen code of its own for opening and closing, but the session records it
    // as the program selector.
    EXPECT_EQ (windowSession().screens.current, ScreenCode::programSelector);
    EXPECT_EQ (window->programDisplay.getBounds(), juce::Rectangle<int> (10, 10, 280, 150));
    EXPECT_EQ (window->programDisplay.number, 5);

    struct Case
    {
        int mode;
        bool mixerOpens;
    };
    // Both rounds reuse the one window object. It is parked on each close, and only mode 1 brings
    // the mixer up after it.
    for (const auto c : { Case{ 2, false }, Case{ 1, true } })
    {
        // Takes away a mixer left from before, so that the check at the end of the round sees only
        // what closing the window did.
        main.closeScreen (ScreenCode::mixer);
        engine().cachedPlayingMode = c.mode;
        main.showKeyStrip (true);
        main.openScreen (ScreenCode::programWindow, { 0, 2, 5 });
        EXPECT_EQ (main.screen<PrgSelClass>(), window) << "the same window again";
        const auto& children = main.getChildren();
        // In JUCE a child with a higher index is drawn in front. The strip is shown before the
        // window opens, so opening the window must not put itself above it.
        EXPECT_GT (children.indexOf (&main.getKeyStrip()), children.indexOf (window)) << "the keyboard stays in front";

        main.closeScreen (ScreenCode::programWindow);
        EXPECT_FALSE (window->isVisible());
        EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
        EXPECT_EQ (main.isOpen (ScreenCode::mixer), c.mixerOpens) << c.mode;
    }
}

TEST_F (MainCompScreens, AFinishedWriteLeavesTheWrittenObjectSelectedInTheUserBank)
{
    // The selector and the store are reached through functions because neither can be fetched when
    // the table is built: the selector's grid exists only once its screen is open, and the store
    // belongs to the running engine.
    struct Case
    {
        int type;
        std::function<StsGrid*(MainComp&)> openSelector;
        std::function<ObjStore&(MidiCntrState&)> store;
    };
    const Case cases[] = {
        { SelectorTypeCode::programs,
          [] (MainComp& m) -> StsGrid*
          {
              m.openScreen (ScreenCode::programSelector, { 0, 0, 1 });
              return &m.screen<iPrgSelClass>()->grid;
          },
          [] (MidiCntrState& e) -> ObjStore& { return e.qor.programBank->store; } },
        { SelectorTypeCode::setups,
          [] (MainComp& m) -> StsGrid*
          {
              m.openScreen (ScreenCode::setupSelector, { 0, 0, 1 });
              return &m.screen<StpSelClass>()->grid;
          },
          [] (MidiCntrState& e) -> ObjStore& { return e.qor.setupBank->store; } },
    };
    auto& main = makeEditor();
    for (const auto& c : cases)
    {
        // The written object stands in the user bank, as the read-back leaves it.
        auto& store = c.store (engine());
        const int written = 4100;
        // Puts the first object listed for bank argument 1 into the store again under id 4100, so
        // the selector's user bank has an entry to find.
        store.replaceObject (written, store.extractObject (store.listIds (1, 0)[0]));

        main.openScreen (ScreenCode::writeDialog, { c.type, 0, 1, 20 });
        auto* dialog = main.screen<WriteSnd>();
        ASSERT_NE (dialog, nullptr);
        auto* grid = c.openSelector (main);
        main.screenEvent ({ ScreenCode::writeDialog, ControlEvent::make (26, 0, c.type, 0, written) });
        EXPECT_EQ (grid->selectedId, written) << "type " << c.type;
        // Must hold before the row is used as an index into the ids. The id and the row are
        // checked apart, since the grid could name the right id while marking another row.
        ASSERT_GE (grid->selectedRow, 0) << "type " << c.type;
        EXPECT_EQ (grid->ids[grid->selectedRow], written) << "type " << c.type;
        settle();
    }
}
