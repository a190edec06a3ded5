/*
 * Saves an area of the X screen as a PNG, returning false if capture, opening or writing fails,
 * and silences X errors process-wide.
 */
#include "ScreenGrab.h"

#include <X11/Xlib.h>

#include "../support/XServerInput.h"

bool grabScreenArea (juce::Rectangle<int> area, const juce::File& png)
{
    const auto image = XServerInput::screenArea (area);
    if (!image.isValid())
        return false;
    // FileOutputStream writes after existing content, so an old picture has to be deleted first.
    png.deleteFile();
    juce::FileOutputStream out (png);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}

void ignoreXErrors()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}
