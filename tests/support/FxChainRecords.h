#pragma once

#include <cstring>
#include <vector>

#include <juce_core/juce_core.h>

// FX chain records laid out as the instrument does: a 20-byte name, a header that grows by
// four bytes per effect, the list marker, the effect count 351 bytes after it and the effects,
// each a preset id and its parameters.
namespace FxChainRecords
{
    struct Effect
    {
        int presetId;
        int parameters = 0;
    };

    inline juce::MemoryBlock chain (const std::vector<Effect>& effects, const char* name = "Test Chain")
    {
        const int headerGrowth = 4 * (std::max (1, (int) effects.size()) - 1);
        const int marker = 28 + headerGrowth;
        std::vector<uint8_t> bytes ((size_t) marker + 352, 0x11);
        std::memset (bytes.data(), ' ', 20);
        std::memcpy (bytes.data(), name, std::min<size_t> (20, std::strlen (name)));
        bytes[(size_t) marker] = 0;
        bytes[(size_t) marker + 1] = 0;
        bytes[(size_t) marker + 2] = 20;
        bytes[(size_t) marker + 351] = (uint8_t) effects.size();
        for (const auto& e : effects)
        {
            const uint8_t head[] = { (uint8_t) (e.presetId >> 8),   (uint8_t) e.presetId,  0, 0, 0, 0,
                                     (uint8_t) (e.parameters >> 8), (uint8_t) e.parameters };
            bytes.insert (bytes.end(), std::begin (head), std::end (head));
            bytes.insert (bytes.end(), (size_t) (2 * e.parameters), 0x22);
        }
        bytes.insert (bytes.end(), 16, 0x33); // further chain data
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }
} // namespace FxChainRecords
