#pragma once

#include <array>

#include "support/SimulatedZerva.h"

// A parameter change as the instrument receives it, one hex text per message: controllers
// 110-114, 118, 119 on channel byte 0 with the five address bytes and the value + 8192 in two
// septets.
inline juce::StringArray paramChangeMessages (std::array<int, 5> address, int value)
{
    const int word = value + 8192;
    const int controllers[] = { 110, 111, 112, 113, 114, 118, 119 };
    const int data[] = { address[0], address[1], address[2], address[3], address[4], word >> 7, word & 0x7F };
    juce::StringArray sent;
    for (int i = 0; i < 7; ++i)
        sent.add (hexOf ({ 0xB0, (uint8_t) controllers[i], (uint8_t) data[i] }));
    return sent;
}
