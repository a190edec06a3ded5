#include "FxcSelClass.h"

#include "../midi/MidiCntrState.h"
#include "../widgets/ScreenPlaceholder.h"

FxcSelClass::FxcSelClass (MidiCntrState* d)
    : device (d)
{
}

FxcSelClass::~FxcSelClass()
{
    if (grid != nullptr)
        grid->removeChangeListener (this);
}

StsGrid& FxcSelClass::replaceGrid (ObjStore* store)
{
    if (grid != nullptr)
        grid->removeChangeListener (this);
    grid = std::make_unique<StsGrid> (store);
    addAndMakeVisible (*grid);
    return *grid;
}

void FxcSelClass::showAt (int ch, int s, int x, int y, int width, int height, int chain)
{
    channel = ch;
    slot = s;
    chainId = chain;
    device->recordScreen (ScreenCode::fxChains);
    setTitle (ch, s, chain);
    shown = true;
    if (grid != nullptr)
        grid->setTopLeftPosition ((width - 950) / 2 + 330, 20);
    setVisible (true);
    setBounds (x, y, width, height);
}

void FxcSelClass::setTitle (int ch, int s, int chain)
{
    if (ch != channel || s != slot)
        return;
    chainId = chain;
    const char* slotNames[] = { "INSERT", "AUX 1", "AUX 2" };
    titleText =
        juce::String ("FX CHAIN  -  Channel ") + juce::String (ch + 1) + "  " + slotNames[juce::jlimit (0, 2, s / 3)];
    repaint();
}

void FxcSelClass::paint (juce::Graphics& g)
{
    paintScreenPlaceholder (g, { (getWidth() - 950) / 2, 0, 950, getHeight() }, titleText,
                            "Chain " + juce::String (chainId));
}

void FxcSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (grid == nullptr || source != grid.get())
        return;
    events.addArray (grid->events);
    grid->events.clearQuick();
    sendChangeMessage();
}
