#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The processor's arrangement record and the two state chunks built from it. Pure byte code:
// host state and arrangement files are outside input, so every reader takes the size it was
// given and never reads past it. Multi-byte numbers are big-endian.
namespace ArrangementFormat
{
    constexpr size_t recordSize = 300;
    constexpr int recordCount = 64;
    constexpr size_t storeSize = recordSize * (size_t) recordCount; // 19,200
    constexpr size_t nameLength = 24;

    constexpr char bankTag[] = "Zerva_Plugin_Bank";       // 17 bytes
    constexpr char settingsTag[] = "ZervaPluginSettings"; // 19 bytes
    constexpr char versionText[] = "Version100";          // 10 bytes, written but never compared
    constexpr size_t bankTagSize = sizeof (bankTag) - 1;
    constexpr size_t settingsTagSize = sizeof (settingsTag) - 1;
    constexpr size_t versionSize = sizeof (versionText) - 1;
    constexpr size_t bankHeaderSize = bankTagSize + versionSize;          // 27
    constexpr size_t settingsHeaderSize = settingsTagSize + versionSize;  // 29
    constexpr size_t bankChunkSize = bankHeaderSize + storeSize;          // 19,227
    constexpr size_t settingsChunkSize = settingsHeaderSize + recordSize; // 329

    using Record = std::array<uint8_t, recordSize>;

    // One field of the record and the control-map row whose value it holds.
    struct Field
    {
        int row;
        int offset;
        int width; // 1 or 2 bytes
    };

    constexpr int fieldCount = 24;

    // The fields in their order: the programs of channels 1 to 16, the setup, the playing
    // mode, then the AUX 1 and AUX 2 overrides (chain, on/off, modulation).
    constexpr std::array<Field, fieldCount> fields = []
    {
        std::array<Field, fieldCount> table{};
        for (int c = 0; c < 16; ++c)
            table[(size_t) c] = { c * 16 + 11, 24 + 2 * c, 2 };
        table[16] = { 2304, 56, 2 }; // setup
        table[17] = { 2305, 58, 1 }; // playing mode
        table[18] = { 2306, 59, 2 }; // AUX 1 override chain
        table[19] = { 2307, 61, 1 }; //   on/off
        table[20] = { 2308, 62, 1 }; //   modulation
        table[21] = { 2309, 63, 2 }; // AUX 2 override chain
        table[22] = { 2310, 65, 1 }; //   on/off
        table[23] = { 2311, 66, 1 }; //   modulation
        return table;
    }();

    // A field's value from a record of the given size; bytes past the end read as 0.
    int readField (const uint8_t* record, size_t size, const Field& field);
    // Stores the value's low bits (the high byte first for a two-byte field).
    void writeField (Record& record, const Field& field, int value);

    // The arrangements the program starts with when there is no arrangement bank file:
    // record 0 "EDM", 1 "Hip Hop", 2 "Rock" and the placeholder in every other slot.
    Record defaultRecord (int n);
    std::vector<uint8_t> defaultStore();

    // The records a bank chunk carries: where they start in data and how many bytes of them
    // there are, at most a whole store. Nothing when the data does not begin with the bank tag
    // (data shorter than the tag included).
    struct Payload
    {
        size_t offset;
        size_t size;
    };
    std::optional<Payload> bankChunkPayload (const uint8_t* data, size_t size);

    // The record of a settings chunk; nothing unless the data begins with the settings tag and
    // holds the whole record.
    std::optional<Record> settingsChunkRecord (const uint8_t* data, size_t size);

    // The chunks as the processor writes them. A store shorter than 64 records is written as
    // far as it goes.
    std::vector<uint8_t> writeBankChunk (const uint8_t* store, size_t size);
    std::vector<uint8_t> writeSettingsChunk (const Record& record);
} // namespace ArrangementFormat
