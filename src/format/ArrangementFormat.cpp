/*
 * Builds, reads and wraps arrangement records. The default builders start from a blank record and
 * fill it through writeField, using the shared field table for offsets and widths. The chunk
 * writers put a tag and version text before the record bytes, and the chunk readers check the tag
 * and size before they hand out a position or a copy. Nothing here keeps state between calls.
 */
#include "ArrangementFormat.h"

#include <algorithm>
#include <cstring>

namespace ArrangementFormat
{
    namespace
    {
        // Bytes 67 to 299 are not interpreted by the program, but the instrument's own
        // arrangements carry these values there, so every default record does too.
        constexpr std::pair<int, uint8_t> carriedBytes[] = { { 69, 64 }, { 78, 111 }, { 79, 34 },   { 80, 101 },
                                                             { 82, 31 }, { 84, 20 },  { 191, 127 }, { 194, 64 },
                                                             { 207, 2 }, { 210, 45 }, { 212, 49 } };

        struct DefaultArrangement
        {
            const char* name;
            std::array<int, 16> programs;
        };

        constexpr DefaultArrangement namedDefaults[] = {
            { "EDM", { 42, 542, 631, 600, 521, 1373, 508, 507, 1267, 937, 1501, 1502, 1503, 1469, 1228, 1346 } },
            { "Hip Hop", { 54, 878, 631, 628, 523, 306, 676, 840, 571, 894, 883, 930, 31, 126, 294, 993 } },
            { "Rock", { 14, 59, 867, 841, 845, 161, 681, 112, 53, 884, 883, 952, 966, 429, 277, 606 } },
        };

        // These are indices into fields, not byte offsets: entry 21 is the two-byte field at byte
        // 63.
        constexpr size_t setupField = 16, playingModeField = 17, aux2ChainField = 21, aux2ModulationField = 23;

        Record blankRecord (const char* name)
        {
            Record record{};
            // The name is padded with spaces and has no terminator; a longer text is cut at 24
            // characters.
            std::fill (record.begin(), record.begin() + (ptrdiff_t) nameLength, (uint8_t) ' ');
            for (size_t i = 0; i < nameLength && name[i] != 0; ++i)
                record[i] = (uint8_t) name[i];
            for (const auto& [offset, value] : carriedBytes)
                record[(size_t) offset] = value;
            return record;
        }

        bool startsWith (const uint8_t* data, size_t size, const char* tag, size_t tagSize)
        {
            // The size test must come before memcmp, which would otherwise read past data shorter
            // than the tag.
            return data != nullptr && size >= tagSize && std::memcmp (data, tag, tagSize) == 0;
        }

        void appendText (std::vector<uint8_t>& out, const char* text, size_t size)
        {
            out.insert (out.end(), text, text + size);
        }
    } // namespace

    int readField (const uint8_t* record, size_t size, const Field& field)
    {
        int value = 0;
        for (int i = 0; i < field.width; ++i)
        {
            const auto position = (size_t) (field.offset + i);
            // Bytes 2 and 30 give 2 * 256 + 30 = 542. If the record ends between them, the missing
            // low byte counts as 0 and the result is 512.
            value = value * 256 + (record != nullptr && position < size ? record[position] : 0);
        }
        return value;
    }

    void writeField (Record& record, const Field& field, int value)
    {
        // Runs from the last byte back to the first, so 542 stores 30 and then 2 in front of it.
        // Bits beyond the field's width are dropped.
        for (int i = field.width; --i >= 0;)
        {
            record[(size_t) (field.offset + i)] = (uint8_t) (value & 0xFF);
            value >>= 8;
        }
    }

    Record defaultRecord (int n)
    {
        // A negative n fails this test too and gets the placeholder, so the array is indexed only
        // with 0 to 2.
        if (n >= 0 && n < (int) std::size (namedDefaults))
        {
            const auto& arrangement = namedDefaults[n];
            auto record = blankRecord (arrangement.name);
            for (size_t c = 0; c < 16; ++c)
                writeField (record, fields[c], arrangement.programs[c]);
            writeField (record, fields[setupField], 1);
            writeField (record, fields[playingModeField], 1);
            return record;
        }

        auto placeholder = blankRecord ("------------------------");
        for (size_t c = 0; c < 16; ++c)
            writeField (placeholder, fields[c], 1);
        // The factor 256 puts 127 in the field's high byte and 0 in its low byte.
        writeField (placeholder, fields[aux2ChainField], 127 * 256);
        writeField (placeholder, fields[aux2ModulationField], 64);
        return placeholder;
    }

    std::vector<uint8_t> defaultStore()
    {
        std::vector<uint8_t> store;
        store.reserve (storeSize);
        for (int n = 0; n < recordCount; ++n)
        {
            const auto record = defaultRecord (n);
            store.insert (store.end(), record.begin(), record.end());
        }
        return store;
    }

    std::optional<Payload> bankChunkPayload (const uint8_t* data, size_t size)
    {
        if (!startsWith (data, size, bankTag, bankTagSize))
            return std::nullopt;
        // A bare or cut-off header still counts as a bank chunk, with no record bytes. Returning
        // here also keeps the unsigned subtraction below from wrapping round.
        if (size <= bankHeaderSize)
            return Payload{ bankHeaderSize, 0 };
        // The size need not be a multiple of 300, so the last record may be partial: 427 bytes of
        // data give 400, one record and 100 bytes of the next.
        return Payload{ bankHeaderSize, std::min (size - bankHeaderSize, storeSize) };
    }

    std::optional<Record> settingsChunkRecord (const uint8_t* data, size_t size)
    {
        // Unlike a bank chunk, a short settings chunk is refused outright, so the fixed-size copy
        // below stays within data. Bytes after the first 329 are ignored.
        if (!startsWith (data, size, settingsTag, settingsTagSize) || size < settingsChunkSize)
            return std::nullopt;
        Record record;
        std::memcpy (record.data(), data + settingsHeaderSize, recordSize);
        return record;
    }

    std::vector<uint8_t> writeBankChunk (const uint8_t* store, size_t size)
    {
        std::vector<uint8_t> chunk;
        chunk.reserve (bankChunkSize);
        appendText (chunk, bankTag, bankTagSize);
        appendText (chunk, versionText, versionSize);
        // A null store yields the 27 header bytes alone, which bankChunkPayload accepts as an
        // empty payload.
        if (store != nullptr)
            chunk.insert (chunk.end(), store, store + std::min (size, storeSize));
        return chunk;
    }

    std::vector<uint8_t> writeSettingsChunk (const Record& record)
    {
        std::vector<uint8_t> chunk;
        chunk.reserve (settingsChunkSize);
        appendText (chunk, settingsTag, settingsTagSize);
        appendText (chunk, versionText, versionSize);
        chunk.insert (chunk.end(), record.begin(), record.end());
        return chunk;
    }
} // namespace ArrangementFormat
