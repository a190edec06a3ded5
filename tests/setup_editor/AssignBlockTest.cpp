/*
 * Checks the blocks that edit how sliders, switches, key triggers and ribbon sections are assigned
 * in a setup's zones. A test stores values in a zone, lets a block load them with
 * updateFromZone(), and looks at the mode, the visible fields and the values. In the other
 * direction it edits a field or chooses a mode and decodes the messages that leave for the
 * simulated instrument. One table of cases usually serves several kinds of block, which differ in
 * their field order and in how far apart their stored entries lie.
 */
#include "AssignBlockFixture.h"
#include "setup_editor/blocks/Multi_Key.h"
#include "setup_editor/blocks/Multi_Ribbon.h"
#include "setup_editor/blocks/Multi_Slider.h"
#include "setup_editor/blocks/Multi_Switch.h"

namespace
{
    enum class Kind
    {
        slider,
        switchBlock,
        key
    };

    // The caller owns the block but not the device, which must outlive it. The index picks the
    // controller whose stored entry the block edits.
    std::unique_ptr<ModeBlock> makeBlock (Kind kind, MidiCntrState* device, int controllerIndex)
    {
        switch (kind)
        {
            case Kind::slider: return std::make_unique<Multi_Slider> (device, "Block", controllerIndex);
            case Kind::switchBlock: return std::make_unique<Multi_Switch> (device, "Block", controllerIndex);
            case Kind::key: return std::make_unique<Multi_Key> (device, "Block", controllerIndex);
        }
        // Each Kind has its own return above, so this line is not reached for a named value.
        return nullptr;
    }

    const char* nameOf (Kind kind)
    {
        return kind == Kind::slider ? "slider" : kind == Kind::switchBlock ? "switch" : "key";
    }
} // namespace

class AssignBlockTest : public AssignBlockFixture
{
protected:
    // Stores a value in the zone's list the way the instrument's zone data would hold it.
    void store (Kind kind, int z, int number, int value)
    {
        // Slider fields live in a zone's entries. Switch and key fields share the slot setter and
        // are told apart only by number.
        if (kind == Kind::slider)
            zone (z).setEntryParam (number, value);
        else
            zone (z).setSlotParam (number, value);
        // Reads the value back from the group of its kind: 37 for a slider, 39 for a switch, 111
        // for a key. Without this, a number the zone lacks would show up later as a fault of the
        // block. The ASSERT ends this helper, not the calling test.
        ASSERT_EQ (zone (z).getParam (kind == Kind::slider        ? 37
                                      : kind == Kind::switchBlock ? 39
                                                                  : 111,
                                      number),
                   value)
            << "the fixture's zone holds no field " << number;
    }
};

TEST_F (AssignBlockTest, ABlockNotYetLoadedShowsOnlyItsModeFields)
{
    const std::tuple<Kind, const char*, const char*> cases[] = {
        { Kind::slider, "0", "OFF" },
        { Kind::switchBlock, "0 1", "OFF" },
        { Kind::key, "0 1", "OFF" },
    };
    // No zone is loaded here, so the blocks show the state they are built in: mode off, with the
    // mode field and, for switches and keys, the fields that stay visible in every mode.
    for (const auto& [kind, shown, modeText] : cases)
    {
        auto block = makeBlock (kind, engine.get(), 4);
        EXPECT_EQ (block->mode, BlockMode::off) << nameOf (kind);
        EXPECT_EQ (visibleOf (block->controls), shown) << nameOf (kind);
        EXPECT_EQ (engine->qor.formatValue (block->modeField().binding.formatCode, block->modeField().value), modeText);
    }
    auto switchBlock = makeBlock (Kind::switchBlock, engine.get(), 4);
    // Field 1 of a switch is visible even when the mode is off, so its initial value has to have a
    // proper text as well.
    auto& type = *switchBlock->controls[1];
    EXPECT_EQ (engine->qor.formatValue (type.binding.formatCode, type.value), "Momentary");
}

