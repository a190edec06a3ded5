#pragma once

#include "../../widgets/MarvolenCont.h"
#include "../../widgets/ZoneKeyClass.h"
#include "../SetupPage.h"

// The riff of the zone on show: whether it plays, which song, its loop, the key ranges that
// start and stop it, its synchronisation, tempo, velocity, duration and tick offset, with three
// key bars that draw the ranges. Its fields address the riff of part 0, whatever the zone.
class Setp_Riff final : public SetupPage
{
public:
    // The fields, in the order of the page's table.
    enum Field
    {
        active,
        song,
        loop,
        recChannel,
        transpose,
        rootNote,
        triggerLow,
        triggerHigh,
        releaseLow,
        releaseHigh,
        condRel,
        local,
        syncZone,
        syncType,
        relSyncZone,
        relSyncType,
        tempoSource,
        srcTrack,
        velocity,
        duration,
        tickOffset,
        tempo,
        fieldCount
    };

    explicit Setp_Riff (EngineServices* device);
    ~Setp_Riff() override;

    void paint (juce::Graphics&) override;
    void showZone (int zone) override { updateFromZone (zone); }

    void updateFromZone (int zone);

    MarvolenCont& field (Field f) const { return *controls.getUnchecked (f); }

    juce::OwnedArray<MarvolenCont> controls;
    float scale = 1.0f;
    std::unique_ptr<ZoneKeyClass> releaseBar, triggerBar, rootBar;

protected:
    void valueChanged (MarvolenCont& control, int index) override;
    void otherChange (juce::ChangeBroadcaster* source) override;

private:
    void applyVisibility();
    // Keeps low at or below high (display only) and draws the pair on its bar.
    void followRange (Field low, Field high, ZoneKeyClass& bar);
    void showRangesOnBars();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Riff)
};
