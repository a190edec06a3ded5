#pragma once

#include "../SetupPage.h"

// The COMMON page: the AUX FX and Vux organ channels of the setup, and the tempo with its
// clock source, which always come from the setup's first zone.
class Setp_Common final : public SetupPage
{
public:
    enum Row
    {
        auxFxChannel,
        vuxChannel,
        tempo,
        clockSource,
        fraction,
        rowCount
    };

    explicit Setp_Common (EngineServices* device);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void showZone (int zone) override;
    bool zoneSelected (int zone) override;
    void setupReplied (int code, int currentZone) override;
    void sendBuildRequest (int zone) override;

    // Reads the five controls from the setup edit buffer.
    void update();

    juce::OwnedArray<MarvolenCont> controls;
    float scale = 1.0f;

private:
    void valueChanged (MarvolenCont& control, int index) override;
    void showTempo();
    void sendHeaderAndGlobalRequests();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Common)
};
