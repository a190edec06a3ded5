#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"

class StsBut;
class StsCont;
class StsGrid_Prg;

// Told of every press of a push button, with the id the button was made with.
class stsbutListener
{
public:
    virtual ~stsbutListener() = default;
    virtual void stsbutClicked (StsBut* source, int buttonId) = 0;
};

// Told of what the user does to a value control, as ControlEvent words.
class StsContListener
{
public:
    virtual ~StsContListener() = default;
    virtual void stsContEvent (StsCont* source, ControlEvent::Word event) = 0;
};

// Told of a double click on the program grid (code 15, with the selected program's number).
class PrGridListener
{
public:
    virtual ~PrGridListener() = default;
    virtual void prGridEvent (StsGrid_Prg* grid, int code, int id) = 0;
};

// The listeners of one control, in the order they registered; the control does not own them.
// Calls go from the last registered to the first. A listener may delete the control that is
// calling it (a dialog closing itself from its own button): the list lives inside the control,
// so the dispatch checks that the control still exists before it reads the list again.
template <typename Listener> class ControlListenerList final
{
public:
    void add (Listener* listener)
    {
        const juce::ScopedLock sl (lock);
        if (listener != nullptr)
            listeners.addIfNotAlreadyThere (listener);
    }

    void remove (Listener* listener)
    {
        const juce::ScopedLock sl (lock);
        listeners.removeFirstMatchingValue (listener);
    }

    int size() const noexcept { return listeners.size(); }

    template <typename Call> void call (juce::Component& owner, Call&& callOne)
    {
        const juce::Component::SafePointer<juce::Component> alive (&owner);
        // Listeners that register during the dispatch are called from the next one on.
        const int count = listeners.size();
        for (int i = count - 1; i >= 0; --i)
        {
            if (alive == nullptr)
                return;
            if (i >= listeners.size())
                continue;
            callOne (*listeners.getUnchecked (i));
        }
    }

private:
    juce::Array<Listener*> listeners;
    juce::CriticalSection lock;
};
