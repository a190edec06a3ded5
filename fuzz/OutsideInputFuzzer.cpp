// Feeds arbitrary bytes to every reader of outside input that works on JUCE types: the bank
// image parser and its check (user bank files), the settings and ports files, the object transfer replies,
// the processor's state chunks (host state and arrangement files) with the arrangement bank,
// and the engine's whole MIDI input path with its dispatcher and model writes.
//
// The first byte chooses the reader; the rest is its input.

#include <cstddef>
#include <cstdint>

#include <juce_events/juce_events.h>

#include "midi/MidiCntrState.h"
#include "format/BankImageCheck.h"
#include "format/ObjectTransferMessage.h"
#include "midi/PortsFile.h"
#include "model/ObjStore.h"
#include "model/PlugBank.h"
#include "model/SettingsFile.h"

namespace
{
    constexpr int bankTypes[] = { 103, 112, 133, 138, 149, 155, 156, 158, 163, 164, 168 };

    void readBankImage (const uint8_t* data, size_t size)
    {
        if (size < 1)
            return;
        const int type = bankTypes[data[0] % std::size (bankTypes)];
        // The check the loader makes of a user file, and the index it leaves.
        const auto& format = *findBankFormat (type);
        (void) BankImage::headProblem (format, data + 1, size - 1);
        auto index = BankImage::index (format, data + 1, size - 1, 41);
        const auto checked = BankImage::check (format, data + 1, size - 1, index);
        BankImage::forgetLost (checked, index.offsets, index.recordEnds);

        ObjStore store;
        store.parseImage (type, juce::MemoryBlock (data + 1, size - 1), 40);
        for (const int id : store.listIds (0, 0))
        {
            (void) store.extractObject (id);
            (void) store.objectName (id);
            (void) store.categoryName (id);
            (void) store.readObjectBytes (id, 3, 30);
        }
        (void) store.listIds (2, 0);
        store.replaceObject (2, juce::MemoryBlock (data, std::min<size_t> (size, 64)));
        (void) store.listIds (4, 0);
    }

    // Host state and arrangement files: both chunk readers, then the arrangement bank as the
    // processor fills it from them.
    void readStateChunks (const uint8_t* data, size_t size)
    {
        if (size < 1)
            return;
        PlugBank bank;
        bank.setStoreToDefaults();
        if (const auto payload = ArrangementFormat::bankChunkPayload (data, size))
            bank.overwriteStore (data + payload->offset, payload->size);
        for (int n = 0; n < ArrangementFormat::recordCount; ++n)
            (void) bank.arrangementName (n);

        juce::Array<int> values;
        if (const auto record = ArrangementFormat::settingsChunkRecord (data, size))
            bank.recordToParameters (juce::MemoryBlock (record->data(), record->size()), values);
        bank.recordToParameters (juce::MemoryBlock (data, std::min<size_t> (size, 300)), values);
        // Any character a host may hand over as a program name, one per input byte.
        juce::String name;
        for (size_t i = 0; i < std::min<size_t> (size, 30); ++i)
            name += juce::String::charToString ((juce::juce_wchar) data[i]);
        juce::MemoryBlock out;
        bank.parametersToRecord (out, values, name, data[0] % 70);
    }

    // One engine for the whole run, started from the factory banks in a folder of its own.
    MidiCntrState& engine()
    {
        static juce::ScopedJuceInitialiser_GUI juce;
        static MidiCntrState* e = []
        {
            auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zerva-fuzz-home");
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
            auto* created = new MidiCntrState();
            created->initialise();
            return created;
        }();
        return *e;
    }

    // The input cut into messages as a MIDI service delivers them: a length byte, then the bytes.
    void playMidiInput (const uint8_t* data, size_t size)
    {
        auto& e = engine();
        for (size_t pos = 0; pos < size;)
        {
            const size_t length = std::min<size_t> (data[pos] % 64 + 1, size - pos - 1);
            ++pos;
            if (length == 0 || pos + length > size)
                break;
            if (data[pos] == 0xF0)
                e.handleIncomingMidiMessage (nullptr,
                                             juce::MidiMessage::createSysExMessage (data + pos + 1, (int) length - 1));
            else if (data[pos] >= 0x80 && data[pos] < 0xF0)
                e.handleIncomingMidiMessage (nullptr,
                                             juce::MidiMessage (data[pos], length > 1 ? data[pos + 1] & 0x7F : 0,
                                                                length > 2 ? data[pos + 2] & 0x7F : 0));
            else
                e.handlePartialSysexMessage (nullptr, data + pos, (int) length, 0.0);
            pos += length;
        }
        (void) e.midiEventQueue.drain();
        (void) e.rowEventQueue.drain();
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    const auto* rest = data + 1;
    const auto restSize = size - 1;
    switch (data[0] % 6)
    {
        case 0: readBankImage (rest, restSize); break;
        case 1: (void) SettingsFile::parse (juce::MemoryBlock (rest, restSize)); break;
        case 2: (void) PortsFile::decode (juce::MemoryBlock (rest, restSize)); break;
        case 3: (void) ObjectTransferMessage::parseReply (rest, restSize); break;
        case 4: readStateChunks (rest, restSize); break;
        default: playMidiInput (rest, restSize); break;
    }
    return 0;
}
