#include "format/Preset.h"

#include "format/PresetBank.h"

#include <cstring>
#include <string>

namespace Preset
{
    namespace
    {
        constexpr size_t chunkOffset = 60;

        constexpr PresetBank::ChunkLayout presetLayout{ "FPCh",
                                                        "FBCh",
                                                        "a preset bank",
                                                        chunkOffset - 4,
                                                        ArrangementFormat::settingsTag,
                                                        ArrangementFormat::settingsChunkSize };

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

    std::optional<std::string> presetFileProblem (const uint8_t* data, size_t size)
    {
        return PresetBank::chunkFileProblem (data, size, presetLayout);
    }

    std::optional<ArrangementFormat::Record> readPresetFile (const uint8_t* data, size_t size, std::string* why)
    {
        if (auto problem = presetFileProblem (data, size))
        {
            if (why != nullptr)
                *why = std::move (*problem);
            return std::nullopt;
        }
        // The record's place is fixed by the layout: the header's name field may itself spell
        // the tag, so the tag is never searched for.
        const auto start = PresetBank::chunkOffset (data, size, presetLayout) + ArrangementFormat::settingsHeaderSize;
        ArrangementFormat::Record record;
        std::memcpy (record.data(), data + start, record.size());
        return record;
    }
} // namespace Preset
