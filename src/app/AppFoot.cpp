#include "AppFoot.h"

#include "../midi/MidiCntrState.h"

#include "../widgets/WinMovCan.h"

AppFoot::AppFoot (MidiCntrState* d)
    : device (d)
    , keyPlayer (d)
{
    addAndMakeVisible (keyPlayer);
    keyPlayer.setWantsKeyboardFocus (true);
    // Transparent, so that the footer's own drawing shows through.
    keyPlayer.backgroundColour = juce::Colour (0x000a0a0a);
    keyPlayer.textColour = juce::Colour (0xffffffff);
    keyPlayer.setBounds (400, 0, 200, 20);
}

void AppFoot::setStatusText (const juce::String& text)
{
    statusText = text;
    // The whole box the text is drawn in: a text taller than the top rows must not leave its
    // lower part stale.
    repaint (statusBox());
}

void AppFoot::report (int gesture)
{
    code = gesture;
    sendChangeMessage();
}

void AppFoot::mouseMove (const juce::MouseEvent&) { setMouseCursor (juce::MouseCursor::DraggingHandCursor); }
void AppFoot::mouseDown (const juce::MouseEvent&) { report (WindowToolCode::slidePress); }

void AppFoot::mouseDrag (const juce::MouseEvent& e)
{
    dragX = e.x;
    dragY = e.y;
    report (WindowToolCode::slideDrag);
}

void AppFoot::mouseUp (const juce::MouseEvent&) { report (WindowToolCode::slideRelease); }

void AppFoot::paint (juce::Graphics& g)
{
    if (statusText.isEmpty())
        return;
    g.setColour (juce::Colour (0xffffffff));
    g.setFont (juce::Font ("Arial", (float) (textHeight + 1), juce::Font::plain));
    g.drawText (statusText, statusBox(), juce::Justification::centredLeft, false);
}
