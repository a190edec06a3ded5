/*
 * Drives the setup editor through its buttons, page changes and buffer announcements, and checks
 * the current zone, the visible buttons, the requests sent and the words reported to the main
 * editor. The zone count is a byte in the buffer that the tests change directly; the editor takes
 * notice only at the next selection or announced reply. Zones are counted from 0 in the code and
 * from 1 on the buttons.
 */
#include "SetupEditFixture.h"
#include "support/ScreenReports.h"

#include "events/ControlEvent.h"
#include "events/SelectorCodes.h"
#include "support/PumpMessages.h"

namespace
{
    constexpr int closeId = StsButId::close;
} // namespace

TEST_F (SetupEditFixture, ZoneSelectionStaysInsideTheSetupsZones)
{
    struct Case
    {
        int zoneCountByte, requested, expectedZone;
        const char* buttons;
    };
    // The current zone is limited to the last one: with three zones, request 4 ends at index 2.
    // There are at most five buttons and they do not follow the selection, so zone 12 still shows
    // 1 to 5.
    const Case cases[] = {
        { 3, 1, 1, "1 2 3" },
        { 3, 4, 2, "1 2 3" },         // past the last zone: the last one
        { 0, 2, 0, "" },              // no zones at all: zone 1 of the buffer, no button
        { 200, 12, 12, "1 2 3 4 5" }, // an instrument byte above 16 counts 16 zones
        { 200, 40, 15, "1 2 3 4 5" },
    };
    for (const auto& c : cases)
    {
        // The count has to be in the buffer before selectZone, which limits the request by it and
        // updates the buttons.
        setZoneCount (c.zoneCountByte);
        editor->selectZone (c.requested);
        EXPECT_EQ (editor->currentZone, c.expectedZone) << c.zoneCountByte << " zones, zone " << c.requested;
        EXPECT_EQ (visibleZoneButtons().joinIntoString (" "), c.buttons) << c.zoneCountByte << " zones";
    }
}

TEST_F (SetupEditFixture, DuplicateAndDeleteHideAtTheirLimits)
{
    struct Case
    {
        int count;
        bool duplicateShown, deleteShown;
    };
    // Duplicate goes at 16, and 40 is treated the same way. Delete is hidden at exactly four
    // zones; three and five both show it.
    for (const auto& c : { Case{ 3, true, true }, Case{ 4, true, false }, Case{ 5, true, true }, Case{ 15, true, true },
                           Case{ 16, false, true }, Case{ 40, false, true } })
    {
        setZoneCount (c.count);
        editor->selectZone (0);
        EXPECT_EQ (editor->commandButton (StsButId::duplicate)->isVisible(), c.duplicateShown) << c.count;
        EXPECT_EQ (editor->commandButton (SetupEdit::deleteZoneId)->isVisible(), c.deleteShown) << c.count;
    }
}

TEST_F (SetupEditFixture, AZoneButtonAsksForTheZoneOrTheCommonPartsByPage)
{
    setZoneCount (5);
    EXPECT_EQ (sentAfter ([&] { editor->zoneButtons[1]->click(); }), zoneRequest (1));

    editor->buildPage (editor->currentZone, SetupPageId::common);
    // Building a page sends requests of its own; they are let through here so that only those of
    // the click are compared.
    drain();
    // On the common page the button's own zone is not asked for: its data belongs to the whole
    // setup.
    EXPECT_EQ (sentAfter ([&] { editor->zoneButtons[2]->click(); }), headerRequest + " " + globalRequest);

    editor->buildPage (editor->currentZone, SetupPageId::multiFx);
    drain();
    EXPECT_EQ (sentAfter ([&] { editor->zoneButtons[0]->click(); }), commonRequest);
}

