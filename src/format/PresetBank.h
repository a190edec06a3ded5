#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The preset bank file (.fxb, also the default bank file zervaPresetBank.dat): the published
// bank layout with an opaque chunk, whose chunk is the processor's whole arrangement bank.
// Numbers are big-endian; the header is a fixed template that readers never look at.
namespace PresetBank
{
    using Bytes = std::vector<uint8_t>;

    constexpr size_t headerSize = 160;
    constexpr size_t fileSize = 19387;
    constexpr int tagSearchLimit = 200;

    // Where the text's bytes (each character's low 8 bits) stand in the data, trying offsets
    // 0 to limit - 1 (a limit of 0 tries offset 0); only places where the whole text lies inside
    // the data are compared. A text shorter than two characters is never found: -1.
    int findText (const std::string& text, const uint8_t* data, size_t size, int limit);

    // The bank chunk a bank file holds: the bytes from the bank tag found in its first 200
    // places. Nothing when the tag is missing or the file ends before a whole chunk: a cut file
    // must not replace the arrangements with what happens to follow it.
    std::optional<Bytes> readBankFile (const uint8_t* data, size_t size);

    // The header template followed by the processor's state chunk.
    Bytes writeBankFile (const Bytes& bankChunk);
} // namespace PresetBank
