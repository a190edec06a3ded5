#pragma once

#include <vector>

#include "../../widgets/LscrollClass.h"
#include "../SetupPage.h"
#include "../blocks/AssignBlock.h"

// A setup page made of controller assignment blocks, one per controller, stacked in rows of
// 76 pixels; the long lists scroll. The page shows the zone the window shows: it loads every
// block from it, passes the fields' value-entry requests on and lets a changed Mode field ask
// the instrument for the zone again.
class BlockPage : public SetupPage
{
public:
    static constexpr int rowHeight = 76;

    enum class BlockKind
    {
        slider,
        switchBlock,
        key
    };

    struct BlockRow
    {
        const char* title;
        int controllerIndex;
    };

    struct Layout
    {
        BlockKind kind;
        std::vector<BlockRow> blocks;
        int blockWidth;
        int scrollMaximum; // 0: the list fits and has no scroll bar
        int wheelStep;
        int pixelsPerStep; // how far one scroll position moves the list
    };

    BlockPage (EngineServices* device, const Layout& layout);
    ~BlockPage() override;

    void placeContent() override;
    void showZone (int zone) override;

    // Which block, and which field in it, asked for value entry last (-1 when none).
    int entryBlock() const;
    int entryField() const;

    juce::OwnedArray<ModeBlock> blocks;
    int blockCount = 0;
    int zone = 0;
    int scrollPosition = 0;
    std::unique_ptr<LscrollClass> scrollBar;

protected:
    void valueChanged (MarvolenCont& control, int index) override;
    void otherChange (juce::ChangeBroadcaster* source) override;

private:
    void moveBlocks();

    int blockWidth;
    int pixelsPerStep;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockPage)
};

// The layout of the page of blocks with this page id; an empty page for any other id.
const BlockPage::Layout& blockPageLayout (int pageId);

// The pages of blocks, one class per page id of the window's page table.
template <int pageId> class BlockPageOf final : public BlockPage
{
public:
    explicit BlockPageOf (EngineServices* d)
        : BlockPage (d, blockPageLayout (pageId))
    {
    }
};

using Setp_Wheel = BlockPageOf<SetupPageId::wheel>;
using Setp_Sliders = BlockPageOf<SetupPageId::slider>;
using Setp_CCPedal = BlockPageOf<SetupPageId::ccPedal>;
using Setp_Knobs = BlockPageOf<SetupPageId::knob>;
using Setp_Pressure = BlockPageOf<SetupPageId::pressure>;
using Setp_Switches = BlockPageOf<SetupPageId::switches>;
using Setp_PedalSW = BlockPageOf<SetupPageId::swPedal>;
// The pads have no assignment the editor offers: an empty page that still follows the zone.
using Setp_Pads = BlockPageOf<SetupPageId::pads>;
using Setp_KeyTrig = BlockPageOf<SetupPageId::keyTrig>;
