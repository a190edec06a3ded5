#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "DraxonAudioProcessor.h"

// The main editor component of a processor: what the desktop window shows, and what the
// processor's own editor holds inside a host. It drains the engine's event queues on the
// message thread whenever the engine announces an event.
class MainComp final : public juce::Component,
                       public juce::ChangeBroadcaster,
                       public stateListener,
                       private juce::AsyncUpdater
{
public:
    explicit MainComp (DraxonAudioProcessor& processor);
    ~MainComp() override;

    void paint (juce::Graphics& g) override;

    // Called on whatever thread queued the event: only schedules the drain.
    void stateChanged() override { triggerAsyncUpdate(); }

    DraxonAudioProcessor& getProcessor() noexcept { return processor; }

private:
    void handleAsyncUpdate() override;

    DraxonAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
