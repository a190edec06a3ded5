/*
 * Drives the setup editor by mouse through the whole window and checks the outcome in the page's
 * controls, the program's edit buffer and the simulated instrument. The tests start from setup 1,
 * opened for editing with its first read finished. For an edit, a test marks the place in the sent
 * messages, clicks or drags, waits for the messages and compares them with the expected ones, so
 * the mark has to be taken before the press. Reads are left to settle between steps, because the
 * read veil takes clicks as long as it is up. Zone commands, import and write are judged by zone
 * counts and raw zone bytes.
 */
#include "SetupEditorFlow.h"

#include "events/SelectorCodes.h"
#include "format/ObjTypeCode.h"
#include "midi_dialogs/WriteSnd.h"
#include "model/BankClasses.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/Stp_Copy.h"
#include "setup_editor/ParamChangeText.h"
#include "setup_editor/pages/Setp_Common.h"
#include "setup_editor/pages/Setp_FX.h"
#include "setup_editor/pages/Setp_Mix.h"
#include "setup_editor/pages/Setp_Zone.h"
#include "widgets/Message_Box.h"
#include "widgets/i_Control.h"

namespace
{
    // The address runs send mode, part, kind, block, field. The result has the same form as
    // controllersSince, one hex string for each message, so the two compare directly.
    juce::StringArray paramChange (std::array<int, 5> address, int value)
    {
        return paramChangeMessages (address, value);
    }

} // namespace

// The setup editor in the whole window against the simulated instrument: its tabs, one edit
// of every kind of control, the zone commands, IMPORT ZONE and WRITE.
class SetupEditorInTheWindow : public SetupEditorFlow
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the opening helper only returns from that helper; this wrapper
        // ends SetUp as well, before anything uses an editor that did not open.
        ASSERT_NO_FATAL_FAILURE (openOnTheFirstSetup());
        app.pumpFor (200);
    }

    ObjMultiClass& buffer() { return *app.engine().qor.setupEditBuffer; }

    // Clicks the tab carrying the page id, checks that the editor took the page, then waits for
    // the reads it sets off. An id without a tab clicks nothing and fails the check, unless that
    // page is already the current one.
    void showTab (int pageId)
    {
        for (auto* tab : editor()->tabButtons)
            if (tab->getButtonId() == pageId)
                app.click (*tab);
        ASSERT_EQ (editor()->currentPageId, pageId);
        settle();
    }

    // Gives the page on show as its own type, so the matching tab has to be open before the call.
    template <typename Page> Page& page()
    {
        auto* p = dynamic_cast<Page*> (editor()->getPage());
        EXPECT_NE (p, nullptr);
        return *p;
    }

    // The control messages the instrument received since the mark, as hex.
    juce::StringArray controllersSince (size_t from)
    {
        // B0 is a control change on MIDI channel 1. Keeping just these drops the SysEx requests,
        // so a zone read that follows an edit does not upset an exact comparison.
        juce::StringArray controllers;
        for (const auto& m : sentSince (from))
            if (m.startsWith ("B0"))
                controllers.add (m);
        return controllers;
    }

    // Clicks a command button that the window keeps out of reach, as its commands are run.
    void command (int id)
    {
        editor()->stsbutClicked (editor()->commandButton (id), id);
        // Callers go on to press OK through messageBox, so the command must have put its question
        // up by now.
        ASSERT_NE (editor()->messageBox, nullptr);
    }

    // Compares the zone count first, then each zone byte for byte. It reports by its return value
    // and not by a test failure, so it can be polled while answers are still coming in.
    bool bufferMatchesInstrument()
    {
        const int zones = app.instrument().setupZoneCount();
        if (SetupZoneCount::of (buffer()).raw != zones)
            return false;
        // The buffer's zones are looked at up to the sixteenth at most, whatever count the
        // instrument gives.
        for (int z = 0; z < juce::jmin (zones, 16); ++z)
            if (bytesOfBlock (buffer().zones[z]->getZoneData()) != app.instrument().setupZoneBytes (z))
                return false;
        return true;
    }
};

