#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "../midi/MidiCntrState.h"
#include "../widgets/WindowSession.h"

// The processor that owns the MIDI engine and the whole object model. The desktop application
// hosts exactly one; as a plug-in, a host creates it. It computes no audio: a host's audio
// passes through, the host's MIDI moves the editor's meters and wheels, every control-map row
// is a host parameter and the 64 arrangements are its programs and its state.
class DraxonAudioProcessor final : public juce::AudioProcessor
{
public:
    static constexpr int defaultEditorWidth = 1028;
    static constexpr int defaultEditorHeight = 730;

    // When the start-up banks go into their stores: a host's processor has them in once made;
    // the application's editor installs them where it first needs them, and is shown meanwhile.
    enum class BanksIn
    {
        atOnce,
        whenTheEditorNeedsThem
    };

    // Reads the settings and the banks; the banks' reads the application began sooner are taken
    // over (a host's processor begins its own).
    explicit DraxonAudioProcessor (std::unique_ptr<StartUpBankReads> banksBeingRead = nullptr,
                                   BanksIn banksIn = BanksIn::atOnce);
    ~DraxonAudioProcessor() override;

    MidiCntrState& getEngine() noexcept { return engine; }
    // The editors' own state: kept here so that it outlives each editor a host closes.
    WindowSession& getWindowSession() noexcept { return windowSession; }

    // Inside a host the processor writes the settings and the changed banks once, when the
    // host destroys it (an editor closing writes nothing). The desktop application writes them
    // itself once at its close, where it can tell the user what failed, and turns this off
    // (its editor then writes nothing either).
    bool savesFilesWhenDestroyed = true;

    // What the start found wrong with the files, once: a plug-in has no start-up window of its
    // own, so its first editor tells these (the desktop application tells them itself).
    juce::Array<FileProblem> takeStartProblemsToTell();

    // Row numbers of the two global host parameters the shell reads.
    static constexpr int setupRow = ControlMap::globalRow (GlobalPosition::setupSelect);
    static constexpr int playingModeRow = ControlMap::globalRow (GlobalPosition::playingMode);

    // The value of a control-map row; fallback for a row the map does not have.
    int parameterValue (int row, int fallback = 0) const
    {
        return engine.controlMap.contains (row) ? engine.controlMap.value (row) : fallback;
    }

    //==============================================================================
    // Host interface
    const juce::String getName() const override { return "Marvolen VST"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }

    bool silenceInProducesSilenceOut() const override { return false; }
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    const juce::String getInputChannelName (int index) const override { return juce::String (index + 1); }
    const juce::String getOutputChannelName (int index) const override { return juce::String (index + 1); }
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    //==============================================================================
    // Host parameters: parameter n is control-map row n. The host reads them; only the
    // program itself changes them (setParameterValue).
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    using juce::AudioProcessor::getParameterName;
    using juce::AudioProcessor::getParameterText;
    int getNumParameters() override;
    const juce::String getParameterName (int n) override;
    // "row" and the row number: an identifier that every plug-in format can write as it stands
    // (LV2 names may not begin with a digit).
    juce::String getParameterID (int n) override { return "row" + juce::String (n); }
    float getParameter (int n) override;
    const juce::String getParameterText (int n) override;
    void setParameter (int, float) override {}
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    // A live change of one row from the program's own controls: selects a program, applies
    // FX chains or stores the value, sends the row to the instrument and queues its event.
    void setParameterValue (int row, int value);
    // Sends the arrangement that stands in the parameter values: playing mode, setup in Multi
    // mode, the 16 channel programs, then the arrangement-applied event.
    void applyArrangementParameters();

    //==============================================================================
    // Programs: the 64 arrangements. A number outside 0-63 changes nothing.
    int getNumPrograms() override { return ArrangementFormat::recordCount; }
    int getCurrentProgram() override { return engine.currentArrangement; }
    void setCurrentProgram (int n) override;
    const juce::String getProgramName (int n) override { return engine.plugBank.arrangementName (n); }
    void changeProgramName (int n, const juce::String& name) override;

    //==============================================================================
    // State: the whole record store, and the current arrangement built from the live values.
    void getStateInformation (juce::MemoryBlock& dest) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& dest) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    // The editor's size: the next editor opens at the size the last one had.
    int editorWidth = defaultEditorWidth;
    int editorHeight = defaultEditorHeight;

private:
    void loadArrangementBank();

    // The host parameter count as last reported; the per-index queries answer below it. The
    // control map never changes its size, so it starts at that size.
    int parameterCount = 0;
    MidiCntrState engine;
    WindowSession windowSession;

public:
    // The playing mode (1 Program, 2 Multi) set last by an arrangement or by the main editor; it
    // lives in the engine, where a host's thread writes it too.
    std::atomic<int>& cachedPlayingMode = engine.cachedPlayingMode;

private:
    juce::CriticalSection processLock;

    bool startProblemsTold = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DraxonAudioProcessor)
};
