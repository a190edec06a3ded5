// The instrument's live values per channel: the controllers it hears and plays, and the mixer
// strip settings the program sends as parameter changes.

#include "SimulatedZerva.h"

namespace
{
    // The parameter address of each strip setting the instrument takes from outside.
    struct StripAddress
    {
        int position;
        std::array<int, 5> address;
    };

    constexpr StripAddress stripAddresses[] = {
        { 0, { 1, 0, 5, 0, 1 } }, { 1, { 1, 0, 5, 0, 0 } }, { 3, { 1, 0, 5, 1, 1 } },  { 4, { 1, 0, 5, 0, 2 } },
        { 6, { 1, 0, 5, 2, 1 } }, { 7, { 1, 0, 5, 0, 3 } }, { 9, { 1, 0, 1, 0, 22 } }, { 10, { 1, 0, 1, 0, 20 } },
    };

    // The controllers of a parameter change's seven messages carry no value of their own.
    bool isParameterRunController (int controller) { return controller >= 110 && controller <= 119; }

    std::optional<int> lookUp (const std::map<std::pair<int, int>, int>& values, int channel, int key)
    {
        const auto found = values.find ({ channel, key });
        return found != values.end() ? std::optional<int> (found->second) : std::nullopt;
    }
} // namespace

void SimulatedZerva::followController (const Bytes& m)
{
    if (m.size() == 3 && (m[0] & 0xF0) == 0xB0 && !isParameterRunController (m[1]))
        controllerValues[{ m[0] & 0x0F, m[1] }] = m[2];
}

void SimulatedZerva::followStripParameter (int channel, const std::array<int, 7>& run, int value)
{
    for (const auto& strip : stripAddresses)
        if (std::equal (strip.address.begin(), strip.address.end(), run.begin()))
            stripValues[{ channel, strip.position }] = value;
}

void SimulatedZerva::turnOwnController (int channel, int controller, int value)
{
    const std::lock_guard<std::mutex> lock (mutex);
    if (juce::isPositiveAndBelow (channel, 16) && !isParameterRunController (controller))
        controllerValues[{ channel, controller }] = value;
}

std::optional<int> SimulatedZerva::controllerValue (int channel, int controller) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return lookUp (controllerValues, channel, controller);
}

std::optional<int> SimulatedZerva::stripValue (int channel, int position) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return lookUp (stripValues, channel, position);
}
