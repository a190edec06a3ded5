/*
 * Moves arrangements between the processor and files, with the processor's state block as the one
 * working copy. A single slot is read or changed by fetching the whole block, and recordOffset
 * finds the slot within it. Bank files pass through takeBankFile on the way in and writeBank on
 * the way out, which keep the modified flag in step with the file. loadDefaultBank keeps a
 * snapshot that saveDefaultBank later compares with the current state, so it must run before the
 * first edit.
 */
#include "Plugin_File.h"

#include <cstring>

#include "../format/Preset.h"
#include "../format/PresetBank.h"
#include "../model/FileLocations.h"
#include "../model/SafeFiles.h"

namespace
{
    // Bank and preset files of ours are under 20 KB; a file far larger is not one and is not read.
    constexpr juce::int64 presetFileLimit = 1024 * 1024;

    FileContent readSmallFile (const juce::File& file)
    {
        if (file == juce::File())
            return {};
        return readWholeFile (file, presetFileLimit);
    }

    const uint8_t* bytesOf (const juce::MemoryBlock& block) { return static_cast<const uint8_t*> (block.getData()); }

    // The slot must not be negative. Given recordCount, this is the end of the last record, which
    // saveDefaultBank uses as the smallest size of a whole bank.
    size_t recordOffset (int slot)
    {
        return ArrangementFormat::bankHeaderSize + (size_t) slot * ArrangementFormat::recordSize;
    }
} // namespace

juce::File defaultPresetBankFile() { return presetBankDataFile(); }

Plugin_File::Plugin_File (juce::AudioProcessor& p, const juce::String& path)
    : libraryPath (path)
    , processor (p)
{
    // Row n shows slot n, and every slot has a row.
    for (int slot = 0; slot < ArrangementFormat::recordCount; ++slot)
        rowMap.add (slot);
}

Plugin_File::~Plugin_File()
{
    // A default bank that could not be read holds the user's arrangements still.
    if (fileProblems().mayWrite (defaultPresetBankFile()))
        saveDefaultBank();
}

// The file is read and checked in full before the processor is touched, so a refused or missing
// file leaves the arrangements as they were. Only a refusal fills in why.
Plugin_File::Outcome Plugin_File::takeBankFile (const juce::File& file, juce::String& why)
{
    const auto content = readSmallFile (file);
    if (content.status == FileReadStatus::missing)
        return Outcome::missing;
    if (content.status != FileReadStatus::ok)
    {
        why = content.error;
        return Outcome::refused;
    }
    std::string problem;
    const auto chunk = PresetBank::readBankFile (bytesOf (content.bytes), content.bytes.getSize(), &problem);
    if (!chunk)
    {
        why = "it holds no whole preset bank, as " + juce::String (problem);
        return Outcome::refused;
    }
    processor.setStateInformation (chunk->data(), (int) chunk->size());
    // The arrangements now equal a file's content, so nothing is left to save.
    modified = false;
    repaint();
    return Outcome::taken;
}

bool Plugin_File::loadPresetBank (const juce::File& file)
{
    juce::String why;
    const auto outcome = takeBankFile (file, why);
    if (outcome == Outcome::refused)
        tell ({ FileProblem::Kind::notLoaded, file, why });
    return outcome == Outcome::taken;
}

void Plugin_File::loadDefaultBank()
{
    const auto file = defaultPresetBankFile();
    juce::String why;
    // A missing file counts as a normal start: the processor's present bank becomes the snapshot,
    // just as a loaded one does.
    if (takeBankFile (file, why) != Outcome::refused)
    {
        // Taken from the processor and not from the file's bytes, so that the later comparison
        // sets two states from the same source side by side.
        processor.getStateInformation (bankAsFound);
        return;
    }
    // The file is already barred from writing in this session, so it is neither recorded nor told
    // a second time.
    if (!fileProblems().mayWrite (file))
        return;
    fileProblems().fileNotRead (file, why);
    tell ({ FileProblem::Kind::notRead, file, why });
}

// Every bank save ends here, so the flag and the failure message are handled in one place.
bool Plugin_File::writeBank (const juce::File& file, const juce::MemoryBlock& bankChunk)
{
    const auto image =
        PresetBank::writeBankFile (PresetBank::Bytes (bytesOf (bankChunk), bytesOf (bankChunk) + bankChunk.getSize()));
    const auto written = replaceFileContent (file, image.data(), image.size());
    if (written)
        modified = false;
    else
        tell (FileProblem::notWrittenTo (file, written.error));
    return written.ok;
}

bool Plugin_File::savePresetBank (const juce::File& file)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return writeBank (file, state);
}

