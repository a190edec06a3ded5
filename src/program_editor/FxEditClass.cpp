/*
 * Runs a popup that openScreen fills with its slot, channel and chain, raises and sizes to the
 * stage's content area, and that closeScreen hides and parks off screen. Sizing leads to resized,
 * which places CLOSE, and a click on CLOSE is reported as a kind 13 word.
 */
#include "FxEditClass.h"

FxEditClass::FxEditClass (EngineServices* d)
    : device (d)
{
    setOpaque (true);
    addAndMakeVisible (display);
    display.setObjectInfo (0, 0, 0, "", "", "", "");
    display.setTopLeftPosition (0, 0);

    // The list only points at the member button and does not own it; closeIndex 0 relies on this
    // being the first entry.
    buttons.add (&closeButton);
    addAndMakeVisible (closeButton);
    for (auto* button : buttons)
    {
        button->addButtonListener (this);
        button->setButtonBounds (0, 0, 60, 20);
        button->labelColour = juce::Colours::white;
        button->setVisible (true);
    }
}

FxEditClass::~FxEditClass() = default;

void FxEditClass::paint (juce::Graphics& g)
{
    if (shown)
        g.fillAll (juce::Colour (0xff191919));
}

// CLOSE keeps to the popup's own lower right corner, wherever the popup is placed.
void FxEditClass::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    slot = args.type;
    channel = args.channel;
    chainNumber = args.number;
    bringToFront (*this);
    shown = true;
    setVisible (true);
    setBounds (stage.content);
}

void FxEditClass::closeScreen()
{
    shown = false;
    setVisible (false);
    setBounds (-3200, -3000, 50, 50);
}

void FxEditClass::resized()
{
    // The array's operator[] gives null for an index out of range, hence the test.
    if (auto* button = buttons[closeIndex])
        button->setButtonBounds (getWidth() - 70, getHeight() - 50, 60, 36);
}

void FxEditClass::stsbutClicked (StsBut* source, int)
{
    if (source != buttons[closeIndex])
        return;
    report (ControlEvent::make (13, 0, 0, 0, 0));
}
