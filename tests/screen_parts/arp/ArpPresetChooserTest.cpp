/*
 * Checks the preset chooser of the arpeggiator page: the texts shown for presets, scrolling and
 * picking in the list, and what choosing a preset sends. Presses on the list queue events there;
 * the page's changeListenerCallback takes them, sends the preset and asks for the arpeggio record.
 * The last tests follow the answer back from the simulated instrument to the panel. Those answers
 * arrive asynchronously, so the tests pump messages and wait for a buffer's announcement count
 * before they compare.
 */
#include "midi/MidiEngineFixture.h"
#include "model/BankClasses.h"
#include "screen_parts/arp/Edit_Arp.h"
#include "support/BankImageBuilder.h"
#include "widgets/MouseDriver.h"

#include "format/ArpRecord.h"

namespace
{
    // A preset record: its name, then settings whose mode lands on object byte 61 and the step
    // count on byte 71.
    juce::MemoryBlock preset (const juce::String& name, int mode, int steps, int size = 96)
    {
        auto record = BankImageBuilder::namedRecord (name, size, 0);
        // A record of 71 bytes or fewer has no byte 71, so neither value is written. The test of
        // the marks uses this for a stub of 10 bytes.
        if (size > 71)
        {
            record[61] = (char) mode;
            record[71] = (char) steps;
        }
        return record;
    }

    // The page's list of presets after a press on the preset box.
    ArpPGrid& openList (Edit_Arp& page)
    {
        // The callback is called as if the box had reported a press. It has to have created the
        // chooser by the time it returns, because the next line uses it unchecked.
        page.changeListenerCallback (&page.panel.presetBox);
        return page.getChooser()->grid;
    }

    // Writes events as kind:value in queue order, so "7:10" is one event of kind 7 for preset 10.
    juce::String kinds (const juce::Array<ControlEvent::Word>& words)
    {
        juce::StringArray out;
        for (auto w : words)
            out.add (juce::String (ControlEvent::kind (w)) + ":" + juce::String (ControlEvent::value (w)));
        return out.joinIntoString (" ");
    }
} // namespace

TEST (ArpPresetText, NumbersHaveFourDigits)
{
    // Short numbers are padded with zeros on the left, so 42 becomes 0042, while 4100 already has
    // four digits and stays as it is.
    for (auto [id, text] :
         { std::pair<int, const char*>{ 7, "0007" }, { 42, "0042" }, { 123, "0123" }, { 4100, "4100" }, { 0, "0000" } })
        EXPECT_EQ (ArpPresetText::number (id), text);
}

TEST (ArpPresetText, TheMarkTellsAClassicArpeggioFromAStepSequence)
{
    ObjStore store;
    store.parseImage (ObjTypeCode::arpPreset,
                      BankImageBuilder (ObjTypeCode::arpPreset)
                          .object (1, preset ("Step Eight", 1, 8))
                          .object (2, preset ("Step Back", 1, 0xF8))
                          .object (3, preset ("Plain", 0, 0))
                          .object (4, preset ("Two", 2, 8))
                          .object (5, preset ("Max", 255, 8))
                          .object (6, preset ("Stub", 1, 8, 10))
                          .build(),
                      200);
    // Entry 0 is a filler so that a preset's id is also its index. Step count 0xF8 reads as
    // signed, 248 - 256 = -8. Modes other than 0 and 1 get no mark, and neither does the stub,
    // which is too short to hold a mode.
    const char* expected[] = { "", "STEP. SEQ: 8", "STEP. SEQ: -8", "CLASSIC", "", "", "" };
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ (ArpPresetText::mark (store, id), expected[id]) << "preset " << id;
    EXPECT_EQ (ArpPresetText::mark (store, 9), "") << "absent";
}

