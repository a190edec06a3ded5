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
    constexpr size_t minimumImageSize = 12;
    constexpr size_t defaultImageSize = 1927;

    // A non-negative 32-bit value in ten bytes, seven bits a byte, least significant first.
    void writeCount (uint32_t value, uint8_t* out);
    // The value of the five counting bytes, each taken as a signed 8-bit number, in 64 bits so
    // that a damaged count cannot overflow; nothing past size is read (missing bytes count 0).
    int64_t readCount (const uint8_t* data, size_t size);
    // Counts outside 1 .. INT32_MAX are not positive: no file of ours holds one.
    bool isPositiveCount (int64_t count);

    // The entries of a library image, empty ones included; nothing when the image holds fewer
    // than 12 bytes or its entry count is not positive. A count larger than the data could hold
    // length fields for is cut to that; an entry that runs past the end is padded with zero bytes
    // to its length, but never to more than the size of the data itself.
    std::optional<std::vector<Bytes>> readLibrary (const uint8_t* data, size_t size);

    // The image of a list of entries; an empty entry is written as a zero length field so that
    // the entries behind it keep their places. An empty list has no image (nothing is written).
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
