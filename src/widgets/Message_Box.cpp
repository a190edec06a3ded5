/*
 * Shows a message with two buttons and passes a press, or the expiry of its timer, to the
 * registered listeners. Replies go out through callListeners, which watches for a listener
 * deleting the box; code after such a call must not touch members unless it returned true. The
 * text band's position is fixed at construction, and paint and setText both rely on it.
 */
#include "Message_Box.h"

#include "StsBut.h"

Message_Box::Message_Box (const juce::String& t, int id, int width, int height)
    : messageId (id)
    , textTop ((height - textBandHeight) / 2)
    , text (t)
{
    setBounds (0, 0, width, height);
    // Two 80-pixel buttons and a gap of 20 make 180: at width 400 CANCEL starts at 110 and OK at
    // 210.
    const int left = (width - 180) / 2;
    okButton = std::make_unique<StsBut> ("OK", 0, false, 20, 12.0f);
    okButton->setButtonBounds (left + 100, textTop + 46, 80, 30);
    cancelButton = std::make_unique<StsBut> ("CANCEL", 0, false, 20, 12.0f);
    cancelButton->setButtonBounds (left, textTop + 46, 80, 30);
    for (auto* b : { okButton.get(), cancelButton.get() })
    {
        addAndMakeVisible (b);
        b->addButtonListener (this);
    }
}

Message_Box::~Message_Box() { stopTimer(); }

void Message_Box::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xdd000000));
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (18.0f));
    g.drawText (text, 0, textTop, getWidth(), textBandHeight, juce::Justification::centred, true);
}

void Message_Box::setText (const juce::String& t)
{
    text = t;
    repaint (juce::Rectangle<int> (0, textTop, getWidth(), textBandHeight).getIntersection (getLocalBounds()));
}

void Message_Box::addMsgListener (MSGBListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

void Message_Box::removeMsgListener (MSGBListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.removeFirstMatchingValue (listener);
    listeners.minimiseStorageOverheads();
}

int Message_Box::listenerCount() const { return listeners.size(); }

template <typename Call> bool Message_Box::callListeners (Call&& call)
{
    // Turns null when the box is deleted, so the loop can stop before it reads listeners again.
    const juce::Component::SafePointer<juce::Component> alive (this);
    const int count = listeners.size();
    for (int i = count - 1; i >= 0; --i)
    {
        if (alive == nullptr)
            return false;
        // A listener that removed others leaves fewer entries than were counted.
        if (i >= listeners.size())
            continue;
        call (*listeners.getUnchecked (i));
    }
    return alive != nullptr;
}

void Message_Box::stsbutClicked (StsBut* source, int)
{
    // Copied first, so that listeners later in the round get the same id even if a reply calls
    // setMessageId.
    const int id = messageId;
    if (source == okButton.get())
    {
        callListeners ([this, id] (MSGBListener& l) { l.messageBoxOk (this, id); });
        // The box may be gone: a press of OK ends here.
        return;
    }
    if (source == cancelButton.get())
        callListeners ([this, id] (MSGBListener& l) { l.messageBoxCancel (this, id); });
}

void Message_Box::timerCallback()
{
    // Makes the timer fire once. It has to come before the calls, since a reply may delete the box
    // or start the timer again.
    stopTimer();
    const int id = messageId;
    callListeners ([this, id] (MSGBListener& l) { l.messageBoxTimeout (this, id); });
}