TEST_F (SetupEditorInTheWindow, EveryTabShowsItsPageAndEditsReachTheInstrument)
{
    app.screenshot ("setup editor", "ZONE, as EDIT opens it");
    auto& zonePage = page<Setp_Zone>();
    ASSERT_TRUE (zonePage.active) << "the factory setup's zones play";

    // A value box steps on a click: Status to Mute, which hides the zone's other controls.
    auto& status = *zonePage.controls[Setp_Zone::status];
    auto from = mark();
    app.click (status);
    // One parameter change is seven controller messages, so the wait lasts until a whole one is
    // there. The comparison after it is exact: an eighth message would fail it.
    ASSERT_TRUE (app.pumpUntil ([&] { return controllersSince (from).size() >= 7; }));
    EXPECT_EQ (controllersSince (from), paramChange ({ 5, 0, 0, 0, 0 }, 1));
    EXPECT_FALSE (zonePage.active);
    EXPECT_FALSE (zonePage.controls[Setp_Zone::volume]->isVisible());
    app.screenshot ("setup editor", "ZONE, the first zone muted");

    // And back to Active, which shows them again.
    from = mark();
    app.click (status);
    ASSERT_TRUE (app.pumpUntil ([&] { return controllersSince (from).size() >= 7; }));
    EXPECT_EQ (controllersSince (from), paramChange ({ 5, 0, 0, 0, 0 }, 2));
    EXPECT_TRUE (zonePage.active);
    EXPECT_TRUE (zonePage.controls[Setp_Zone::volume]->isVisible());
    app.screenshot ("setup editor", "ZONE, the first zone made active");

    // A slider is dragged.
    auto& volume = *zonePage.controls[Setp_Zone::volume];
    const int volumeBefore = volume.value;
    from = mark();
    // Forty pixels upwards. The test asks only that the value changes and that the instrument is
    // told the final one, not how far the slider goes.
    app.drag (volume, { 30, 100 }, { 30, 60 });
    ASSERT_TRUE (app.pumpUntil ([&] { return controllersSince (from).size() >= 7; }));
    EXPECT_NE (volume.value, volumeBefore);
    // A drag may send a message for each step on the way; this lets the last of them arrive before
    // they are read.
    app.pumpFor (200);
    const auto volumeSent = controllersSince (from);
    // Takes the last seven messages, the ones that carry the value the slider rests at. Out of 21,
    // for example, it skips 14 and compares messages 15 to 21.
    EXPECT_EQ (juce::StringArray (volumeSent.begin() + volumeSent.size() - 7, 7),
               paramChange ({ 5, 0, 0, 0, 23 }, volume.value));

    // The instrument keeps the edits: zone 1 read back shows them.
    app.click (*editor()->zoneButtons[1]);
    settle();
    app.click (*editor()->zoneButtons[0]);
    settle();
    EXPECT_TRUE (zonePage.active);
    EXPECT_EQ (zonePage.controls[Setp_Zone::volume]->value, volume.value);

    // Zone 2: the page reads it and addresses it.
    app.click (*editor()->zoneButtons[1]);
    settle();
    EXPECT_EQ (zonePage.zone, 1);
    // Parts count from 0, so zone 2 is part 1. Were the address left at 0, edits made here would
    // land in zone 1.
    EXPECT_EQ (zonePage.controls[Setp_Zone::keyZoneLow]->binding.address.part, 1);
    app.screenshot ("setup editor", "ZONE, zone 2");

    showTab (SetupPageId::common);
    auto& common = page<Setp_Common>();
    auto& clock = *common.controls[Setp_Common::clockSource];
    const int clockBefore = clock.value;
    from = mark();
    app.click (clock);
    ASSERT_TRUE (app.pumpUntil ([&] { return controllersSince (from).size() >= 7; }));
    EXPECT_NE (clock.value, clockBefore);
    // The fifth of the seven messages names the field: controller 0x72 with the value 0x18, which
    // is 24.
    EXPECT_EQ (controllersSince (from)[4], "B07218") << "the tempo address, field 24";
    // The tempo belongs to clock source 0, the internal clock, and is hidden for the others.
    EXPECT_EQ (common.controls[Setp_Common::tempo]->isVisible(), clock.value == 0);
    app.screenshot ("setup editor", "COMMON after a clock source switch");
    app.click (clock);
    settle();

    showTab (SetupPageId::multiFx);
    auto& fx = page<Setp_FX>();
    // A knob is dragged: the AUX 1 send of zone 1.
    auto& send = *fx.controls[Setp_FX::firstAux1Send];
    from = mark();
    app.drag (send, { 29, 50 }, { 29, 20 });
    ASSERT_TRUE (app.pumpUntil ([&] { return controllersSince (from).size() >= 7; }));
    app.pumpFor (200);
    const auto sendSent = controllersSince (from);
    // As with the volume, the last seven messages hold the resting value. This address differs
    // from the zone page's in send mode (6) and kind (1).
    EXPECT_EQ (juce::StringArray (sendSent.begin() + sendSent.size() - 7, 7),
               paramChange ({ 6, 0, 1, 0, 2 }, send.value));
    app.screenshot ("setup editor", "MULTI FX");

    // A name box asks for value entry, which the main editor opens on it.
    app.click (*fx.controls[Setp_FX::aux1Chain]);
    ASSERT_TRUE (app.pumpUntil (
        [&]
        { return app.mainComp().screen<i_Control>() != nullptr && app.mainComp().screen<i_Control>()->isShowing(); }));
    EXPECT_EQ (app.mainComp().screen<i_Control>()->target.getComponent(), fx.controls[Setp_FX::aux1Chain]);
    app.screenshot ("setup editor", "MULTI FX: value entry for the AUX 1 chain");
    // A press on the veil beside the column closes the panel.
    app.clickAt (*app.mainComp().screen<i_Control>(), { 100, 300 });
    ASSERT_TRUE (app.pumpUntil ([&] { return !app.mainComp().screen<i_Control>()->isShowing(); }));

    // For these pages the check is the one in showTab, that the editor's current page becomes the
    // one asked for; the pictures show the rest.
    for (int id : { SetupPageId::wheel, SetupPageId::swPedal, SetupPageId::ccPedal, SetupPageId::switches,
                    SetupPageId::slider, SetupPageId::knob })
    {
        showTab (id);
        app.screenshot ("setup editor", "tab " + juce::String (id));
    }

    showTab (SetupPageId::mix);
    auto& mix = page<Setp_Mix>();
    EXPECT_TRUE (mix.statusControls[0]->isVisible());
    app.screenshot ("setup editor", "MIX");

    showTab (SetupPageId::zone);
    EXPECT_NE (dynamic_cast<Setp_Zone*> (editor()->getPage()), nullptr);
}

