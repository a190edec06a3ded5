#include "ChMixerComp.h"

#include "../midi/MidiCntrState.h"
#include "../model/BankClasses.h"

ChMixerComp::ChMixerComp (MidiCntrState* d)
    : device (d)
{
    for (int c = 0; c < channels; ++c)
        addAndMakeVisible (meters.add (new Vu_Meter()));
}

ChMixerComp::~ChMixerComp() = default;

void ChMixerComp::layoutStrips (int x, int y, int width, int height) { setBounds (x, y, width, height); }

void ChMixerComp::resized()
{
    const int w = stripWidth();
    for (int c = 0; c < channels; ++c)
        meters[c]->setBounds (c * w + w - 9, 30, 3, juce::jmin (Vu_Meter::stripRows, juce::jmax (0, getHeight() - 40)));
}

void ChMixerComp::showProgramRow (int row, int value)
{
    const int c = row / 16;
    if (!juce::isPositiveAndBelow (c, channels))
        return;
    programs[c] = value;
    repaint (c * stripWidth(), 0, stripWidth(), getHeight());
}

void ChMixerComp::showRowValue (int row, int value)
{
    const int c = row / 16;
    if (!juce::isPositiveAndBelow (c, channels))
        return;
    rowValues[c][row % 16] = value;
    repaint (c * stripWidth(), 0, stripWidth(), getHeight());
}

int ChMixerComp::shownValue (int channel, int position) const noexcept
{
    if (!juce::isPositiveAndBelow (channel, channels) || !juce::isPositiveAndBelow (position, 16))
        return 0;
    return rowValues[channel][position];
}

void ChMixerComp::applyStripEvent (ControlEvent::Word event, bool transmit)
{
    const int row = ControlEvent::channel (event) * 16 + ControlEvent::group (event);
    const int value = ControlEvent::value (event);
    showRowValue (row, value);
    device->setRowValue (row, value, transmit);
}

void ChMixerComp::mouseDown (const juce::MouseEvent& e)
{
    // The program name sits in the strip's top band; everything else waits for the strips.
    const int c = juce::jlimit (0, channels - 1, e.x / stripWidth());
    if (e.y < 30)
    {
        events.add (ControlEvent::make (12, 0, programPosition, c, programs[c]));
        sendChangeMessage();
    }
}

void ChMixerComp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    const int w = stripWidth();
    auto& store = device->qor.programBank->store;
    for (int c = 0; c < channels; ++c)
    {
        const auto strip = juce::Rectangle<int> (c * w, 0, w, getHeight()).reduced (2, 2);
        g.setColour (juce::Colour (0xff232428));
        g.fillRoundedRectangle (strip.toFloat(), 4.0f);
        g.setColour (juce::Colour (0xff3a3b40));
        g.drawRoundedRectangle (strip.toFloat(), 4.0f, 1.0f);
        g.setColour (juce::Colour (0xffeeeeee));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
        g.drawText (juce::String (c + 1), strip.withHeight (14), juce::Justification::centred, false);
        g.setColour (juce::Colour (0xffffa928));
        g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
        g.drawFittedText (juce::String (programs[c]) + " " + store.objectName (programs[c]).trim(),
                          strip.withTrimmedTop (14).withHeight (14).reduced (2, 0), juce::Justification::centred, 1);
    }
}
