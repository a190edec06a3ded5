#include <gtest/gtest.h>

#include <cstdlib>

#include <juce_events/juce_events.h>

// Every test runs with JUCE's message manager in place, as the program does, so that timers,
// change messages and asynchronous updates can be pumped by the tests that need them.
int main (int argc, char** argv)
{
    // With no DISPLAY, JUCE falls back to ":0", where the whole-window test may have started
    // its own X server for a moment; a test that touched it (a mouse cursor is enough) died
    // when that server went away. Tests without a display of their own stay headless.
    if (std::getenv ("DISPLAY") == nullptr || *std::getenv ("DISPLAY") == '\0')
        setenv ("DISPLAY", ":zerva-headless", 1);

    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
