#include "kontrols.h"

#include "../midi/MidiCntrState.h"
#include "../widgets/ScreenPlaceholder.h"

void ChannelCntrClass::setValue (int index, int value)
{
    if (!juce::isPositiveAndBelow (index, 16) || values[index] == value)
        return;
    values[index] = value;
    repaint();
}

void ChannelCntrClass::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff232428));
    g.fillRoundedRectangle (getLocalBounds().toFloat().reduced (1.0f), 3.0f);
    // Two bars for the wheels: pitch bend, then modulation.
    const int indicators[] = { pitchIndicator, modulationIndicator };
    for (int i = 0; i < 2; ++i)
    {
        const int h = (getHeight() - 8) * values[indicators[i]] / 127;
        g.setColour (juce::Colour (0xffffa928));
        g.fillRect (4 + i * 8, getHeight() - 4 - h, 5, h);
    }
}

kontrols::kontrols (MidiCntrState* d)
    : device (d)
{
    addAndMakeVisible (modulationWheel);
    addAndMakeVisible (pitchWheel);
    for (int c = 0; c < channels; ++c)
        addAndMakeVisible (strips.add (new ChannelCntrClass()));
}

void kontrols::layoutFor (int x, int y, int width, int height)
{
    shown = true;
    setBounds (x, y, width, height);
}

void kontrols::resized()
{
    for (auto* wheel : { &pitchWheel, &modulationWheel })
    {
        wheel->drawWidth = 44;
        wheel->drawHeight = 200;
    }
    pitchWheel.setBounds (40, 60, 44, 200);
    modulationWheel.setBounds (104, 60, 44, 200);
    const int stripWidth = juce::jmax (1, (getWidth() - 200) / channels);
    for (int c = 0; c < channels; ++c)
        strips[c]->setBounds (180 + c * stripWidth, 60, stripWidth - 4, 200);
}

void kontrols::selectChannel (int channel)
{
    shownChannel = juce::jlimit (0, channels - 1, channel);
    repaint();
}

void kontrols::refreshAll() { repaint(); }

void kontrols::controllerChanged (int row, int)
{
    if (device->controlMap.contains (row))
        repaint();
}

void kontrols::paint (juce::Graphics& g)
{
    paintScreenPlaceholder (g, getLocalBounds(), "CONTROLS  -  Channel " + juce::String (shownChannel + 1));
}
