#pragma once

#include <functional>

#include <juce_events/juce_events.h>

class ObjMultiClass;

// What a screen sees of the setup edit buffer: the setup to read, the changes it makes to it,
// and its change message. The MIDI input thread stores the instrument's replies in the buffer,
// so a read of several fields holds the setup's lock, and every change here is made under it.
class SetupBuffer
{
public:
    virtual ~SetupBuffer() = default;

    // Null only before the model has made its objects.
    virtual const ObjMultiClass* setup() const = 0;

    // Calls change with the setup under its lock: the one way a screen writes the buffer.
    virtual void edit (const std::function<void (ObjMultiClass&)>& change) = 0;
    // Finds the zones again in the setup bytes (ObjMultiClass::indexZones).
    virtual void indexZones() = 0;
    // What the instrument's stores replaced since the last call (ObjMultiClass::takeReplies).
    virtual juce::Array<int> takeReplies() = 0;

    virtual void addListener (juce::ChangeListener* listener) = 0;
    virtual void removeListener (juce::ChangeListener* listener) = 0;
    virtual bool isSource (const juce::ChangeBroadcaster* source) const = 0;
};
