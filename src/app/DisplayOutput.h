#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Hands the X server at once what the X library still holds for it. A paint only puts its
// picture into the library's buffer, which otherwise leaves at the next call that waits for the
// server: after a paint followed by a long stretch of work on the message thread (the start-up
// picture, then the processor made behind it), the window would stay blank all that while, and
// the server would draw the picture only when the next input is handled, making that input wait
// for it. Does nothing where there is no display.
void sendQueuedOutputToDisplay();

// Paints at once what has changed in the window that holds `component`, where the player waits
// for that change. JUCE paints a window's changed areas only on its next frame tick, and only
// once the display has reported the window's last picture drawn; after a long stretch of work on
// the message thread (the editor's making) that report lies unread in the X library, so the
// change would show one or two ticks late. Does nothing for a component not on the screen.
void paintWindowNow (juce::Component& component);

// Whether the window that holds `component` is on the screen as the display server sees it: a
// window manager may show a new window only a while after it is made. False where there is no
// display.
bool windowIsViewable (juce::Component& component);
