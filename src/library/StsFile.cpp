/*
 * Holds an arrangement library in memory as a list of opaque entry blocks and moves it to and from
 * files, merging with whatever the default file holds at save time. Loaded bytes are parsed whole
 * before they replace the entries; the rows are then rebuilt from them. The origins list runs
 * parallel to the entries and ties each one to its index in the snapshot taken when the entries
 * were marked as found. Edits keep the two in step, because the merge at the end depends on them
 * to tell this session's changes from another's.
 */
#include "StsFile.h"

#include "../format/ArrangementLibrary.h"
#include "../model/SafeFiles.h"

namespace
{
    const uint8_t* bytesOf (const juce::MemoryBlock& block) { return static_cast<const uint8_t*> (block.getData()); }

    // Goes by code point rather than by byte, so a character outside ASCII becomes one element of
    // the result.
    std::u32string codesOf (const juce::String& text)
    {
        std::u32string codes;
        for (auto character : text)
            codes.push_back ((char32_t) character);
        return codes;
    }

    juce::MemoryBlock blockOf (const std::vector<uint8_t>& bytes) { return { bytes.data(), bytes.size() }; }

    // No library of ours comes near this; anything larger is not read whole.
    constexpr juce::int64 libraryFileLimit = 256 * 1024 * 1024;
} // namespace

juce::String entryName (const juce::MemoryBlock& entry)
{
    return juce::String (ArrangementLibrary::entryName (bytesOf (entry), entry.getSize()));
}

juce::MemoryBlock entryPayload (const juce::MemoryBlock& entry)
{
    return blockOf (ArrangementLibrary::entryPayload (bytesOf (entry), entry.getSize()));
}

bool isArrangementPayload (const juce::MemoryBlock& payload)
{
    return ArrangementLibrary::isArrangementPayload (bytesOf (payload), payload.getSize());
}

// Only stores the path; the entries stay empty until a load, a parse or an add.
StsFile::StsFile (const juce::String& path)
    : libraryPath (path)
{
}

StsFile::~StsFile() = default;

void StsFile::rebuildRows()
{
    // The selected entry index is not touched here, so callers whose old index no longer fits must
    // reset it themselves.
    selectedRow = -1;
    firstVisibleRow = 0;
    scrollPosition = 0;
    rowMap.clearQuick();
    for (int i = 0; i < entries.size(); ++i)
        rowMap.add (i);
    repaint();
}

void StsFile::addEntry (const juce::String& name, const juce::MemoryBlock& payload)
{
    const auto entry = ArrangementLibrary::makeEntry (codesOf (name), bytesOf (payload), payload.getSize());
    entries.add (new juce::MemoryBlock (entry.data(), entry.size()));
    // An empty origin marks the entry as new to this session and keeps origins as long as entries.
    origins.emplace_back();
    modified = true;
    // Appending one row instead of rebuilding keeps the scroll position and the highlighted row.
    rowMap.add (entries.size() - 1);
    repaint();
}

bool StsFile::parseLibraryData (const juce::MemoryBlock& data, juce::String* why)
{
    std::string problem;
    // The whole image is parsed before anything is changed, so a failure leaves entries, origins
    // and the modified flag as they were.
    const auto parsed = ArrangementLibrary::readLibrary (bytesOf (data), data.getSize(), &problem);
    if (!parsed)
    {
        if (why != nullptr)
            *why = "it is not a whole arrangement library, as " + juce::String (problem);
        return false;
    }
    // New content counts as an edit by default; the callers that load a file or the built-in
    // library clear the flag afterwards.
    modified = true;
    entries.clear();
    for (const auto& entry : *parsed)
        entries.add (new juce::MemoryBlock (entry.data(), entry.size()));
    origins.assign ((size_t) entries.size(), std::nullopt);
    return true;
}

// Success is read from `why` still being empty, so the caller must pass in an empty string. The
// parse result can be dropped because a failed parse always writes a reason there.
bool StsFile::takeLibraryFile (const juce::File& file, juce::String& why)
{
    const auto content = readWholeFile (file, libraryFileLimit);
    if (content.status != FileReadStatus::ok)
        why = content.error;
    else
        parseLibraryData (content.bytes, &why);
    return why.isEmpty();
}

bool StsFile::loadDefaultLibrary (const juce::File& file)
{
    if (file == juce::File() || !file.exists() || file.isDirectory())
        return false;
    juce::String why;
    if (!takeLibraryFile (file, why))
    {
        // A file already barred from writing is not reported a second time. Either way the list,
        // rows and selection stay as they were.
        if (fileProblems().mayWrite (file))
        {
            fileProblems().fileNotRead (file, why);
            tell ({ FileProblem::Kind::notRead, file, why });
        }
        return false;
    }
    modified = false;
    // Must follow the parse, which empties every origin; from here entry i has origin i, and later
    // edits are measured against this snapshot.
    markEntriesAsFound();
    rebuildRows();
    selectedEntry = -1;
    sendChangeMessage();
    return true;
}

// True means there was a file to read, not that it was taken: a failed load is told, yet still
// resets the rows and selection. A loaded library gets no origins, so the merge sees its entries
// as new.
bool StsFile::loadLibraryFile (const juce::File& file)
{
    if (file == juce::File() || !file.existsAsFile())
        return false;
    juce::String why;
    // Unsaved edits stay marked unless the file actually replaced them.
    if (takeLibraryFile (file, why))
        modified = false;
    else
        tell ({ FileProblem::Kind::notLoaded, file, why });
    rebuildRows();
    // Whatever was selected belonged to the list before the load.
    selectedEntry = -1;
    sendChangeMessage();
    return true;
}

