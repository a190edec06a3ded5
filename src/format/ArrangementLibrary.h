#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The arrangement library file (.zervaarrlib): an entry count and the entries, each behind its
// length, both as a SevenBitCount. No signature, version or checksum. An entry is a 300-byte
// header (the name, one byte per character) followed by an opaque payload, normally the
// processor's settings chunk. Library files are outside input: the reader never reads past the
// data and never allocates more than the data's own size can justify.
namespace ArrangementLibrary
{
    using Bytes = std::vector<uint8_t>;

    constexpr size_t countSize = 10;
    constexpr size_t headerSize = 300;
    constexpr size_t nameSize = 256;
    constexpr size_t defaultImageSize = 1927;

    // A non-negative 32-bit value in ten bytes, seven bits a byte, least significant first.
    void writeCount (uint32_t value, uint8_t* out);
    // The value of the five counting bytes, each taken as a signed 8-bit number, in 64 bits so
    // that a damaged count cannot overflow; nothing past size is read (missing bytes count 0).
    int64_t readCount (const uint8_t* data, size_t size);
    // Counts outside 1 .. INT32_MAX are not positive: no file of ours holds one.
    bool isPositiveCount (int64_t count);

    // Why an image is not a whole library, in plain words; nothing when it is one. A whole
    // library is exactly what the writer makes of some entries: a positive count, then that many
    // entries, each behind a positive length, each at least its header, every count and length
    // written as the writer writes it, and no byte missing or left over. Anything else is a
    // damaged file, and reading "what is there" of it would let the next save write the damage
    // over the player's entries.
    std::optional<std::string> libraryProblem (const uint8_t* data, size_t size);

    // The entries of a whole library image; nothing (and why, when asked) for any other data.
    std::optional<std::vector<Bytes>> readLibrary (const uint8_t* data, size_t size, std::string* why = nullptr);

    // The image of a list of entries. An empty list has no image (nothing is written). Entries
    // come from makeEntry or from a whole library, so each holds at least its header.
    Bytes writeLibrary (const std::vector<Bytes>& entries);

    // An entry from a name given as character codes (only their low 8 bits are kept, and only
    // the first 256 characters) and a payload.
    Bytes makeEntry (const std::u32string& name, const uint8_t* payload, size_t payloadSize);
    // The entry's name: header bytes 14 to 127 in order, the others skipped wherever they stand,
    // trailing white space removed. Empty for an entry shorter than its header.
    std::string entryName (const uint8_t* entry, size_t size);
    // The bytes after the header; empty for an entry of the header's size or less.
    Bytes entryPayload (const uint8_t* entry, size_t size);

    // Whether a payload is something the processor can take as an arrangement: a whole settings
    // chunk, beginning with its tag. Anything else is ignored like an unknown chunk.
    bool isArrangementPayload (const uint8_t* payload, size_t size);

    // The library compiled into the program: "EDM", "Hip Hop" and "Rock", each carrying the
    // processor's own default arrangement of that name (1,927 bytes).
    Bytes defaultLibrary();
} // namespace ArrangementLibrary
