#include "format/ArrangementLibrary.h"

#include "format/ArrangementFormat.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace ArrangementLibrary
{
    namespace
    {
        constexpr size_t countingBytes = 5;

        void appendCount (Bytes& image, size_t value)
        {
            uint8_t field[countSize];
            writeCount ((uint32_t) value, field);
            image.insert (image.end(), field, field + countSize);
        }

        bool isTrailingSpace (char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    } // namespace

    void writeCount (uint32_t value, uint8_t* out)
    {
        std::memset (out, 0, countSize);
        for (size_t i = 0; i < countingBytes; ++i)
        {
            out[i] = (uint8_t) (value & 0x7F);
            value >>= 7;
        }
    }

    int64_t readCount (const uint8_t* data, size_t size)
    {
        int64_t value = 0;
        for (size_t i = countingBytes; i-- > 0;)
        {
            const auto byte = i < size ? (int64_t) (int8_t) data[i] : 0;
            value = value * 128 + byte;
        }
        return value;
    }

    bool isPositiveCount (int64_t count) { return count >= 1 && count <= INT32_MAX; }

    std::optional<std::vector<Bytes>> readLibrary (const uint8_t* data, size_t size)
    {
        if (data == nullptr || size < minimumImageSize)
            return std::nullopt;
        const auto count = readCount (data, size);
        if (!isPositiveCount (count))
            return std::nullopt;

        // Each entry the file can back needs at least a length field's worth of its bytes.
        const auto entryCount = std::min ((size_t) count, size / countSize);
        std::vector<Bytes> entries;
        entries.reserve (entryCount);

        size_t field = countSize;
        for (size_t n = 0; n < entryCount; ++n)
        {
            Bytes entry;
            if (field <= size && size - field >= countSize)
            {
                const auto length = readCount (data + field, countSize);
                if (isPositiveCount (length))
                {
                    const auto start = field + countSize;
                    const auto available = size - start;
                    const auto kept = std::min ((size_t) length, size);
                    entry.assign (kept, 0);
                    std::memcpy (entry.data(), data + start, std::min (kept, available));
                }
            }
            field += countSize + entry.size();
            entries.push_back (std::move (entry));
        }
        return entries;
    }

    Bytes writeLibrary (const std::vector<Bytes>& entries)
    {
        Bytes image;
        if (entries.empty())
            return image;
        size_t total = countSize;
        for (const auto& entry : entries)
            total += countSize + entry.size();
        image.reserve (total);
        appendCount (image, entries.size());
        for (const auto& entry : entries)
        {
            appendCount (image, entry.size());
            image.insert (image.end(), entry.begin(), entry.end());
        }
        return image;
    }

    Bytes makeEntry (const std::u32string& name, const uint8_t* payload, size_t payloadSize)
    {
        Bytes entry (headerSize, 0);
        const auto length = std::min (name.size(), nameSize);
        for (size_t i = 0; i < length; ++i)
            entry[i] = (uint8_t) (name[i] & 0xFF);
        if (payload != nullptr)
            entry.insert (entry.end(), payload, payload + payloadSize);
        return entry;
    }

    std::string entryName (const uint8_t* entry, size_t size)
    {
        std::string name;
        if (entry == nullptr || size < headerSize)
            return name;
        for (size_t i = 0; i < nameSize; ++i)
            if (entry[i] >= 14 && entry[i] <= 127)
                name.push_back ((char) entry[i]);
        while (!name.empty() && isTrailingSpace (name.back()))
            name.pop_back();
        return name;
    }

    Bytes entryPayload (const uint8_t* entry, size_t size)
    {
        if (entry == nullptr || size <= headerSize)
            return {};
        return Bytes (entry + headerSize, entry + size);
    }

    bool isArrangementPayload (const uint8_t* payload, size_t size)
    {
        return ArrangementFormat::settingsChunkRecord (payload, size).has_value();
    }

    Bytes defaultLibrary()
    {
        static const char32_t* const names[] = { U"EDM", U"Hip Hop", U"Rock" };
        std::vector<Bytes> entries;
        for (int n = 0; n < 3; ++n)
        {
            const auto chunk = ArrangementFormat::writeSettingsChunk (ArrangementFormat::defaultRecord (n));
            entries.push_back (makeEntry (names[n], chunk.data(), chunk.size()));
        }
        return writeLibrary (entries);
    }
} // namespace ArrangementLibrary
