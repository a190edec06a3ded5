#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class DraxonAudioProcessor;

// The main editor component: the whole surface of the main window (and of the processor's own
// editor in a plug-in host). It builds and owns every screen and refers to the processor
// without owning it.
class MainComp final : public juce::Component
{
public:
    explicit MainComp (DraxonAudioProcessor& processor);
    ~MainComp() override;

    void paint (juce::Graphics&) override;

private:
    DraxonAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