// The page on an engine whose ports reach the simulated instrument, with a bank of presets.
class ArpPage : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        openZervaPorts();
    }
    // The page goes before the engine, as the window's screens go before the processor.
    void TearDown() override
    {
        page = nullptr;
        MidiEngineFixture::TearDown();
    }

    // n presets numbered 1 to n.
    void useBank (int n)
    {
        BankImageBuilder bank (ObjTypeCode::arpPreset);
        // Odd ids get mode 1 and even ids mode 0, so the bank mixes step sequences with classic
        // arpeggios. The id also serves as the step count.
        for (int id = 1; id <= n; ++id)
            bank.object (id, preset ("Preset " + juce::String (id), id % 2, id));
        engine->qor.arpPresets.store.parseImage (ObjTypeCode::arpPreset, bank.build(), 200);
    }

    // Replaces the page of an earlier call, so references to the old page end here. The new page
    // is built inside sentAfter, which keeps its opening request apart from what a test captures
    // later.
    Edit_Arp& open (ArpTarget target)
    {
        // What the page sends as it opens has arrived before the test looks at what follows.
        openingRequest = sentAfter ([&] { page = std::make_unique<Edit_Arp> (*engine, target); });
        page->fillArea (992, 704);
        return *page;
    }

    std::unique_ptr<Edit_Arp> page;
    juce::String openingRequest;
};

TEST_F (ArpPage, TheListCoversThePageAndListsTheFactoryBank)
{
    auto& p = open (ArpTarget::forChannel (0));
    auto& list = openList (p);
    EXPECT_EQ (p.getChooser()->getBounds(), juce::Rectangle<int> (0, 0, 992, 704));
    EXPECT_EQ (list.getBounds(), juce::Rectangle<int> (316, 80, 360, 544));
    // No bank was loaded by this test, so these are the presets the engine starts with.
    EXPECT_EQ (list.getPresetIds().size(), 187);

    // Dragging the thumb to the bottom shows the last full page, the thumb at the bottom.
    MouseDriver::press (list, 345, 10);
    // The drag ends far below the list's height of 544, so the position has to be limited. With 16
    // rows to a page, the last full page starts at 187 - 16 = 171.
    MouseDriver::dragTo (list, 345, 900);
    EXPECT_EQ (list.getFirstRow(), 171);
    // The snapshot makes the list paint without a window, before the thumb's position is read.
    list.createComponentSnapshot (list.getLocalBounds());
    EXPECT_EQ (list.getThumbTop(), 501);
}

TEST_F (ArpPage, PressesPickTheRowUnderThemWhereverTheListIsScrolled)
{
    useBank (20);
    auto& list = openList (open (ArpTarget::forChannel (0)));
    for (int i = 0; i < 5; ++i)
        MouseDriver::wheel (list, -1.0f);
    ASSERT_EQ (list.getFirstRow(), 4);
    MouseDriver::wheel (list, -1.0f);
    EXPECT_EQ (list.getFirstRow(), 4) << "20 presets: the last full page starts at 4";
    // The press is at the very top of the list, yet it selects row 4: the first visible row is
    // added to the row under the mouse.
    MouseDriver::press (list, 100, 0);
    EXPECT_EQ (list.getSelectedRow(), 4);

    useBank (10);
    // The list is opened again so that it shows the new bank of 10. The press at 500 lies below
    // the last row and still picks preset 10.
    auto& shortList = openList (*page);
    MouseDriver::press (shortList, 100, 500);
    EXPECT_EQ (kinds (shortList.events), "7:10");
}

TEST_F (ArpPage, AStepPastTheTopIsTakenBackAndASecondOneRemembered)
{
    useBank (40);
    auto& list = openList (open (ArpTarget::forChannel (0)));
    // The first step up from 0 is taken back to 0, but the second leaves the position at -1. The
    // next step down therefore only returns to 0 and does not move the rows.
    MouseDriver::wheel (list, 1.0f);
    EXPECT_EQ (list.getScrollPos(), 0);
    MouseDriver::wheel (list, 1.0f);
    EXPECT_EQ (list.getScrollPos(), -1);
    MouseDriver::wheel (list, -1.0f);
    EXPECT_EQ (list.getScrollPos(), 0);
    EXPECT_EQ (list.getFirstRow(), 0);
}

