#include "iPrgSelClass.h"

#include "../midi/MidiCntrState.h"
#include "../model/BankClasses.h"
#include "../widgets/ScreenPlaceholder.h"

iPrgSelClass::iPrgSelClass (MidiCntrState* d)
    : device (d)
    , grid (&d->qor.programBank->store)
{
    grid.applyProgramSelectorConfiguration (0);
    grid.typeCode = SelectorTypeCode::programs;
    grid.addChangeListener (this);
    grid.addPrGridListener (this);
    addAndMakeVisible (grid);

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

iPrgSelClass::~iPrgSelClass() { grid.removeChangeListener (this); }

void iPrgSelClass::addListener (iPrgSelListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

void iPrgSelClass::removeListener (iPrgSelListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.removeFirstMatchingValue (listener);
}

void iPrgSelClass::report (ControlEvent::Word word)
{
    const juce::Component::SafePointer<juce::Component> alive (this);
    for (int i = listeners.size(); --i >= 0;)
    {
        if (alive == nullptr)
            return;
        if (i < listeners.size())
            listeners.getUnchecked (i)->programSelectorEvent (word);
    }
}

void iPrgSelClass::layoutChildren()
{
    const auto block = contentBlock;
    grid.setBounds (block.getX() + 330, block.getY() + 20, 310, 544);
    for (int i = 0; i < bankButtons.size(); ++i)
        bankButtons[i]->setButtonBounds (block.getX() + 40 + 110 * i, block.getY() + 140, 100, 36);
}

void iPrgSelClass::setChannelProgram (int ch, int newProgram)
{
    if (ch != channel)
        return;
    program = newProgram;
    repaint();
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    const auto name = device->qor.programBank->store.objectName (program).trim();
    paintScreenPlaceholder (g, contentBlock.withHeight (getHeight()),
                            "PROGRAM  -  Channel " + juce::String (channel + 1), juce::String (program) + "  " + name);
}

void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &grid)
        return;
    const auto words = grid.events;
    grid.events.clearQuick();
    for (const auto word : words)
        report (word);
}

void iPrgSelClass::stsbutClicked (StsBut* source, int buttonId)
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

void iPrgSelClass::prGridEvent (StsGrid_Prg*, int code, int)
{
    if (code == 15)
        report (ControlEvent::make (SelectorEventKind::parameters, 0, SelectorTypeCode::programs, grid.channel, 0));
}