TEST_F (SetupEditFixture, EachPageAsksForWhatItShowsWhenBuilt)
{
    setZoneCount (5);
    editor->selectZone (2);
    drain();
    struct Case
    {
        int pageId;
        juce::String sent;
    };
    // The last four ids build no page. Their empty text does double duty below: nothing is sent,
    // and getPage() has to be null.
    const Case cases[] = {
        { SetupPageId::zone, zoneRequest (2) },
        { SetupPageId::common, headerRequest + " " + zoneRequest (0) }, // zone 1 whatever zone shows
        { SetupPageId::multiFx, commonRequest },
        { SetupPageId::wheel, zoneRequest (2) },
        { SetupPageId::slider, zoneRequest (2) },
        { SetupPageId::switches, zoneRequest (2) },
        { SetupPageId::riff, zoneRequest (2) },
        { SetupPageId::swPedal, zoneRequest (2) },
        { SetupPageId::pads, zoneRequest (2) },
        { SetupPageId::keyTrig, zoneRequest (2) },
        { SetupPageId::ccPedal, zoneRequest (2) },
        { SetupPageId::pressure, zoneRequest (2) },
        { SetupPageId::knob, zoneRequest (2) },
        { 7, "" },
        { 10, "" },
        { 16, "" },
        { 19, "" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (sentAfter ([&] { editor->buildPage (editor->currentZone, c.pageId); }), c.sent) << c.pageId;
        EXPECT_EQ (editor->currentPageId, c.pageId);
        EXPECT_EQ (editor->getPage() != nullptr, c.sent.isNotEmpty()) << c.pageId;
        // A new page is placed over the window, so the close button has to stay on top of it or it
        // could be covered.
        EXPECT_TRUE (editor->commandButton (closeId)->isAlwaysOnTop());
    }
}

TEST_F (SetupEditFixture, WriteAndImportReportTheSetupAndTheZone)
{
    setZoneCount (5);
    editor->selectZone (2);
    ScreenReports reports (*editor);
    struct Case
    {
        int setupRowValue, expectedNumber;
    };
    // Row 2304 of the control map gives the setup number; a value of 0 is reported as setup 1.
    for (const auto& c : { Case{ 37, 37 }, Case{ 0, 1 } })
    {
        engine->controlMap.setValue (2304, c.setupRowValue);
        editor->commandButton (StsButId::write)->click();
        editor->commandButton (SetupEdit::importZoneId)->click();
        // Taking the words also empties the report, as the second pass again expects exactly two.
        const auto words = reports.take();
        ASSERT_EQ (words.size(), 2);
        EXPECT_EQ (words[0], ControlEvent::make (20, 0, SelectorTypeCode::setups, 0, c.expectedNumber));
        // Only the import word names the zone, here index 2; the write word has 0 in that place.
        EXPECT_EQ (words[1], ControlEvent::make (22, 0, SelectorTypeCode::setups, 2, c.expectedNumber));
    }
}

TEST_F (SetupEditFixture, AHeaderWithFewerZonesMakesTheLastZoneCurrent)
{
    setZoneCount (5);
    editor->selectZone (4);
    // Nothing changes on screen yet: the editor still stands on index 4 until the header is
    // announced, and then moves to 2 - 1 = 1.
    setZoneCount (2);
    announce (SetupReply::header);
    EXPECT_EQ (editor->currentZone, 1);
    EXPECT_EQ (visibleZoneButtons().joinIntoString (" "), "1 2");
    EXPECT_TRUE (editor->zoneButtons[1]->isLit());
}

TEST_F (SetupEditFixture, AValueEntryRequestOfAPageControlReachesTheMainEditor)
{
    auto* page = editor->getPage();
    ASSERT_NE (page, nullptr);
    // The index depends on the order in which the zone page adds its children, hence the checked
    // cast below.
    auto* control = page->getChildComponent (3); // MIDI Bank on the zone page
    auto* bank = dynamic_cast<MarvolenCont*> (control);
    ASSERT_NE (bank, nullptr);
    ScreenReports reports (*editor);
    bank->postValueEntryRequest (bank->binding.address.subIndex, 0);
    // The request passes through several asynchronous change messages on its way up, so the
    // message loop has to run for a while.
    pumpMessagesFor (50);
    const auto words = reports.take();
    ASSERT_EQ (words.size(), 1);
    EXPECT_EQ (ControlEvent::kind (words[0]), 19);
    EXPECT_EQ (reports.lastControl, bank);
    EXPECT_TRUE (bank->events.isEmpty());
}

TEST_F (SetupEditFixture, TheLcdShowsTheSetupsNameAndNumber)
{
    auto common = setup().common.getCommonData();
    // Clearing the first 20 bytes removes any earlier name, whose letters would otherwise be
    // joined to the new ones.
    for (int i = 0; i < 20; ++i)
        common[i] = 0;
    common[0] = 'A';
    common[1] = 'B';
    common[3] = 'C'; // a zero byte is skipped, it does not end the name
    setup().common.setCommonData (common);
    engine->controlMap.setValue (2304, 12);

    struct Case
    {
        int given, shown;
    };
    for (const auto& c : { Case{ 7, 7 }, Case{ 0, 12 } }) // no number: the setup the instrument plays
    {
        editor->loadSetup (c.given, 16, 64, 992, 704);
        EXPECT_EQ (editor->lcd->name, "ABC");
        EXPECT_EQ (editor->lcd->number, c.shown) << c.given;
    }
    EXPECT_EQ (editor->lcd->getPosition(), juce::Point<int> (294, 14));
    // Loading a setup leaves the editor on the zone page.
    EXPECT_EQ (editor->currentPageId, SetupPageId::zone);
}