// Compares three versions of each slot: the snapshot, the processor's and the file's. If the
// snapshot holds A and this list B, B is written. It is reported as a replacement when the file
// holds C, but not when the file holds A or already B. If this list still holds A, the file's C
// stays.
bool Plugin_File::saveDefaultBank()
{
    const auto file = defaultPresetBankFile();
    juce::MemoryBlock ours;
    processor.getStateInformation (ours);
    const auto whole = ours.getSize();
    // Without a snapshot of equal size there is nothing to compare slot by slot. The second test
    // ensures that every record read below lies inside the block.
    if (bankAsFound.getSize() != whole || whole < recordOffset (ArrangementFormat::recordCount))
        return writeBank (file, ours);

    const auto content = readSmallFile (file);
    if (content.status == FileReadStatus::missing)
        return writeBank (file, ours);
    // Starts with the read error, which is the reason given when the file could not be read at
    // all; readBankFile can put its own reason here.
    std::string problem = content.error.toStdString();
    const auto theirs = content.status == FileReadStatus::ok
                            ? PresetBank::readBankFile (bytesOf (content.bytes), content.bytes.getSize(), &problem)
                            : std::nullopt;
    // Something else put there since it was read, and not a bank of ours: the player's, to look
    // at, never to be written over.
    if (!theirs)
    {
        tell (FileProblem::notWrittenTo (file, "what now stands there holds no whole preset bank (" +
                                                   juce::String (problem) + ")"));
        return false;
    }
    // The slot offsets hold for both banks only when their sizes agree.
    if (theirs->size() != whole)
        return writeBank (file, ours);

    // Starts from the file's bank, so whatever is not copied over below stays as the other
    // instance saved it.
    juce::MemoryBlock merged (theirs->data(), theirs->size());
    juce::StringArray replaced;
    for (int slot = 0; slot < ArrangementFormat::recordCount; ++slot)
    {
        const auto offset = recordOffset (slot);
        const auto* mine = bytesOf (ours) + offset;
        const auto* found = bytesOf (bankAsFound) + offset;
        const auto* other = theirs->data() + offset;
        constexpr auto size = ArrangementFormat::recordSize;
        if (std::memcmp (mine, found, size) == 0)
            continue;
        // Slots are counted from 1 in the message: slot 4 here is told as "slot 5".
        if (std::memcmp (other, found, size) != 0 && std::memcmp (other, mine, size) != 0)
            replaced.add ("slot " + juce::String (slot + 1) + " (\"" + slotName (slot) + "\")");
        merged.copyFrom (mine, (int) offset, size);
    }
    // Replacements are told only after a successful write, since a failed one has replaced
    // nothing.
    if (!writeBank (file, merged))
        return false;
    if (!replaced.isEmpty())
        tell ({ FileProblem::Kind::editsReplaced, file, replaced.joinIntoString (", ") });
    return true;
}

bool Plugin_File::savePresetFile (const juce::File& file, int slot)
{
    const auto arrangement = record (slot);
    if (!arrangement)
        return false;
    const auto image = Preset::writePresetFile (*arrangement);
    const auto written = replaceFileContent (file, image.data(), image.size());
    if (!written)
        tell (FileProblem::notWrittenTo (file, written.error));
    return written.ok;
}

// Being static, it cannot tell the player itself; the reason goes back through why, and the caller
// reports it.
std::optional<ArrangementFormat::Record> Plugin_File::readPresetFile (const juce::File& file, juce::String* why)
{
    const auto content = readSmallFile (file);
    if (content.status != FileReadStatus::ok)
    {
        if (why != nullptr)
            *why = content.status == FileReadStatus::missing ? juce::String ("it is not there") : content.error;
        return std::nullopt;
    }
    std::string problem;
    auto arrangement = Preset::readPresetFile (bytesOf (content.bytes), content.bytes.getSize(), &problem);
    if (!arrangement && why != nullptr)
        *why = "it holds no whole preset, as " + juce::String (problem);
    return arrangement;
}

std::optional<ArrangementFormat::Record> Plugin_File::record (int slot) const
{
    if (!juce::isPositiveAndBelow (slot, ArrangementFormat::recordCount))
        return std::nullopt;
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto offset = recordOffset (slot);
    // A state too short to hold the slot gives nothing, so the copy below stays within the block.
    if (state.getSize() < offset + ArrangementFormat::recordSize)
        return std::nullopt;
    ArrangementFormat::Record result;
    std::memcpy (result.data(), bytesOf (state) + offset, result.size());
    return result;
}

// Puts one record into a fresh copy of the state and hands the whole back, so the other slots
// return unchanged. A slot out of range or a short state is ignored silently. The modified flag is
// left to the caller.
void Plugin_File::setRecord (int slot, const ArrangementFormat::Record& newRecord)
{
    if (!juce::isPositiveAndBelow (slot, ArrangementFormat::recordCount))
        return;
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto offset = recordOffset (slot);
    if (state.getSize() < offset + ArrangementFormat::recordSize)
        return;
    state.copyFrom (newRecord.data(), (int) offset, newRecord.size());
    processor.setStateInformation (state.getData(), (int) state.getSize());
    repaint();
}

juce::String Plugin_File::slotName (int slot) const
{
    const auto arrangement = record (slot);
    if (!arrangement)
        return {};
    // Trailing blanks are padding and are dropped here for messages and dialogs, while rowName
    // keeps them.
    return juce::String (reinterpret_cast<const char*> (arrangement->data()), ArrangementFormat::nameLength).trimEnd();
}

juce::String Plugin_File::rowName (int slot) const
{
    const auto arrangement = record (slot);
    if (!arrangement)
        return {};
    return juce::String (reinterpret_cast<const char*> (arrangement->data()), ArrangementFormat::nameLength);
}
