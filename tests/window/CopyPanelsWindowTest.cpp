/*
 * Copies a zone from a stored setup into the edited setup, and a layer from a stored program into
 * a channel's edited program, and compares the bytes that reach the simulated instrument with the
 * source. Each test opens an editor, reports a control word in that editor's name and waits for
 * the copy panel to replace it. Choosing a grid row then loads the source, and a press on one of
 * its zones or layers copies it to the target named in the control word. The remaining tests check
 * that browsing a source changes nothing and that a panel goes when another screen takes over.
 */
#include "support/ScreenReports.h"
#include "WindowFlow.h"

#include "app/DraxonAudioProcessor.h"
#include "midi/EventQueues.h"
#include "panels/ChMixerComp.h"
#include "format/ProgramLayout.h"
#include "model/BankClasses.h"
#include "model/ObjMultiClass.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/ProgramEdit.h"
#include "selectors/iPrgSelClass.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"

// The zone and layer copy panels in the whole window, asked for as the editors ask for them,
// driven by the mouse, and checked at the simulated instrument.
class CopyPanelsInTheWindow : public WindowFlow
{
protected:
    // The first argument of the control words that ask an editor for its copy panel; zones and
    // layers share it and differ in the words' other fields.
    static constexpr int copyKind = 22;

    // The start-up panel's close switches to Program mode: the panels open after it.
    void SetUp() override { startInProgramMode(); }

    // Whether a press at the middle of the screen would reach it, not something in front.
    bool takesPressesAtItsMiddle (juce::Component& screen)
    {
        auto& main = app.mainComp();
        // The middle is converted into the main component's coordinates, which getComponentAt
        // expects. It returns the deepest component there, often a child of the screen, hence the
        // parent test below. If nothing is hit, both tests are false.
        auto* hit = main.getComponentAt (main.getLocalPoint (&screen, screen.getLocalBounds().getCentre()));
        return hit == &screen || screen.isParentOf (hit);
    }
};