TEST_F (AssignBlockTest, LoadingAZoneShowsTheFieldsOfTheStoredMode)
{
    struct Case
    {
        Kind kind;
        int controllerIndex;
        int storedMode;
        int shownMode;
        const char* shown;
    };
    // The switch and key rows show that their leading fields stay in view in both modes, while the
    // rest are swapped for another set: fields 2 to 6 of a switch give way to 7 to 15 in mode 1.
    const Case cases[] = {
        { Kind::slider, 4, 0, 0, "0 1 2 3 4 5 6" },
        { Kind::slider, 4, -1, -1, "0" },
        { Kind::slider, 4, 1, 0, "0 1 2 3 4 5 6" }, // the slider has no chord: clamped to MIDI CC
        { Kind::switchBlock, 8, 0, 0, "0 1 2 3 4 5 6" },
        { Kind::switchBlock, 8, 1, 1, "0 1 7 8 9 10 11 12 13 14 15" },
        { Kind::switchBlock, 8, -1, -1, "0 1" },
        { Kind::key, 20, 0, 0, "0 1 2 3 4 5 6 7 8" },
        { Kind::key, 20, 1, 1, "0 1 2 3 9 10 11 12 13 14 15 16 17" },
    };
    for (const auto& c : cases)
    {
        // A slider's entries are 10 numbers apart and a switch's or key's 100. The mode is number
        // 7 within an entry, so slider 4 keeps it at 47, switch 8 at 807 and key 20 at 2007.
        const int stride = c.kind == Kind::slider ? 10 : 100;
        store (c.kind, 3, c.controllerIndex * stride + 7, c.storedMode);
        auto block = makeBlock (c.kind, engine.get(), c.controllerIndex);
        block->updateFromZone (3);
        EXPECT_EQ (block->mode, c.shownMode) << nameOf (c.kind) << " " << c.storedMode;
        EXPECT_EQ (visibleOf (block->controls), c.shown) << nameOf (c.kind) << " " << c.storedMode;
        for (auto* field : block->controls)
            EXPECT_EQ (field->binding.address.part, 3) << "every later edit addresses the loaded zone";
    }
}

