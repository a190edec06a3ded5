#pragma once

#include <juce_core/juce_core.h>

#include "SafeFiles.h"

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
        juce::int64 maximumFileSize; // a larger file is not a bank of this type and is never read
    };

    // In the order the banks are written at shutdown; the arpeggiator bank comes last and is
    // never written.
    const juce::Array<Entry>& entries();

    const Entry* entryFor (int typeCode);
    juce::File fileFor (int typeCode);

    // Writes a store's image over its user file when the bank changed since it was loaded or
    // last saved, or when the file is missing. A store that was never loaded (its image is
    // empty) keeps an existing file as it is and only creates an empty one where none exists,
    // so that a bank this program does not load never loses the user's data. A successful
    // write marks the store saved; a bank with nothing to write succeeds without touching
    // the file.
    //
    // Another instance of the program may have saved the same file meanwhile (or made it, where
    // it was missing or empty at start): the bank is written as the file now on disk with this
    // session's changed objects put in, so that the other's edits to other objects survive. The ids where the file held
    // an edit of the other's that this session's replaced go into othersReplaced. While the file
    // is still the one the store's image was read from or last saved as (see
    // ObjStore::getFileAsRead), that is the store's own image, written without reading the file.
    FileWriteResult write (ObjStore& store, const juce::File& file, juce::Array<int>* othersReplaced = nullptr);
} // namespace UserBankFiles
