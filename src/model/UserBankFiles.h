#pragma once

#include <juce_core/juce_core.h>

class ObjStore;

// The user's copy of each bank in the program folder, and the rules for reading it at start
// and writing it back when the program closes.
namespace UserBankFiles
{
    struct Entry
    {
        int typeCode;
        juce::File (*location)();
        bool readAtStart;
        bool writtenAtShutdown;
    };

    // In the order the banks are written at shutdown; the arpeggiator bank comes last and is
    // never written.
    const juce::Array<Entry>& entries();

    juce::File fileFor (int typeCode);

    // The whole content of a user bank file, or an empty block when there is no usable file
    // (missing, a directory, empty or unreadable).
    juce::MemoryBlock read (const juce::File& file);

    // Writes a store's image over its user file. A store that was never loaded (its image is
    // empty) keeps an existing file as it is and only creates an empty one where none exists,
    // so that a bank this program does not load never loses the user's data.
    bool write (const ObjStore& store, const juce::File& file);
} // namespace UserBankFiles
