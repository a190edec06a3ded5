/*
 * Packs named entries into one library image and takes such an image apart again. Reading makes
 * two passes: libraryProblem walks the chain of length fields to the last byte and words the first
 * problem it meets, and readLibrary copies the entries only once that walk has found none, so its
 * own loop carries no bounds checks. makeEntry builds the header and payload that writeLibrary
 * frames, and entryName and entryPayload take one entry apart again. No state is kept between
 * calls.
 */
#include "format/ArrangementLibrary.h"

#include "format/ArrangementFormat.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace ArrangementLibrary
{
    namespace
    {
        // Five bytes of seven bits give 35 bits, enough for every uint32_t; the other five bytes
        // of a field stay zero.
        constexpr size_t countingBytes = 5;

        // The field carries 32 bits, so value must fit them, and the reading side accepts nothing
        // above INT32_MAX.
        void appendCount (Bytes& image, size_t value)
        {
            uint8_t field[countSize];
            writeCount ((uint32_t) value, field);
            image.insert (image.end(), field, field + countSize);
        }

        bool isTrailingSpace (char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    } // namespace

    // out needs room for countSize bytes. 1927 becomes 7, 15 and eight zeros: 1927 & 0x7F is 7,
    // and 1927 >> 7 is 15.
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
        // Runs from the most significant byte down: for 7, 15 the value is 15, then 15 * 128 + 7 =
        // 1927. A byte of 0xFF counts as -1, so a damaged field can come out negative.
        for (size_t i = countingBytes; i-- > 0;)
        {
            const auto byte = i < size ? (int64_t) (int8_t) data[i] : 0;
            value = value * 128 + byte;
        }
        return value;
    }

    bool isPositiveCount (int64_t count) { return count >= 1 && count <= INT32_MAX; }

    namespace
    {
        // A count or length field as the writer writes it: seven bits in each of the five
        // counting bytes and nothing in the rest. Any other field only a damaged file holds.
        bool isWrittenForm (const uint8_t* field)
        {
            for (size_t i = 0; i < countSize; ++i)
                if (field[i] > (i < countingBytes ? 0x7F : 0))
                    return false;
            return true;
        }

        // n counts from 0 and the text from 1.
        std::string entryOf (size_t n, int64_t count)
        {
            return "entry " + std::to_string (n + 1) + " of " + std::to_string (count);
        }

        std::string bytesText (size_t n) { return std::to_string (n) + (n == 1 ? " byte" : " bytes"); }
    } // namespace

    std::optional<std::string> libraryProblem (const uint8_t* data, size_t size)
    {
        if (data == nullptr || size == 0)
            return "it is empty";
        if (size < countSize)
            return "it is cut short inside its entry count, after " + bytesText (size);
        const auto count = readCount (data, countSize);
        // Both tests are needed. The written form still admits zero and values up to 2^35 - 1,
        // while a positive value can come from a field with bytes set past the fifth, which
        // readCount ignores.
        if (!isWrittenForm (data) || !isPositiveCount (count))
            return "its entry count is garbled";

        // The offset of the next length field. It never passes size, so the subtraction in the
        // loop cannot wrap. A huge count costs little, since the loop returns as soon as the data
        // runs out.
        size_t field = countSize;
        for (size_t n = 0; n < (size_t) count; ++n)
        {
            const auto left = size - field;
            if (left < countSize)
                return "it is cut short " +
                       (left == 0 ? std::string ("before ") : std::string ("inside the length of ")) +
                       entryOf (n, count);
            const auto* lengthField = data + field;
            const auto length = readCount (lengthField, countSize);
            if (!isWrittenForm (lengthField) || !isPositiveCount (length))
                return "the length of " + entryOf (n, count) + " is garbled";
            // With this minimum an accepted entry takes at least 310 bytes, which ties the count
            // to the size of the data; readLibrary relies on that when it reserves.
            if ((size_t) length < headerSize)
                return entryOf (n, count) + " is " + bytesText ((size_t) length) +
                       " long, shorter than its own 300-byte header";
            const auto start = field + countSize;
            // Compared by subtraction because start + length could wrap where size_t has 32 bits.
            // start is at most size, as the length field was found whole.
            if ((size_t) length > size - start)
                return "it is cut short (" + entryOf (n, count) + " should be " + bytesText ((size_t) length) +
                       " long, but only " + bytesText (size - start) + " follow its length)";
            field = start + (size_t) length;
        }
        if (field != size)
            return "it holds " + bytesText (size - field) + " more than its " + std::to_string (count) +
                   (count == 1 ? " entry" : " entries");
        return std::nullopt;
    }

    std::optional<std::vector<Bytes>> readLibrary (const uint8_t* data, size_t size, std::string* why)
    {
        if (auto problem = libraryProblem (data, size))
        {
            if (why != nullptr)
                *why = std::move (*problem);
            return std::nullopt;
        }
        // Whole, so every field lies inside the data and the lengths add up to its size.
        const auto count = (size_t) readCount (data, countSize);
        std::vector<Bytes> entries;
        entries.reserve (count);
        size_t field = countSize;
        for (size_t n = 0; n < count; ++n)
        {
            const auto start = field + countSize;
            const auto length = (size_t) readCount (data + field, countSize);
            // Copies the range, so the entries do not depend on data afterwards.
            entries.emplace_back (data + start, data + start + length);
            field = start + length;
        }
        return entries;
    }

    Bytes writeLibrary (const std::vector<Bytes>& entries)
    {
        Bytes image;
        // A bare count of zero would be refused by libraryProblem, so there is no image to make.
        if (entries.empty())
            return image;
        // The exact final size, so the image is allocated once: entries of 300 and 400 bytes make
        // 10 + 310 + 410 = 730.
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
        // The zero fill matters because entryName skips zeros, so the unused part of the name adds
        // nothing. "Rock" sets 4 bytes; bytes 256 to 299 stay zero whatever the name.
        Bytes entry (headerSize, 0);
        const auto length = std::min (name.size(), nameSize);
        for (size_t i = 0; i < length; ++i)
            entry[i] = (uint8_t) (name[i] & 0xFF);
        // Without a payload the entry is a bare header, which libraryProblem still accepts.
        if (payload != nullptr)
            entry.insert (entry.end(), payload, payload + payloadSize);
        return entry;
    }

    std::string entryName (const uint8_t* entry, size_t size)
    {
        std::string name;
        if (entry == nullptr || size < headerSize)
            return name;
        // A zero does not end the name: 'A', 0, 'B' reads as "AB". Filtering comes before
        // trimming, so spaces followed only by skipped bytes still count as trailing.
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
        // The position in this list is also the number passed to defaultRecord, so the two orders
        // must agree. Count, lengths and headers take 10 + 3 * 310 = 940 of the 1,927 bytes,
        // leaving 987 for the three chunks.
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
