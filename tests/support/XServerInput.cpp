/*
 * Talks to the X server directly, with a fresh connection for each call that is closed again
 * before returning. One function injects pointer events, the other copies part of the root window
 * into a JUCE image; neither keeps state between calls.
 */
#include "XServerInput.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace XServerInput
{
    bool click (juce::Point<int> screenPoint)
    {
        Display* display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return false;
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        // The chain stops at the first failure, so without the extension no event is sent. The
        // motion comes first because the button events carry no position; screen -1 means the one
        // the pointer is on.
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

    juce::Image screenArea (juce::Rectangle<int> area)
    {
        Display* display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return {};
        juce::Image image;
        // The area must lie wholly on the screen, or the server answers with an error. Without a
        // picture the image stays invalid.
        if (XImage* shot = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                                      (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap))
        {
            image = juce::Image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
            for (int y = 0; y < area.getHeight(); ++y)
                for (int x = 0; x < area.getWidth(); ++x)
                {
                    // The shifts fit masks of 0xff0000, 0xff00 and 0xff: pixel 0x123456 gives red
                    // 0x12, green 0x34 and blue 0x56.
                    const auto pixel = XGetPixel (shot, x, y);
                    image.setPixelAt (x, y,
                                      juce::Colour ((juce::uint8) ((pixel & shot->red_mask) >> 16),
                                                    (juce::uint8) ((pixel & shot->green_mask) >> 8),
                                                    (juce::uint8) (pixel & shot->blue_mask)));
                }
            XDestroyImage (shot);
        }
        XCloseDisplay (display);
        return image;
    }
} // namespace XServerInput
