#include "SimulatedZerva.h"

#include "format/ProgramLayout.h"

// Where the instrument keeps the program parameters that the editors send. A parameter change
// carries the address sendMode, part, kind, block, field: sendMode 1 a program's common part
// (part 0), sendMode 2 one of its layers (part = the layer).
namespace
{
    enum class Store
    {
        byte,     // the value, or the whole byte the program sends for a packed byte
        bit,      // a 0 or 1 into one bit
        bigEndian // a 16-bit number, high byte first
    };

    struct ParameterPlace
    {
        int sendMode, kind, block, field;
        Store store;
        int offset, bit; // in the program (sendMode 1) or in the layer (sendMode 2)
    };

    constexpr ParameterPlace places[] = {
        { 1, 1, 0, 3, Store::byte, 62, 0 },         // pitch bend range up
        { 1, 1, 0, 19, Store::byte, 78, 0 },        // pitch bend range down, as a positive number
        { 1, 1, 0, 4, Store::byte, 63, 0 },         // portamento rate
        { 1, 1, 0, 20, Store::byte, 80, 0 },        // output gain
        { 1, 1, 0, 21, Store::byte, 82, 0 },        // output pan mode
        { 1, 1, 0, 22, Store::byte, 83, 0 },        // output pan
        { 1, 1, 0, 6, Store::byte, 65, 0 },         // drum remap
        { 1, 1, 0, 24, Store::bit, 61, 0 },         // monophonic
        { 1, 1, 0, 25, Store::bit, 61, 1 },         // portamento
        { 1, 1, 0, 26, Store::bit, 61, 3 },         // attack
        { 1, 1, 0, 27, Store::bit, 61, 4 },         // legato play
        { 1, 5, 0, 0, Store::byte, 108, 0 },        // output and send-type flags
        { 1, 5, 0, 1, Store::bigEndian, 109, 0 },   // Insert FX chain
        { 1, 5, 0, 2, Store::byte, 111, 0 },        // AUX 1 send and pre/post
        { 1, 5, 0, 3, Store::byte, 112, 0 },        // AUX 2 send and pre/post
        { 1, 5, 0, 6, Store::byte, 115, 0 },        // AUX 1 modulation
        { 1, 5, 1, 1, Store::bigEndian, 121, 0 },   // AUX 1 FX chain
        { 1, 5, 2, 1, Store::bigEndian, 133, 0 },   // AUX 2 FX chain
        { 2, 1, 0, 3, Store::byte, 2, 0 },          // key zone low
        { 2, 1, 0, 4, Store::byte, 3, 0 },          // key zone high
        { 2, 11, 0, 1, Store::byte, 208, 0 },       // level
        { 2, 10, 0, 10, Store::bigEndian, 142, 0 }, // key map 1
        { 2, 10, 0, 7, Store::bigEndian, 138, 0 },  // key map 2
    };

    // False, changing nothing, when the program does not hold the place.
    bool storeValue (juce::MemoryBlock& program, size_t at, const ParameterPlace& place, int value)
    {
        const size_t size = place.store == Store::bigEndian ? 2 : 1;
        if (program.getSize() < at + size)
            return false;
        auto* bytes = static_cast<uint8_t*> (program.getData()) + at;
        switch (place.store)
        {
            case Store::byte: bytes[0] = (uint8_t) value; break;
            case Store::bit: bytes[0] = (uint8_t) ((bytes[0] & ~(1 << place.bit)) | ((value & 1) << place.bit)); break;
            case Store::bigEndian:
                bytes[0] = (uint8_t) ((value >> 8) & 0xFF);
                bytes[1] = (uint8_t) (value & 0xFF);
                break;
        }
        return true;
    }
} // namespace

void SimulatedZerva::applyProgramParameter (int channel, const std::array<int, 7>& address, int value)
{
    const int sendMode = address[0], part = address[1];
    if (channel >= 16 || (sendMode == 1 && part != 0) || (sendMode == 2 && part >= ProgramLayout::maxLayers))
        return;
    for (const auto& place : places)
    {
        if (place.sendMode != sendMode || place.kind != address[2] || place.block != address[3] ||
            place.field != address[4])
            continue;
        const int program = channelPrograms[channel];
        auto found = programEdits.find ({ channel, program });
        auto edited = found != programEdits.end() ? found->second : programBytes (program);
        const size_t at = sendMode == 1
                              ? (size_t) place.offset
                              : (size_t) (ProgramLayout::firstLayer + ProgramLayout::layerSize * part + place.offset);
        // A program the instrument does not hold keeps no edits.
        if (storeValue (edited, at, place, value))
            programEdits[{ channel, program }] = edited;
        return;
    }
}

void SimulatedZerva::setLayerCount (int channel, int count)
{
    if (!juce::isPositiveAndBelow (channel, 16))
        return;
    auto program = editedProgram (channel);
    if (program.getSize() <= (size_t) ProgramLayout::layerCount.offset)
        return;
    program[(size_t) ProgramLayout::layerCount.offset] = (char) count;
    const std::lock_guard<std::mutex> lock (mutex);
    programEdits[{ channel, channelPrograms[channel] }] = program;
}

int SimulatedZerva::programRequestsFor (int channel) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    const Bytes request{ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, (uint8_t) channel, 0x00, 0x00, 0x00, 0xF7 };
    return (int) std::count (log.begin(), log.end(), request);
}
