#pragma once

#include <juce_graphics/juce_graphics.h>

// The X server as a player meets it, on a connection of the test's own rather than through
// JUCE's calls: input as the server delivers it from a real device (sent through the XTEST
// extension, so that it reaches the program's display connection like a player's click), and
// what the server shows on the screen.
namespace XServerInput
{
    // Moves the pointer to a point of the screen and clicks the left button there. Returns once
    // the server has sent the events to the program's connection (it may not have read them).
    // False when the display or its XTEST extension cannot be had.
    bool click (juce::Point<int> screenPoint);

    // What the server shows in an area of the screen, read on a connection of the test's own:
    // what has reached the screen, whatever the program still holds back. An invalid image when
    // the display cannot be had.
    juce::Image screenArea (juce::Rectangle<int> area);
} // namespace XServerInput
