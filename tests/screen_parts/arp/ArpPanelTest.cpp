/*
 * Checks the arpeggiator panel apart from the editors that host it: how it loads records, which
 * controls it shows, how a setup zone locks it and what it sends. The tests build raw records as
 * byte blocks, hand them to setArpData and read the controls and step rows back. Changes of a
 * control are played by calling the panel's changeListenerCallback directly, so those steps need
 * no message loop. A test must call build before it uses the helpers that read the panel.
 */
#include "midi/MidiEngineFixture.h"
#include "screen_parts/arp/Arp_Cont.h"
#include "widgets/MouseDriver.h"

#include "format/ArpRecord.h"

namespace
{
    namespace C = ArpControl;
    namespace B = ArpRecord::Byte;

    // A record whose settings bytes hold the given values (the 4 header bytes are 0x7F).
    juce::MemoryBlock record (std::initializer_list<std::pair<int, int>> bytes, int settings = 60)
    {
        // The block starts zeroed, so a setting the caller does not list reads as 0. The filled
        // header makes a reader that starts at the block's beginning pick up 127 where a listed
        // value is expected.
        juce::MemoryBlock block ((size_t) (ArpRecord::headerSize + settings), true);
        auto* b = static_cast<uint8_t*> (block.getData());
        std::fill (b, b + ArpRecord::headerSize, 0x7F);
        for (auto [offset, value] : bytes)
            b[ArpRecord::headerSize + offset] = (uint8_t) value;
        return block;
    }

    // A step record of n steps whose step i holds note i - 5, velocity 2i, duration i, beat i+1.
    juce::MemoryBlock stepRecord (int n)
    {
        // The four rows take 4 * n bytes on top of 74, so 20 steps give 154 settings bytes. Each
        // row has its own formula so that swapped rows show up in the values read back.
        auto block = record ({ { B::mode, 1 }, { B::stepCount, n } }, 74 + 4 * n);
        auto* d = static_cast<uint8_t*> (block.getData()) + ArpRecord::headerSize;
        for (int i = 0; i < n; ++i)
        {
            // Step 0 gives -5, stored as 0xFB, so the row has to read the byte as signed to show
            // -5 again.
            d[ArpRecord::noteOffset (n, i)] = (uint8_t) (i - 5);
            d[ArpRecord::velocityOffset (n, i)] = (uint8_t) (2 * i);
            d[ArpRecord::durationOffset (n, i)] = (uint8_t) i;
            d[ArpRecord::beatOffset (n, i)] = (uint8_t) (i + 1);
        }
        return block;
    }

    // Lets expected bytes be written with gaps while sentAfter gives them without. It suits a
    // single message only, since it would also remove the spaces that separate several messages.
    juce::String bytes (const char* spaced) { return juce::String (spaced).removeCharacters (" "); }
} // namespace

// The panel on an engine whose output reaches the simulated instrument.
class ArpPanel : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
    }

    // Replaces the panel of an earlier call, so a reference returned before must not be used after
    // the next build.
    Arp_Cont& build (ArpTarget target)
    {
        panel = std::make_unique<Arp_Cont> (*engine, target);
        panel->setBounds (0, 0, 992, 704);
        return *panel;
    }

    int value (int index) { return panel->control (index).value; }
    bool shown (int index) { return panel->control (index).isVisible(); }

    std::unique_ptr<Arp_Cont> panel;
};

