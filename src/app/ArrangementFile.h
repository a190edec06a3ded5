#pragma once

#include <juce_core/juce_core.h>

#include "../model/SafeFiles.h"

class DraxonAudioProcessor;

// A single arrangement as a file: one arrangement chunk, the tag "ZervaPluginSettings", the
// version "Version100" and a 300-byte arrangement record of the programs of the 16 channels,
// the setup, the playing mode and the two AUX overrides.
namespace ArrangementFile
{
    constexpr int chunkSize = 329;
    constexpr int recordOffset = 29;
    constexpr int recordSize = 300;
    // Larger files are not arrangements and are never read.
    constexpr juce::int64 readLimit = 4096;
    constexpr const char* tag = "ZervaPluginSettings";
    constexpr const char* version = "Version100";

    // The arrangement chunk of what the processor plays now.
    juce::MemoryBlock liveChunk (DraxonAudioProcessor& processor, const juce::String& name = {});

    // Applies an arrangement chunk: the playing mode (0 taken as 1) with the input muted, the
    // setup and the 16 channel programs, each sent to the instrument. False, with nothing
    // changed, for data that is not a whole chunk.
    bool applyChunk (DraxonAudioProcessor& processor, const void* data, size_t size);

    // Replaces the file with the chunk; a failed write leaves the old file as it was.
    FileWriteResult save (const juce::File& file, const juce::MemoryBlock& chunk);

    // Reads an arrangement file and applies it. False, with nothing changed, for a file that
    // is missing, a folder, shorter than a chunk, over the read limit or not an arrangement.
    bool load (const juce::File& file, DraxonAudioProcessor& processor);
} // namespace ArrangementFile