TEST_F (ArpPage, HoldingTheTrackBelowTheThumbKeepsScrollingUntilRelease)
{
    useBank (40);
    auto& list = openList (open (ArpTarget::forChannel (0)));
    // The press scrolls one row at once. The further rows come from pumping alone, with no more
    // mouse input, and 40 presets leave 24 rows to scroll, so the end is not in the way.
    MouseDriver::press (list, 345, 400);
    EXPECT_EQ (list.getFirstRow(), 1);
    EXPECT_TRUE (pumpUntil ([&] { return list.getFirstRow() >= 3; }, 3000));
    MouseDriver::release (list, 345, 400);
}

TEST_F (ArpPage, ChoosingAPresetSendsItAndAsksForTheRecordWithTheListStillOpen)
{
    auto& p = open (ArpTarget::forChannel (3));
    EXPECT_EQ (openingRequest, "F00746030002000003060000F7");
    auto& list = openList (p);
    // The event is queued directly, so the test does not depend on where row 12 is drawn.
    list.events.add (ControlEvent::make (ArpPGrid::rowPressed, 0, 0, 0, 12));
    const auto sent = sentAfter ([&] { p.changeListenerCallback (&list); });
    // B3 is a control change on channel 3, counted from 0, and preset 12 is the closing 0C. The
    // request for the record comes last, so the answer can reflect the new preset.
    EXPECT_EQ (sent, "B36E01 B36F00 B3700A B37100 B37202 B37640 B3770C F00746030002000003060000F7");
    EXPECT_EQ (p.panel.presetBox.value, 12);
    EXPECT_NE (p.getChooser(), nullptr);

    // The same preset for zone 2 of the setup.
    auto& z = open (ArpTarget::forZone (2));
    auto& zoneList = openList (z);
    zoneList.events.add (ControlEvent::make (ArpPGrid::rowPressed, 0, 0, 0, 12));
    EXPECT_EQ (sentAfter ([&] { z.changeListenerCallback (&zoneList); }),
               "B06E05 B06F02 B07000 B07100 B07225 B07640 B0770C F0074603000B000000020200F7");
}

TEST_F (ArpPage, ADoubleClickAppliesThePresetOncePerPressThenEndsTheChooser)
{
    useBank (10);
    auto& p = open (ArpTarget::forChannel (3));
    auto& list = openList (p);
    MouseDriver::press (list, 100, 40);
    MouseDriver::press (list, 100, 40);
    MouseDriver::doubleClick (list, 100, 40);
    // Two presses and one double click are queued, all for preset 2, and the callback below
    // handles them in one go.
    EXPECT_EQ (kinds (list.events), "7:2 7:2 13:2");
    const auto sent = sentAfter ([&] { p.changeListenerCallback (&list); });
    // Each press sends 8 messages, seven control changes and one request. The double click adds
    // none, since the total is 16, and only ends the chooser.
    EXPECT_EQ (juce::StringArray::fromTokens (sent, false).size(), 2 * 8);
    EXPECT_EQ (p.getChooser(), nullptr);

    // A press on the overlay beside the list ends it without applying anything.
    openList (p);
    EXPECT_EQ (sentAfter (
                   [&]
                   {
                       // The point 20, 20 is outside the list, which starts at 316, 80. The
                       // chooser may go only after messages are pumped, so the wait stays inside
                       // sentAfter and anything sent on the way would be caught.
                       MouseDriver::press (*p.getChooser(), 20, 20);
                       pumpUntil ([&] { return p.getChooser() == nullptr; });
                   }),
               "");
    EXPECT_EQ (p.getChooser(), nullptr);
}