TEST_F (ArpPanel, LoadsEveryValueOfARecordClampedToItsControl)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock record;
        std::vector<std::pair<int, int>> expected; // control index, value
    };
    // Tempo is a word in hundredths with the high byte first: 0x07CF is 1999, giving 19 and
    // fraction 99. 0x8000 is 32768, so 327 is clamped to 320 while the fraction keeps its 68.
    // Among the signed bytes, 0xA8 is 168 - 256 = -88, and mode 0x80 is -128, which clamps to -1.
    const Case cases[] = {
        { "empty record: the value for 0 after clamping",
          {},
          { { C::beats, 1 },
            { C::duration, 1 },
            { C::fixedVelocity, 1 },
            { C::tempo, 19 },
            { C::fraction, 0 },
            { C::mode, 0 },
            { C::durationPattern, 0 },
            { C::amount, 0 } } },
        { "mode byte 0x80 is Off", record ({ { B::mode, 0x80 } }), { { C::mode, -1 } } },
        { "mode byte 2 clamps to Step", record ({ { B::mode, 2 } }), { { C::mode, 1 } } },
        { "amount bytes are signed", record ({ { B::amount, 0xA8 } }), { { C::amount, -88 } } },
        { "amount 0x7F clamps to 88", record ({ { B::amount, 0x7F } }), { { C::amount, 88 } } },
        { "duration pattern is read unsigned",
          record ({ { B::durationPattern, 0xFF } }),
          { { C::durationPattern, 100 } } },
        { "patterns take one byte",
          record ({ { B::shiftPattern, 0xFF }, { B::velocityPattern, 0x80 } }),
          { { C::shiftPattern, 255 }, { C::velocityPattern, 128 } } },
        { "tempo word 2000",
          record ({ { B::tempo, 0x07 }, { B::tempo + 1, 0xD0 } }),
          { { C::tempo, 20 }, { C::fraction, 0 } } },
        { "tempo word 1999",
          record ({ { B::tempo, 0x07 }, { B::tempo + 1, 0xCF } }),
          { { C::tempo, 19 }, { C::fraction, 99 } } },
        { "tempo word 0x8000", record ({ { B::tempo, 0x80 } }), { { C::tempo, 320 }, { C::fraction, 68 } } },
        { "key zones and the header skipped",
          record ({ { B::keyZoneLow, 36 }, { B::keyZoneHigh, 96 }, { B::state, 1 } }),
          { { C::keyZoneLow, 36 }, { C::keyZoneHigh, 96 }, { C::state, 1 } } },
    };
    for (const auto& c : cases)
    {
        // A new panel for each case keeps values loaded from one record out of the next, which
        // matters because a case lists only the controls it is about.
        auto& p = build (ArpTarget::forChannel (3));
        p.setArpData (c.record);
        for (auto [index, expected] : c.expected)
            EXPECT_EQ (value (index), expected) << c.name << ", control " << index;
    }
}

TEST_F (ArpPanel, EachModeShowsItsOwnControls)
{
    auto& p = build (ArpTarget::forChannel (3));
    EXPECT_TRUE (shown (C::state));
    EXPECT_TRUE (shown (C::mode));
    // No record has been loaded yet, and tempo is already hidden.
    EXPECT_FALSE (shown (C::tempo));

    // 0xFF reads as -1, the same Off that 0x80 reaches by clamping.
    p.setArpData (record ({ { B::mode, 0xFF } }));
    for (int k : { C::keyZoneLow, C::latch, C::tempo, C::beats, C::playOrder, C::numberSteps })
        EXPECT_FALSE (shown (k)) << "Off, control " << k;
    EXPECT_FALSE (p.sequencer.isVisible());
    EXPECT_FALSE (p.zoneStrip.isVisible());

    // Classic with Shift Mode 1, Velocity 6 and Duration Mode 1: the pattern controls instead.
    p.setArpData (record ({ { B::shiftMode, 1 }, { B::velocity, 6 }, { B::durationMode, 1 } }));
    for (int k :
         { C::keyZoneLow, C::latch, C::tempo, C::beats, C::shiftPattern, C::velocityPattern, C::durationPattern })
        EXPECT_TRUE (shown (k)) << "Classic, control " << k;
    // Tempo is shown here while fraction stays hidden, so the two parts of the tempo word do not
    // share one visibility rule.
    for (int k : { C::playOrder, C::amount, C::fixedVelocity, C::duration, C::numberSteps, C::fraction })
        EXPECT_FALSE (shown (k)) << "Classic, control " << k;
    EXPECT_TRUE (p.zoneStrip.isVisible());

    // The panel still shows the Classic controls, so this also checks that a step record hides
    // what the previous one had shown.
    p.setArpData (stepRecord (8));
    EXPECT_TRUE (shown (C::numberSteps));
    EXPECT_TRUE (p.sequencer.isVisible());
    for (int k : { C::beats, C::velocity, C::shiftPattern, C::durationPattern })
        EXPECT_FALSE (shown (k)) << "Step, control " << k;
}

