#pragma once

#include <optional>

#include <juce_core/juce_core.h>

#include "ParamBinding.h"

// The one way a parameter control reaches the instrument and the edit buffers: it sends a value
// for its binding, reads or writes the value the setup edit buffer holds at its address, and
// asks for its value text. The MIDI engine implements it; tests may plug in a recorder.
class ParameterPort
{
public:
    virtual ~ParameterPort() = default;

    // Sends value to every address of the binding's fan-out, with the engine's local handling.
    virtual void sendParamValue (const ParamBinding& binding, int value) = 0;

    // The value the setup edit buffer holds for address in zone (0 where the buffer keeps no
    // such parameter); nothing when there is no buffer or a zone parameter names a zone the
    // buffer does not hold.
    virtual std::optional<int> readSetupParam (const ParamAddress& address, int zone) = 0;
    // Stores value at address in zone where the buffer keeps a writable parameter there.
    virtual void writeSetupParam (const ParamAddress& address, int zone, int value) = 0;

    // The text a value shows in its format.
    virtual juce::String paramValueText (int formatCode, int value) const = 0;
};
