// Every scroll bar shows the player where it stands: the setup editor's page bars on MIX and
// MULTI FX, the assignment pages' bar and the arpeggiator preset chooser's thumb.

#include "ScrollMarks.h"
#include "SetupEditorFlow.h"

#include "program_editor/ProgramEdit.h"
#include "screen_parts/arp/ArpPresetChooser.h"
#include "setup_editor/pages/BlockPage.h"
#include "setup_editor/pages/Setp_FX.h"
#include "setup_editor/pages/Setp_Mix.h"

class ScrollBarsInTheWindow : public SetupEditorFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    // MULTI, then EDIT on the setup selector.
    void openSetupEditor()
    {
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (waitUntilInputListens());
        auto* edit = button ("EDIT");
        ASSERT_NE (edit, nullptr) << "the setup selector offers EDIT";
        app.click (*edit);
        ASSERT_TRUE (app.pumpUntil ([&] { return editor() != nullptr && editor()->isShowing(); }));
        settle();
    }

    template <typename Page> Page& showTab (int pageId)
    {
        for (auto* t : editor()->tabButtons)
            if (t->getButtonId() == pageId)
                app.click (*t);
        EXPECT_EQ (editor()->currentPageId, pageId);
        settle();
        auto* page = dynamic_cast<Page*> (editor()->getPage());
        EXPECT_NE (page, nullptr);
        return *page;
    }

    // The instrument's setup grows to 16 zones, as its own panel could do it.
    void instrumentSetupHasSixteenZones()
    {
        while (app.instrument().setupZoneCount() < 16)
        {
            const auto before = app.instrument().setupZoneCount();
            app.engine().sendRemoteCommand (9, 0);
            ASSERT_TRUE (app.pumpUntil ([&] { return app.instrument().setupZoneCount() > before; }));
        }
    }

    // The cell a segment bar shows as chosen: where its bright marks stand, in cells.
    static int shownCell (const ScrollMarks& marks, const LscrollClass& bar)
    {
        const int cell = bar.getWidth() / (bar.maximum + 1);
        return marks.count > 0 ? (int) marks.along / cell : -1;
    }
};

TEST_F (ScrollBarsInTheWindow, TheSetupPagesBarsShowWhichZonesTheyShow)
{
    openSetupEditor();
    instrumentSetupHasSixteenZones();
    showTab<SetupPage> (SetupPageId::common); // the header tells the editor

    // MIX: four cells of four zones each; a drag along the bar picks the third.
    auto& mix = showTab<Setp_Mix> (SetupPageId::mix);
    ASSERT_TRUE (mix.scrollBar.isShowing());
    ASSERT_EQ (mix.scrollBar.maximum, 3);
    EXPECT_EQ (shownCell (marksOn (app, mix.scrollBar, true), mix.scrollBar), 0) << "the bar shows its first cell";
    const int middle = mix.scrollBar.getHeight() / 2;
    app.drag (mix.scrollBar, { 40, middle }, { 2 * 175 + 80, middle });
    ASSERT_TRUE (app.pumpUntil ([&] { return mix.zonePage == 2; }));
    EXPECT_EQ (shownCell (marksOn (app, mix.scrollBar, true), mix.scrollBar), 2);
    app.screenshot ("scroll bars", "MIX showing zones 9 to 12, its bar on the third cell");

    // MULTI FX: two cells of eight zones; a press flips to the second.
    auto& fx = showTab<Setp_FX> (SetupPageId::multiFx);
    ASSERT_TRUE (fx.scrollBar.isShowing());
    EXPECT_EQ (shownCell (marksOn (app, fx.scrollBar, true), fx.scrollBar), 0);
    app.clickAt (fx.scrollBar, { 100, fx.scrollBar.getHeight() / 2 });
    ASSERT_TRUE (app.pumpUntil ([&] { return fx.columnPage == 1; }));
    EXPECT_EQ (shownCell (marksOn (app, fx.scrollBar, true), fx.scrollBar), 1);
    app.screenshot ("scroll bars", "MULTI FX showing zones 9 to 16, its bar on the second cell");
}

