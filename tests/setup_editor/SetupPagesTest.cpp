/*
 * Drives the setup editor's zone, common, multi-FX and mix pages and checks the parameter changes
 * an edit sends, what the page shows afterwards and, for the mix page, what the zone buffer then
 * holds. SetUp gives the tests five zones; show opens a page, setParamValue puts controls into a
 * starting state, and edit acts as the user and returns what was sent. The pages react through the
 * message loop, so results are read only after edit or show has let it run.
 */
#include "SetupEditFixture.h"

#include "support/PumpMessages.h"
#include "setup_editor/ParamChangeText.h"
#include "setup_editor/pages/Setp_Common.h"
#include "setup_editor/pages/Setp_FX.h"
#include "setup_editor/pages/Setp_Mix.h"
#include "setup_editor/pages/Setp_Zone.h"

namespace
{
    // Joins the messages with spaces into one string, the form in which the tests compare it with
    // the result of edit.
    juce::String paramChange (std::array<int, 5> address, int value)
    {
        return paramChangeMessages (address, value).joinIntoString (" ");
    }
} // namespace

class SetupPages : public SetupEditFixture
{
protected:
    void SetUp() override
    {
        SetupEditFixture::SetUp();
        // Five is one zone more than the mix page's four strips and fewer than the FX page's eight
        // columns.
        setZoneCount (5);
    }

    // The page is built for the editor's current zone, so a test that needs a certain zone calls
    // selectZone first.
    template <typename Page> Page& show (int pageId)
    {
        editor->buildPage (editor->currentZone, pageId);
        drain();
        auto* page = dynamic_cast<Page*> (editor->getPage());
        EXPECT_NE (page, nullptr);
        return *page;
    }

    // A user's edit: the control sends it and queues its event; the page then reacts.
    juce::String edit (MarvolenCont& control, int value)
    {
        return sentAfter (
            [&]
            {
                control.setParamValueNotify (value, true, true);
                // Pumped inside the call given to sentAfter, so that whatever the page sends in
                // its reaction counts as well.
                pumpMessagesFor (20);
            });
    }
};

TEST_F (SetupPages, ZoneRangesStayOrderedAndOnlyTheEditedEndIsSent)
{
    editor->selectZone (1);
    auto& page = show<Setp_Zone> (SetupPageId::zone);
    auto& low = *page.controls[Setp_Zone::keyZoneLow];
    auto& high = *page.controls[Setp_Zone::keyZoneHigh];
    low.setParamValue (40);
    high.setParamValue (60);
    // Low moves from 40 to 70, past high at 60, so high is pushed up to 70; the text sent names
    // the low end alone.
    EXPECT_EQ (edit (low, 70), paramChange ({ 5, 1, 0, 0, 15 }, 70));
    EXPECT_EQ (high.value, 70);
    EXPECT_EQ (page.keyStrip->lowKey, 70);
    EXPECT_EQ (page.keyStrip->highKey, 70);

    auto& vLow = *page.controls[Setp_Zone::velocityLow];
    auto& vHigh = *page.controls[Setp_Zone::velocityHigh];
    vLow.setParamValue (50);
    vHigh.setParamValue (90);
    // Velocity ends may not meet as key ends may: high dropped to 30 under low at 50 pushes low to
    // 29, one below.
    EXPECT_EQ (edit (vHigh, 30), paramChange ({ 5, 1, 1, 0, 3 }, 30));
    EXPECT_EQ (vLow.value, 29);
    EXPECT_EQ (page.velocityBar->rangeLow, 29);
}

TEST_F (SetupPages, ZoneStatusAndVelocityModeChooseWhatShows)
{
    auto& page = show<Setp_Zone> (SetupPageId::zone);
    auto shown = [&] (Setp_Zone::Row row) { return page.controls[row]->isVisible(); };
    struct Case
    {
        int status, velocityMode;
        bool channel, fixedVelocity, scale;
    };
    const Case cases[] = {
        { 1, 0, false, false, false }, // Mute: only Status
        { 1, 1, false, false, false }, // Fixed while muted: still hidden
        { 2, 0, true, false, true },
        { 2, 1, true, true, false },
    };
    for (const auto& c : cases)
    {
        page.controls[Setp_Zone::velocityMode]->setParamValue (c.velocityMode);
        // Sets the opposite status first, so the edit is a real change whatever the case before
        // left behind.
        page.controls[Setp_Zone::status]->setParamValue (c.status == 1 ? 2 : 1);
        edit (*page.controls[Setp_Zone::status], c.status);
        EXPECT_EQ (shown (Setp_Zone::channel), c.channel) << c.status << "/" << c.velocityMode;
        EXPECT_EQ (page.keyStrip->isVisible(), c.channel);
        EXPECT_EQ (shown (Setp_Zone::fixedVelocity), c.fixedVelocity) << c.status << "/" << c.velocityMode;
        EXPECT_EQ (shown (Setp_Zone::scale), c.scale) << c.status << "/" << c.velocityMode;
        EXPECT_TRUE (shown (Setp_Zone::status));
    }
}

