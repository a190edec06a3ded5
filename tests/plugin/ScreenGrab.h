#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Writes what the X server shows in an area of the screen as a PNG: a hosted plug-in draws in a
// window of its own, which no snapshot of the host's components contains.
bool grabScreenArea (juce::Rectangle<int> area, const juce::File& png);

// Two copies of JUCE share one X connection library here, the host's and the plug-in's, and
// each swaps the process-wide X error handler as it starts and stops. JUCE ignores the errors
// its windows provoke on a server without a window manager; this puts such a handler back.
void ignoreXErrors();
