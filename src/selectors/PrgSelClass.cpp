#include "PrgSelClass.h"

#include "../midi/MidiCntrState.h"
#include "../model/BankClasses.h"
#include "../widgets/ScreenPlaceholder.h"

PrgSelClass::PrgSelClass (MidiCntrState* d)
    : device (d)
{
    setVisible (false);
}

PrgSelClass::~PrgSelClass() { stopTimer(); }

void PrgSelClass::addListener (PrgSelListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

void PrgSelClass::parameterChanged (int row, int)
{
    if (device->controlMap.channel (row) == channel)
        repaint();
}

void PrgSelClass::scheduleRefresh (int ch, int newProgram)
{
    pendingChannel = ch;
    pendingProgram = newProgram;
    startTimer (refreshDelayMs);
}

void PrgSelClass::timerCallback()
{
    stopTimer();
    if (pendingChannel == channel)
    {
        program = pendingProgram;
        repaint();
    }
}

void PrgSelClass::paint (juce::Graphics& g)
{
    const auto name = device->qor.programBank->store.objectName (program).trim();
    paintScreenPlaceholder (g, { (getWidth() - 950) / 2, 0, 950, getHeight() },
                            "PARAMETERS  -  Channel " + juce::String (channel + 1),
                            juce::String (program) + "  " + name);
}