TEST_F (SetupPages, CommonFollowsEveryReplyForTheFirstZone)
{
    // Zone 3 is current while the reply is for zone 0, which shows that this page follows the
    // first zone, not the selected one.
    editor->selectZone (3);
    auto& page = show<Setp_Common> (SetupPageId::common);
    // The first zone loses its tempo: the clock reads external, with no tempo to show.
    setup().zones[0]->setZoneData (juce::MemoryBlock());
    announce (0);
    EXPECT_EQ (page.controls[Setp_Common::clockSource]->value, 1);
    EXPECT_FALSE (page.controls[Setp_Common::tempo]->isVisible());
    EXPECT_EQ (page.controls[Setp_Common::tempo]->value, 20);
}

TEST_F (SetupPages, MultiFxShowsAColumnPerZoneEightAtATime)
{
    struct Case
    {
        int zones;
        bool barShown;
        int lastVisibleColumn;
    };
    // Exactly eight zones is the edge: they fill one page, yet the bar already shows.
    for (const auto& c : { Case{ 5, false, 4 }, Case{ 12, true, 11 }, Case{ 8, true, 7 } })
    {
        setZoneCount (c.zones);
        auto& page = show<Setp_FX> (SetupPageId::multiFx);
        EXPECT_EQ (page.scrollBar.isVisible(), c.barShown) << c.zones;
        for (int k = 0; k < Setp_FX::columns; ++k)
            EXPECT_EQ (page.controls[Setp_FX::firstAllocation + k]->isVisible(), k <= c.lastVisibleColumn) << k;
        // Columns of the other page stay visible but are parked at x = -200, so isVisible tells
        // the zone count and getX the page.
        EXPECT_EQ (page.controls[Setp_FX::firstAux1Send + 8]->getX(), -200);
        page.changeListenerCallback (&page.scrollBar);
        EXPECT_EQ (page.columnPage, 1);
        EXPECT_EQ (page.controls[Setp_FX::firstAllocation + 8]->getX(), 50);
        // Column 9 is the second on page 1: 50 plus one step of 98, less 4, gives 144.
        EXPECT_EQ (page.controls[Setp_FX::firstAux2Send + 9]->getX(), 50 + 98 - 4);
        EXPECT_EQ (page.controls[Setp_FX::firstAllocation]->getX(), -200);
    }
}

TEST_F (SetupPages, MixWritesEditsIntoTheBufferAndShowsFourStrips)
{
    markZones (5);
    auto& page = show<Setp_Mix> (SetupPageId::mix);
    for (int z = 0; z < 5; ++z)
        announce (z);
    EXPECT_TRUE (page.scrollBar.isVisible());
    // Five zones at four strips a page make pages 0 and 1.
    EXPECT_EQ (page.scrollBar.maximum, 1);

    auto& status = *page.statusControls[2];
    EXPECT_EQ (edit (status, 2), paramChange ({ 5, 2, 0, 0, 0 }, 2));
    // The buffer index is not the last number of the address: status is sent as 0 and stored at 2,
    // transpose is sent as 18 and stored at 21.
    EXPECT_EQ (setup().zones[2]->getZoneParam (2), 2);
    EXPECT_TRUE (page.volumeControls[2]->isVisible());
    EXPECT_EQ (edit (*page.transposeControls[2], -12), paramChange ({ 5, 2, 0, 0, 18 }, -12));
    EXPECT_EQ (setup().zones[2]->getZoneParam (21), -12);

    page.showZonePage (1);
    EXPECT_FALSE (page.statusControls[2]->isVisible());
    EXPECT_TRUE (page.statusControls[4]->isVisible());
    // Zone 4 takes the first strip place on page 1, at x = 80.
    EXPECT_EQ (page.statusControls[4]->getX(), 30 + 50);

    // A reply keeps the zones the player chose, the bar with them, and shows what the buffer holds.
    announce (2);
    EXPECT_EQ (page.zonePage, 1);
    EXPECT_EQ (page.scrollBar.position, 1);
    EXPECT_TRUE (page.statusControls[4]->isVisible());
    EXPECT_EQ (page.transposeControls[2]->value, -12);
    // Back to the page of zone 2 first; otherwise its volume would be hidden by the paging and not
    // by the status.
    page.showZonePage (0);
    edit (status, 1);
    EXPECT_FALSE (page.volumeControls[2]->isVisible());
}
