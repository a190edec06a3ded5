#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "ControlListeners.h"
#include "MSGBListener.h"

class StsBut;

// A confirmation overlay the size of its owner's panel: one line of text over a dark veil with
// OK and CANCEL. While the instrument carries out the confirmed command the owner hides the
// buttons, shows progress text and starts the timer; the timeout tells it when to read back.
class Message_Box final : public juce::Component,
                          public stsbutListener,
                          public juce::Timer
{
public:
    static constexpr int textBandHeight = 30;

    Message_Box (const juce::String& text, int messageId, int width, int height);
    ~Message_Box() override;

    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void timerCallback() override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    void setText (const juce::String& text);
    void addMsgListener (MSGBListener* listener);
    void removeMsgListener (MSGBListener* listener);

    int getMessageId() const noexcept { return messageId; }
    // The same box may go on as another message (a question that turns into a wait).
    void setMessageId (int id) noexcept { messageId = id; }
    int getTextTop() const noexcept { return textTop; }
    const juce::String& getText() const noexcept { return text; }
    int listenerCount() const;

    std::unique_ptr<StsBut> okButton, cancelButton;

private:
    // Calls every listener, last registered first, as long as the box still exists: a reply
    // may delete it. False when the box was deleted.
    template <typename Call> bool callListeners (Call&& call);

    juce::Array<MSGBListener*> listeners;
    juce::CriticalSection listenerLock;
    int messageId;
    int textTop;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Message_Box)
};
