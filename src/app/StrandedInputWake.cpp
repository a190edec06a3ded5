// The X headers come in through JUCE's own option for code that needs the display; they define
// macros (None, Bool, Status ...) that this file alone sees.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include "StrandedInputWake.h"

#include <atomic>
#include <dlfcn.h>

#include <X11/Xproto.h> // the wire event, last: its macros reach nothing of JUCE

namespace
{
    // The X library takes each event off the wire through a converter per event type: the core
    // types, KeyPress (2) to the last, are wrapped here.
    constexpr int firstEventType = 2;
    using WireToEvent = Bool (*) (Display*, XEvent*, xEvent*);
    using SetWireToEvent = WireToEvent (*) (Display*, int, WireToEvent);

    Display* hookedDisplay = nullptr;
    WireToEvent librarysOwn[LASTEvent] = {};
    std::atomic<bool> dispatchAsked{ false };

    Bool convertAndWake (Display* display, XEvent* event, xEvent* wire)
    {
        const int type = wire->u.u.type & 0x7f;
        const auto own = type < LASTEvent ? librarysOwn[type] : nullptr;
        const Bool kept = own != nullptr ? own (display, event, wire) : False;
        // One message per batch: the dispatch empties the whole queue. Posting wakes the loop.
        if (kept && !dispatchAsked.exchange (true))
            juce::MessageManager::callAsync (StrandedInputWake::handleWaitingInput);
        return kept;
    }

    SetWireToEvent findSetWireToEvent()
    {
        // JUCE loads the X library itself; the program does not link it.
        void* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        if (x11 == nullptr)
            return nullptr;
        const auto set = reinterpret_cast<SetWireToEvent> (dlsym (x11, "XESetWireToEvent"));
        dlclose (x11); // the library stays: JUCE holds it
        return set;
    }

    Display* openDisplay()
    {
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    }
} // namespace

StrandedInputWake::StrandedInputWake()
{
    auto* display = openDisplay();
    const auto setWireToEvent = findSetWireToEvent();
    if (display == nullptr || setWireToEvent == nullptr || hookedDisplay != nullptr)
        return;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    for (int type = firstEventType; type < LASTEvent; ++type)
        librarysOwn[type] = setWireToEvent (display, type, convertAndWake);
    hookedDisplay = display;
    hooked = true;
}

StrandedInputWake::~StrandedInputWake()
{
    if (!hooked)
        return;
    const auto setWireToEvent = findSetWireToEvent();
    juce::XWindowSystemUtilities::ScopedXLock lock;
    for (int type = firstEventType; type < LASTEvent; ++type)
        setWireToEvent (hookedDisplay, type, librarysOwn[type]);
    hookedDisplay = nullptr;
}

void StrandedInputWake::handleWaitingInput()
{
    // Cleared before the queue is emptied: an event taken meanwhile asks again.
    dispatchAsked = false;
    if (auto* display = openDisplay())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (
            juce::X11Symbols::getInstance()->xConnectionNumber (display));
}
