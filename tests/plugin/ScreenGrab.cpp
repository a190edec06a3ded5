#include "ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool grabScreenArea (juce::Rectangle<int> area, const juce::File& png)
{
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return false;

    XImage* shot = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                              (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap);
    bool written = false;
    if (shot != nullptr)
    {
        juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto pixel = XGetPixel (shot, x, y);
                image.setPixelAt (x, y,
                                  juce::Colour ((juce::uint8) ((pixel & shot->red_mask) >> 16),
                                                (juce::uint8) ((pixel & shot->green_mask) >> 8),
                                                (juce::uint8) (pixel & shot->blue_mask)));
            }
        XDestroyImage (shot);

        png.deleteFile();
        juce::FileOutputStream out (png);
        written = out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
    }
    XCloseDisplay (display);
    return written;
}

void ignoreXErrors()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}
