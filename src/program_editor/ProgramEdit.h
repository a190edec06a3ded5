#pragma once

#include "LayerSumCont.h"
#include "ProgComm_CommonCont.h"
#include "ProgramEditorBase.h"

// The program editor of a channel: the common page, the FX page and the layer list, with
// IMPORT LAYER, which offers the program's layers as targets of a layer copy.
class ProgramEdit final : public ProgramEditorBase
{
public:
    ProgramEdit (EngineServices* device, ScreenHistory& screens);
    ~ProgramEdit() override;

    void resized() override;

    // The layers IMPORT LAYER offers: the program's count, at most the 32 the program can hold.
    int importTargets() const;

    ProgComm_CommonCont commonPage;
    LayerSumCont layerList;

private:
    void loadPages() override;
    bool passOwnValueEntry (juce::ChangeBroadcaster* source) override;
    void commonChanged() override { commonPage.refresh (channel); }
    void ownButtonClicked (int buttonId) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEdit)
};
