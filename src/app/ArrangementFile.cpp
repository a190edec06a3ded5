#include "ArrangementFile.h"

#include "DraxonAudioProcessor.h"

namespace ArrangementFile
{
    FileWriteResult save (const juce::File& file, DraxonAudioProcessor& processor)
    {
        juce::MemoryBlock chunk;
        processor.getCurrentProgramStateInformation (chunk);
        return replaceFileContent (file, chunk.getData(), chunk.getSize());
    }

    bool load (const juce::File& file, DraxonAudioProcessor& processor)
    {
        const auto content = readWholeFile (file, readLimit);
        if (content.status != FileReadStatus::ok || content.bytes.getSize() < (size_t) chunkSize)
            return false;
        processor.setCurrentProgramStateInformation (content.bytes.getData(), (int) content.bytes.getSize());
        return true;
    }
} // namespace ArrangementFile
