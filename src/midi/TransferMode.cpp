/*
 * Keeps the engine's transferFlag raised from begin() until endTimer runs out or this object is
 * destroyed.
 */
#include "TransferMode.h"

#include "MidiCntrState.h"

TransferMode::TransferMode (MidiCntrState& e)
    : engine (e)
{
    endTimer.onElapsed = [this] { end(); };
}

TransferMode::~TransferMode()
{
    endTimer.stop();
    if (on)
        engine.transferFlag = false;
}

void TransferMode::begin()
{
    // An end still pending from an earlier CANCEL would otherwise switch the new transfer off.
    endTimer.stop();
    on = true;
    engine.transferFlag = true;
}

void TransferMode::endSoon()
{
    if (!on)
        return;
    engine.qor.mailbox->currentNumber = 0;
    endTimer.start (endDelayMs);
}

void TransferMode::end()
{
    on = false;
    engine.transferFlag = false;
    if (onEnded)
        onEnded();
}