void StsFile::startFromBuiltInLibrary()
{
    const auto builtIn = ArrangementLibrary::defaultLibrary();
    parseLibraryData ({ builtIn.data(), builtIn.size() });
    // Another session may write the file meanwhile: only what this one changes goes into it.
    markEntriesAsFound();
    modified = false;
    rebuildRows();
}

// Copies the entries in list order, so position i here matches origins[i].
LibraryMerge::Entries StsFile::entryImages() const
{
    LibraryMerge::Entries images;
    images.reserve ((size_t) entries.size());
    for (const auto* entry : entries)
        images.emplace_back (bytesOf (*entry), bytesOf (*entry) + entry->getSize());
    return images;
}

bool StsFile::writeEntries (const juce::File& file, const LibraryMerge::Entries& images)
{
    // An empty list is refused before the file is touched, and the modified flag stays as it is.
    if (images.empty())
        return false;
    const auto image = ArrangementLibrary::writeLibrary (images);
    const auto written = replaceFileContent (file, image.data(), image.size());
    if (written)
        modified = false;
    else
        tell (FileProblem::notWrittenTo (file, written.error));
    return written.ok;
}

bool StsFile::writeLibraryFile (const juce::File& file)
{
    if (entries.isEmpty())
        return false;
    return writeEntries (file, entryImages());
}

void StsFile::markEntriesAsFound()
{
    entriesAsFound = entryImages();
    origins.clear();
    for (int i = 0; i < entries.size(); ++i)
        origins.emplace_back (i);
}

// Three outcomes: a plain whole write when there is nothing to merge with, a refusal when the file
// is unreadable or no library, and otherwise a merge. An empty list ends in the plain write, which
// refuses it, so clearing all entries never empties the file.
bool StsFile::writeDefaultLibrary (const juce::File& file)
{
    if (entries.isEmpty() || !entriesAsFound)
        return writeLibraryFile (file);
    const auto content = readWholeFile (file, libraryFileLimit);
    if (content.status == FileReadStatus::missing)
        return writeLibraryFile (file);
    // Starts as the read error, so the message below has a reason whether the read or the parse
    // failed.
    std::string problem = content.error.toStdString();
    const auto theirs =
        content.status == FileReadStatus::ok
            ? ArrangementLibrary::readLibrary (bytesOf (content.bytes), content.bytes.getSize(), &problem)
            : std::nullopt;
    // Something else put there since it was read, and not a library of ours: the player's, to
    // look at, never to be written over.
    if (!theirs)
    {
        tell (FileProblem::notWrittenTo (file, "what now stands there is not a whole arrangement library (" +
                                                   juce::String (problem) + ")"));
        return false;
    }

    // The origins show what became of each found entry. With three found and origins {0, 2, none},
    // entry 1 was deleted and the last one was added.
    const auto merged = LibraryMerge::merge (*entriesAsFound, entryImages(), origins, *theirs);
    if (!writeEntries (file, merged.entries))
        return false;
    // Told only after the write succeeded, since before that nothing has been replaced in the
    // file.
    if (!merged.replaced.empty())
    {
        juce::StringArray names;
        for (const auto index : merged.replaced)
        {
            // The indices point into the snapshot, so the message gives the name an entry had when
            // found, even if it was renamed since.
            const auto& entry = (*entriesAsFound)[(size_t) index];
            names.add ("\"" + juce::String (ArrangementLibrary::entryName (entry.data(), entry.size())) + "\"");
        }
        tell ({ FileProblem::Kind::editsReplaced, file,
                (names.size() == 1 ? "the entry " : "the entries ") + names.joinIntoString (", ") });
    }
    return true;
}

void StsFile::openLibraryFile()
{
    files.browse (FileMan::openMode, FileMan::libraryFile, {},
                  [this] (bool chosen)
                  {
                      if (chosen)
                          loadLibraryFile (files.chosenFile);
                  });
}

void StsFile::saveLibraryFile (std::function<void (bool)> done)
{
    files.browse (FileMan::saveMode, FileMan::libraryFileToSave, "Untitled",
                  [this, done = std::move (done)] (bool chosen)
                  {
                      // The order matters: a cancel skips the write and goes on. An empty list
                      // makes the write return false without a failure, so the last test lets that
                      // go on too.
                      const bool goOn = !chosen || writeLibraryFile (files.chosenFile) || entries.isEmpty();
                      if (done)
                          done (goOn);
                  });
}

void StsFile::renameEntry (int index, const juce::String& name)
{
    // An index out of range gives null from the array, so it is ignored.
    auto* entry = entries[index];
    if (entry == nullptr)
        return;
    const auto payload = entryPayload (*entry);
    const auto renamed = ArrangementLibrary::makeEntry (codesOf (name), bytesOf (payload), payload.getSize());
    // The block is changed in place and keeps its origin, so the merge can see a rename as a
    // change to the found entry, not as a delete and an add.
    entry->replaceAll (renamed.data(), renamed.size());
    modified = true;
    repaint();
}

void StsFile::deleteEntry (int index)
{
    if (!juce::isPositiveAndBelow (index, entries.size()))
        return;
    entries.remove (index);
    // Removes the same position from origins, or later entries would be paired with the wrong
    // found ones: {0, 1, 2} without index 1 becomes {0, 2}.
    if ((size_t) index < origins.size())
        origins.erase (origins.begin() + index);
    modified = true;
    selectedEntry = -1;
    rebuildRows();
}

void StsFile::clearEntries()
{
    entries.clear();
    // The snapshot of found entries is kept; only the links to it go.
    origins.clear();
    modified = true;
    selectedEntry = -1;
    rebuildRows();
}

juce::String StsFile::rowName (int entry) const
{
    const auto* block = entries[entry];
    return block != nullptr ? entryName (*block) : juce::String();
}