//==============================================================================
TEST_F (CopyPanelsInTheWindow, ImportZoneCopiesAZoneOfAStoredSetupIntoTheEditedSetup)
{
    auto& main = app.mainComp();
    auto& engine = app.engine();
    app.click (main.getAppBar().tab (AppBar::multiTab));
    app.pumpFor (300);
    // Setup 1 is the one the instrument plays.
    main.selectSetup (1, true);
    main.openScreen (ScreenCode::setupEditor, { 0, 0, 1 });
    auto* editor = main.screen<SetupEdit>();
    ASSERT_NE (editor, nullptr);
    const int editedZones = ZonesArray::zoneCountOf (*engine.qor.setupEditBuffer);
    ASSERT_GE (editedZones, 1);
    // The second zone if there is one, otherwise the first: two or more zones give 1, a single
    // zone gives 0.
    const int target = juce::jmin (1, editedZones - 1);

    // IMPORT ZONE: the editor's current zone in the channel bits of a kind-22 word.
    reportLater (main, { editor->getScreenCode(), ControlEvent::make (copyKind, 0, 114, target, 1) });
    // The report is handled later, so the panel does not exist yet when reportLater returns.
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<Stp_Copy>() != nullptr && main.screen<Stp_Copy>()->isShowing(); }));
    auto& panel = *main.screen<Stp_Copy>();
    EXPECT_FALSE (editor->isVisible());
    EXPECT_FALSE (panel.zoneOverview.isVisible()) << "nothing but the list until a source is chosen";
    // The target from the control word is already chosen when the panel opens.
    EXPECT_TRUE (panel.zoneButtons[target]->isLit());
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (16, 0, main.getWidth() - 32, 768));
    app.screenshot ("zone copy", "as IMPORT ZONE opens it");

    // The first listed setup other than 1 with at least three zones is the source.
    ObjMultiClass probe;
    int source = 0, sourceZones = 0;
    // Each candidate is loaded into the probe, so the search leaves the edited setup alone. Setup
    // 1 is passed over because it is the one being edited, and three zones make sure that a second
    // one can be pressed.
    for (const int id : panel.setupGrid.ids)
    {
        engine.qor.setupBank->loadSetup (id, probe);
        if (id != 1 && ZonesArray::zoneCountOf (probe) >= 3)
        {
            source = id;
            sourceZones = ZonesArray::zoneCountOf (probe);
            break;
        }
    }
    // 0 stands for no match; without a source the rest of the test has nothing to press.
    ASSERT_NE (source, 0);
    clickGridRow (panel.setupGrid, source);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.sourceSetup == source && panel.zoneOverview.isVisible(); }));
    // The buttons shown follow the source's zone count, not the edited setup's. That is why a
    // target the edited setup lacks can be pressed further down.
    for (int i = 0; i < ZonesArray::rows; ++i)
        EXPECT_EQ (panel.zoneButtons[i]->isVisible(), i < sourceZones) << i;
    // Rows are 28 high, with a least height for short lists: three zones give max(84, 116) + 20 =
    // 136, five give 140 + 20 = 160.
    EXPECT_EQ (panel.zoneOverview.getHeight(), juce::jmax (28 * sourceZones, 116) + 20);
    app.screenshot ("zone copy", "a source setup chosen");

    // A press on the overview's second row copies the source's second zone.
    const auto sourceZone = panel.sourceBuffer->zones[1]->getZoneData();
    // The rows start 8 below the top and are 28 high, so y = 50 is the middle of the row with
    // index 1.
    app.clickAt (panel.zoneOverview, { 10, 8 + 28 + 14 });
    Bytes expected ((const uint8_t*) sourceZone.getData(),
                    (const uint8_t*) sourceZone.getData() + sourceZone.getSize());
    // Reading this after the press is no race: the copy leaves byte 3 of the target as it was.
    expected[3] = (uint8_t) engine.qor.setupEditBuffer->zones[target]->getZoneData()[3]; // the target's own number
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().setupZoneBytes (target) == expected; }))
        << "the instrument holds the copied zone";
    EXPECT_TRUE (panel.statusLabel.getText().endsWith (" - Copied.")) << panel.statusLabel.getText();
    // The text counts zones from 1, so index 1 reads as zone 2.
    EXPECT_TRUE (panel.statusLabel.getText().contains (": zone 2: "));
    // The same comparison on the editor's side: the instrument and the edit buffer must both hold
    // the copied zone. Only this local block is changed, not the buffer.
    auto edited = engine.qor.setupEditBuffer->zones[target]->getZoneData();
    ASSERT_EQ (edited.getSize(), sourceZone.getSize());
    edited[3] = sourceZone[3]; // the edited zone keeps its own number
    EXPECT_EQ (edited, sourceZone);
    app.screenshot ("zone copy", "the second zone copied");

    // A target beyond the edited setup's zones copies nothing and says so.
    if (editedZones < ZonesArray::rows && sourceZones > editedZones)
    {
        // With two edited zones and three in the source, this presses the button with index 2,
        // which is shown although the edited setup ends at index 1. The condition on rows keeps
        // the index inside the array.
        app.click (*panel.zoneButtons[editedZones]);
        app.clickAt (panel.zoneOverview, { 10, 8 + 14 });
        EXPECT_TRUE (app.pumpUntil ([&] { return panel.statusLabel.getText().contains ("Not copied"); }));
        app.screenshot ("zone copy", "a target zone the edited setup lacks");
    }

    // CLOSE: the panel goes and the setup editor is back on zone 0.
    app.click (panel.closeButton);
    // The panel reference is not used past this point, since the main component no longer holds
    // the panel.
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<Stp_Copy>() == nullptr; }));
    EXPECT_TRUE (editor->isVisible());
    EXPECT_EQ (editor->currentZone, 0);
    EXPECT_FALSE (main.isOpen (ScreenCode::zoneCopy));
    app.screenshot ("zone copy", "after CLOSE, the setup editor again");
}

TEST_F (CopyPanelsInTheWindow, PicksTheZoneRowsOnlyAndLeavesTheSetupAlone)
{
    auto& main = app.mainComp();
    app.click (main.getAppBar().tab (AppBar::multiTab));
    app.pumpFor (300);
    main.selectSetup (1, true);
    main.openScreen (ScreenCode::setupEditor, { 0, 0, 1 });
    reportLater (main, { main.screen<SetupEdit>()->getScreenCode(), ControlEvent::make (copyKind, 0, 114, 0, 1) });
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<Stp_Copy>() != nullptr; }));
    auto& panel = *main.screen<Stp_Copy>();
    clickGridRow (panel.setupGrid, panel.setupGrid.ids[0]);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.zoneOverview.isVisible(); }));

    // A wheel or a double click over a row's fields neither edits nor sends anything.
    app.pumpFor (100);
    // Forgets what opening the panel and choosing the source may have sent, so that the check
    // below sees only the wheel's effect.
    app.instrument().clearReceived();
    const int before = panel.zoneOverview.keyLowFields[0]->value;
    app.wheel (panel.zoneOverview, { 180, 8 + 14 }, 1.0f);
    app.pumpFor (200);
    EXPECT_EQ (panel.zoneOverview.keyLowFields[0]->value, before);
    EXPECT_TRUE (app.sentToInstrument().empty());
    // The field must not have queued an event either, which would be an edit waiting to be
    // handled.
    EXPECT_TRUE (panel.zoneOverview.keyLowFields[0]->events.isEmpty());
}

