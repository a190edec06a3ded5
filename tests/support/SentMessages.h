#pragma once

#include <functional>

#include "SimulatedZerva.h"
#include "midi/MidiCntrState.h"

// Everything the instrument received while send ran, as hex texts joined by blanks. The engine
// sends a marker last, which always goes out: once it has arrived, so has everything before it.
juce::String sentDuring (SimulatedZerva& zerva, MidiCntrState& engine, const std::function<void()>& send);
