// The X headers come in through JUCE's own option for code that needs the display.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "DisplayOutput.h"

void sendQueuedOutputToDisplay()
{
    // Asked for without creating it, so that a flush before JUCE has its window system opens no
    // display.
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (display == nullptr)
        return;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    // XFlush writes the buffer out and, unlike XSync, waits for no reply.
    juce::X11Symbols::getInstance()->xFlush (display);
}

void paintWindowNow (juce::Component& component)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return;
    // Reports of pictures already drawn are taken in first: while one still counts as outstanding,
    // the peer would put off the repaint asked for below.
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    if (windowSystem != nullptr && windowSystem->getDisplay() != nullptr)
        windowSystem->processPendingPaintsForWindow ((::Window) peer->getNativeHandle());
    peer->performAnyPendingRepaintsNow();
}

bool windowIsViewable (juce::Component& component)
{
    auto* peer = component.getPeer();
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (peer == nullptr || display == nullptr)
        return false;
    XWindowAttributes attributes{};
    juce::XWindowSystemUtilities::ScopedXLock lock;
    // A failed call returns zero, and map_state is then not looked at. IsViewable needs every
    // ancestor mapped too, so a window inside a frame its manager has not yet mapped counts as not
    // shown.
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (display, (::Window) peer->getNativeHandle(),
                                                                  &attributes) != 0 &&
           attributes.map_state == IsViewable;
}
