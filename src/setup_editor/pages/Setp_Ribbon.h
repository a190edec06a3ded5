#pragma once

#include "../SetupPage.h"
#include "../blocks/Multi_Ribbon.h"

// The ribbon controller: how many sections it has and, per section, its response and its
// controller assignment. It always shows the setup's first zone, whichever zone is selected.
class Setp_Ribbon final : public SetupPage
{
public:
    static constexpr int sectionCount = 3;

    explicit Setp_Ribbon (EngineServices* device);
    ~Setp_Ribbon() override;

    void paint (juce::Graphics&) override;
    void placeContent() override;
    void showZone (int) override { update(); }
    bool zoneSelected (int zone) override;
    void setupReplied (int code, int currentZone) override;
    void sendBuildRequest (int zone) override;

    // Reloads every field from the setup edit buffer.
    void update();

    // Which block, and which field in it, asked for value entry last (-1 when none).
    int entryBlock() const { return entryIndex < 0 ? -1 : entryIndex / Multi_Ribbon::fieldCount; }
    int entryField() const { return entryIndex < 0 ? -1 : entryIndex % Multi_Ribbon::fieldCount; }

    MarvolenCont sections;
    juce::OwnedArray<Multi_Ribbon> blocks;
    int blockCount = sectionCount;
    float scale = 1.0f;

protected:
    void otherChange (juce::ChangeBroadcaster* source) override;

private:
    void sendHeaderRequest() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Ribbon)
};
