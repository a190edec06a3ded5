/*
 * Posts a close request to a window by its X id, over a display connection opened and closed
 * within the call. Library, functions and display are each checked first, and a lack of one
 * returns false before anything is sent.
 */
#include "WindowSystemClose.h"

#include <cstring>
#include <dlfcn.h>

#include <X11/Xlib.h>

bool sendWindowSystemClose (unsigned long windowId)
{
    // Loaded as JUCE loads it, so that the test links no X library of its own.
    auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (x11 == nullptr)
        return false;
    // decltype takes only the type from the X header, so no symbol is left for the linker.
    const auto open = reinterpret_cast<decltype (&XOpenDisplay)> (dlsym (x11, "XOpenDisplay"));
    const auto intern = reinterpret_cast<decltype (&XInternAtom)> (dlsym (x11, "XInternAtom"));
    const auto send = reinterpret_cast<decltype (&XSendEvent)> (dlsym (x11, "XSendEvent"));
    const auto sync = reinterpret_cast<decltype (&XSync)> (dlsym (x11, "XSync"));
    const auto close = reinterpret_cast<decltype (&XCloseDisplay)> (dlsym (x11, "XCloseDisplay"));
    if (open == nullptr || intern == nullptr || send == nullptr || sync == nullptr || close == nullptr)
        return false;
    auto* display = open (nullptr);
    if (display == nullptr)
        return false;

    XEvent event;
    std::memset (&event, 0, sizeof (event));
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window) windowId;
    event.xclient.message_type = intern (display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) intern (display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. XSync waits until the server has handled it, before the connection closes.
    const bool sent = send (display, (Window) windowId, False, NoEventMask, &event) != 0;
    sync (display, False);
    close (display);
    return sent;
}
