#include "ArrangementFile.h"

#include "DraxonAudioProcessor.h"

namespace ArrangementFile
{
    namespace
    {
        constexpr int nameLength = 24;

        // The record's fields after the name, in order: a control-map row and its width.
        struct Field
        {
            int row, bytes;
        };

        juce::Array<Field> recordFields()
        {
            juce::Array<Field> fields;
            for (int channel = 0; channel < 16; ++channel)
                fields.add ({ channel * 16 + 11, 2 });
            fields.addArray ({ Field{ DraxonAudioProcessor::setupRow, 2 },
                               Field{ DraxonAudioProcessor::playingModeRow, 1 }, Field{ 2306, 2 }, Field{ 2307, 1 },
                               Field{ 2308, 1 }, Field{ 2309, 2 }, Field{ 2310, 1 }, Field{ 2311, 1 } });
            return fields;
        }

        size_t headerSize() { return std::strlen (tag) + std::strlen (version); }
    } // namespace

    juce::MemoryBlock liveChunk (DraxonAudioProcessor& processor, const juce::String& name)
    {
        juce::MemoryBlock chunk;
        chunk.append (tag, std::strlen (tag));
        chunk.append (version, std::strlen (version));

        uint8_t record[recordSize];
        std::fill (std::begin (record), std::end (record), (uint8_t) 0);
        for (int i = 0; i < nameLength; ++i)
        {
            const auto c = i < name.length() ? (int) name[i] : ' ';
            record[i] = (uint8_t) (c >= 20 && c <= 159 ? c : ' ');
        }
        int at = nameLength;
        for (const auto& field : recordFields())
        {
            const int value = processor.parameterValue (field.row);
            if (field.bytes == 2)
                record[at++] = (uint8_t) ((value >> 8) & 0xff);
            record[at++] = (uint8_t) (value & 0xff);
        }
        chunk.append (record, sizeof (record));
        return chunk;
    }

    bool applyChunk (DraxonAudioProcessor& processor, const void* data, size_t size)
    {
        if (data == nullptr || size < (size_t) chunkSize || std::memcmp (data, tag, std::strlen (tag)) != 0)
            return false;
        const auto* record = static_cast<const uint8_t*> (data) + headerSize();

        juce::Array<std::pair<int, int>> values;
        int at = nameLength;
        for (const auto& field : recordFields())
        {
            int value = record[at++];
            if (field.bytes == 2)
                value = value * 256 + record[at++];
            values.add ({ field.row, value });
        }

        // The mode first, as it mutes the input, then the setup, then the channels' programs.
        auto firstOf = [] (int row) {
            return row == DraxonAudioProcessor::playingModeRow ? 0 : row == DraxonAudioProcessor::setupRow ? 1 : 2;
        };
        std::stable_sort (values.begin(), values.end(),
                          [&] (const auto& a, const auto& b) { return firstOf (a.first) < firstOf (b.first); });

        auto& engine = processor.getEngine();
        for (auto [row, value] : values)
        {
            if (row == DraxonAudioProcessor::playingModeRow)
            {
                const int mode = value == 2 ? 2 : 1;
                engine.startInputMute();
                processor.cachedPlayingMode = mode;
                processor.setParameterValue (row, mode);
            }
            else if (engine.controlMap.contains (row))
            {
                processor.setParameterValue (row, value);
            }
        }
        return true;
    }

    FileWriteResult save (const juce::File& file, const juce::MemoryBlock& chunk)
    {
        return replaceFileContent (file, chunk.getData(), chunk.getSize());
    }

    bool load (const juce::File& file, DraxonAudioProcessor& processor)
    {
        const auto content = readWholeFile (file, readLimit);
        if (content.status != FileReadStatus::ok || content.bytes.getSize() < (size_t) chunkSize)
            return false;
        return applyChunk (processor, content.bytes.getData(), content.bytes.getSize());
    }
} // namespace ArrangementFile
