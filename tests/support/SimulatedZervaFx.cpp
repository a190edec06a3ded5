// The simulated instrument's channel strips: every parameter change the program sends a
// channel with a strip address (levels, pan, effect sends and the FX chains of the three
// slots) is kept, so that a test can ask what the instrument now plays on that channel.

#include "SimulatedZerva.h"

namespace
{
    // Strip parameters live in the mixer (1 0 1) and effect (1 0 5) sections of a channel.
    bool isStripAddress (const SimulatedZerva::StripAddress& a)
    {
        return a[0] == 1 && a[1] == 0 && (a[2] == 1 || a[2] == 5);
    }

    // The chain of slot s (0 Insert, 1 AUX 1, 2 AUX 2) is parameter 1 of effect block s.
    SimulatedZerva::StripAddress chainAddress (int slot) { return { 1, 0, 5, slot, 1 }; }
} // namespace

void SimulatedZerva::followStripParameter (int channel, const ParameterRun& run, int value)
{
    const StripAddress address{ run.bytes[0], run.bytes[1], run.bytes[2], run.bytes[3], run.bytes[4] };
    if (isStripAddress (address))
        stripParameters[{ channel, address }] = value;
}

std::optional<int> SimulatedZerva::stripParameter (int channel, const StripAddress& address) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    const auto found = stripParameters.find ({ channel, address });
    return found != stripParameters.end() ? std::optional<int> (found->second) : std::nullopt;
}

std::optional<int> SimulatedZerva::fxChain (int channel, int slot) const
{
    return slot >= 0 && slot <= 2 ? stripParameter (channel, chainAddress (slot)) : std::nullopt;
}