// Adds a zone and takes one away, so the count goes up by one and returns to where it began, with
// buffer and instrument compared after each step.
TEST_F (SetupEditorInTheWindow, DuplicateAndDeleteEndWithTheInstrumentsSetup)
{
    const int zones = app.instrument().setupZoneCount();
    ASSERT_EQ (SetupZoneCount::of (buffer()).raw, zones);

    // The commands act on the current zone, so the third zone is chosen, and its read finished,
    // before DUPLICATE is given.
    app.click (*editor()->zoneButtons[2]);
    settle();
    command (StsButId::duplicate);
    app.screenshot ("setup editor", "DUPLICATE asks");
    app.click (*editor()->messageBox->okButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor()->messageBox == nullptr; }, 6000));
    settle();
    EXPECT_EQ (app.instrument().setupZoneCount(), zones + 1);
    EXPECT_TRUE (app.pumpUntil ([&] { return bufferMatchesInstrument(); }));
    // The button index is capped at 4. With 3 zones before, the new one is at index 3; with 6
    // before, the check falls on button 4.
    EXPECT_TRUE (editor()->zoneButtons[juce::jmin (zones, 4)]->isVisible());

    // Delete zone 2: the zones after it move down and are read again.
    app.click (*editor()->zoneButtons[1]);
    settle();
    command (SetupEdit::deleteZoneId);
    app.screenshot ("setup editor", "DELETE ZONE asks");
    // A slow instrument leaves the bar on show long enough for a picture.
    app.instrument().setReplyDelay (400);
    app.click (*editor()->messageBox->okButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor()->progressBar != nullptr; }, 4000));
    app.screenshot ("setup editor", "DELETE ZONE: the zones read again");
    // The delay goes once the picture is taken, so that the rest of the read can end within the
    // six seconds allowed next.
    app.instrument().setReplyDelay (0);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor()->progressBar == nullptr; }, 6000));
    settle();
    EXPECT_EQ (app.instrument().setupZoneCount(), zones);
    EXPECT_TRUE (app.pumpUntil ([&] { return bufferMatchesInstrument(); }));
    // Command 9 duplicates and 10 deletes; the second number is the zone counted from 0. Hence 2
    // for the third zone, then 1 for the second.
    EXPECT_EQ (app.instrument().zoneCommands(), (std::vector<std::pair<int, int>>{ { 9, 2 }, { 10, 1 } }));
}

