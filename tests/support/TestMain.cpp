#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

// Every test runs with JUCE's message manager in place, as the program does, so that timers,
// change messages and asynchronous updates can be pumped by the tests that need them.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
