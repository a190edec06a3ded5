#pragma once

#include "../../widgets/LscrollClass.h"
#include "../../widgets/ZoneKeyClass.h"
#include "../SetupPage.h"

// The ZONE page: the main parameters of the zone on show. It keeps the key and velocity
// ranges ordered, shows everything but Status only while the zone is active, and lets
// Velocity Mode choose which velocity controls show.
class Setp_Zone final : public SetupPage
{
public:
    // The controls' places in `controls`.
    enum Row
    {
        status,
        channel,
        destination,
        midiBank,
        midiProgram,
        entryProgChange,
        bankMode,
        keyZoneLow,
        keyZoneHigh,
        noteMap,
        transpose,
        volume,
        pan,
        programAssign,
        pitchBendUp,
        pitchBendDown,
        velocityMode,
        fixedVelocity,
        scale,
        offset,
        velocityCurve,
        velocityLow,
        velocityHigh,
        rowCount
    };

    explicit Setp_Zone (EngineServices* device);
    ~Setp_Zone() override;

    void paint (juce::Graphics&) override;
    void showZone (int zone) override;

    int zone = 0;
    bool active = false;
    juce::OwnedArray<MarvolenCont> controls;
    std::unique_ptr<ZoneKeyClass> keyStrip;
    std::unique_ptr<LscrollClass> velocityBar;

private:
    void valueChanged (MarvolenCont& control, int index) override;
    void otherChange (juce::ChangeBroadcaster* source) override;
    void applyStatus();
    void applyVelocityMode();
    void showKeyRange();
    void showVelocityRange();
    void renderBackground (juce::Graphics& g) const;
    MarvolenCont& at (Row row) const { return *controls.getUnchecked (row); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Zone)
};