TEST_F (AssignBlockTest, FieldsReadTheirOwnControllersEntry)
{
    // Controller 14's slider entry is numbers 140 and 142 to 147; a switch's and a key
    // trigger's are 100 apart. Each stored field gets its own value, within the field's range.
    struct Case
    {
        Kind kind;
        int controllerIndex;
        std::vector<int> numbersByField;
    };
    // The position in a list is the field and the number is where it is stored. The two orders
    // differ: field 0 of slider 14 is number 147, field 1 is 140, and 141 has no field.
    const Case cases[] = {
        { Kind::slider, 14, { 147, 140, 142, 143, 146, 144, 145 } },
        { Kind::switchBlock, 9, { 907, 906, 900, 902, 903, 904, 905, 918, 910, 911, 912, 913, 914, 915, 916, 917 } },
        { Kind::key,
          25,
          { 2507, 2506, 2509, 2508, 2500, 2502, 2503, 2504, 2505, 2518, 2510, 2511, 2512, 2513, 2514, 2515, 2516,
            2517 } },
    };
    for (const auto& c : cases)
    {
        auto block = makeBlock (c.kind, engine.get(), c.controllerIndex);
        std::vector<int> expected;
        for (size_t i = 0; i < c.numbersByField.size(); ++i)
        {
            // Past the mode, values alternate between the minimum plus 1 and plus 2, capped at the
            // maximum. Field 2 gets plus 1 and field 3 plus 2, so a swap of two neighbours with
            // the same range shows up.
            auto& field = *block->controls[(int) i];
            // The mode first (MIDI CC); then small distinct values every range holds.
            const int v = i == 0 ? 0 : juce::jmin (field.binding.max, field.binding.min + 1 + (int) i % 2);
            store (c.kind, 5, c.numbersByField[i], v);
            expected.push_back (v);
        }
        // Everything is stored before the single load. The mode is 0, but the fields it hides are
        // checked too: loading fills them all, not just the visible ones.
        block->updateFromZone (5);
        // Sizes are compared first because the loop below indexes both lists by the same i.
        ASSERT_EQ ((size_t) block->controls.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ (block->controls[(int) i]->value, expected[i]) << nameOf (c.kind) << " field " << i;
    }
}

TEST_F (AssignBlockTest, AnEditSendsItsParameterToTheLoadedZone)
{
    struct Case
    {
        Kind kind;
        int controllerIndex;
        int field;
        int value;
        const char* messages;
    };
    // The first number of a message is the part, here the loaded zone 2. Exit Value is the
    // exception, with one message for each of the parts 0 to 15.
    const Case cases[] = {
        // Scale of controller 4, zone 2: kind 2, block 4, field byte 1.
        { Kind::slider, 4, 2, 50, "2:2:4:1=50" },
        // Exit Value goes to every zone of the setup at once.
        { Kind::slider, 4, 6, 9,
          "0:2:4:6=9 1:2:4:6=9 2:2:4:6=9 3:2:4:6=9 4:2:4:6=9 5:2:4:6=9 6:2:4:6=9 7:2:4:6=9 8:2:4:6=9 9:2:4:6=9 "
          "10:2:4:6=9 11:2:4:6=9 12:2:4:6=9 13:2:4:6=9 14:2:4:6=9 15:2:4:6=9" },
        // A switch's Destination goes twice: to field 1 as well on controller 8, field 0 again on 9.
        { Kind::switchBlock, 8, 2, 7, "2:3:8:0=7 2:3:8:1=7" },
        { Kind::switchBlock, 9, 2, 7, "2:3:9:0=7 2:3:9:0=7" },
        { Kind::switchBlock, 9, 8, 60, "2:3:9:21=60" },
        { Kind::key, 18, 3, 64, "2:3:18:19=64" },
    };
    for (const auto& c : cases)
    {
        auto block = makeBlock (c.kind, engine.get(), c.controllerIndex);
        block->updateFromZone (2);
        auto& field = *block->controls[c.field];
        // Loading happens before the capture, so only traffic caused by the edit is examined.
        const auto sent = sentAfter ([&] { field.setParamValueNotify (c.value, true, true); });
        // A value travels in two seven-bit bytes with 8192 added: 50 goes out as 8242, that is 64
        // and 50, and the helper takes the 8192 off again.
        EXPECT_EQ (parameterMessages (sent), c.messages) << nameOf (c.kind) << " field " << c.field;
        EXPECT_EQ (zoneRequests (sent), "") << "only a mode change asks for the zone";
    }
}

TEST_F (AssignBlockTest, AChosenModeAsksForTheZoneOnceAndAKeptModeSendsNothing)
{
    for (const auto kind : { Kind::slider, Kind::switchBlock, Kind::key })
    {
        const int stride = kind == Kind::slider ? 10 : 100;
        // The stored mode is 0 so that choosing -1 below is a real change; with -1 stored there
        // would be nothing to ask for.
        store (kind, 6, 20 * stride + 7, 0);
        auto block = makeBlock (kind, engine.get(), 20);
        block->updateFromZone (6);
        ASSERT_EQ (block->mode, 0);

        // Choosing another mode makes the block ask the instrument for zone 6 again, exactly once.
        EXPECT_EQ (zoneRequests (sentAfter ([&] { block->setMode (-1, true); })), "6") << nameOf (kind);
        EXPECT_EQ (visibleOf (block->controls), kind == Kind::slider ? "0" : "0 1") << nameOf (kind);
        // The same mode a second time is no change, so no further request may go out.
        EXPECT_EQ (zoneRequests (sentAfter ([&] { block->setMode (-1, true); })), "") << nameOf (kind);
    }

    // A block never loaded addresses zone 0.
    Multi_Key fresh (engine.get(), "Key 1", 18);
    EXPECT_EQ (zoneRequests (sentAfter ([&] { fresh.setMode (1, true); })), "0");
    EXPECT_EQ (visibleOf (fresh.controls), "0 1 2 3 9 10 11 12 13 14 15 16 17");
}

TEST_F (AssignBlockTest, FieldsShowTheirInitialTexts)
{
    // No zone is loaded, so the texts come from the values the fields are built with, formatted by
    // each field's own format code.
    Multi_Slider slider (engine.get(), "Slider 1", 4);
    const std::pair<int, const char*> sliderTexts[] = {
        { 2, "-300%" }, { 3, "NONE" }, { 4, "Linear" }, { 5, "NONE" }, { 6, "NONE" }
    };
    for (const auto& [index, text] : sliderTexts)
        EXPECT_EQ (engine->qor.formatValue (slider.controls[index]->binding.formatCode, slider.controls[index]->value),
                   text)
            << slider.controls[index]->label;

    Multi_Switch sw (engine.get(), "Switch 1", 8);
    auto& velocity = *sw.controls[7];
    // A velocity of 0 reads as a word, whereas 64 reads as the plain number.
    EXPECT_EQ (engine->qor.formatValue (velocity.binding.formatCode, 0), "AUTO");
    EXPECT_EQ (engine->qor.formatValue (velocity.binding.formatCode, 64), "64");
}

TEST_F (AssignBlockTest, RibbonSectionsAddressTheirOwnBytesAndEntries)
{
    struct Case
    {
        int section;
        int field;
        int group;
        int subIndex;
        const char* message;
    };
    // Fields 0 and 2 lie in group 3, fields 4 and 8 in group 37, where entries are 10 apart as for
    // sliders: section 1 uses entry 12, so 12 * 10 + 2 = 122, and section 2 uses entry 13, so 13 *
    // 10 + 5 = 135.
    const Case cases[] = {
        { 0, 0, 3, 26, "0:1:0:0=1" },     // Configuration: common byte 26, send mode 4
        { 2, 2, 3, 36, "0:1:2:2=64" },    // Center of the third section: common byte 36
        { 1, 4, 37, 122, "0:2:12:1=50" }, // Scale: entry 12, stored field 2, field byte 1
        { 2, 8, 37, 135, "0:2:13:6=9" },  // Exit sends once, to part 0
    };
    for (const auto& c : cases)
    {
        Multi_Ribbon block (engine.get(), "Sector", c.section);
        auto& field = *block.controls[c.field];
        EXPECT_EQ (field.binding.address.group, c.group);
        EXPECT_EQ (field.binding.address.subIndex, c.subIndex);
        // Gives each field the value its expected message ends in. A new field in the table needs
        // a branch here, or it is sent 9.
        const int value = c.field == 0 ? 1 : c.field == 2 ? 64 : c.field == 4 ? 50 : 9;
        const auto sent = sentAfter ([&] { field.setParamValueNotify (value, true, true); });
        // The block was never loaded with a zone, so the messages go to part 0.
        EXPECT_EQ (parameterMessages (sent), c.message) << c.section << "/" << c.field;
        EXPECT_EQ (visibleOf (block.controls), "0 1 2 3 4 5 6 7 8");
    }
}

TEST_F (AssignBlockTest, LabelsAreDrawnOnlyForTheFieldsTheModeShows)
{
    // Bright caption pixels in a box where one label, and nothing else, is drawn.
    auto captionPixels = [] (ModeBlock& block, juce::Rectangle<int> box)
    {
        // The image takes its size from the block, so setBounds() has to come before this call. It
        // starts out transparent, and pixels nobody paints do not count as bright.
        juce::Image image (juce::Image::ARGB, block.getWidth(), block.getHeight(), true);
        juce::Graphics g (image);
        block.paintEntireComponent (g, false);
        int bright = 0;
        for (int y = box.getY(); y < box.getBottom(); ++y)
            for (int x = box.getX(); x < box.getRight(); ++x)
                bright += image.getPixelAt (x, y).getBrightness() > 0.7f ? 1 : 0;
        return bright;
    };

    struct Case
    {
        Kind kind;
        int mode;
        juce::Rectangle<int> box;
        bool drawn;
    };
    const juce::Rectangle<int> sliderDestination (230, 15, 72, 12), switchVelocity (242, 11, 50, 12);
    // The switch row in mode 0 matters most: the block is on, yet the velocity label must stay
    // away, because that field belongs to mode 1.
    const Case cases[] = {
        { Kind::slider, -1, sliderDestination, false },   { Kind::slider, 0, sliderDestination, true },
        { Kind::switchBlock, -1, switchVelocity, false }, { Kind::switchBlock, 0, switchVelocity, false },
        { Kind::switchBlock, 1, switchVelocity, true },
    };
    for (const auto& c : cases)
    {
        auto block = makeBlock (c.kind, engine.get(), 9);
        block->setBounds (0, 0, 840, 76);
        block->setMode (c.mode, false);
        // Tests for any bright pixel and not for a number of them, so the result does not hang on
        // how the font is drawn.
        EXPECT_EQ (captionPixels (*block, c.box) > 0, c.drawn) << nameOf (c.kind) << " in mode " << c.mode;
    }
}
