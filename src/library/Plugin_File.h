#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

#include "../format/ArrangementFormat.h"
#include "EntryList.h"

// The default preset bank file: "zervaPresetBank.dat" in the program's folder.
juce::File defaultPresetBankFile();

// The PRESET BANK page's slot list: the processor's 64 arrangements, one row each, and their
// bank and preset files. The arrangements live in the processor and are reached through its
// state operations only. Destroying the list saves them to the default preset bank file,
// unless that file stood there but could not be read. Files that cannot be read or written
// are told through tellFileProblem.
//
// Another instance of the program may save the default bank while this list is open: the save
// at the end puts only the slots this list changed into the file as it then stands, so that
// the other's changes to other slots survive; a slot both changed takes this list's and is told.
class Plugin_File final : public EntryList
{
public:
    Plugin_File (juce::AudioProcessor& processor, const juce::String& libraryPath);
    ~Plugin_File() override;

    // Replaces all 64 arrangements with a whole bank file's; any other file changes nothing and
    // is told with what is wrong with it. True when the arrangements were replaced.
    bool loadPresetBank (const juce::File& file);
    // The default preset bank, when it stands there. One that exists but cannot be read whole
    // or holds no bank is told and left as it is: nothing writes over it for the session.
    void loadDefaultBank();
    // Writes the 64 arrangements as a bank file, whole or not at all; the modified flag is
    // cleared only when the file was written.
    bool savePresetBank (const juce::File& file);
    // The save at the end: the default bank file as it stands now with the slots changed since
    // loadDefaultBank put in (written whole when nothing was loaded or no file stands there; a
    // file that came meanwhile and holds no whole bank is told and kept).
    bool saveDefaultBank();

    // One arrangement as a preset file, whole or not at all.
    bool savePresetFile (const juce::File& file, int slot);
    // The arrangement a preset file holds, when it holds a whole one; otherwise why not, in
    // plain words, when asked.
    static std::optional<ArrangementFormat::Record> readPresetFile (const juce::File& file,
                                                                    juce::String* why = nullptr);

    // Record n (0-63) as the processor keeps it, and its replacement.
    std::optional<ArrangementFormat::Record> record (int slot) const;
    void setRecord (int slot, const ArrangementFormat::Record& newRecord);
    juce::String slotName (int slot) const;

    juce::String libraryPath;

private:
    enum class Outcome
    {
        taken,
        missing,
        refused
    };
    Outcome takeBankFile (const juce::File& file, juce::String& why);
    bool writeBank (const juce::File& file, const juce::MemoryBlock& bankChunk);

    // The processor's bank as loadDefaultBank left it (empty before): the slots that differ
    // from it are the ones this list changed.
    juce::MemoryBlock bankAsFound;

    // The record's 24 name characters as they stand.
    juce::String rowName (int slot) const override;

    juce::AudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_File)
};