// A reply from the instrument refreshes every MIX strip: the page keeps the zones the player
// chose, and its bar keeps lighting the cell of what is shown.
TEST_F (ScrollBarsInTheWindow, TheMixPageKeepsThePlayersZonesThroughAReread)
{
    openSetupEditor();
    instrumentSetupHasSixteenZones();
    showTab<SetupPage> (SetupPageId::common); // the header tells the editor
    auto& mix = showTab<Setp_Mix> (SetupPageId::mix);
    ASSERT_TRUE (mix.scrollBar.isShowing());
    const int middle = mix.scrollBar.getHeight() / 2;
    app.drag (mix.scrollBar, { 40, middle }, { 175 + 80, middle });
    ASSERT_TRUE (app.pumpUntil ([&] { return mix.zonePage == 1; }));

    // ZONE 2 asks the instrument for that zone again; its reply refreshes the page.
    const auto before = app.sentToInstrument().size();
    app.click (*editor()->zoneButtons[1]);
    settle();
    ASSERT_GT (app.sentToInstrument().size(), before) << "the zone was read again";

    EXPECT_EQ (mix.zonePage, 1) << "the page went back to zones 1 to 4";
    EXPECT_EQ (mix.scrollBar.position, 1);
    EXPECT_EQ (shownCell (marksOn (app, mix.scrollBar, true), mix.scrollBar), 1) << "the bar lights the second cell";
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ (mix.statusControls[r]->isShowing(), r >= 4) << "strip of zone " << r + 1;
    app.screenshot ("scroll bars", "MIX after a re-read, still on zones 5 to 8 with its bar on the second cell");
}

TEST_F (ScrollBarsInTheWindow, TheAssignmentPagesBarFollowsTheBlocks)
{
    openSetupEditor();
    for (int pageId : { SetupPageId::slider, SetupPageId::switches, SetupPageId::knob })
    {
        auto& page = showTab<BlockPage> (pageId);
        ASSERT_NE (page.scrollBar, nullptr) << pageId;
        auto& bar = *page.scrollBar;
        ASSERT_TRUE (bar.isShowing()) << pageId;
        const auto atTop = marksOn (app, bar, false);
        ASSERT_GT (atTop.count, 0) << pageId << ": the bar shows nothing of its position";
        EXPECT_LT (atTop.along, bar.getHeight() * 0.25f) << pageId;

        app.drag (bar, { bar.getWidth() / 2, 40 }, { bar.getWidth() / 2, bar.getHeight() + 60 });
        ASSERT_TRUE (app.pumpUntil ([&] { return page.scrollPosition > 0; })) << pageId;
        const auto moved = marksOn (app, bar, false);
        EXPECT_GT (moved.along, bar.getHeight() * 0.75f) << pageId << ": the mark stands at the bar's end";
        if (pageId == SetupPageId::slider)
            app.screenshot ("scroll bars", "SLIDER scrolled to its last blocks");
    }
}

TEST_F (ScrollBarsInTheWindow, TheArpPresetChoosersThumbStandsOutOfItsTrack)
{
    auto* edit = button ("EDIT");
    ASSERT_NE (edit, nullptr) << "the program selector offers EDIT";
    app.click (*edit);
    ASSERT_TRUE (app.pumpUntil (
        [&] {
            return app.mainComp().screen<ProgramEdit>() != nullptr && app.mainComp().screen<ProgramEdit>()->isShowing();
        }));
    auto& editor = *app.mainComp().screen<ProgramEdit>();
    app.pumpFor (300);
    auto* arp = button ("ARP");
    ASSERT_NE (arp, nullptr);
    app.click (*arp);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor.arpPage != nullptr && editor.arpPage->isShowing(); }));
    app.click (editor.arpPage->panel.presetBox);
    ASSERT_TRUE (app.pumpUntil (
        [&] { return editor.arpPage->getChooser() != nullptr && editor.arpPage->getChooser()->isShowing(); }));
    auto& list = editor.arpPage->getChooser()->grid;

    // The thumb's box against the track below it, in the window's picture.
    auto thumbAgainstTrack = [&]
    {
        const auto picture = seenInWindow (app, list);
        const juce::Rectangle<int> thumb (334, list.getThumbTop() + 2, 21, 39);
        const juce::Rectangle<int> track (336, list.getThumbTop() + 60, 18, 100);
        return std::pair (marksIn (picture, false, thumb), marksIn (picture, false, track));
    };
    app.screenshot ("scroll bars", "the arpeggiator preset chooser as it opens");
    const auto [thumb, track] = thumbAgainstTrack();
    EXPECT_GT (thumb.count, 21 * 39 / 4) << "the thumb hardly shows on its track";
    EXPECT_EQ (track.count, 0);

    // The wheel moves the list and the thumb with it.
    for (int i = 0; i < 40; ++i)
        app.wheel (list, { 150, 200 }, -0.5f);
    ASSERT_TRUE (app.pumpUntil ([&] { return list.getFirstRow() >= 40; }));
    app.pumpFor (50);
    EXPECT_GT (list.getThumbTop(), 40);
    const auto [movedThumb, movedTrack] = thumbAgainstTrack();
    EXPECT_GT (movedThumb.count, 21 * 39 / 4);
    app.screenshot ("scroll bars", "the arpeggiator preset chooser scrolled by the wheel");
}