//==============================================================================
TEST_F (CopyPanelsInTheWindow, ImportLayerCopiesTheLastLayerOfAThirtyTwoLayerProgram)
{
    auto& main = app.mainComp();
    auto& engine = app.engine();
    app.pumpFor (300); // the selector's own first selection settles before EDIT
    const int channel = 0;
    ASSERT_FALSE (ProgramEditorBase::isOrganProgram (engine, channel));
    main.openScreen (ScreenCode::programEditor, { 0, channel });
    auto* editor = main.screen<ProgramEdit>();
    ASSERT_NE (editor, nullptr);

    const int target = 2;
    // Here the layer goes in the second argument and the channel in the fourth; the zone word
    // carries its target zone in that fourth place. Target 2 is the third layer.
    reportLater (main, { editor->getScreenCode(), ControlEvent::make (copyKind, target, 11, channel, 1) });
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<Prg_Copy>() != nullptr && main.screen<Prg_Copy>()->isShowing(); }));
    auto& panel = *main.screen<Prg_Copy>();
    EXPECT_FALSE (editor->isVisible());
    EXPECT_FALSE (panel.layerList.isVisible());
    app.screenshot ("layer copy", "as IMPORT LAYER opens it for layer 3");

    auto& store = engine.qor.programBank->store;
    int source = 0;
    // Reads the stored objects straight from the bank and stops at the first with all 32 layers,
    // so the list is long enough to need scrolling.
    for (const int id : panel.grid.ids)
        if (Prg_Copy::layersHeld (store.extractObject (id)) == 32)
        {
            source = id;
            break;
        }
    ASSERT_NE (source, 0) << "the factory bank holds a program of 32 layers";
    clickGridRow (panel.grid, source);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.sourceProgram == source; }));
    EXPECT_TRUE (panel.scrollBar.isVisible());
    // Visible only means that the button is not hidden; it may still lie below the list's edge,
    // which is what the drag below changes.
    EXPECT_TRUE (panel.layerList.buttons[31]->isVisible());
    app.screenshot ("layer copy", "a 32-layer source chosen");

    // The thumb dragged to the bar's end brings the last layer into sight.
    auto& bar = panel.scrollBar;
    // The thumb is gripped at its middle: one that starts at 0 and is 40 long is pressed at 20.
    const int thumbMiddle = bar.thumbStart() + bar.thumbLength / 2;
    // The drag ends 40 pixels below the bar, so the thumb reaches its end wherever it was gripped,
    // and the position must stop at the maximum.
    app.drag (bar, { bar.getWidth() / 2, thumbMiddle }, { bar.getWidth() / 2, bar.getHeight() + 40 });
    ASSERT_TRUE (app.pumpUntil ([&] { return bar.position == bar.maximum; })) << bar.position << " of " << bar.maximum;
    auto& last = *panel.layerList.buttons[31];
    EXPECT_TRUE (app.pumpUntil ([&] { return last.getBottom() <= panel.layerList.getHeight(); }))
        << "layer 32 in sight";
    // Holds both when there is no program selector and when there is a hidden one.
    EXPECT_EQ (main.screen<iPrgSelClass>() != nullptr && main.screen<iPrgSelClass>()->isVisible(), false)
        << "nothing comes back over the panel";
    app.screenshot ("layer copy", "scrolled to layer 32");

    // A press on the last row copies it.
    app.clickAt (last, { 200, last.getHeight() / 2 });
    const auto sourceLayer = Prg_Copy::layerBlock (store.extractObject (source), 31);
    // The offsets below count in whole layers of this size, so a block of another length would
    // make the comparison meaningless.
    ASSERT_EQ ((int) sourceLayer.getSize(), ProgramLayout::layerSize);
    const Bytes expected ((const uint8_t*) sourceLayer.getData(),
                          (const uint8_t*) sourceLayer.getData() + sourceLayer.getSize());
    const auto atInstrument = [&]
    {
        // Fetched anew at each call, because the pump repeats this check until the copied layer
        // has arrived.
        const auto program = app.instrument().channelProgramBytes (channel);
        const size_t start = ProgramLayout::firstLayer + ProgramLayout::layerSize * target;
        // The size is tested first: while the program is missing or too short, the iterators would
        // run past its end.
        return program.size() >= start + expected.size() &&
               Bytes (program.begin() + (ptrdiff_t) start, program.begin() + (ptrdiff_t) (start + expected.size())) ==
                   expected;
    };
    EXPECT_TRUE (app.pumpUntil (atInstrument)) << "the instrument holds the copied layer";
    EXPECT_EQ (engine.qor.editBuffers[channel]->getLayerData (target), sourceLayer);
    EXPECT_TRUE (panel.statusLabel.getText().contains (": layer 32: "));
    EXPECT_TRUE (panel.statusLabel.getText().endsWith (" - Copied."));
    app.screenshot ("layer copy", "layer 32 copied into layer 3");

    app.click (panel.closeButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<Prg_Copy>() == nullptr; }));
    EXPECT_TRUE (editor->isVisible());
    EXPECT_EQ (editor->channel, channel);
    app.screenshot ("layer copy", "after CLOSE, the program editor again");
}

