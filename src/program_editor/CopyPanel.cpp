/*
 * Paints a titled placeholder while shown is set, and answers CLOSE or cancel by queuing a kind 13
 * word and sending a change message.
 */
#include "CopyPanel.h"

#include "../widgets/ScreenPlaceholder.h"

CopyPanel::CopyPanel (MidiCntrState* d, const juce::String& panelTitle)
    : device (d)
    , title (panelTitle)
{
    closeButton.addButtonListener (this);
    addAndMakeVisible (closeButton);
}

void CopyPanel::paint (juce::Graphics& g)
{
    // destination counts from 0, so destination 0 appears as 1 in the title.
    if (shown)
        paintScreenPlaceholder (g, { (getWidth() - 950) / 2, 0, 950, 516 },
                                title + " " + juce::String (destination + 1));
}

void CopyPanel::resized() { closeButton.setButtonBounds ((getWidth() - 950) / 2 + 830, 460, 100, 36); }

void CopyPanel::stsbutClicked (StsBut*, int buttonId)
{
    if (buttonId != StsButId::close && buttonId != StsButId::cancel)
        return;
    events.add (ControlEvent::make (13, 0, 0, 0, 0));
    sendChangeMessage();
}
