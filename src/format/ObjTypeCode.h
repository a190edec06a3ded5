#pragma once

#include <cstdint>

// The instrument's object type numbers and how each type frames its records inside a
// bank image. Everything that depends on the type of a bank reads it from this one table.
namespace ObjTypeCode
{
    enum : int
    {
        intonationTable = 103,
        song = 112,
        keyMap = 133,
        program = 138,
        algorithm = 149,
        fxPreset = 151,
        setup = 155,
        fxChain = 156,
        sample = 158,
        shiftPattern = 163,
        velocityPattern = 164,
        arpPreset = 168
    };
}

// One row per type that has a bank image.
struct BankFormat
{
    int typeCode;
    const char* tagName;     // five characters: opens every tag of the type
    const char* beginPrefix; // ten characters: followed by four id digits
    const char* innerBegin;  // ten characters, or nullptr when the type has no inner tags
    const char* innerEnd;    // ten characters, or nullptr
    const char* endPrefix;   // ten characters: followed by the same four id digits
    int headerLength;        // record start minus begin-tag start
    int sizeSubtrahend;
    int sizeAddend;
    int categoryOffset;
    int category2Offset;
    int maximumId;        // the highest id the loader asks the parse for
    bool recordsHaveName; // every type but algorithms opens its records with a 20-byte name
};

constexpr int beginTagLength = 14;
constexpr int bankNameLength = 20;

// The row of a type code, or nullptr for a type without a bank image (FX presets, unknown codes).
const BankFormat* findBankFormat (int typeCode) noexcept;
