#include "TransferMode.h"

#include "MidiCntrState.h"

TransferMode::TransferMode (MidiCntrState& e)
    : engine (e)
{
}

TransferMode::~TransferMode()
{
    stopTimer();
    if (on)
        engine.transferFlag = false;
}

void TransferMode::begin()
{
    stopTimer();
    on = true;
    engine.transferFlag = true;
}

void TransferMode::endSoon()
{
    if (!on)
        return;
    engine.qor.mailbox->currentNumber = 0;
    startTimer (endDelayMs);
}

void TransferMode::timerCallback()
{
    stopTimer();
    on = false;
    engine.transferFlag = false;
    if (onEnded)
        onEnded();
}
