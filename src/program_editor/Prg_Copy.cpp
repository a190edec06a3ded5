#include "Prg_Copy.h"

#include "../widgets/ScreenPlaceholder.h"

Prg_Copy::Prg_Copy (MidiCntrState* d)
    : device (d)
{
    closeButton.addButtonListener (this);
    addAndMakeVisible (closeButton);
}

void Prg_Copy::paint (juce::Graphics& g)
{
    if (shown)
        paintScreenPlaceholder (g, { (getWidth() - 950) / 2, 0, 950, 516 },
                                "Copy to Layer " + juce::String (destination + 1));
}

void Prg_Copy::resized() { closeButton.setButtonBounds ((getWidth() - 950) / 2 + 830, 460, 100, 36); }

void Prg_Copy::stsbutClicked (StsBut*, int buttonId)
{
    if (buttonId != StsButId::close && buttonId != StsButId::cancel)
        return;
    events.add (ControlEvent::make (13, 0, 0, 0, 0));
    sendChangeMessage();
}
