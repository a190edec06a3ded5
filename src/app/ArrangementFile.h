#pragma once

#include <juce_core/juce_core.h>

#include "../format/ArrangementFormat.h"
#include "../model/SafeFiles.h"

class DraxonAudioProcessor;

// A single arrangement as a file: one arrangement chunk (the processor's current-program
// state), the tag "ZervaPluginSettings", "Version100" and one 300-byte arrangement record.
namespace ArrangementFile
{
    constexpr int chunkSize = (int) ArrangementFormat::settingsChunkSize;
    // Larger files are not arrangements and are never read.
    constexpr juce::int64 readLimit = 4096;

    // Replaces the file with the processor's live arrangement; a failed write leaves the old
    // file as it was.
    FileWriteResult save (const juce::File& file, DraxonAudioProcessor& processor);

    // Reads an arrangement file and hands it to the processor, which applies what carries the
    // arrangement tag. False, with nothing changed, for a file that is missing, a folder,
    // shorter than a chunk or over the read limit; why, in plain words, when asked.
    bool load (const juce::File& file, DraxonAudioProcessor& processor, juce::String* why = nullptr);
} // namespace ArrangementFile
