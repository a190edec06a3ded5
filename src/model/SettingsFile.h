#pragma once

#include <juce_core/juce_core.h>

// The settings list's file "marvolenipzerva.dat": every entry as "^|" entry "|^", run together.
namespace SettingsFile
{
    constexpr int storedEntryCount = 55;
    // A file of fewer entries gives the defaults; the most a session writes are the stored
    // entries and the 32 the engine appends after loading them.
    constexpr int fewestEntries = 3, mostEntries = storedEntryCount + 32;

    // The 55 entries a first start writes.
    juce::StringArray defaults();

    juce::String join (const juce::StringArray& entries);

    // The entries of a file's text, or nothing when the text is too short or holds fewer than
    // three entries (the caller then falls back to the defaults). At most 55 entries are kept,
    // and a shorter list is padded with "0".
    std::optional<juce::StringArray> parse (const juce::String& text);

    // The same for the file's bytes as read from disk (any bytes: invalid UTF-8 included).
    std::optional<juce::StringArray> parse (const juce::MemoryBlock& fileBytes);

    // Why a file's bytes are not a settings file, in plain words, or an empty text when they
    // are: UTF-8 text of nothing but "^|" entry "|^" run together, and a count of entries that
    // the program reads and writes. Such a file parses into exactly the entries it holds.
    juce::String problemWith (const juce::MemoryBlock& fileBytes);

    // The entry at index, or an empty text beyond the list.
    juce::String entry (const juce::StringArray& entries, int index);

    // Replaces the entry at index, appending empty entries first when the list is shorter.
    void setEntry (juce::StringArray& entries, int index, const juce::String& value);
} // namespace SettingsFile

juce::String joinSettings (const juce::StringArray& entries);
