#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The four-character effect code of each FX preset id and the effect families that the FX
// chain selector filters by.
namespace FxEffectCodes
{
    constexpr int presetCount = 1501;
    constexpr int codeLength = 4;
    constexpr int familyCount = 17;

    // The whole table as the instrument lays it out: 1,501 blank-filled four-byte codes.
    const std::vector<uint8_t>& table();

    // The code of a preset id without its trailing blanks; empty for ids outside the table.
    std::string codeFor (int presetId);

    // Every preset id whose code is not blank, in ascending order.
    const std::vector<int>& presetIdsWithCode();

    const char* familyName (int family);

    // The families (0..16) that a code puts a chain into, as a bit set.
    uint32_t familiesOf (const std::string& code);
} // namespace FxEffectCodes
