/*
 * Checks two setup editor pages against the edit buffer: the riff page, whose data lies in the
 * tail of a zone, and the ribbon page, whose section count lies in the common data. The tests
 * write bytes into the buffer, build a page that loads them, then edit fields and compare what the
 * screen shows with what is sent. The two can differ on purpose, since some edits reach the
 * instrument but not the buffer, and some corrections appear on screen only.
 */
#include "AssignBlockFixture.h"
#include "model/BlockFields.h"
#include "setup_editor/pages/Setp_Ribbon.h"
#include "setup_editor/pages/Setp_Riff.h"

class RiffPageTest : public AssignBlockFixture
{
protected:
    // The defaults describe a riff that is on, with a trigger range of 40 to 60. Cases fill the
    // members by position, so their order matters to every braced list below.
    struct Riff
    {
        int active = 1;
        int triggerLow = 40;
        int triggerHigh = 60;
        int tempoSource = 0;
    };

    // Writes the riff into the zone's tail, where the instrument's zone data holds it.
    void storeRiff (int z, const Riff& riff)
    {
        // The block is a copy, so the edited bytes have to be set back at the end. The offsets
        // count from the tail given by the zone's block index and not from the start of the zone
        // data.
        auto data = zone (z).getZoneData();
        const int tail = zone (z).getBlockIndex().tail;
        writeField (data, tail, s8Field ("", 2), riff.active);
        writeField (data, tail, s8Field ("", 11), riff.triggerLow);
        writeField (data, tail, s8Field ("", 12), riff.triggerHigh);
        // Two bytes wide, unlike the fields above; the tempo value is sent to the same field as
        // the source.
        writeField (data, tail, s16Field ("", 19), riff.tempoSource);
        zone (z).setIndexedZoneData (data);
    }

    std::unique_ptr<Setp_Riff> build (int z)
    {
        auto page = std::make_unique<Setp_Riff> (engine.get());
        page->setBounds (110, 160, 840, 500);
        page->placeContent();
        page->showZone (z);
        return page;
    }
};

