#include "StpSelClass.h"

#include "../midi/MidiCntrState.h"
#include "../model/BankClasses.h"
#include "../widgets/ScreenPlaceholder.h"

StpSelClass::StpSelClass (MidiCntrState* d)
    : device (d)
    , grid (&d->qor.setupBank->store)
{
    grid.applyStandardConfiguration (SelectorTypeCode::setups, 0);
    grid.addChangeListener (this);
    addAndMakeVisible (grid);
    addAndMakeVisible (display);

    bankButtons.build (*this, *this);
    setVisible (false);
}

StpSelClass::~StpSelClass() { grid.removeChangeListener (this); }

void StpSelClass::showAt (int x, int y, int width, int height)
{
    contentBlock = { (width - contentBlock.getWidth()) / 2, 0, contentBlock.getWidth(), contentBlock.getHeight() };
    display.setBounds (contentBlock.getX() + 40, 60, 216, 48);
    grid.setBounds (contentBlock.getX() + 330, 20, 274, 544);
    bankButtons.place (contentBlock.getX() + 40, 140);
    shown = true;
    setVisible (true);
    setBounds (x, y, width, height);
}

void StpSelClass::paint (juce::Graphics& g)
{
    paintScreenPlaceholder (g, contentBlock.withHeight (getHeight()),
                            "MULTI  -  Setup " + juce::String (device->qor.currentSetup));
}

void StpSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &grid)
        return;
    const auto words = grid.events;
    grid.events.clearQuick();
    for (const auto word : words)
        listeners.call (*this, [word] (StpSelListener& l) { l.setupSelectorEvent (word); });
}

void StpSelClass::stsbutClicked (StsBut* source, int)
{
    if (!bankButtons.press (source))
        return;
    listMode = 1;
    listArg = bankButtons.current;
    grid.loadObjectList (1, bankButtons.current);
}