TEST_F (ArpPanel, AStepRecordFillsTheRowsAndScrollsOnlyPastSixteenSteps)
{
    auto& p = build (ArpTarget::forChannel (0));
    p.setArpData (stepRecord (20));
    EXPECT_EQ (value (C::numberSteps), 20);
    EXPECT_EQ (p.sequencer.getNumSteps(), 20);
    EXPECT_EQ (p.sequencer.getBounds(), juce::Rectangle<int> (14, 130, 864, 490));
    EXPECT_TRUE (p.scrollBar.isVisible());
    // 20 steps less the 16 that fit leave 4 positions to scroll.
    EXPECT_EQ (p.scrollBar.maximum, 4);
    // The expected values follow from stepRecord: 0 - 5 = -5, 2 * 19 = 38, 7, and 19 + 1 = 20.
    EXPECT_EQ (p.sequencer.noteRow.stepValue (0), -5);
    EXPECT_EQ (p.sequencer.velocityRow.stepValue (19), 38);
    EXPECT_EQ (p.sequencer.durationRow.stepValue (7), 7);
    EXPECT_EQ (p.sequencer.beatRow.stepValue (19), 20);

    // The bar moves the view; 16 steps need none.
    p.scrollBar.position = 3;
    p.changeListenerCallback (&p.scrollBar);
    EXPECT_EQ (p.sequencer.getFirstVisibleStep(), 3);
    p.setArpData (stepRecord (16));
    EXPECT_FALSE (p.scrollBar.isVisible());

    // A step record that ends before its step count changes neither the count nor the rows.
    p.setArpData (record ({ { B::mode, 1 } }, 50));
    // Both values are left from the 16-step record loaded just before on the same panel.
    EXPECT_EQ (value (C::numberSteps), 16);
    EXPECT_EQ (p.sequencer.noteRow.stepValue (0), -5);
}

TEST_F (ArpPanel, ASetupZoneLocksTheModeAndExplainsWhy)
{
    auto& p = build (ArpTarget::forZone (2));
    EXPECT_FALSE (shown (C::mode));
    EXPECT_EQ (p.control (C::syncType).getX(), 540);
    // Tempo and fraction are checked by position: one lies above the panel's top edge, the other
    // left of its left edge.
    EXPECT_LT (p.control (C::tempo).getY(), 0);
    EXPECT_LT (p.control (C::fraction).getX(), 0);
    EXPECT_EQ (p.control (C::beats).binding.address.part, 2);
    EXPECT_EQ (p.control (C::beats).binding.address.kind, 5);
    EXPECT_EQ (p.control (C::preset).binding.address.field, 37);

    // The mode control is hidden here, yet a change reported for it still has to bring up the
    // hint.
    p.changeListenerCallback (&p.control (C::mode));
    ASSERT_NE (p.getHint(), nullptr);
    EXPECT_EQ (p.getHint()->getText(), "The Arp Mode cannot be changed here. Select Arp Presets instead.");
    // The hint goes by itself while messages are pumped. The wait ends as soon as it has gone, or
    // after 5 seconds.
    pumpUntil ([&] { return p.getHint() == nullptr; }, 5000);
    EXPECT_EQ (p.getHint(), nullptr);
}

TEST_F (ArpPanel, ValueEntryRequestsReachTheOwnerUnlessTheControlIsLocked)
{
    auto& p = build (ArpTarget::forChannel (4));
    p.setArpData (record ({ { B::velocity, 5 } }));
    // The click queues the request on the control. The callback then passes it to the panel's own
    // events, where the owner finds it together with valueEntryIndex.
    MouseDriver::click (p.control (C::fixedVelocity), 20, 30);
    p.changeListenerCallback (&p.control (C::fixedVelocity));
    ASSERT_EQ (p.events.size(), 1);
    EXPECT_EQ (ControlEvent::kind (p.events[0]), MarvolenContEventKind::valueEntryRequest);
    EXPECT_EQ (p.valueEntryIndex, C::fixedVelocity);

    auto& zone = build (ArpTarget::forZone (1));
    zone.control (C::numberSteps).postValueEntryRequest (C::numberSteps, 0);
    zone.changeListenerCallback (&zone.control (C::numberSteps));
    // Both queues have to be empty: a locked control's request is neither passed on nor left
    // behind to turn up with a later change.
    EXPECT_TRUE (zone.events.isEmpty());
    EXPECT_TRUE (zone.control (C::numberSteps).events.isEmpty());
}

TEST_F (ArpPanel, AskingForTheRecordNamesTheTarget)
{
    auto& p = build (ArpTarget::forChannel (3));
    // The channel and zone requests differ from the sixth byte on, and channel 3 appears as the
    // ninth byte.
    EXPECT_EQ (sentAfter ([&] { p.requestArpState(); }), bytes ("F0 07 46 03 00 02 00 00 03 06 00 00 F7"));
    auto& zone = build (ArpTarget::forZone (2));
    EXPECT_EQ (sentAfter ([&] { zone.requestArpState(); }), bytes ("F0 07 46 03 00 0B 00 00 00 02 02 00 F7"));
    // The index 2 is not enough on its own: with kind none nothing is sent.
    auto& none = build (ArpTarget{ ArpTarget::Kind::none, 2 });
    EXPECT_EQ (sentAfter ([&] { none.requestArpState(); }), "");
}
