#include "format/Preset.h"

#include "format/PresetBank.h"

#include <cstring>
#include <string>

namespace Preset
{
    namespace
    {
        constexpr size_t minimumFileSize = 300;
        constexpr size_t chunkOffset = 60;

        // Magic, size of the rest, program kind with opaque chunk, format version 1, plug-in
        // id, plug-in version 1.0, 2,314 host parameters; then the name field (a blank after
        // the 23 name bytes, four zeros) and the chunk size.
        std::vector<uint8_t> headerTemplate()
        {
            std::vector<uint8_t> header (chunkOffset, 0);
            const uint8_t head[] = { 'C', 'c', 'n', 'K', 0x00, 0x00, 0x01, 0x7D, 'F',  'P',  'C',  'h',  0,    0,
                                     0,   1,   'W', 'e', 'x',  'o',  0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x09, 0x0A };
            std::memcpy (header.data(), head, sizeof (head));
            header[nameOffset + nameSize] = ' ';
            const uint8_t chunkSize[] = { 0x00, 0x00, 0x01, 0x49 };
            std::memcpy (header.data() + 56, chunkSize, sizeof (chunkSize));
            return header;
        }
    } // namespace

    std::vector<uint8_t> writePresetFile (const ArrangementFormat::Record& record)
    {
        auto image = headerTemplate();
        std::memcpy (image.data() + nameOffset, record.data(), nameSize);
        const auto chunk = ArrangementFormat::writeSettingsChunk (record);
        image.insert (image.end(), chunk.begin(), chunk.end());
        return image;
    }

    std::optional<ArrangementFormat::Record> readPresetFile (const uint8_t* data, size_t size)
    {
        if (data == nullptr || size < minimumFileSize)
            return std::nullopt;
        // The name field can hold the tag's text itself (a name is 23 bytes, the tag 19), so the
        // chunk's own place in our layout wins over the first match.
        const auto tag = std::string (ArrangementFormat::settingsTag);
        const auto atChunk = PresetBank::findText (tag, data + chunkOffset, size - chunkOffset, 0) == 0;
        const auto place = atChunk ? (int) chunkOffset : PresetBank::findText (tag, data, size, tagSearchLimit);
        if (place < 0)
            return std::nullopt;
        const auto start = (size_t) place + ArrangementFormat::settingsHeaderSize;
        if (start > size || size - start < ArrangementFormat::recordSize)
            return std::nullopt;
        ArrangementFormat::Record record;
        std::memcpy (record.data(), data + start, record.size());
        return record;
    }
} // namespace Preset