TEST_F (SetupEditorInTheWindow, MixShowsSixteenZones)
{
    // The instrument's setup grows to 16 zones, as its own panel could do it.
    while (app.instrument().setupZoneCount() < 16)
    {
        // Each new zone is awaited before the next command goes out. Otherwise the count would
        // still read low with commands on their way, and the loop would send too many.
        const auto before = app.instrument().setupZoneCount();
        app.engine().sendRemoteCommand (9, 0);
        ASSERT_TRUE (app.pumpUntil ([&] { return app.instrument().setupZoneCount() > before; }));
    }
    // The zones were added by commands sent past the editor, so its buffer holds the old count
    // until COMMON asks for the header. MIX has to come after that.
    showTab (SetupPageId::common); // the header tells the editor
    showTab (SetupPageId::mix);
    ASSERT_EQ (SetupZoneCount::of (buffer()).raw, 16);
    EXPECT_TRUE (app.pumpUntil ([&] { return bufferMatchesInstrument(); }));
    auto& mix = page<Setp_Mix>();
    EXPECT_TRUE (mix.scrollBar.isVisible());
    // MIX shows four zones to a page, so sixteen make four pages, numbered 0 to 3.
    EXPECT_EQ (mix.scrollBar.maximum, 3);
    EXPECT_FALSE (editor()->commandButton (StsButId::duplicate)->isVisible());
    app.screenshot ("setup editor", "MIX with 16 zones");

    mix.showZonePage (3);
    // Rows count from 0: 12 to 15 are zones 13 to 16.
    for (int r = 12; r < 16; ++r)
        EXPECT_TRUE (mix.statusControls[r]->isVisible()) << r;
    app.screenshot ("setup editor", "MIX, zones 13 to 16");
}