// Another screen takes over while a copy panel is open (the start-up panel's switch to Program
// mode, a mode set from outside): the panel goes with the editor it belongs to, and the new
// screen is the one in front.
TEST_F (CopyPanelsInTheWindow, AScreenThatTakesOverClosesAnOpenCopyPanel)
{
    auto& main = app.mainComp();
    // Returns before the panel is there; the loop below does the waiting. The mode is set first so
    // that each case starts from the same screens, whatever the case before left open.
    const auto openLayerCopy = [&]
    {
        main.setMode (1);
        app.pumpFor (100);
        main.openScreen (ScreenCode::programEditor, { 0, 0 });
        reportLater (main, { main.screen<ProgramEdit>()->getScreenCode(), ControlEvent::make (copyKind, 1, 11, 0, 1) });
    };
    const auto openZoneCopy = [&]
    {
        main.setMode (2);
        app.pumpFor (100);
        main.openScreen (ScreenCode::setupEditor, { 0, 0, 1 });
        reportLater (main, { main.screen<SetupEdit>()->getScreenCode(), ControlEvent::make (copyKind, 0, 114, 0, 1) });
    };
    const auto programMode = [&] { main.setMode (1); };
    // The parameter gets its new value before the event is posted, so that the value is in place
    // when the event is handled.
    const auto multiModeFromOutside = [&]
    {
        app.processor().setParameterValue (DraxonAudioProcessor::playingModeRow, 2);
        app.engine().postMidiEvent (MidiEventWord::arrangementApplied);
    };
    // These look the screen up at each call instead of keeping a pointer, since a copy panel does
    // not exist before it is opened and is gone after the takeover. The common return type lets
    // one table hold them all.
    const auto selector = [&]() -> juce::Component* { return main.screen<iPrgSelClass>(); };
    const auto mixer = [&]() -> juce::Component* { return main.screen<ChMixerComp>(); };
    const auto layerPanel = [&]() -> juce::Component* { return main.screen<Prg_Copy>(); };
    const auto zonePanel = [&]() -> juce::Component* { return main.screen<Stp_Copy>(); };

    struct Case
    {
        const char* name;
        std::function<void()> open, takeOver;
        std::function<juce::Component*()> panel, screen;
    };
    // The first case sets Program mode while it is already set, so the panel has to give way even
    // when the mode does not change.
    const Case cases[] = {
        { "layer copy, Program mode set by the editor", openLayerCopy, programMode, layerPanel, selector },
        { "layer copy, Multi mode set from outside", openLayerCopy, multiModeFromOutside, layerPanel, mixer },
        { "zone copy, Program mode set by the editor", openZoneCopy, programMode, zonePanel, selector },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.open();
        ASSERT_TRUE (app.pumpUntil ([&] { return c.panel() != nullptr && c.panel()->isShowing(); }));

        c.takeOver();
        ASSERT_TRUE (app.pumpUntil ([&] { return c.panel() == nullptr; })) << "the panel stays";
        EXPECT_FALSE (main.isOpen (ScreenCode::layerCopy) || main.isOpen (ScreenCode::zoneCopy));
        auto* screen = c.screen();
        ASSERT_NE (screen, nullptr);
        EXPECT_TRUE (app.pumpUntil ([&] { return screen->isShowing(); }));
        // A component counts as showing even when another one covers it, so only this check proves
        // that the new screen is in front.
        EXPECT_TRUE (takesPressesAtItsMiddle (*screen));
        // An editor may be gone or merely hidden; either will do, but it must not come back when
        // its panel closes.
        EXPECT_FALSE (main.screen<ProgramEdit>() != nullptr && main.screen<ProgramEdit>()->isVisible());
        EXPECT_FALSE (main.screen<SetupEdit>() != nullptr && main.screen<SetupEdit>()->isVisible());
        app.screenshot ("copy panels give way", c.name);
    }
}
