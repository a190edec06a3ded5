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

    BlockPage (MidiCntrState* device, const Layout& layout);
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

// The pages of blocks, by the ids of the window's page table.
class Setp_Wheel final : public BlockPage
{
public:
    explicit Setp_Wheel (MidiCntrState* device);
};

class Setp_Sliders final : public BlockPage
{
public:
    explicit Setp_Sliders (MidiCntrState* device);
};

class Setp_CCPedal final : public BlockPage
{
public:
    explicit Setp_CCPedal (MidiCntrState* device);
};

class Setp_Knobs final : public BlockPage
{
public:
    explicit Setp_Knobs (MidiCntrState* device);
};

class Setp_Pressure final : public BlockPage
{
public:
    explicit Setp_Pressure (MidiCntrState* device);
};

class Setp_Switches final : public BlockPage
{
public:
    explicit Setp_Switches (MidiCntrState* device);
};

class Setp_PedalSW final : public BlockPage
{
public:
    explicit Setp_PedalSW (MidiCntrState* device);
};

// The pads have no assignment the editor offers: an empty page that still follows the zone.
class Setp_Pads final : public BlockPage
{
public:
    explicit Setp_Pads (MidiCntrState* device);
};

class Setp_KeyTrig final : public BlockPage
{
public:
    explicit Setp_KeyTrig (MidiCntrState* device);
};
