#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

// Compiled only into the benchmark's builds of the program and of the bare window. Reports on
// the standard output, each as a line "<marker> <steady clock ns> ...":
//   zerva-first-paint      the window's first paint (and the page faults so far)
//   zerva-window-id        the window's X id, for the benchmark to send it a close request
//   zerva-content-painted  the first paint of new content, for a window that opens on a picture
//                          of its own and then takes its real content
//   zerva-click-handled    the first paint that shows a click's result: clickShown tells when
//                          the window's state holds that result
void attachFirstPaintProbe (juce::Component& window, std::function<bool()> clickShown);
