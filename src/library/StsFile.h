#pragma once

#include <optional>

#include "EntryList.h"
#include "LibraryMerge.h"
#include "FileMan.h"

// The LIBRARY page's entry list: the entries of one arrangement library in memory, the rows
// that show them, the selection, and the library's file operations. Entries are opaque
// (a 300-byte name header and a payload); the file layout is in format/ArrangementLibrary.
class StsFile final : public EntryList
{
public:
    explicit StsFile (const juce::String& libraryPath);
    ~StsFile() override;

    // Rows from the entries after they changed: every entry in order, no row selected, scrolled
    // to the top (the selected entry index stays).
    void rebuildRows();
    void addEntry (const juce::String& name, const juce::MemoryBlock& payload);
    // Replaces the entries with those of a whole library image; leaves them alone for any other
    // data (the result says whether it took them, `why` why not). The rows are the caller's to
    // rebuild.
    bool parseLibraryData (const juce::MemoryBlock& data, juce::String* why = nullptr);
    // Reads a library file; false when there is no file to read (nothing changes then). The
    // modified flag is cleared only when the file's entries replaced the list's.
    bool loadLibraryFile (const juce::File& file);
    // The default library: false when it does not stand there, is a folder, or cannot be used
    // (then it is told and left as it is: nothing writes over it for the session).
    bool loadDefaultLibrary (const juce::File& file);
    // The library compiled into the program, taken as the library found: what a first run, or a
    // session whose default library could not be used, starts from.
    void startFromBuiltInLibrary();
    // Writes the entries whole or not at all; an empty list writes nothing. The modified flag
    // is cleared only when the file was written.
    bool writeLibraryFile (const juce::File& file);
    // The LOAD and SAVE commands: a file dialog, then a load or a write; both return at once.
    // A file that cannot be loaded or written is told. The save's `done` gets whether the
    // caller may go on: false only when a write failed (not for a cancel).
    // The entries now are those the library had as the session found it; what changes from here
    // on is this session's own.
    void markEntriesAsFound();
    // The save at the end: the library file as it stands now (another instance may have saved
    // it) with this session's changes put in; an entry both changed keeps this session's and is
    // told. Written whole when nothing was marked as found or no file stands there; a file that
    // came meanwhile and is no whole library is told and kept.
    bool writeDefaultLibrary (const juce::File& file);
    void openLibraryFile();
    void saveLibraryFile (std::function<void (bool goOn)> done = nullptr);

    // Entries and their rows.
    int getNumEntries() const noexcept { return entries.size(); }
    const juce::MemoryBlock* getEntry (int index) const noexcept { return entries[index]; }
    void renameEntry (int index, const juce::String& name);
    // Nothing is selected after a delete, highlight and selection alike.
    void deleteEntry (int index);
    void clearEntries();

    juce::String libraryPath;

private:
    juce::String rowName (int entry) const override;
    // Takes a library file's entries; why it cannot when it exists but cannot be used.
    bool takeLibraryFile (const juce::File& file, juce::String& why);

    bool writeEntries (const juce::File& file, const LibraryMerge::Entries& images);
    LibraryMerge::Entries entryImages() const;

    juce::OwnedArray<juce::MemoryBlock> entries;
    // For each entry, the index it had when the entries were marked as found (nothing for one
    // added or loaded since), and those entries themselves.
    std::vector<std::optional<int>> origins;
    std::optional<LibraryMerge::Entries> entriesAsFound;
    // Last, so that its dialog goes before anything its answer would reach.
    FileMan files;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsFile)
};

// An entry's name (printable bytes of its header, trailing blanks removed) and a copy of its
// payload.
juce::String entryName (const juce::MemoryBlock& entry);
juce::MemoryBlock entryPayload (const juce::MemoryBlock& entry);
// Whether a payload is a whole arrangement the processor can take; others are never passed on.
bool isArrangementPayload (const juce::MemoryBlock& payload);
