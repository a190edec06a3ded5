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
// for that change. JUCE paints a window's changed areas only on its next frame tick (every 10 ms
// here), and only once the display has reported the window's last picture drawn; after a long
// stretch of work on the message thread (the editor's making) that report lies unread in the X
// library, so the change would show one or two ticks late. Does nothing for a component not on
// the screen.
void paintWindowNow (juce::Component& component);

// Whether the window that holds `component` is on the screen as the display server sees it: a
// window manager may show a new window only a while after it is made. False where there is no
// display.
bool windowIsViewable (juce::Component& component);

// JUCE keeps a window's picture in System V shared memory, which the system keeps beyond the
// process unless it was marked for removal, and JUCE marks it only as it takes the picture apart.
// For a process about to end without taking its windows apart: every segment it has attached is
// marked now, and goes once the process and the display server have let go of it. Left unmarked,
// each run left its picture behind (3.4 MB) until the machine restarted, and once the system's
// segments were used up (4,096 here) every program's window painted through the socket instead.
void releaseSharedPicturesAtExit();
