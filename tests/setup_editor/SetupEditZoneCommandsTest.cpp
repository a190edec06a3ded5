/*
 * Checks the commands that delete and duplicate zones, and the step by step re-read of zones that
 * follows some actions. A command goes from its button to a question box, then on OK to the
 * instrument, and only when the box times out does the buffer follow. The tests call that timeout
 * themselves instead of waiting. Each zone carries a mark that moves or is copied with its data,
 * which shows where its contents ended up.
 */
#include "SetupEditFixture.h"

#include "widgets/SmallWidgets.h"

namespace
{
    // The remote command controllers of command c for zone value v, as the instrument gets them.
    juce::String remoteCommand (int command, int value)
    {
        // Only 112 and 114 vary, with the command and the zone index. Deleting zone 3 puts 10 on
        // 112 and 2 on 114. The order counts, since the whole text is compared.
        const std::pair<int, int> controllers[] = { { 115, 4 },  { 111, 0 },     { 112, command },
                                                    { 113, 64 }, { 114, value }, { 116, 64 },
                                                    { 117, 0 },  { 118, 64 },    { 119, 0 } };
        juce::StringArray sent;
        for (const auto& [controller, data] : controllers)
            sent.add (hexOf ({ 0xB0, (uint8_t) controller, (uint8_t) data }));
        return sent.joinIntoString (" ");
    }
} // namespace

class SetupZoneCommands : public SetupEditFixture
{
protected:
    void withZones (int count, int current)
    {
        setZoneCount (count);
        // The count byte may be as high as 200 in these tests, but only 16 zones are marked.
        markZones (juce::jmin (count, 16));
        editor->selectZone (current);
        drain();
    }

    Message_Box& box()
    {
        // EXPECT and not ASSERT, as a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_NE (editor->messageBox, nullptr);
        return *editor->messageBox;
    }
};

TEST_F (SetupZoneCommands, DeleteMovesTheLaterZonesDownAndReadsThemAgainFromTheDeletedOne)
{
    withZones (6, 2);
    editor->commandButton (SetupEdit::deleteZoneId)->click();
    EXPECT_EQ (box().getText(), "Delete Zone 3 ?");

    EXPECT_EQ (sentAfter ([&] { box().okButton->click(); }), remoteCommand (10, 2));
    EXPECT_EQ (box().getText(), "Deleting...");
    EXPECT_FALSE (box().okButton->isVisible());

    // The instrument has had its time: the buffer follows it and the zones from 3 on are read again.
    juce::String sent = sentAfter ([&] { editor->messageBoxTimeout (&box(), SetupEdit::deleteBox); });
    EXPECT_EQ (editor->messageBox, nullptr);
    EXPECT_EQ (zoneCount(), 5);
    // Zones 2, 3 and 4 now hold the marks 103, 104 and 105 of their former successors, but byte 3
    // is rewritten to the new place.
    for (int z : { 2, 3, 4 })
    {
        EXPECT_EQ (mark (z), 100 + z + 1) << "zone " << z;
        EXPECT_EQ (ownNumber (z), z);
    }
    EXPECT_EQ (mark (1), 101);
    EXPECT_EQ (visibleZoneButtons().joinIntoString (" "), "1 2 3 4 5");

    // Each zone reply carries the re-read one zone on, from the deleted zone's place.
    EXPECT_EQ (sent, headerRequest + " " + zoneRequest (2));
    ASSERT_NE (editor->progressBar, nullptr);
    // Five zones are left and reading starts at index 2, so 5 - 2 = 3 segments.
    EXPECT_EQ (editor->progressBar->segments, 3);
    EXPECT_TRUE (editor->receiving);
    EXPECT_EQ (sentAfter ([&] { announce (2); }), zoneRequest (3));
    EXPECT_EQ (sentAfter ([&] { announce (3); }), zoneRequest (4));
    EXPECT_EQ (editor->progressBar->filled, 2);
    // The reply for the last zone ends the chain: no further request, and the bar and the
    // receiving state go.
    EXPECT_EQ (sentAfter ([&] { announce (4); }), "");
    EXPECT_EQ (editor->progressBar, nullptr);
    EXPECT_FALSE (editor->receiving);
}

TEST_F (SetupZoneCommands, DeletingTheLastZoneAsksOnlyForTheHeader)
{
    withZones (6, 5);
    editor->commandButton (SetupEdit::deleteZoneId)->click();
    // The result is dropped on purpose; the call only lets the command go out before the next
    // measurement.
    sentAfter ([&] { box().okButton->click(); });
    const auto sent = sentAfter ([&] { editor->messageBoxTimeout (&box(), SetupEdit::deleteBox); });
    // Nothing has moved up into place 5, so there is no zone to read again.
    EXPECT_EQ (sent, headerRequest);
    EXPECT_EQ (editor->progressBar, nullptr);
    EXPECT_FALSE (editor->receiving);
    // The header's reply then makes the new last zone current.
    announce (SetupReply::header);
    EXPECT_EQ (editor->currentZone, 4);
}

