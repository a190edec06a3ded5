#include "midi/MidiEngineFixture.h"
#include "screen_parts/arp/SeqArp_Cont.h"
#include "widgets/MouseDriver.h"

// The step sequencer on an engine whose output reaches the simulated instrument.
class StepSequencer : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
        target (ArpTarget::forChannel (2));
    }

    void target (ArpTarget edited) { arpTarget = edited; }

    // A sequencer of n steps placed as the panel places it, with one row unfolded.
    SeqArp_Cont& make (int n, int unfoldedRowCode = 4)
    {
        seq = std::make_unique<SeqArp_Cont> (*engine, arpTarget);
        seq->setBounds (14, 130, 864, 490);
        seq->setNumberOfSteps (n);
        seq->expandRow (unfoldedRowCode);
        return *seq;
    }

    // Presses step `step` of a row 10 pixels above its value box and drags by (dx, dy).
    juce::String drag (ArpSeqRow& row, int step, int dx, int dy)
    {
        const int x = step * ArpSeqRow::stepWidth + 20, y = row.getHeight() - 30;
        return sentAfter (
            [&]
            {
                MouseDriver::press (row, x, y);
                MouseDriver::dragTo (row, x + dx, y + dy);
            });
    }

    ArpTarget arpTarget;
    std::unique_ptr<SeqArp_Cont> seq;
};

TEST_F (StepSequencer, WhicheverRowIsUnfoldedTheRowsEndAt490)
{
    struct Case
    {
        int rowCode;
        int tops[4];
    };
    const Case cases[] = {
        { 4, { 36, 350, 390, 450 } },
        { 6, { 36, 76, 390, 450 } },
        { 8, { 36, 76, 116, 450 } },
        { 10, { 36, 76, 116, 176 } },
    };
    for (const auto& c : cases)
    {
        auto& s = make (20, c.rowCode);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ (s.rows[r]->getY(), c.tops[r]) << "row code " << c.rowCode << ", row " << r;
        EXPECT_EQ (s.beatRow.getBottom(), SeqArp_Cont::rowsBottom) << "row code " << c.rowCode;
    }
}

TEST_F (StepSequencer, ADragSendsTheStepAddressedByTheTarget)
{
    // The program of the third MIDI channel: step 0 of the Note row to -12.
    auto& s = make (16, 4);
    EXPECT_EQ (drag (s.noteRow, 0, 0, 52), "B26E01 B26F00 B27006 B27100 B27222 B2763F B27774");
    EXPECT_EQ (s.noteRow.stepValue (0), -12);

    // Zone 2 of the setup: step 5 of the Velocity row to 10, on the first MIDI channel.
    target (ArpTarget::forZone (2));
    auto& z = make (16, 6);
    EXPECT_EQ (drag (z.velocityRow, 5, 0, -22), "B06E05 B06F02 B07005 B07105 B07223 B07640 B0770A");
}

TEST_F (StepSequencer, SidewaysMovementCountsWholeFourPixelSteps)
{
    struct Case
    {
        int dx;
        int expected;
    };
    for (const auto& c : { Case{ 8, 2 }, Case{ -3, 0 }, Case{ -4, -1 }, Case{ 7, 1 } })
    {
        auto& s = make (16, 6);
        drag (s.velocityRow, 3, c.dx, 0);
        EXPECT_EQ (s.velocityRow.stepValue (3), c.expected) << "dx " << c.dx;
    }
}

TEST_F (StepSequencer, ValuesStopAtTheRowsRangeAndEveryDragEventStillSends)
{
    auto& s = make (16, 8);
    drag (s.durationRow, 2, 0, -600);
    EXPECT_EQ (s.durationRow.stepValue (2), 100);
    const auto again = sentAfter ([&] { MouseDriver::dragTo (s.durationRow, 2 * 54 + 20, -700); });
    EXPECT_EQ (again, "B26E01 B26F00 B27006 B27102 B27224 B27640 B27764");
}

TEST_F (StepSequencer, PressesThatEditNothing)
{
    auto& s = make (8, 4);
    // A folded row unfolds on a press; the drag that follows sends nothing.
    EXPECT_EQ (drag (s.beatRow, 1, 0, -40), "");
    pumpUntil ([&] { return !s.beatRow.folded; }, 2000);
    EXPECT_FALSE (s.beatRow.folded);
    EXPECT_TRUE (s.noteRow.folded);

    // Right of the last of 8 steps, at any height, nothing happens.
    EXPECT_EQ (drag (s.beatRow, 9, 0, -40), "");
    EXPECT_EQ (s.beatRow.stepValue (9), 0);

    // A press on the step numbers brings the Note row back.
    MouseDriver::press (s, 30, 10);
    EXPECT_FALSE (s.noteRow.folded);
}

TEST_F (StepSequencer, ARowKeepsValuesPastALoweredStepCount)
{
    auto& s = make (16, 4);
    s.noteRow.setStepValue (12, 7);
    EXPECT_FALSE (s.noteRow.setStepValue (12, 7));
    EXPECT_TRUE (s.noteRow.setStepValue (70, 300)); // past the 64 kept at first, clamped
    EXPECT_EQ (s.noteRow.stepValue (70), 127);
    s.setNumberOfSteps (4);
    s.scrollToStep (0);
    s.setNumberOfSteps (16);
    EXPECT_EQ (s.noteRow.stepValue (12), 7);
    s.scrollToStep (3);
    EXPECT_EQ (s.noteRow.getX(), -3 * 54);
    s.setNumberOfSteps (20);
    EXPECT_EQ (s.getFirstVisibleStep(), 0);
}
