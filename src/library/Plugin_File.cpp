#include "Plugin_File.h"

#include "../format/Preset.h"
#include "../format/PresetBank.h"
#include "../model/FileLocations.h"
#include "../model/SafeFiles.h"

namespace
{
    // Bank and preset files of ours are under 20 KB; a file far larger is not one and is not read.
    constexpr juce::int64 presetFileLimit = 1024 * 1024;

    std::optional<juce::MemoryBlock> readSmallFile (const juce::File& file)
    {
        if (file == juce::File() || !file.existsAsFile())
            return std::nullopt;
        auto content = readWholeFile (file, presetFileLimit);
        if (content.status != FileReadStatus::ok)
            return std::nullopt;
        return std::move (content.bytes);
    }

    const uint8_t* bytesOf (const juce::MemoryBlock& block) { return static_cast<const uint8_t*> (block.getData()); }

    size_t recordOffset (int slot)
    {
        return ArrangementFormat::bankHeaderSize + (size_t) slot * ArrangementFormat::recordSize;
    }
} // namespace

juce::File defaultPresetBankFile() { return programFolderFile ("zervaPresetBank.dat"); }

Plugin_File::Plugin_File (juce::AudioProcessor& p, const juce::String& path)
    : libraryPath (path)
    , processor (p)
{
    for (int slot = 0; slot < ArrangementFormat::recordCount; ++slot)
        rowMap.add (slot);
}

Plugin_File::~Plugin_File() { savePresetBank (defaultPresetBankFile()); }

bool Plugin_File::loadPresetBank (const juce::File& file)
{
    const auto data = readSmallFile (file);
    if (!data)
        return false;
    const auto chunk = PresetBank::readBankFile (bytesOf (*data), data->getSize());
    if (!chunk)
        return false;
    processor.setStateInformation (chunk->data(), (int) chunk->size());
    modified = false;
    repaint();
    return true;
}

bool Plugin_File::savePresetBank (const juce::File& file)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto image =
        PresetBank::writeBankFile (PresetBank::Bytes (bytesOf (state), bytesOf (state) + state.getSize()));
    const auto written = replaceFileContent (file, image.data(), image.size());
    if (written)
        modified = false;
    return written.ok;
}

bool Plugin_File::savePresetFile (const juce::File& file, int slot)
{
    const auto arrangement = record (slot);
    if (!arrangement)
        return false;
    const auto image = Preset::writePresetFile (*arrangement);
    return replaceFileContent (file, image.data(), image.size()).ok;
}

std::optional<ArrangementFormat::Record> Plugin_File::readPresetFile (const juce::File& file)
{
    const auto data = readSmallFile (file);
    if (!data)
        return std::nullopt;
    return Preset::readPresetFile (bytesOf (*data), data->getSize());
}

std::optional<ArrangementFormat::Record> Plugin_File::record (int slot) const
{
    if (!juce::isPositiveAndBelow (slot, ArrangementFormat::recordCount))
        return std::nullopt;
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto offset = recordOffset (slot);
    if (state.getSize() < offset + ArrangementFormat::recordSize)
        return std::nullopt;
    ArrangementFormat::Record result;
    std::memcpy (result.data(), bytesOf (state) + offset, result.size());
    return result;
}

void Plugin_File::setRecord (int slot, const ArrangementFormat::Record& newRecord)
{
    if (!juce::isPositiveAndBelow (slot, ArrangementFormat::recordCount))
        return;
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto offset = recordOffset (slot);
    if (state.getSize() < offset + ArrangementFormat::recordSize)
        return;
    state.copyFrom (newRecord.data(), (int) offset, newRecord.size());
    processor.setStateInformation (state.getData(), (int) state.getSize());
    repaint();
}

juce::String Plugin_File::slotName (int slot) const
{
    const auto arrangement = record (slot);
    if (!arrangement)
        return {};
    return juce::String (reinterpret_cast<const char*> (arrangement->data()), ArrangementFormat::nameLength).trimEnd();
}

juce::String Plugin_File::rowName (int slot) const
{
    const auto arrangement = record (slot);
    if (!arrangement)
        return {};
    return juce::String (reinterpret_cast<const char*> (arrangement->data()), ArrangementFormat::nameLength);
}