TEST_F (RiffPageTest, ActiveDecidesWhatTheZonesRiffShows)
{
    struct Case
    {
        const char* name;
        Riff riff;
        const char* visible;
        bool bars;
    };
    // The numbers are indexes into the page's controls. An inactive riff leaves only the first
    // two, an active one shows 0 to 20, and control 21 joins them when the tempo source is 1.
    const Case cases[] = {
        { "off", { 0, 40, 60, 0 }, "0 1", false },
        { "on, external tempo", { 1, 40, 60, 0 }, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", true },
        { "on, own tempo", { 1, 40, 60, 1 }, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21", true },
    };
    for (const auto& c : cases)
    {
        // The riff has to be in the buffer before build(), which loads the zone into the fields.
        storeRiff (3, c.riff);
        auto page = build (3);
        EXPECT_EQ (visibleOf (page->controls), c.visible) << c.name;
        EXPECT_EQ (page->triggerBar->isVisible(), c.bars) << c.name;
        // This holds for the inactive case too: hidden fields and bars are still loaded, so they
        // are right as soon as the riff is switched on.
        EXPECT_EQ (page->field (Setp_Riff::triggerLow).value, 40) << c.name;
        EXPECT_EQ (page->triggerBar->lowKey, 40) << c.name;
        EXPECT_EQ (page->triggerBar->highKey, 60) << c.name;
        EXPECT_EQ (page->field (Setp_Riff::tempoSource).value, c.riff.tempoSource) << c.name;
    }

    storeRiff (3, { 0, 40, 60, 0 });
    auto page = build (3);
    // The bars start 60 pixels right of their Low field, as wide as the keyboard picture.
    EXPECT_EQ (page->triggerBar->getBounds(), juce::Rectangle<int> (110, 92, 505, 35));
    // The three bars have the same x and size and follow each other 48 pixels apart: 92, 140, 188.
    EXPECT_EQ (page->releaseBar->getBounds(), juce::Rectangle<int> (110, 140, 505, 35));
    EXPECT_EQ (page->rootBar->getBounds(), juce::Rectangle<int> (110, 188, 505, 35));
    // The stored tempo source is 0, so switching the riff on brings up controls 0 to 20 but not
    // 21.
    edit (page->field (Setp_Riff::active), 1);
    EXPECT_EQ (visibleOf (page->controls), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    EXPECT_TRUE (page->rootBar->isVisible());
    edit (page->field (Setp_Riff::active), 0);
    EXPECT_EQ (visibleOf (page->controls), "0 1");
    EXPECT_FALSE (page->rootBar->isVisible());
}

TEST_F (RiffPageTest, KeyRangesKeepLowAtOrBelowHighOnScreenOnly)
{
    storeRiff (3, {});
    auto page = build (3);
    auto& low = page->field (Setp_Riff::triggerLow);
    auto& high = page->field (Setp_Riff::triggerHigh);

    const auto sent = sentAfter ([&] { edit (low, 70); });
    EXPECT_EQ (parameterMessages (sent), "0:6:0:6=70") << "the instrument keeps what the field sent";
    // Low gives way: 70 is above High, so the field falls back to 60 although 70 was sent.
    EXPECT_EQ (low.value, 60);
    EXPECT_EQ (page->triggerBar->lowKey, 60);
    EXPECT_EQ (page->triggerBar->highKey, 60);

    EXPECT_EQ (parameterMessages (sentAfter ([&] { edit (high, 30); })), "0:6:0:7=30");
    // Low gives way here as well: High goes to 30, below the 60 that Low had, and pulls it down to
    // 30 without a second message.
    EXPECT_EQ (low.value, 30);
    EXPECT_EQ (page->triggerBar->lowKey, 30);

    // A dragged bar shows its range in the fields and sends nothing.
    const auto dragged = sentAfter (
        [&]
        {
            page->triggerBar->lowKey = 50;
            page->triggerBar->highKey = 55;
            // Setting the keys alone tells nobody; the change message, once dispatched, makes the
            // page copy them into its fields.
            page->triggerBar->sendChangeMessage();
            page->triggerBar->dispatchPendingMessages();
        });
    EXPECT_EQ (low.value, 50);
    EXPECT_EQ (high.value, 55);
    EXPECT_EQ (parameterMessages (dragged), "");
}

TEST_F (RiffPageTest, TempoSourceAndTempoShareOneFieldOfPartZero)
{
    storeRiff (5, { 1, 40, 60, 0 });
    auto page = build (5);
    const auto sent = sentAfter (
        [&]
        {
            edit (page->field (Setp_Riff::tempoSource), 1);
            edit (page->field (Setp_Riff::tempo), 120);
        });
    // Both messages carry the same address, and it has no trace of zone 5, which the page shows.
    // The order is that of the edits.
    EXPECT_EQ (parameterMessages (sent), "0:6:0:14=1 0:6:0:14=120");
}

//==============================================================================
class RibbonPageTest : public AssignBlockFixture
{
protected:
    void SetUp() override
    {
        AssignBlockFixture::SetUp();
        // Byte 38 holds the section setting: 1 shows all three blocks, 0 only the first. It is set
        // before any page is built.
        setCommonByte (38, 1);
        setCommonByte (31, 1); // the second section springs back
    }

    void setCommonByte (int offset, int value)
    {
        auto common = setup->common.getCommonData();
        // A fatal assertion leaves only this helper, not the test that called it; it keeps the
        // write below inside the block.
        ASSERT_GT ((int) common.getSize(), offset);
        common[offset] = (char) value;
        setup->common.setCommonData (common);
    }

    // The cast keeps bytes above 127 positive where char is signed.
    int commonByte (int offset) const { return (uint8_t) setup->common.getCommonData()[offset]; }

    std::unique_ptr<Setp_Ribbon> build()
    {
        auto page = std::make_unique<Setp_Ribbon> (engine.get());
        page->setBounds (110, 160, 840, 500);
        page->placeContent();
        page->showZone (0);
        return page;
    }

    static juce::String visibleBlocks (const Setp_Ribbon& page) { return visibleOf (page.blocks); }
};

TEST_F (RibbonPageTest, TheSectionCountIsKeptInTheBufferAndDecidesTheSectionsShown)
{
    auto page = build();
    EXPECT_EQ (visibleBlocks (*page), "0 1 2");
    EXPECT_EQ (page->blocks[1]->controls[1]->value, 1);

    // A section edit goes to the instrument only; the next reload shows the buffer's value.
    EXPECT_EQ (parameterMessages (sentAfter ([&] { edit (*page->blocks[1]->controls[1], 0); })), "0:1:1:1=0");
    const auto sent = sentAfter ([&] { edit (page->sections, 0); });
    EXPECT_EQ (parameterMessages (sent), "0:0:0:2=0");
    // Unlike a section edit, the count is also written to the buffer, because the page reads it
    // there to choose the visible blocks.
    EXPECT_EQ (commonByte (38), 0);
    EXPECT_EQ (visibleBlocks (*page), "0");
    // The edit to 0 above never reached the buffer, so the reload caused by the new count brings
    // back the stored 1.
    EXPECT_EQ (page->blocks[1]->controls[1]->value, 1);

    edit (page->sections, 1);
    EXPECT_EQ (commonByte (38), 1);
    EXPECT_EQ (visibleBlocks (*page), "0 1 2");
}

TEST_F (RibbonPageTest, ItShowsAndSendsTheFirstZoneWhicheverZoneIsSelected)
{
    zone (0).setEntryParam (110, 7); // Sector 1's destination
    auto page = build();
    EXPECT_EQ (page->blocks[0]->controls[3]->value, 7);

    const auto selectedOther = sentAfter ([&] { EXPECT_FALSE (page->zoneSelected (3)); });
    // The text before the slash lists the zones asked for, the number after it counts header
    // requests. Zone 3 causes neither, as the page does not show it.
    EXPECT_EQ (zoneRequests (selectedOther) + "/" + headerRequests (selectedOther), "/0");

    const auto selectedFirst = sentAfter ([&] { EXPECT_FALSE (page->zoneSelected (0)); });
    EXPECT_EQ (zoneRequests (selectedFirst) + "/" + headerRequests (selectedFirst), "/1");

    // The text is cut at the equals sign, so the check covers the address and leaves the value
    // open.
    EXPECT_EQ (parameterMessages (sentAfter ([&] { edit (*page->blocks[0]->controls[4], 40); }))
                   .upToFirstOccurrenceOf ("=", false, false),
               "0:2:11:1");

    // A reply for the first zone refreshes the page also while another zone is selected.
    zone (0).setEntryParam (110, 9);
    page->setupReplied (0, 3);
    EXPECT_EQ (page->blocks[0]->controls[3]->value, 9);

    // The header reply refreshes it and asks for the first zone.
    const auto header = sentAfter ([&] { page->setupReplied (SetupReply::header, 3); });
    // This completes the chain begun by selecting the first zone: that asks for the header, and
    // the header's arrival asks for the zone itself.
    EXPECT_EQ (zoneRequests (header), "0");
}

TEST_F (RibbonPageTest, ValueEntryComesFromTheSectionsFieldsOnly)
{
    auto page = build();
    // The section count is a control of the page and not of a block, so there is no block number
    // to report for it.
    page->sections.postValueEntryRequest (page->sections.binding.address.subIndex, 0);
    page->sections.dispatchPendingMessages();
    EXPECT_TRUE (page->events.isEmpty());

    auto& center = *page->blocks[2]->controls[2];
    center.postValueEntryRequest (center.binding.address.subIndex, 0);
    center.dispatchPendingMessages();
    ASSERT_EQ (page->events.size(), 1);
    EXPECT_EQ (page->entryBlock(), 2);
    EXPECT_EQ (page->entryField(), 2);
    EXPECT_EQ (page->valueEntryControl(), &center);
}

TEST_F (RibbonPageTest, BuildingAsksOnlyForTheHeader)
{
    auto page = build();
    const auto sent = sentAfter ([&] { page->sendBuildRequest (4); });
    // Zone 4 is passed in but not asked for, and neither is the first zone, whose request waits
    // for the header's reply.
    EXPECT_EQ (zoneRequests (sent) + "/" + headerRequests (sent), "/1");
}
