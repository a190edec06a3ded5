/*
 * Lays out a page as a vertical stack of controller blocks and keeps it in step with the shown
 * zone and the scroll bar. blockPageLayout finds the constant layout for a page id; the
 * constructor turns its rows into blocks, adds a scroll bar if the layout asks for one and listens
 * to the fields. Later, showZone loads the blocks, a changed Mode field goes through valueChanged
 * to its block, and scrolling sets scrollPosition, from which moveBlocks places the rows.
 */
#include "BlockPage.h"

#include "../../midi/EngineServices.h"
#include "../blocks/Multi_Key.h"
#include "../blocks/Multi_Slider.h"
#include "../blocks/Multi_Switch.h"

namespace
{
    // The format code of the Mode row in the switch block's table; valueChanged uses it to drop
    // changes of other fields early.
    constexpr int modeFormat = 382;

    // The three kinds return from inside the switch, so nullptr is reached only by a value outside
    // the enum. A new kind needs its case here, since the constructor uses the block without a
    // null test.
    std::unique_ptr<ModeBlock> makeBlock (BlockPage::BlockKind kind, EngineServices* device, const juce::String& title,
                                          int controllerIndex)
    {
        switch (kind)
        {
            case BlockPage::BlockKind::slider: return std::make_unique<Multi_Slider> (device, title, controllerIndex);
            case BlockPage::BlockKind::switchBlock:
                return std::make_unique<Multi_Switch> (device, title, controllerIndex);
            case BlockPage::BlockKind::key: return std::make_unique<Multi_Key> (device, title, controllerIndex);
        }
        return nullptr;
    }

    using Kind = BlockPage::BlockKind;

    // The numbers after the rows are block width, scroll maximum, wheel step and pixels per step.
    // A page without a scroll bar uses the width of 840; the scrolling ones stop at 780, clear of
    // the bar at x 795.
    const BlockPage::Layout wheelLayout{
        Kind::slider, { { "Pitch Up", 0 }, { "Pitch Down", 1 }, { "Mod Wheel", 2 } }, 840, 0, 1, 1
    };
    const BlockPage::Layout sliderLayout{
        Kind::slider,
        { { "Slider 1", 4 }, { "Slider 2", 5 }, { "Slider 3", 6 }, { "Slider 4", 7 }, { "Slider 5", 14 } },
        780,
        420,
        1,
        1
    };
    const BlockPage::Layout ccPedalLayout{ Kind::slider, { { "CC Pedal", 8 } }, 840, 0, 1, 1 };
    const BlockPage::Layout knobLayout{
        Kind::slider, { { "Knob 1", 19 }, { "Knob 2", 20 }, { "Knob 3", 21 }, { "Knob 4", 22 }, { "Knob 5", 23 } },
        780,          228,
        20,           1
    };
    const BlockPage::Layout pressureLayout{ Kind::slider, { { "Pressure", 3 } }, 840, 0, 1, 1 };
    // Rows stand in display order, which is not the order of the controller indices: the position
    // decides the place on the page, the number which controller the block edits.
    const BlockPage::Layout switchLayout{ Kind::switchBlock,
                                          { { "Variation Sw.", 4 },
                                            { "Arp Sw.", 3 },
                                            { "Arp Latch", 2 },
                                            { "CC Sequencer", 1 },
                                            { "Switch 1", 8 },
                                            { "Switch 2", 9 },
                                            { "Switch 3", 10 },
                                            { "Switch 4", 11 },
                                            { "Switch 5", 12 } },
                                          780,
                                          260,
                                          20,
                                          1 };
    const BlockPage::Layout pedalSwitchLayout{
        Kind::switchBlock,
        { { "Pedal SW 1a", 5 }, { "Pedal SW 1b", 17 }, { "Pedal SW 2a", 6 }, { "Pedal SW 2b", 7 } },
        840,
        0,
        1,
        1
    };
    const BlockPage::Layout emptyLayout{ Kind::switchBlock, {}, 840, 0, 1, 1 };

    // Twelve key triggers, controllers 18 to 29; one scroll step moves the list two pixels.
    const BlockPage::Layout keyTriggerLayout{ Kind::key,
                                              { { "Key 1", 18 },
                                                { "Key 2", 19 },
                                                { "Key 3", 20 },
                                                { "Key 4", 21 },
                                                { "Key 5", 22 },
                                                { "Key 6", 23 },
                                                { "Key 7", 24 },
                                                { "Key 8", 25 },
                                                { "Key 9", 26 },
                                                { "Key 10", 27 },
                                                { "Key 11", 28 },
                                                { "Key 12", 29 } },
                                              780,
                                              440,
                                              1,
                                              2 };

    // Holds a reference, so a layout named in the table must be a constant that lives as long as
    // the table does.
    struct PageLayout
    {
        int pageId;
        const BlockPage::Layout& layout;
    };
    const PageLayout pageLayouts[] = {
        { SetupPageId::wheel, wheelLayout },         { SetupPageId::slider, sliderLayout },
        { SetupPageId::ccPedal, ccPedalLayout },     { SetupPageId::knob, knobLayout },
        { SetupPageId::pressure, pressureLayout },   { SetupPageId::switches, switchLayout },
        { SetupPageId::swPedal, pedalSwitchLayout }, { SetupPageId::pads, emptyLayout },
        { SetupPageId::keyTrig, keyTriggerLayout },
    };
} // namespace

