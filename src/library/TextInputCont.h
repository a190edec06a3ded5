#pragma once

#include "LibBut.h"

class textmsgListener
{
public:
    virtual ~textmsgListener() = default;
    virtual void textMessageResult (int mode, int pressedId) = 0;
};

// The pages' question and name dialog: a dark panel over the whole page with a title, an
// optional text line and up to three buttons. It reports the pressed button with the mode it was
// opened with; hiding it is the opener's job, so a page is unusable only while it is shown.
class TextInputCont final : public juce::Component,
                            public LibButListener,
                            public juce::ChangeBroadcaster
{
public:
    static constexpr int noId = 1200, okId = 1201, cancelId = 1202;

    TextInputCont();
    ~TextInputCont() override;

    void addTextmsgListener (textmsgListener* listener);
    // An empty label hides its button (which keeps its old label).
    void setupDialog (const juce::String& title, const juce::String& text, const juce::String& cancelLabel,
                      const juce::String& okLabel, const juce::String& noLabel, int mode);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;
    void libButtonClicked (LibBut* button, int id) override;

    juce::TextEditor textField;
    LibBut okButton{ "OK", okId }, cancelButton{ "Cancel", cancelId }, noButton{ "NO", noId };
    juce::Label title;
    int mode = 0;

private:
    juce::Array<textmsgListener*> listeners;
    juce::CriticalSection listenerLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputCont)
};

// How both pages show and put away their dialog: made on first use, laid over the whole page.
namespace PageDialog
{
    void open (juce::Component& page, std::unique_ptr<TextInputCont>& dialog, textmsgListener& listener, bool withText,
               const juce::String& title, const juce::String& text, const juce::String& cancelLabel,
               const juce::String& okLabel, const juce::String& noLabel, int mode);
    void close (TextInputCont* dialog);
} // namespace PageDialog
