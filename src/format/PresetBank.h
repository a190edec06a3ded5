#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The preset bank file (.fxb, also the default bank file zervaPresetBank.dat): the published
// bank layout with an opaque chunk, whose chunk is the processor's whole arrangement bank.
// Numbers are big-endian; the header is a fixed template, of which readers check only what
// tells a whole file from a damaged one.
namespace PresetBank
{
    using Bytes = std::vector<uint8_t>;

    constexpr size_t headerSize = 160;
    constexpr size_t fileSize = 19387;

    // Where the text's bytes (each character's low 8 bits) stand in the data, trying offsets
    // 0 to limit - 1 (a limit of 0 tries offset 0); only places where the whole text lies inside
    // the data are compared. A text shorter than two characters is never found: -1.
    int findText (const std::string& text, const uint8_t* data, size_t size, int limit);

    // What the bank and the preset file share: the published layout with an opaque chunk, which
    // differ in their kind, where the chunk's length stands (the chunk follows it), which tag the
    // chunk begins with and how long it is. A file of ours is also taken when it is the bare
    // chunk alone, as the processor writes its state.
    struct ChunkLayout
    {
        const char* kind;
        const char* otherKind; // the other layout's kind, told by its name when found
        const char* otherName;
        size_t chunkLengthOffset;
        const char* tag;
        size_t chunkSize;
    };
    // Why data is not a whole file of that layout, in plain words; nothing when it is one: the
    // magic "CcnK", the kind, the size of the rest of the file and the chunk's length agreeing
    // with the file's size, the chunk's length the layout's, and the chunk's tag where the layout
    // puts it. The version, plug-in id and counts are the writer's template and are not looked at.
    std::optional<std::string> chunkFileProblem (const uint8_t* data, size_t size, const ChunkLayout& layout);
    // Where the chunk of a whole file of that layout begins: 0 for a bare chunk.
    size_t chunkOffset (const uint8_t* data, size_t size, const ChunkLayout& layout);

    // Why data is not a whole bank file; nothing when it is one.
    std::optional<std::string> bankFileProblem (const uint8_t* data, size_t size);

    // The bank chunk a whole bank file holds (the file itself when it is the bare chunk); nothing
    // (and why, when asked) for anything else: a damaged file must not replace the arrangements
    // with what happens to stand where a chunk would.
    std::optional<Bytes> readBankFile (const uint8_t* data, size_t size, std::string* why = nullptr);

    // The header template followed by the processor's state chunk.
    Bytes writeBankFile (const Bytes& bankChunk);
} // namespace PresetBank
