/*
 * Builds and checks files made of a fixed header and one chunk, and takes the chunk out again. One
 * check, chunkFileProblem, serves different layouts through ChunkLayout, and chunkOffset then
 * tells where the chunk begins. Reading a bank runs the check first, so the offset and the copy
 * rely on lengths already proved. Writing puts the template in front of the caller's chunk without
 * looking at it.
 */
#include "format/PresetBank.h"

#include "format/ArrangementFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace PresetBank
{
    namespace
    {
        // The fixed header: magic, size of the rest, bank kind with opaque chunk, format
        // version 1, plug-in id, plug-in version 1.0, 64 programs, 128 reserved bytes, chunk size.
        Bytes headerTemplate()
        {
            Bytes header (headerSize, 0);
            const uint8_t head[] = { 'C', 'c', 'n', 'K', 0x00, 0x00, 0x4B, 0xB3, 'F',  'B',  'C', 'h', 0, 0,
                                     0,   1,   'W', 'e', 'x',  'o',  0x00, 0x01, 0x00, 0x00, 0,   0,   0, 64 };
            std::memcpy (header.data(), head, sizeof (head));
            // 0x4B1B is 19,227, the chunk's length; with the 160 header bytes that makes 19,387.
            // The size at offset 4, 0x4BB3 or 19,379, leaves out the first eight bytes, so these
            // numbers must change together.
            const uint8_t chunkSize[] = { 0x00, 0x00, 0x4B, 0x1B };
            std::memcpy (header.data() + 156, chunkSize, sizeof (chunkSize));
            return header;
        }
    } // namespace

    int findText (const std::string& text, const uint8_t* data, size_t size, int limit)
    {
        const auto length = text.size();
        if (length < 2 || data == nullptr)
            return -1;
        const auto places = limit < 1 ? 1 : limit;
        for (int place = 0; place < places; ++place)
        {
            const auto start = (size_t) place;
            // Comparing start with size first keeps the unsigned subtraction from wrapping. Later
            // places leave even less room, so the search ends: with 10 bytes and a text of 4,
            // place 6 is the last compared.
            if (start > size || size - start < length)
                break;
            if (std::memcmp (data + start, text.data(), length) == 0)
                return place;
        }
        return -1;
    }

    namespace
    {
        constexpr char magic[] = "CcnK";
        constexpr size_t fieldSize = 4;
        // The magic, the size of the rest of the file, the kind.
        constexpr size_t restSizeOffset = 4;
        constexpr size_t kindOffset = 8;

        size_t bigEndianAt (const uint8_t* data, size_t offset)
        {
            // Each byte is widened before its shift, so a high top byte cannot reach an int's sign
            // bit. The caller makes sure that four bytes are there.
            return ((size_t) data[offset] << 24) | ((size_t) data[offset + 1] << 16) |
                   ((size_t) data[offset + 2] << 8) | (size_t) data[offset + 3];
        }

        // False when the text would run past the end; the offset is compared first so that size -
        // offset cannot wrap.
        bool textAt (const uint8_t* data, size_t size, size_t offset, const std::string& text)
        {
            return offset <= size && size - offset >= text.size() &&
                   std::memcmp (data + offset, text.data(), text.size()) == 0;
        }

        std::string quoted (const std::string& text) { return "\"" + text + "\""; }

        std::string bytesText (size_t n) { return std::to_string (n) + (n == 1 ? " byte" : " bytes"); }

        constexpr ChunkLayout bankLayout{ "FBCh",
                                          "FPCh",
                                          "a preset file",
                                          headerSize - fieldSize,
                                          ArrangementFormat::bankTag,
                                          ArrangementFormat::bankChunkSize };
    } // namespace

    std::optional<std::string> chunkFileProblem (const uint8_t* data, size_t size, const ChunkLayout& layout)
    {
        if (data == nullptr || size == 0)
            return "it is empty";
        const std::string tag = layout.tag;
        // A bare chunk has no header to check, so its tag at offset 0 and its exact length decide
        // alone.
        if (textAt (data, size, 0, tag))
        {
            if (size != layout.chunkSize)
                return "it is a bare chunk of " + bytesText (size) + ", not of " + std::to_string (layout.chunkSize);
            return std::nullopt;
        }
        if (!textAt (data, size, 0, magic))
            return "it does not begin with " + quoted (magic);
        const auto chunkStart = layout.chunkLengthOffset + fieldSize;
        // The header must be whole before its size fields are read; this also keeps size - 8 below
        // from wrapping.
        if (size < chunkStart)
            return "it is cut short inside its " + std::to_string (chunkStart) + "-byte header, after " +
                   bytesText (size);
        const auto rest = bigEndianAt (data, restSizeOffset);
        if (rest > size - 8)
            return "it is cut short (its header says " + bytesText (rest + 8) + ", but it holds only " +
                   std::to_string (size) + ")";
        if (rest < size - 8)
            return "it holds " + bytesText (size - 8 - rest) + " more than the " + std::to_string (rest + 8) +
                   " its header says";
        // The other kind is tried first so that a mix-up of the two file types gets its own
        // message, not the general one.
        if (textAt (data, size, kindOffset, layout.otherKind))
            return std::string ("it is ") + layout.otherName;
        if (!textAt (data, size, kindOffset, layout.kind))
            return "its kind is not " + quoted (layout.kind);
        const auto chunkLength = bigEndianAt (data, layout.chunkLengthOffset);
        // Once the length equals both the bytes behind the header and the layout's size, a caller
        // may copy chunkSize bytes from chunkStart.
        if (chunkLength != size - chunkStart)
            return "its header says its chunk is " + bytesText (chunkLength) + ", but " +
                   std::to_string (size - chunkStart) + " follow the header";
        if (chunkLength != layout.chunkSize)
            return "its chunk is " + bytesText (chunkLength) + " long, not " + std::to_string (layout.chunkSize);
        if (!textAt (data, size, chunkStart, tag))
            return "its chunk does not begin with " + quoted (tag);
        return std::nullopt;
    }

    // Meant for data that chunkFileProblem has accepted: it looks only at the tag at offset 0 and
    // takes anything else for a file with a header.
    size_t chunkOffset (const uint8_t* data, size_t size, const ChunkLayout& layout)
    {
        return textAt (data, size, 0, layout.tag) ? 0 : layout.chunkLengthOffset + fieldSize;
    }

    std::optional<std::string> bankFileProblem (const uint8_t* data, size_t size)
    {
        return chunkFileProblem (data, size, bankLayout);
    }

    std::optional<Bytes> readBankFile (const uint8_t* data, size_t size, std::string* why)
    {
        if (auto problem = bankFileProblem (data, size))
        {
            if (why != nullptr)
                *why = std::move (*problem);
            return std::nullopt;
        }
        const auto* chunk = data + chunkOffset (data, size, bankLayout);
        return Bytes (chunk, chunk + ArrangementFormat::bankChunkSize);
    }

    // The header's sizes come from the template, not from bankChunk, so the caller must pass
    // 19,227 bytes for the file to pass bankFileProblem.
    Bytes writeBankFile (const Bytes& bankChunk)
    {
        // Sized once and filled, rather than grown by an insert, which GCC 12 at -O3 takes for
        // a copy out of bounds and refuses under -Werror.
        const auto header = headerTemplate();
        Bytes image (header.size() + bankChunk.size());
        std::copy (header.begin(), header.end(), image.begin());
        std::copy (bankChunk.begin(), bankChunk.end(), image.begin() + (std::ptrdiff_t) header.size());
        return image;
    }
} // namespace PresetBank
