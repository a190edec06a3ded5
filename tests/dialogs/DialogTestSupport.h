#pragma once

#include "midi/MidiEngineFixture.h"

// An engine on the loopback devices with the simulated instrument's ports open, for the
// transfer and port dialogs.
class DialogFixture : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        openZervaPorts();
    }

    ObjStore& programs() { return engine->qor.programBank->store; }

    static Bytes bytesOf (const juce::MemoryBlock& block)
    {
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return Bytes (data, data + block.getSize());
    }

    // A program record of the given data size (after its 20-byte name), unlike any factory one.
    static Bytes programRecord (const juce::String& name, size_t dataSize, uint8_t seed)
    {
        Bytes record (20 + dataSize);
        for (size_t i = 0; i < record.size(); ++i)
            record[i] = (uint8_t) (i * 37 + seed);
        const auto padded = name.paddedRight (' ', 20);
        for (int i = 0; i < 20; ++i)
            record[(size_t) i] = (uint8_t) padded[i];
        return record;
    }
};
