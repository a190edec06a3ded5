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

    const char* names[] = { "FACTORY", "USER" };
    for (int id = factoryBank; id <= userBank; ++id)
    {
        auto* button = bankButtons.add (new StsBut (names[id], id, false, 20, 12.0f));
        button->addButtonListener (this);
        addAndMakeVisible (button);
    }
    bankButtons[factoryBank]->setLit (true);
    setVisible (false);
}

StpSelClass::~StpSelClass() { grid.removeChangeListener (this); }

void StpSelClass::addListener (StpSelListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

void StpSelClass::removeListener (StpSelListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.removeFirstMatchingValue (listener);
}

void StpSelClass::showAt (int x, int y, int width, int height)
{
    contentBlock = { (width - contentBlock.getWidth()) / 2, 0, contentBlock.getWidth(), contentBlock.getHeight() };
    display.setBounds (contentBlock.getX() + 40, 60, 216, 48);
    grid.setBounds (contentBlock.getX() + 330, 20, 274, 544);
    for (int i = 0; i < bankButtons.size(); ++i)
        bankButtons[i]->setButtonBounds (contentBlock.getX() + 40 + 110 * i, 140, 100, 36);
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
    const juce::Component::SafePointer<juce::Component> alive (this);
    for (const auto word : words)
        for (int i = listeners.size(); --i >= 0;)
        {
            if (alive == nullptr)
                return;
            if (i < listeners.size())
                listeners.getUnchecked (i)->setupSelectorEvent (word);
        }
}

void StpSelClass::stsbutClicked (StsBut* source, int buttonId)
{
    if (!bankButtons.contains (source))
        return;
    bankButtons[currentBank]->setLit (false);
    source->setLit (true);
    currentBank = buttonId;
    listMode = 1;
    listArg = buttonId;
    grid.loadObjectList (1, buttonId);
}
