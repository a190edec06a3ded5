#include "format/PresetBank.h"

#include "format/ArrangementFormat.h"

#include <algorithm>
#include <cstring>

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
            if (start > size || size - start < length)
                break;
            if (std::memcmp (data + start, text.data(), length) == 0)
                return place;
        }
        return -1;
    }

    std::optional<Bytes> readBankFile (const uint8_t* data, size_t size)
    {
        const auto place = findText (ArrangementFormat::bankTag, data, size, tagSearchLimit);
        if (place < 0 || size - (size_t) place < ArrangementFormat::bankChunkSize)
            return std::nullopt;
        const auto* chunk = data + place;
        return Bytes (chunk, chunk + ArrangementFormat::bankChunkSize);
    }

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
