#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../midi/PortScan.h"

class EngineServices;

// The port scan as the about panel shows it: invisible while it tries the ports, a
// "NOT CONNECTED!" notice with two hints when nothing answered. It tells its owner by a change
// message when the instrument was found or the notice was clicked; the owner (the about
// panel) deletes it from its change callback, which runs after the scan's own calls returned.
class MIDI_scan final : public juce::Component,
                        public juce::ChangeBroadcaster
{
public:
    static constexpr int noticeX = 214, noticeY = 79, noticeWidth = 600, noticeHeight = 100;

    explicit MIDI_scan (EngineServices& engine);
    ~MIDI_scan() override;

    // Hidden, the scan runs from its first step.
    void start();

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    bool isNoticeShown() const noexcept { return noticeReady; }
    bool hasFound() const noexcept { return found; }
    PortScan& getScan() noexcept { return *scan; }

private:
    void showNotice();

    std::unique_ptr<PortScan> scan;
    bool noticeReady = false;
    bool found = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_scan)
};
