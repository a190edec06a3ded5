/*
 * Checks how the audio processor presents the engine's control rows to a plug-in host as
 * parameters: their names, texts and normalised values, and what a write does. The cases start the
 * processor, change the control map behind it and read back through the processor's parameter
 * calls. Two ways of writing are told apart: setParameter leaves the row alone, while
 * setParameterValue acts on the engine, judged by the row, the MIDI sent and the row event queue.
 */
#include "ProcessorFixture.h"

using ProcessorParameters = ProcessorFixture;

TEST_F (ProcessorParameters, EveryRowIsAParameterWithItsHostName)
{
    auto& p = start();
    EXPECT_EQ (host.get<int> ([&] { return p.getNumParameters(); }), 2314);

    // Row 391 is 256 + 1 * 128 + 7, controller 7 of the second channel; 2314 is one past the last
    // row.
    const std::pair<int, const char*> names[] = {
        { 9, "Pan Ch.1" },         { 10, "Level Ch.1" },       { 16, "RFU Ch.2" },    { 255, "Program No. Ch.16" },
        { 391, "MIDI 7 Ch.2" },    { 2303, "MIDI 127 Ch.16" }, { 2304, "RFU Multi" }, { 2305, "Playing Mode" },
        { 2312, "Multi Bank No" }, { 2313, "Multi Prog No" },  { 2314, "" },          { -1, "" },
    };
    // A C++17 lambda cannot capture a structured binding itself, so row is copied into a capture
    // of its own.
    for (const auto& [row, name] : names)
        EXPECT_EQ (host.get<juce::String> ([&, row = row] { return p.getParameterName (row); }), name) << row;
    EXPECT_EQ (p.getParameter (2314), 0.0f);
    EXPECT_EQ (p.getParameterText (2314), "");
}

TEST_F (ProcessorParameters, NormalisedValuesStayWithinZeroAndOne)
{
    auto& p = start();
    p.getNumParameters();
    struct Case
    {
        int row, value;
        float normalised;
    };
    // A value becomes (value - min) / (max - min), held within 0..1: Level 0 gives 96 / 120 = 0.8.
    const Case cases[] = {
        { 10, 0, 0.8f },                           // Level, -96..24
        { 9, -64, 0.0f },                          // Pan, -64..64
        { 9, 64, 1.0f },    { 2309, 32512, 1.0f }, // an override beyond its range, as a placeholder arrangement carries
        { 2309, -5, 0.0f },
    };
    for (const auto& c : cases)
    {
        engine().controlMap.setValue (c.row, c.value);
        EXPECT_FLOAT_EQ (host.get<float> ([&] { return p.getParameter (c.row); }), c.normalised) << c.row;
    }
}

TEST_F (ProcessorParameters, ProgramNumberTextJoinsBankAndNumber)
{
    auto& p = start();
    p.getNumParameters();
    engine().controlMap.setValue (14, 2);
    engine().controlMap.setValue (15, 5);
    // Bank 2 and number 5 are shown as one figure, 2 * 128 + 5 = 261.
    EXPECT_EQ (host.get<juce::String> ([&] { return p.getParameterText (15); }), engine().qor.formatValue (2102, 261));
    engine().controlMap.setValue (10, -6);
    EXPECT_EQ (p.getParameterText (10), engine().qor.formatValue (engine().controlMap.displayFormat (10), -6));
}

TEST_F (ProcessorParameters, AHostCannotSetAValue)
{
    auto& p = start();
    const int before = rowValue (10);
    // Taken as a Level, 0.25 would be -96 + 0.25 * 120 = -66.
    host.run ([&] { p.setParameter (10, 0.25f); });
    EXPECT_EQ (rowValue (10), before);
}

TEST_F (ProcessorParameters, AProgramBelowOneSelectsAndSendsNothingButIsAnnounced)
{
    auto& p = start();
    const int before = rowValue (11);
    // Emptied first, so that the single event counted below comes from this call.
    engine().rowEventQueue.drain();
    EXPECT_EQ (sentAfter ([&] { p.setParameterValue (11, 0); }), "");
    EXPECT_EQ (rowValue (11), before);
    const auto events = engine().rowEventQueue.drain();
    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (ControlEvent::item (events[0]), 11);
}

TEST_F (ProcessorParameters, AnFxChainRowAppliesTheChannelsChainsStoresSendsAndAnnounces)
{
    auto& p = start();
    engine().rowEventQueue.drain();
    const auto sent = sentAfter ([&] { p.setParameterValue (19, 5); });
    EXPECT_EQ (rowValue (19), 5);
    // A parameter change on channel 2 with the AUX 1 chain's address and the value 5.
    EXPECT_TRUE (sent.contains ("B16E01 B16F00 B17005 B17101 B17201 B17640 B17705")) << sent;
    EXPECT_EQ (engine().rowEventQueue.drain().size(), 1u);
}
