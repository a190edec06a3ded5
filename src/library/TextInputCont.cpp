/*
 * Shows a question or name panel over a page and passes the pressed button on to its listeners.
 * Opening creates the panel once, then refills and shows it each time; the mode given then is
 * stored and handed back with the button's id. A click does not hide the panel, so the listener
 * has to close it, and closing keeps the object for the next opening.
 */
#include "TextInputCont.h"

TextInputCont::TextInputCont()
{
    for (auto* button : { &okButton, &cancelButton, &noButton })
    {
        addAndMakeVisible (*button);
        button->addLibButListener (this);
    }
    textField.setMultiLine (false);
    textField.setReturnKeyStartsNewLine (false);
    addAndMakeVisible (textField);
    title.setFont (juce::Font (27.0f));
    title.setColour (juce::Label::textColourId, juce::Colours::white);
    title.setJustificationType (juce::Justification::centred);
    title.setEditable (false);
    addAndMakeVisible (title);
    // Comes last because it triggers the first layout, which places the children set up above.
    setSize (600, 400);
}

TextInputCont::~TextInputCont() = default;

// Adding a listener twice has no effect. The pointers are not owned and cannot be removed, so a
// listener must stay alive as long as the dialog can be clicked.
void TextInputCont::addTextmsgListener (textmsgListener* listener)
{
    const juce::ScopedLock lock (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void TextInputCont::setupDialog (const juce::String& titleText, const juce::String& text,
                                 const juce::String& cancelLabel, const juce::String& okLabel,
                                 const juce::String& noLabel, int newMode)
{
    title.setText (titleText, juce::dontSendNotification);
    textField.setText (text, false);
    mode = newMode;
    const std::pair<LibBut*, const juce::String*> labels[] = { { &cancelButton, &cancelLabel },
                                                               { &okButton, &okLabel },
                                                               { &noButton, &noLabel } };
    for (const auto& [button, label] : labels)
    {
        if (label->isNotEmpty())
            button->label = *label;
        button->setVisible (label->isNotEmpty());
    }
    // Called directly because the layout depends on which buttons are visible, and a change of
    // that alone does not resize the component.
    resized();
}

void TextInputCont::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xFF191919)); }

// Centres the row for two or three buttons, placed 120 apart. At a width of 600, three start at
// 130, 250 and 370, and two at 190 and 310.
void TextInputCont::resized()
{
    const auto w = getWidth();
    title.setBounds (20, 24, w - 40, 30);
    textField.setBounds ((w - 280) / 2, 64, 280, 24);
    if (noButton.isVisible())
    {
        const auto x0 = (w - 340) / 2;
        cancelButton.setBounds (x0, 116, LibBut::width, LibBut::height);
        noButton.setBounds (x0 + 120, 116, LibBut::width, LibBut::height);
        okButton.setBounds (x0 + 240, 116, LibBut::width, LibBut::height);
    }
    else
    {
        const auto x0 = (w - 220) / 2;
        cancelButton.setBounds (x0, 116, LibBut::width, LibBut::height);
        okButton.setBounds (x0 + 120, 116, LibBut::width, LibBut::height);
    }
    // Setting unchanged bounds does not repaint a button, though its label may be new.
    for (auto* button : { &okButton, &cancelButton, &noButton })
        button->repaint();
}

void TextInputCont::libButtonClicked (LibBut*, int id)
{
    // Runs from the last listener added to the first.
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked (i)->textMessageResult (mode, id);
}

namespace PageDialog
{
    // The listener is registered only when the dialog is created, so a given dialog pointer must
    // be used with the same listener each time.
    void open (juce::Component& page, std::unique_ptr<TextInputCont>& dialog, textmsgListener& listener, bool withText,
               const juce::String& title, const juce::String& text, const juce::String& cancelLabel,
               const juce::String& okLabel, const juce::String& noLabel, int mode)
    {
        if (dialog == nullptr)
        {
            dialog = std::make_unique<TextInputCont>();
            page.addAndMakeVisible (*dialog);
            dialog->addTextmsgListener (&listener);
        }
        dialog->textField.setVisible (withText);
        dialog->setBounds (page.getLocalBounds());
        // Keyboard focus is asked for only when the text line is shown.
        dialog->toFront (withText);
        dialog->setVisible (true);
        dialog->setupDialog (title, text, cancelLabel, okLabel, noLabel, mode);
    }

    // Null is accepted, so a page may close a dialog it never opened.
    void close (TextInputCont* dialog)
    {
        if (dialog == nullptr)
            return;
        dialog->setVisible (false);
        dialog->setBounds (-100, -100, 50, 50);
    }
} // namespace PageDialog