TEST_F (SetupZoneCommands, DuplicateAppendsACopyOfTheCurrentZone)
{
    withZones (5, 2);
    editor->commandButton (StsButId::duplicate)->click();
    EXPECT_EQ (box().getText(), "Duplicate Zone 3  ?");
    EXPECT_EQ (sentAfter ([&] { box().okButton->click(); }), remoteCommand (9, 2));
    EXPECT_EQ (box().getText(), "Duplicating...");

    const auto sent = sentAfter ([&] { editor->messageBoxTimeout (&box(), SetupEdit::duplicateBox); });
    EXPECT_EQ (zoneCount(), 6);
    // The copy lands behind the old last zone, at index 5, with the mark 100 + 2 of its source but
    // a number of its own.
    EXPECT_EQ (mark (5), 102);
    EXPECT_EQ (ownNumber (5), 5);
    // Only the beginning is compared, so further messages may follow these two requests.
    EXPECT_TRUE (sent.startsWith (headerRequest + " " + zoneRequest (5))) << sent;
    EXPECT_EQ (box().getText(), "Receiving...");
    EXPECT_EQ (box().getMessageId(), SetupEdit::receivingBox);
    // Duplicating has a third stage: this box stays until a timeout of its own.
    editor->messageBoxTimeout (&box(), SetupEdit::receivingBox);
    EXPECT_EQ (editor->messageBox, nullptr);
}

TEST_F (SetupZoneCommands, CommandsAtTheirLimitsAskNothing)
{
    struct Case
    {
        int count, buttonId;
    };
    // A count of 30 is limited to 16, so it blocks duplicating just as 16 does.
    for (const auto& c :
         { Case{ 16, StsButId::duplicate }, Case{ 30, StsButId::duplicate }, Case{ 4, SetupEdit::deleteZoneId } })
    {
        withZones (c.count, 0);
        editor->commandButton (c.buttonId)->click();
        EXPECT_EQ (editor->messageBox, nullptr) << c.count << " zones, button " << c.buttonId;
    }
}

TEST_F (SetupZoneCommands, CancelClosesTheBoxAndSendsNothing)
{
    for (int id : { StsButId::duplicate, SetupEdit::deleteZoneId })
    {
        withZones (6, 1);
        editor->commandButton (id)->click();
        EXPECT_EQ (sentAfter ([&] { box().cancelButton->click(); }), "");
        EXPECT_EQ (editor->messageBox, nullptr);
        EXPECT_EQ (zoneCount(), 6);
    }
}

TEST_F (SetupZoneCommands, WithoutAnOutputNothingChanges)
{
    withZones (6, 1);
    // Closed only after the zones are set up and the selection's requests have gone out.
    engine->getPortHolder()->closeDevice (false, engine->getPortHolder()->outputIndex);
    for (int id : { StsButId::duplicate, SetupEdit::deleteZoneId })
    {
        editor->commandButton (id)->click();
        box().okButton->click();
        // The box closes at the click itself, without the waiting stage, and the buffer is left as
        // it was.
        EXPECT_EQ (editor->messageBox, nullptr);
        EXPECT_EQ (zoneCount(), 6);
        EXPECT_EQ (mark (1), 101);
    }
}

TEST_F (SetupZoneCommands, TheRereadOfSixteenZonesNeverAsksPastTheLast)
{
    withZones (200, 0);
    // The mix page starts a re-read of all zones from the first, and each announced reply asks for
    // the next.
    EXPECT_EQ (sentAfter ([&] { editor->buildPage (0, SetupPageId::mix); }), zoneRequest (0));
    ASSERT_NE (editor->progressBar, nullptr);
    EXPECT_EQ (editor->progressBar->segments, 16);
    juce::StringArray asked;
    for (int z = 0; z < 16; ++z)
        asked.add (sentAfter ([&] { announce (z); }));
    EXPECT_EQ (asked[14], zoneRequest (15));
    // The count byte says 200, but after index 15 there is no further request.
    EXPECT_EQ (asked[15], "");
    EXPECT_EQ (editor->progressBar, nullptr);
}

TEST_F (SetupZoneCommands, NoZonesStartNoReread)
{
    withZones (0, 0);
    // With no zones there is no first request either, so no reply could ever end a re-read; none
    // is begun.
    EXPECT_EQ (sentAfter ([&] { editor->buildPage (0, SetupPageId::mix); }), "");
    EXPECT_EQ (editor->progressBar, nullptr);
    EXPECT_FALSE (editor->receiving);
}
