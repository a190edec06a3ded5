#include "MidiEngineFixture.h"

// The simulated instrument's own behaviours that start-up and port tests rely on, checked
// against the engine: which port pair reaches it, which model it claims to be, and silence
// that begins in the middle of a session.
class SimulatedInstrument : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        zerva.setSilent (true);
        other.setSilent (true);
    }

    bool identifiedWithin (int timeoutMs)
    {
        return holdsWithin ([&] { return engine->instrumentIdentified.load(); }, timeoutMs);
    }

    void openCrossedPorts()
    {
        engine->selectOutputPort (outputPosition ("Port A"));
        engine->selectInputPort (inputPosition ("Port B"));
    }

    // An interface whose second connection has differently named sides: the instrument
    // listens on the output "Port A" and answers on the input "Port B".
    SimulatedZerva crossed{ devices, SimulatedZerva::DeviceNames{ "Port B", "Port A" } };
};

TEST_F (SimulatedInstrument, AnswersOnlyOnItsOwnPairOfPorts)
{
    struct Case
    {
        const char* input;
        const char* output;
        bool identified;
    };
    const Case cases[] = {
        { "Port B", "Port A", true },
        { "Zerva USB MIDI", "Port A", false }, // its answer goes to an input nobody opened
        { "Port B", "Zerva USB MIDI", false }, // the request never reaches it
    };
    for (const auto& c : cases)
    {
        engine->selectOutputPort (outputPosition (c.output));
        engine->selectInputPort (inputPosition (c.input));
        crossed.clearReceived();
        engine->sendIdentityRequest();
        EXPECT_EQ (identifiedWithin (c.identified ? 5000 : 400), c.identified) << c.input << " / " << c.output;
    }
}

TEST_F (SimulatedInstrument, NamesTheModelItAnswersAs)
{
    struct Case
    {
        SimulatedZerva::Model model;
        const char* name;
        bool identified;
    };
    const Case cases[] = {
        { SimulatedZerva::zerva, "MARVOLEN Zerva", true },
        { SimulatedZerva::ulmaro, "MARVOLEN Ulmaro", false },
    };
    openCrossedPorts();
    for (const auto& c : cases)
    {
        crossed.answerAs (c.model);
        engine->setDeviceName ({});
        engine->sendIdentityRequest();
        EXPECT_TRUE (pumpUntil ([&] { return engine->getDeviceName() == c.name; })) << c.name;
        EXPECT_EQ (engine->instrumentIdentified.load(), c.identified) << c.name;
    }
}

TEST_F (SimulatedInstrument, FallsSilentAfterTheRequestsItWasToldToAnswer)
{
    openCrossedPorts();
    // The identity request and the channel programs request that its reply sets off (after the
    // controllers the reply also sends, which need no answer).
    crossed.fallSilentAfterAnswering (2);
    engine->sendIdentityRequest();
    ASSERT_TRUE (identifiedWithin (5000));
    // The channel programs request: a data request (13 bytes) with command 4, part 3.
    const auto programsRequested = [&]
    {
        for (const auto& m : crossed.received())
            if (m.size() == 13 && m[0] == 0xF0 && m[5] == 0x04 && m[9] == 0x03)
                return true;
        return false;
    };
    ASSERT_TRUE (pumpUntil (programsRequested));

    const auto before = crossed.received().size();
    engine->sendIdentityRequest();
    EXPECT_TRUE (crossed.waitForReceived (before + 1));
    EXPECT_FALSE (identifiedWithin (400));

    // Switched on again, it answers as before.
    crossed.setSilent (false);
    engine->sendIdentityRequest();
    EXPECT_TRUE (identifiedWithin (5000));
}

TEST_F (SimulatedInstrument, ALateAnswerStillArrives)
{
    openCrossedPorts();
    crossed.setReplyDelay (600);
    engine->sendIdentityRequest();
    EXPECT_FALSE (identifiedWithin (200));
    EXPECT_TRUE (identifiedWithin (5000));
}
