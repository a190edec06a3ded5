#include "MidiEngineFixture.h"

#include "midi/PortScan.h"
#include "support/TimerClock.h"

// The port scan against the loopback devices: "Other Synth" is listed before the simulated
// instrument and answers the identity request as another model.
class PortScans : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        other.answerAs ({ 0x10, 0x00, 0x01, 0x00 });
        scan = std::make_unique<PortScan> (*engine);
        scan->onFound = [this] { ++found; };
        scan->onNotConnected = [this] { ++notConnected; };
    }

    void TearDown() override
    {
        scan = nullptr;
        MidiEngineFixture::TearDown();
    }

    // Ports tried before make the holder know both devices of each direction.
    void knowBothDevices()
    {
        engine->selectInputPort (1);
        engine->selectOutputPort (1);
    }

    bool ended()
    {
        return pumpUntil ([&] { return found + notConnected > 0; }, 20000);
    }

    juce::String openInputName() { return engine->portNames[0]; }
    juce::String openOutputName() { return engine->portNames[1]; }

    std::unique_ptr<PortScan> scan;
    int found = 0, notConnected = 0;
};

TEST_F (PortScans, FindsTheInstrumentOnTheSecondInput)
{
    knowBothDevices();
    scan->start();
    EXPECT_TRUE (engine->portScanFlag.load());
    ASSERT_TRUE (ended());

    EXPECT_EQ (found, 1);
    EXPECT_EQ (notConnected, 0);
    EXPECT_EQ (scan->getInputCount(), 2);
    EXPECT_EQ (scan->getInputCursor(), 2);
    EXPECT_EQ (openInputName(), "Zerva USB MIDI");
    EXPECT_EQ (openOutputName(), "Zerva USB MIDI");
    EXPECT_TRUE (engine->instrumentIdentified.load());
}

TEST_F (PortScans, WithNoInstrumentTheScanEndsNotConnected)
{
    // Nothing opened before: input 1 with output 1 only, three steps and the one that ends.
    zerva.setSilent (true);
    other.setSilent (true);
    scan->start();
    ASSERT_TRUE (ended());

    EXPECT_EQ (notConnected, 1);
    EXPECT_EQ (found, 0);
    EXPECT_EQ (scan->getStepCount(), 4);
    EXPECT_STREQ (PortScan::notConnectedText, "NOT CONNECTED!");
}

TEST_F (PortScans, NoStepEndsEarly)
{
    // Four steps of 200 ms: the scan ends no sooner than 600 ms after its first step.
    zerva.setSilent (true);
    other.setSilent (true);
    makeTimerThreadClockStale();
    const auto started = juce::Time::getMillisecondCounterHiRes();
    scan->start();
    ASSERT_TRUE (ended());
    const auto took = juce::Time::getMillisecondCounterHiRes() - started;
    EXPECT_EQ (scan->getStepCount(), 4);
    EXPECT_GE (took, 3 * 200.0);
    EXPECT_LT (took, 3 * 200.0 + 1500);
}

TEST_F (PortScans, TriesEveryOutputForEveryInputBeforeGivingUp)
{
    knowBothDevices();
    zerva.setSilent (true);
    scan->start();
    ASSERT_TRUE (ended());
    EXPECT_EQ (notConnected, 1);
    // (N + 1) inputs, each with M + 1 outputs, one step without a change and its own step,
    // then the step that ends the scan.
    EXPECT_EQ (scan->getStepCount(), 3 * (2 + 3) + 1);
}

TEST_F (PortScans, ALateReplyDoesNotLatchTheNextStepsPorts)
{
    knowBothDevices();
    // The answer arrives after the scan has moved on to the next output.
    zerva.setReplyDelay (300);
    scan->start();
    ASSERT_TRUE (ended());

    EXPECT_EQ (found, 1);
    EXPECT_EQ (openInputName(), "Zerva USB MIDI");
    EXPECT_EQ (openOutputName(), "Zerva USB MIDI");
    EXPECT_TRUE (engine->getPortHolder()->outputOpen.load());
}