// The record of the page's channel fills it; another channel's record does not, and layer
// replies that arrive right behind the record do not hide it.
TEST_F (ArpPage, OnlyThePagesChannelFillsIt)
{
    auto record = SimulatedZerva::arpPresetRecord (1);
    // Channel 3 gets 77 and channel 4 gets 55, so the value on the panel tells whose record filled
    // it.
    record[ArpRecord::headerSize + ArpRecord::Byte::beats] = 77;
    zerva.setArpRecord (3, record);
    record[ArpRecord::headerSize + ArpRecord::Byte::beats] = 55;
    zerva.setArpRecord (4, record);

    struct Heard final : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { heard = true; }
        bool heard = false;
    } channel4;
    engine->qor.editBuffers[4]->addChangeListener (&channel4);

    // This has to be set before the page opens, because opening already sends the first request.
    zerva.answerArpRequestsWith (SimulatedZerva::ArpAnswer::otherChannel);
    auto& p = open (ArpTarget::forChannel (3));
    ASSERT_TRUE (pumpUntil ([&] { return engine->qor.editBuffers[4]->announcements()[36] == 1; }));
    // Change messages arrive in order: once this one is heard, the reply's has been handled.
    channel4.heard = false;
    // JUCE may merge this with a message still pending for the same buffer. That does no harm,
    // since the merged one also stands for the reply's.
    engine->qor.editBuffers[4]->sendChangeMessage();
    ASSERT_TRUE (pumpUntil ([&] { return channel4.heard; }));
    // The panel still shows 1, the lowest value of beats, and not the 55 of channel 4.
    EXPECT_EQ (p.panel.control (ArpControl::beats).value, 1);

    zerva.answerArpRequestsWith (SimulatedZerva::ArpAnswer::withLayerReplies);
    p.panel.requestArpState();
    EXPECT_TRUE (pumpUntil ([&] { return p.panel.control (ArpControl::beats).value == 77; }));
    engine->qor.editBuffers[4]->removeChangeListener (&channel4);
}

// An answer cut off before its step count keeps the steps shown; no answer keeps everything.
TEST_F (ArpPage, AShortStepAnswerLeavesTheStepsAsTheyWere)
{
    zerva.setArpRecord (3, SimulatedZerva::arpPresetRecord (12));
    auto& p = open (ArpTarget::forChannel (3));
    ASSERT_TRUE (pumpUntil ([&] { return p.panel.sequencer.getNumSteps() == 20; }));
    const int firstNote = p.panel.sequencer.noteRow.stepValue (0);

    struct Heard final : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { heard = true; }
        bool heard = false;
    } channel3;
    auto& buffer = *engine->qor.editBuffers[3];
    buffer.addChangeListener (&channel3);
    // Opening the page has already raised this count, so the short answer is recognised by one
    // more announcement and not by a fixed number.
    const auto before = buffer.announcements()[36];
    zerva.answerArpRequestsWith (SimulatedZerva::ArpAnswer::shortSteps);
    p.panel.requestArpState();
    ASSERT_TRUE (pumpUntil ([&] { return buffer.announcements()[36] == before + 1; }));
    channel3.heard = false;
    buffer.sendChangeMessage(); // heard after the reply's own message
    ASSERT_TRUE (pumpUntil ([&] { return channel3.heard; }));
    buffer.removeChangeListener (&channel3);

    // The mode is still Step after the short answer, which is why the sequencer has to stay
    // visible with its 20 steps.
    EXPECT_EQ (p.panel.control (ArpControl::mode).value, 1);
    EXPECT_EQ (p.panel.control (ArpControl::numberSteps).value, 20);
    EXPECT_EQ (p.panel.sequencer.getNumSteps(), 20);
    EXPECT_EQ (p.panel.sequencer.noteRow.stepValue (0), firstNote);
    EXPECT_TRUE (p.panel.sequencer.isVisible());
}
