// The X headers come in through JUCE's own option for code that needs the display; they define
// macros (None, Bool, Status ...) that this file alone sees.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include "StrandedInputWake.h"

#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <X11/Xproto.h> // the wire event, last: its macros reach nothing of JUCE

namespace
{
    // The wire-event converters of the core event types (KeyPress .. the last core type); the
    // conversion of each is how the X library takes an event off the wire into its queue.
    constexpr int firstEventType = 2;
    using WireToEvent = Bool (*) (Display*, XEvent*, xEvent*);
    using SetWireToEvent = WireToEvent (*) (Display*, int, WireToEvent);

    // Set while a hook is in place; read by the converters, which run inside the X library on
    // whichever thread reads the connection (the message thread, in practice).
    std::atomic<int> wakeWriteEnd{ -1 };
    std::atomic<bool> wakePending{ false };
    WireToEvent previousConverters[LASTEvent] = {};

    Bool convertAndWake (Display* display, XEvent* event, xEvent* wire)
    {
        const int type = wire->u.u.type & 0x7f;
        const auto previous = type < LASTEvent ? previousConverters[type] : nullptr;
        const Bool kept = previous != nullptr ? previous (display, event, wire) : False;
        // One byte per batch: the wake empties the whole queue.
        if (kept && !wakePending.exchange (true))
        {
            const char byte = 1;
            [[maybe_unused]] const auto written = ::write (wakeWriteEnd.load(), &byte, 1);
        }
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
} // namespace

struct StrandedInputWake::Hook
{
    Display* display = nullptr;
    SetWireToEvent setWireToEvent = nullptr;
    int pipeEnds[2] = { -1, -1 };
    int connection = -1;

    bool install()
    {
        if (wakeWriteEnd.load() >= 0)
            return false; // another one is in place
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
        setWireToEvent = findSetWireToEvent();
        if (display == nullptr || setWireToEvent == nullptr || pipe2 (pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        connection = juce::X11Symbols::getInstance()->xConnectionNumber (display);
        wakeWriteEnd = pipeEnds[1];

        juce::LinuxEventLoop::registerFdCallback (pipeEnds[0],
                                                  [connection = connection] (int fd)
                                                  {
                                                      char bytes[16];
                                                      while (::read (fd, bytes, sizeof (bytes)) > 0)
                                                      {
                                                      }
                                                      // Cleared before the queue is emptied: an
                                                      // event taken meanwhile wakes again.
                                                      wakePending = false;
                                                      juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (
                                                          connection);
                                                  });
        juce::XWindowSystemUtilities::ScopedXLock lock;
        for (int type = firstEventType; type < LASTEvent; ++type)
            previousConverters[type] = setWireToEvent (display, type, convertAndWake);
        return true;
    }

    ~Hook()
    {
        if (pipeEnds[0] < 0)
            return;
        if (connection >= 0)
        {
            juce::XWindowSystemUtilities::ScopedXLock lock;
            for (int type = firstEventType; type < LASTEvent; ++type)
                setWireToEvent (display, type, previousConverters[type]);
        }
        juce::LinuxEventLoop::unregisterFdCallback (pipeEnds[0]);
        wakeWriteEnd = -1;
        wakePending = false;
        ::close (pipeEnds[0]);
        ::close (pipeEnds[1]);
    }
};

StrandedInputWake::StrandedInputWake()
    : hook (std::make_unique<Hook>())
{
    if (!hook->install())
        hook = nullptr;
}

StrandedInputWake::~StrandedInputWake() = default;

void StrandedInputWake::handleWaitingInput()
{
    if (hook != nullptr)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (hook->connection);
}

bool StrandedInputWake::isActive() const noexcept { return hook != nullptr; }
