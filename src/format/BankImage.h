#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ObjTypeCode.h"

// The frame of a bank image: a head tag, then for each id in ascending order its begin tag,
// the inner begin tag of the two-tag types, the record, the inner end tag and the end tag,
// and a tail tag after the last. The bytes between the tags are the records as they stand.
namespace BankImage
{
    constexpr int idDigits = 4;
    constexpr int maximumTagId = 9999;
    constexpr int prefixLength = 10; // of the begin and end prefixes and the inner tags
    constexpr int headTagLength = 10;
    constexpr int tailTagLength = 10;

    std::string headTag (const BankFormat& format); // "Prog*Bank>"
    std::string tailTag (const BankFormat& format); // "<Prog*Bank"

    // The tags of one id: its prefix and four digits. Empty for an id that four digits cannot hold.
    std::string beginTag (const BankFormat& format, int id);
    std::string endTag (const BankFormat& format, int id);

    std::string innerBeginTag (const BankFormat& format); // empty for the one-tag types
    std::string innerEndTag (const BankFormat& format);

    // Tag bytes around one record: 48 for the two-tag types, 28 for the others.
    int tagBytesPerObject (const BankFormat& format) noexcept;

    // The id in four ASCII digits at digits, or -1 when they are not four digits.
    int readIdDigits (const uint8_t* digits) noexcept;

    // Where the records of ids 1 to idCount lie in an image, found the way the instrument's
    // own loader finds them. Both tables have idCount + 1 entries.
    struct Index
    {
        std::vector<int> offsets;    // record start per id, 0 = begin tag not found
        std::vector<int> recordEnds; // one past the record's last byte, 0 = unknown
    };

    // candidates holds every position p with image[p - 1], image[p] equal to the last two
    // bytes of the format's begin prefix (BytePairScan finds them while the image is read).
    Index index (const BankFormat& format, const uint8_t* image, size_t size, int idCount,
                 const std::vector<size_t>& candidates);

    // The same, scanning the image for the candidates itself.
    Index index (const BankFormat& format, const uint8_t* image, size_t size, int idCount);

    // An index kept beside its image, so that an image known in advance (a factory image, whose
    // index the build makes with it) is used without reading it through: "ZIDX", the image's
    // size and the entries of each table, then the offsets and the record ends, every number
    // four bytes little-endian.
    std::vector<uint8_t> encodeIndex (const Index& index, size_t imageSize);

    // The index kept in bytes, when they hold one for an image of imageSize bytes with ids 1 to
    // idCount whose every record lies inside the image; false, and the index left as it was,
    // otherwise.
    bool decodeIndex (const uint8_t* bytes, size_t size, size_t imageSize, int idCount, Index& index);
} // namespace BankImage