const BlockPage::Layout& blockPageLayout (int pageId)
{
    for (const auto& row : pageLayouts)
        if (row.pageId == pageId)
            return row.layout;
    return emptyLayout;
}

BlockPage::BlockPage (EngineServices* d, const Layout& layout)
    : SetupPage (d)
    , blockWidth (layout.blockWidth)
    , pixelsPerStep (layout.pixelsPerStep)
{
    // The layout is read only during construction; the page copies the width and step and keeps no
    // reference to it.
    for (const auto& row : layout.blocks)
    {
        // release() hands the block over to the OwnedArray, which deletes it with the page.
        auto* block = blocks.add (makeBlock (layout.kind, device, row.title, row.controllerIndex).release());
        addAndMakeVisible (block);
    }
    blockCount = blocks.size();

    // Without a scroll range the pointer stays null, which is why the destructor and otherChange
    // test it.
    if (layout.scrollMaximum > 0)
    {
        scrollBar = std::make_unique<LscrollClass>();
        addAndMakeVisible (*scrollBar);
        scrollBar->setupScroll (795, 10, 44, 460, ScrollBarStyle::dragField, 0);
        scrollBar->maximum = layout.scrollMaximum;
        scrollBar->wheelStep = layout.wheelStep;
        scrollBar->addChangeListener (this);
    }

    // Fields are registered block by block, in the order of controls. entryBlock and entryField
    // count in that same order, so the two must stay in step.
    for (auto* block : blocks)
        for (auto* field : block->controls)
            listenTo (*field);
}

BlockPage::~BlockPage()
{
    if (scrollBar != nullptr)
        scrollBar->removeChangeListener (this);
}

void BlockPage::placeContent() { moveBlocks(); }

void BlockPage::moveBlocks()
{
    // With scrollPosition 152, block 0 stands at y -152 and block 2 at y 0.
    for (int i = 0; i < blocks.size(); ++i)
        blocks.getUnchecked (i)->setBounds (0, rowHeight * i - scrollPosition, blockWidth, rowHeight);
}

void BlockPage::showZone (int newZone)
{
    zone = newZone;
    // The zones are indexed before the blocks read theirs. A null device skips only this step.
    if (device != nullptr)
        device->setupBuffer().indexZones();
    for (auto* block : blocks)
        block->updateFromZone (newZone);
    repaint();
}

// Adds up the field counts until the running end passes entryIndex. With 16 fields a block and
// entryIndex 20, the end is 16 after block 0 and 32 after block 1, so the result is 1. A negative
// index or a page without blocks gives -1.
int BlockPage::entryBlock() const
{
    int first = 0;
    for (int b = 0; b < blocks.size(); ++b)
    {
        first += blocks.getUnchecked (b)->controls.size();
        if (entryIndex >= 0 && entryIndex < first)
            return b;
    }
    return -1;
}

int BlockPage::entryField() const
{
    const int b = entryBlock();
    if (b < 0)
        return -1;
    // Subtracts the fields of the blocks before b: in the example of entryBlock, 20 - 16 gives
    // field 4.
    int first = 0;
    for (int i = 0; i < b; ++i)
        first += blocks.getUnchecked (i)->controls.size();
    return entryIndex - first;
}

// The format code only narrows the search; comparing addresses finds the block that owns the
// changed Mode field.
void BlockPage::valueChanged (MarvolenCont& control, int)
{
    if (control.binding.formatCode != modeFormat)
        return;
    for (auto* block : blocks)
        if (&block->modeField() == &control)
            block->setMode (control.value, true);
}

void BlockPage::otherChange (juce::ChangeBroadcaster* source)
{
    if (scrollBar == nullptr || source != scrollBar.get())
        return;

    // The bar counts in its own steps; the key trigger list moves two pixels for one, so position
    // 440 means 880 pixels.
    const int offset = pixelsPerStep * scrollBar->position;
    // While the bar is being moved the list follows it to the pixel; any other action snaps it to
    // a row.
    if (scrollBar->lastAction == LscrollClass::changing)
    {
        scrollPosition = offset;
    }
    else
    {
        // Released: the list rests on a whole row (exactly half a row rounds down), and never
        // further than the last block's row, so that one block always stays in view.
        const int q = offset / rowHeight;
        // For twelve key triggers at offset 880, q is 11 and the remainder 44 is above 38, so the
        // target is row 12, or 912; the limit brings it back to 11 * 76 = 836. The inner jmax
        // keeps the limit at 0 if there are no blocks.
        const bool upper = offset - rowHeight * q > rowHeight / 2;
        scrollPosition = juce::jmin (rowHeight * (upper ? q + 1 : q), rowHeight * juce::jmax (0, blockCount - 1));
    }
    moveBlocks();
}
