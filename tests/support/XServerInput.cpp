#include "XServerInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace XServerInput
{
    bool click (juce::Point<int> screenPoint)
    {
        Display* display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return false;
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        const bool sent = XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor) != 0 &&
                          XTestFakeMotionEvent (display, -1, screenPoint.x, screenPoint.y, CurrentTime) != 0 &&
                          XTestFakeButtonEvent (display, 1, True, CurrentTime) != 0 &&
                          XTestFakeButtonEvent (display, 1, False, CurrentTime) != 0;
        // Once this connection's requests are done, the server has queued their events for every
        // client that listens.
        XSync (display, False);
        XCloseDisplay (display);
        return sent;
    }
} // namespace XServerInput