TEST_F (SetupEditorInTheWindow, ImportZoneShowsTheCopiedZoneWhenItReturns)
{
    auto& main = app.mainComp();
    // The zone current when IMPORT ZONE is pressed is the one replaced; the lit button in the
    // panel confirms it below.
    app.click (*editor()->zoneButtons[1]);
    settle();
    // Byte 3 is the one byte an import leaves as it was, so it is noted before the copy.
    const auto channelBefore = bytesOfBlock (buffer().zones[1]->getZoneData()).at (3);
    app.click (*editor()->commandButton (SetupEdit::importZoneId));
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<Stp_Copy>() != nullptr && main.screen<Stp_Copy>()->isShowing(); }));
    auto& panel = *main.screen<Stp_Copy>();
    EXPECT_TRUE (panel.zoneButtons[1]->isLit());

    // Takes the first setup in the list, or the second when the first is setup 1, the one being
    // edited. A list of 1, 2, 3 gives 2.
    const int source = panel.setupGrid.ids[panel.setupGrid.ids[0] == 1 ? 1 : 0];
    const int row = panel.setupGrid.ids.indexOf (source);
    panel.setupGrid.scrollTo (row - 4);
    // Aims at the middle of the row, counted from the first row in view after the scroll. With
    // rows 20 pixels high, the second row in view is hit at 20 + 10 = 30.
    app.clickAt (panel.setupGrid,
                 { 120, (row - panel.setupGrid.firstRow) * panel.setupGrid.rowHeight + panel.setupGrid.rowHeight / 2 });
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.sourceSetup == source && panel.zoneOverview.isVisible(); }));
    // Held by value, since it is compared again after the panel and its source buffer have been
    // closed.
    const auto copied = panel.sourceBuffer->zones[0]->getZoneData();
    // The list of zones starts 8 pixels down; 14 more lands inside its first row, the source's
    // first zone.
    app.clickAt (panel.zoneOverview, { 10, 8 + 14 });
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.statusLabel.getText().endsWith (" - Copied."); }));

    app.click (panel.closeButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<Stp_Copy>() == nullptr && editor()->isShowing(); }));
    settle();
    // The edit buffer's copy keeps its own number, and the instrument holds the same zone.
    auto edited = bytesOfBlock (buffer().zones[1]->getZoneData());
    ASSERT_GT (edited.size(), 3u);
    EXPECT_EQ (edited[3], channelBefore);
    EXPECT_EQ (app.instrument().setupZoneBytes (1), edited);
    // With the source's byte 3 put in, the two zones must be equal, which shows that no other byte
    // differs. This comes after the comparison with the instrument, which needs the byte as it is.
    edited[3] = bytesOfBlock (copied)[3];
    EXPECT_EQ (edited, bytesOfBlock (copied));
    app.click (*editor()->zoneButtons[1]);
    settle();
    auto& zonePage = page<Setp_Zone>();
    EXPECT_EQ (zonePage.controls[Setp_Zone::programAssign]->value, buffer().zones[1]->getZoneParam (93));
    app.screenshot ("setup editor", "ZONE: zone 2 imported from another setup");
}

TEST_F (SetupEditorInTheWindow, WriteStoresTheEditedSetupAndReadsItBack)
{
    // The extra zone makes the edited setup differ from the stored one, so the zone count found
    // after WRITE shows that the edit was stored.
    command (StsButId::duplicate);
    app.click (*editor()->messageBox->okButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor()->messageBox == nullptr; }, 6000));
    settle();
    const int zones = app.instrument().setupZoneCount();

    app.click (*editor()->commandButton (StsButId::write));
    auto& main = app.mainComp();
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<WriteSnd>() != nullptr && main.screen<WriteSnd>()->isShowing(); }));
    auto& dialog = *main.screen<WriteSnd>();
    // The dialog can be on show before it has its setup number, so the number is read only once it
    // is 1 or more.
    ASSERT_TRUE (app.pumpUntil ([&] { return dialog.getDisplay().number >= 1; }));
    const int number = dialog.getDisplay().number;
    app.screenshot ("setup editor", "WRITE: the write dialog");
    app.click (*dialog.findButton (WriteSnd::writeId));
    // The dialog goes when the write is over, which is given up to 20 seconds.
    ASSERT_TRUE (app.pumpUntil ([&] { return main.screen<WriteSnd>() == nullptr; }, 20000));

    const auto stored = app.instrument().objectRecord (ObjTypeCode::setup, number);
    ASSERT_TRUE (stored.has_value());
    // Byte 67 of the record is the zone count, so the record has to be longer than that before it
    // is read.
    ASSERT_GT (stored->size(), 67u);
    EXPECT_EQ ((*stored)[67], zones) << "the stored setup has the duplicated zone";
    EXPECT_EQ (bytesOfBlock (app.engine().qor.setupBank->store.extractObject (number)), *stored)
        << "the local bank holds what the instrument stored";
}
