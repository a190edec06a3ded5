/*
 * Walks through pairs of MIDI ports on a one-shot timer, sending an identity request at each step.
 * The reply is handled elsewhere and shows up here only as engine.instrumentIdentified;
 * stepEnded() reads that flag when the timer runs out and chooses the next move from phase. The
 * cursors say where the scan goes next, while current and previous hold the ports selected now and
 * those before the last step.
 */
#include "PortScan.h"

#include "MidiCntrState.h"

PortScan::PortScan (MidiCntrState& e)
    : engine (e)
{
    stepTimer.onElapsed = [this] { stepEnded(); };
}

PortScan::~PortScan() { stepTimer.stop(); }

bool PortScan::identified() const { return engine.instrumentIdentified.load(); }

void PortScan::start()
{
    engine.portScanFlag = true;
    const auto* ports = engine.getPortHolder();
    inputCount = ports != nullptr ? ports->inputNames.size() : 0;
    outputCount = ports != nullptr ? ports->outputNames.size() : 0;
    // Has to be cleared before scanStep() sends the first request, or a flag left from before the
    // scan would count as an answer.
    engine.instrumentIdentified = false;
    inputCursor = outputCursor = steps = 0;
    current = previous = {};
    phase = Phase::scanning;
    scanStep (true, 0, 0);
}

void PortScan::stop()
{
    stepTimer.stop();
    phase = Phase::idle;
}

void PortScan::scanStep (bool input, int inputAt, int outputAt)
{
    // An input step sets this to false further down, so that outputs follow. The step past the
    // last input returns before that and leaves it true, which is how resumeScanning() recognises
    // the end.
    inputPhase = input;
    previous = current;
    ++steps;

    if (input)
    {
        inputCursor = inputAt + 1;
        // With 2 inputs, inputAt 0, 1 and 2 select ports 1, 2 and 3, and inputAt 3 ends the scan.
        if (inputCount < inputAt)
        {
            // Every input has been tried. A reply in the last step still counts, once confirmed.
            if (identified())
                beginConfirming (Phase::confirmingCurrent);
            else
                finish (false);
            return;
        }
        engine.selectInputPort (inputAt + 1);
        current.input = inputAt + 1;
        outputCursor = 0;
        inputPhase = false;
    }
    else
    {
        outputCursor = outputAt + 1;
        if (outputCount >= outputAt)
        {
            engine.selectOutputPort (outputAt + 1);
            current.output = outputAt + 1;
        }
        else
        {
            inputPhase = true;
        }
    }

    stepTimer.start (stepMs);
    engine.sendIdentityRequest();
}

void PortScan::nextStep() { scanStep (inputPhase, inputCursor, outputCursor); }

void PortScan::beginConfirming (Phase which)
{
    phase = which;
    confirmStart = juce::Time::getMillisecondCounterHiRes();
    stepTimer.start (stepMs);
    engine.sendIdentityRequest();
}

// Touches only the port that differs: going from input 2, output 3 back to input 1, output 3
// selects just the input.
void PortScan::select (Pair pair)
{
    const auto now = current;
    if (pair.input != now.input)
        engine.selectInputPort (pair.input);
    if (pair.output != now.output)
        engine.selectOutputPort (pair.output);
    current = pair;
}

void PortScan::stepEnded()
{
    const bool answered = identified();
    const bool waitedEnough = juce::Time::getMillisecondCounterHiRes() - confirmStart >= confirmMs;

    switch (phase)
    {
        case Phase::idle: return;

        case Phase::scanning:
            if (answered)
                beginConfirming (Phase::confirmingCurrent);
            else
                nextStep();
            return;

        case Phase::confirmingCurrent:
            if (answered)
                finish (true);
            else if (!waitedEnough)
                stepTimer.start (stepMs);
            else if (previous != current)
            {
                // The reply belonged to the step before: try that pair again.
                beforeConfirming = current;
                select (previous);
                beginConfirming (Phase::confirmingPrevious);
            }
            else
                resumeScanning();
            return;

        case Phase::confirmingPrevious:
            if (answered)
                finish (true);
            else if (!waitedEnough)
                stepTimer.start (stepMs);
            else
            {
                select (beforeConfirming);
                resumeScanning();
            }
            return;
    }
}

void PortScan::resumeScanning()
{
    phase = Phase::scanning;
    // The end of the inputs was already reached: no reply was real.
    if (inputPhase && inputCount < inputCursor - 1)
    {
        finish (false);
        return;
    }
    nextStep();
}

void PortScan::finish (bool found)
{
    stepTimer.stop();
    // Idle before the callbacks, so that isRunning() is already false in them and a start() made
    // there is not undone.
    phase = Phase::idle;
    if (found)
    {
        if (onFound)
            onFound();
    }
    else if (onNotConnected)
        onNotConnected();
}
