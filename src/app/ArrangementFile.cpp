/*
 * Carries one arrangement between the processor's live values and a file as a single chunk: save
 * builds the chunk and replaces the file with it, load checks status and size before the processor
 * sees a byte.
 */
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

    bool load (const juce::File& file, DraxonAudioProcessor& processor, juce::String* why)
    {
        const auto content = readWholeFile (file, readLimit);
        if (content.status != FileReadStatus::ok || content.bytes.getSize() < (size_t) chunkSize)
        {
            if (why != nullptr)
                *why = content.status == FileReadStatus::missing ? juce::String ("it is not there")
                       : content.status != FileReadStatus::ok    ? content.error
                                                                 : juce::String ("it holds no whole arrangement");
            return false;
        }
        // True says the bytes were handed over; the processor leaves its values alone when it
        // finds no arrangement record in them.
        processor.setCurrentProgramStateInformation (content.bytes.getData(), (int) content.bytes.getSize());
        return true;
    }
} // namespace ArrangementFile
