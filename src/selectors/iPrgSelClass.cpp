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

    bankButtons.build (*this, *this);
    setVisible (false);
}

iPrgSelClass::~iPrgSelClass() { grid.removeChangeListener (this); }

void iPrgSelClass::report (ControlEvent::Word word)
{
    listeners.call (*this, [word] (iPrgSelListener& l) { l.programSelectorEvent (word); });
}

void iPrgSelClass::layoutChildren()
{
    const auto block = contentBlock;
    grid.setBounds (block.getX() + 330, block.getY() + 20, 310, 544);
    bankButtons.place (block.getX() + 40, block.getY() + 140);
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

void iPrgSelClass::stsbutClicked (StsBut* source, int)
{
    if (!bankButtons.press (source))
        return;
    listMode = 1;
    listArg = bankButtons.current;
    grid.loadObjectList (1, bankButtons.current);
}

void iPrgSelClass::prGridEvent (StsGrid_Prg*, int code, int)
{
    if (code == 15)
        report (ControlEvent::make (SelectorEventKind::parameters, 0, SelectorTypeCode::programs, grid.channel, 0));
}
