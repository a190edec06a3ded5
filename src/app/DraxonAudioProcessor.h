#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "../midi/MidiCntrState.h"

// The processor that owns the MIDI engine and the whole object model. The application hosts
// exactly one; it processes no audio.
class DraxonAudioProcessor final : public juce::AudioProcessor
{
public:
    DraxonAudioProcessor();
    ~DraxonAudioProcessor() override;

    MidiCntrState& getEngine() noexcept { return engine; }

    // Row numbers of the two global host parameters the shell reads.
    static constexpr int setupRow = 2304;
    static constexpr int playingModeRow = 2305;

    // Stores a control-map row, sends it by its row type and queues its row event.
    void setParameterValue (int row, int value) { engine.setRowValue (row, value, true); }
    // The value of a control-map row; fallback for a row the map does not have.
    int parameterValue (int row, int fallback = 0) const
    {
        return engine.controlMap.contains (row) ? engine.controlMap.value (row) : fallback;
    }

    // The playing mode (1 Program, 2 Multi) as last set before it was sent.
    int cachedPlayingMode = 0;

    const juce::String getName() const override { return "Zerva Controller"; }
    void prepareToPlay (double newSampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}

    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }

    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

private:
    MidiCntrState engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DraxonAudioProcessor)
};
