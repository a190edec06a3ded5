#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "DraxonAudioProcessor.h"
#include "MainComp.h"

// The editor a host opens for the processor: one main editor component with a resize corner.
// Its size goes back into the processor, so the next editor opens as the last one closed.
class DraxonAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    static constexpr int minimumWidth = 452, minimumHeight = 150;
    static constexpr int maximumWidth = 1233, maximumHeight = 1092;
    static constexpr int cornerSize = 16;

    explicit DraxonAudioProcessorEditor (DraxonAudioProcessor& processor);
    ~DraxonAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    MainComp& getMainComp() noexcept { return *mainComp; }
    juce::Component& getResizeCorner() noexcept { return *resizeCorner; }

private:
    DraxonAudioProcessor& owner;
    juce::ComponentBoundsConstrainer sizeLimits;
    juce::TooltipWindow tooltipWindow{ nullptr, 700 };
    std::unique_ptr<MainComp> mainComp;
    std::unique_ptr<juce::ResizableCornerComponent> resizeCorner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DraxonAudioProcessorEditor)
};
