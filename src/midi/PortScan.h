#pragma once

#include <functional>

#include <juce_events/juce_events.h>

#include "OneShotTimer.h"

class MidiCntrState;

// Looks for the instrument when it has not answered at start-up: every 200 ms it selects the
// next input or output and sends the identity request, watching for the instrument's reply.
// With N inputs and M outputs known when it starts, it tries input 1 with outputs 1 .. M + 1
// and one step without a change, then input 2, and so on up to input N + 1; the step after
// that ends the scan.
//
// A reply can come late, after the next step has already changed the ports. So a reply is
// confirmed before the scan reports success: the identity request goes out again on the pair
// now selected and, when that one stays silent, on the pair of the step before; only a pair
// that answers is kept. When neither answers the scan goes on where it was.
//
// The about panel owns the scan and the MIDI_scan component draws its notice; this class only
// steps the ports and reports.
class PortScan final
{
public:
    static constexpr int stepMs = 200;
    static constexpr int confirmMs = 1000;

    static constexpr const char* notConnectedText = "NOT CONNECTED!";
    static constexpr const char* cableHint = "- Check USB/MIDI cables.";
    static constexpr const char* destinationHint = "- Check Zerva global setting: Destination should be set to USB.";

    explicit PortScan (MidiCntrState& engine);
    ~PortScan();

    // Counts the ports the holder knows, clears the identified flag, sets the engine's port
    // scan flag and takes the first step.
    void start();
    // Stops stepping; the ports stay as they are. Nothing is reported.
    void stop();

    bool isRunning() const noexcept { return phase != Phase::idle; }
    int getInputCount() const noexcept { return inputCount; }
    int getOutputCount() const noexcept { return outputCount; }
    int getInputCursor() const noexcept { return inputCursor; }
    int getOutputCursor() const noexcept { return outputCursor; }
    int getStepCount() const noexcept { return steps; }

    // The instrument answered on the ports now selected.
    std::function<void()> onFound;
    // Every input has been tried: the owner shows the notice.
    std::function<void()> onNotConnected;

private:
    enum class Phase
    {
        idle,
        scanning,
        confirmingCurrent,
        confirmingPrevious
    };

    struct Pair
    {
        int input = 0, output = 0;
        bool operator!= (const Pair& other) const { return input != other.input || output != other.output; }
    };

    void stepEnded();
    void scanStep (bool input, int inputAt, int outputAt);
    void nextStep();
    void resumeScanning();
    void beginConfirming (Phase which);
    void select (Pair pair);
    void finish (bool found);
    bool identified() const;

    MidiCntrState& engine;
    Phase phase = Phase::idle;
    bool inputPhase = true;
    int inputCursor = 0, outputCursor = 0;
    int inputCount = 0, outputCount = 0;
    int steps = 0;
    Pair current, previous;
    Pair beforeConfirming;
    double confirmStart = 0;
    OneShotTimer stepTimer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PortScan)
};
