#pragma once

#include <array>

#include "../../widgets/LscrollClass.h"
#include "../SetupPage.h"

// The MULTI FX page: for every zone its FX allocation and its AUX 1 and AUX 2 sends, eight
// zone columns at a time, and for each AUX bus the setup's override, FX chain and modulation
// source. Everything lives in the setup's common part, whatever zone the window shows.
class Setp_FX final : public SetupPage
{
public:
    static constexpr int columns = 16;
    // Where each group starts in `controls`.
    static constexpr int firstAllocation = 0;
    static constexpr int firstAux1Send = 16;
    static constexpr int aux1Override = 32, aux1Chain = 33, aux1Modulation = 34;
    static constexpr int firstAux2Send = 35;
    static constexpr int aux2Override = 51, aux2Chain = 52, aux2Modulation = 53;

    explicit Setp_FX (EngineServices* device);
    ~Setp_FX() override;

    void paint (juce::Graphics&) override;
    void showZone (int zone) override;
    bool zoneSelected (int zone) override;
    void setupReplied (int code, int currentZone) override;
    void sendBuildRequest (int zone) override;

    void showColumnPage (int page);
    void update();

    juce::OwnedArray<MarvolenCont> controls;
    int columnPage = 0;
    LscrollClass scrollBar;
    float scale = 1.0f;

private:
    void otherChange (juce::ChangeBroadcaster* source) override;
    // The three controls of zone column k: allocation, AUX 1 send, AUX 2 send.
    std::array<MarvolenCont*, 3> column (int k) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_FX)
};
