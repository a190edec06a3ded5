// The instrument's channels as its panel changes them.
#include "SimulatedZerva.h"

void SimulatedZerva::playProgramBurst (int channel, const std::vector<int>& programs, int gapMs)
{
    double at = 0.0;
    for (const int program : programs)
    {
        // Bank select (high, low) then the change, as the instrument sends a program change.
        const Bytes messages[] = { { (uint8_t) (0xB0 | channel), 0x00, 0x00 },
                                   { (uint8_t) (0xB0 | channel), 0x20, (uint8_t) ((program >> 7) & 0x7F) },
                                   { (uint8_t) (0xC0 | channel), (uint8_t) (program & 0x7F) } };
        for (const auto& m : messages)
            backend.sendToInput (inputId, juce::MidiMessage (m.data(), (int) m.size()), at);
        at += gapMs;
    }
    if (!programs.empty())
        setChannelProgram (channel, programs.back());
}
