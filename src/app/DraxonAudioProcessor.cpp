#include "DraxonAudioProcessor.h"

#include <iostream>

#include "../model/FileLocations.h"
#include "../model/SaveFailureNote.h"
#include "FileProblemNotice.h"
#include "DraxonAudioProcessorEditor.h"

namespace
{
    // A bank file of ours is under 20 KB; anything far larger is not one and is never read.
    constexpr juce::int64 arrangementBankReadLimit = 1024 * 1024;

    constexpr int bankSelectMsb = 0;
    constexpr int allNotesOff = 123;

    // The event-queue words of one MIDI message from the host; nothing for pressure, System
    // Exclusive and system messages.
    template <typename Post> void translateHostMessage (const juce::MidiMessage& message, Post&& post)
    {
        const auto* raw = message.getRawData();
        const int size = message.getRawDataSize();
        if (raw == nullptr || size < 1)
            return;

        const int status = raw[0];
        const int channel = status & 0x0F;
        const int data1 = size > 1 ? raw[1] & 0x7F : 0;
        const int data2 = size > 2 ? raw[2] & 0x7F : 0;

        switch (status & 0xF0)
        {
            case 0x90: post (MidiEventWord::make (data2 > 0 ? 0x90 : 0x80, channel, data1, data2)); return;
            case 0x80: post (MidiEventWord::make (0x80, channel, data1, 0)); return;
            case 0xB0:
                if (data1 == bankSelectMsb)
                    return;
                post (MidiEventWord::make (0xB0, channel, data1, data2));
                if (data1 == allNotesOff)
                    for (int note = 0; note < 128; ++note)
                        post (MidiEventWord::make (0x80, channel, note, 0));
                return;
            case 0xC0: post (MidiEventWord::make (0xC0, channel, data1, 0)); return;
            case 0xE0: post (MidiEventWord::make (0xE0, channel, 0, 0) | (uint32_t) (data2 * 128 + data1)); return;
            default: return;
        }
    }
} // namespace

DraxonAudioProcessor::DraxonAudioProcessor (std::unique_ptr<StartUpBankReads> banksBeingRead, BanksIn banksIn)
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), false))
{
    // The value controls draw their knobs and slider thumbs from these; the panel and frame
    // sets of the skin load themselves when first drawn.
    engine.skinImages.loadImages();
    engine.initialise (std::move (banksBeingRead), banksIn == BanksIn::whenTheEditorNeedsThem);
    parameterCount = engine.controlMap.size();
    loadArrangementBank();
}

// A host has nowhere to show what could not be written: the files that failed keep their last
// good content, as every save leaves them.
DraxonAudioProcessor::~DraxonAudioProcessor()
{
    if (!savesFilesWhenDestroyed)
        return;
    // A host takes its editor down before the processor: there is no window left to tell a
    // failed save in. It goes to the error output, and into a note that the next start on this
    // home tells in its window.
    const auto problems = engine.saveFilesAtShutdown();
    if (problems.isEmpty())
        return;
    FileProblemNotice (nullptr, std::cerr).tellUnwritten (problems, false, {});
    SaveFailureNote::leave (problems);
}

juce::Array<FileProblem> DraxonAudioProcessor::takeStartProblemsToTell()
{
    if (std::exchange (startProblemsTold, true))
        return {};
    return engine.getFileProblems().atStart();
}

// The store always holds 64 records: the defaults first, then whatever a bank file carries
// over them, so a short, foreign or unreadable file still leaves every slot usable.
void DraxonAudioProcessor::loadArrangementBank()
{
    engine.plugBank.setStoreToDefaults();

    // Read through the checks every file of ours passes: a pipe or a device in its place is
    // refused, never opened to wait on.
    const auto file = arrangementBankDataFile();
    const auto content = readWholeFile (file, arrangementBankReadLimit);
    if (content.status == FileReadStatus::missing || content.status == FileReadStatus::folder)
        return;
    if (content.status != FileReadStatus::ok)
    {
        engine.getFileProblems().fileNotRead (file, content.error);
        return;
    }

    const auto size = juce::jmin (content.bytes.getSize(), ArrangementFormat::bankChunkSize);
    if (!ArrangementFormat::bankChunkPayload (static_cast<const uint8_t*> (content.bytes.getData()), size))
        engine.getFileProblems().fileNotRead (file, "it holds no arrangement bank");
    setStateInformation (content.bytes.getData(), (int) size);
}

//==============================================================================
void DraxonAudioProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    {
        const juce::ScopedLock sl (processLock);
        for (const auto metadata : midi)
            translateHostMessage (metadata.getMessage(), [this] (uint32_t word) { engine.postMidiEvent (word); });
        midi.clear();
    }

    // The audio passes through: only output channels without an input of their own are silenced.
    for (int channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        audio.clear (channel, 0, audio.getNumSamples());
}

juce::AudioProcessorEditor* DraxonAudioProcessor::createEditor() { return new DraxonAudioProcessorEditor (*this); }

//==============================================================================
void DraxonAudioProcessor::setCurrentProgram (int n)
{
    const auto record = engine.plugBank.record (n);
    if (record.isEmpty())
        return;
    engine.currentArrangement = n;
    engine.plugBank.recordToParameters (record,
                                        [this] (int row, int value) { engine.controlMap.setValue (row, value); });
    applyArrangementParameters();
}

void DraxonAudioProcessor::changeProgramName (int n, const juce::String& name)
{
    if (!juce::isPositiveAndBelow (n, ArrangementFormat::recordCount))
        return;
    engine.plugBank.setArrangementName (n, name);
    engine.currentArrangement = n;
}

//==============================================================================
void DraxonAudioProcessor::getStateInformation (juce::MemoryBlock& dest)
{
    const auto store = engine.plugBank.storeCopy();
    const auto chunk =
        ArrangementFormat::writeBankChunk (static_cast<const uint8_t*> (store.getData()), store.getSize());
    dest.append (chunk.data(), chunk.size());
}

void DraxonAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto size = sizeInBytes > 0 ? (size_t) sizeInBytes : 0;
    const auto* bytes = static_cast<const uint8_t*> (data);
    if (const auto payload = ArrangementFormat::bankChunkPayload (bytes, size))
        engine.plugBank.overwriteStore (bytes + payload->offset, payload->size);
}

void DraxonAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& dest)
{
    const int n = engine.currentArrangement;
    juce::MemoryBlock built;
    engine.plugBank.parametersToRecord (
        built, [this] (int row) { return engine.controlMap.value (row); }, engine.plugBank.arrangementName (n), n);

    ArrangementFormat::Record record{};
    built.copyTo (record.data(), 0, record.size());
    const auto chunk = ArrangementFormat::writeSettingsChunk (record);
    dest.append (chunk.data(), chunk.size());
}

void DraxonAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    const auto size = sizeInBytes > 0 ? (size_t) sizeInBytes : 0;
    const auto record = ArrangementFormat::settingsChunkRecord (static_cast<const uint8_t*> (data), size);
    if (!record)
        return;
    engine.plugBank.recordToParameters (juce::MemoryBlock (record->data(), record->size()),
                                        [this] (int row, int value) { engine.controlMap.setValue (row, value); });
    applyArrangementParameters();
}
