// The mixer: its name slots, how it is built and laid out, what it shows of a channel's program
// and what a user change on a strip sends.
#include "app/MainCompFixture.h"
#include "support/ScreenReports.h"
#include "panels/ChMixerComp.h"

namespace
{
    // Fills the name up to 20 characters, so the flow also has to cope with trailing blanks.
    juce::String padded (const juce::String& name) { return name.paddedRight (' ', 20); }
} // namespace

TEST (NameSlot, FlowsAProgramNameOverTwoLinesWithinTheSlot)
{
    // Declared first so that it outlives the slot and the font, which need JUCE's GUI set up.
    juce::ScopedJuceInitialiser_GUI gui;
    const auto ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);
    struct Case
    {
        // An empty line1 means that the line is not compared. For line2, "" and {} are the same
        // empty string, so the check below picks out by name the cases where an empty second line
        // is really expected.
        juce::String name, line1, line2;
    };
    // Exact where the widths leave no doubt; the other names are held to the rules below.
    const Case cases[] = {
        { "Short", "Short", "" },
        { "Standard Grand", "Standard", "Grand" },
        { padded ("Dyn 9ft Grand"), "Dyn 9ft", "Grand" },
        { padded ("Zerva Concert Grand"), "Zerva", {} },
        { "Bright Stage Piano X", "Bright", {} },
        { "Strings Warm Pad", "Strings", {} },
        { " LeadingBlank", {}, {} },
        { "NoBlanksAtAllHereAndLonger", {}, "" },
        { padded ("1963 Velvet Tone"), {}, {} },
    };
    NameSlot slot (NameSlot::headerMode, 0);
    const auto font = NameSlot::nameFont();
    const auto room = (float) NameSlot::textWidth;
    for (const auto& c : cases)
    {
        slot.setName (c.name);
        const auto& one = slot.nameLine1;
        const auto& two = slot.nameLine2;
        if (c.line1.isNotEmpty())
        {
            EXPECT_EQ (one, c.line1) << c.name;
        }
        if (c.line2.isNotEmpty() || c.name == "Short" || c.name.startsWith ("NoBlanks"))
        {
            EXPECT_EQ (two, c.line2) << c.name;
        }
        EXPECT_LE (font.getStringWidthFloat (one), room) << c.name;
        EXPECT_LE (font.getStringWidthFloat (two), room) << c.name;

        // Whole words from the name's start, the last line closed by an ellipsis when the rest
        // does not fit; a name that fits one line stays on it.
        auto words = juce::StringArray::fromTokens (c.name, " ", {});
        // Padding and a leading blank produce empty tokens. Dropping them leaves the name with
        // single blanks, which is the form the two shown lines are joined into.
        words.removeEmptyStrings();
        const auto whole = words.joinIntoString (" ");
        const auto shown = (one + " " + two).trim();
        if (shown.endsWith (ellipsis))
        {
            // The ellipsis is one character, so dropping one leaves the shown words, which must
            // begin the full name. "Zerva Concert" with an ellipsis would pass for "Zerva Concert
            // Grand".
            EXPECT_TRUE (whole.startsWith (shown.dropLastCharacters (1).trimEnd())) << c.name << " -> " << shown;
        }
        else
        {
            EXPECT_EQ (shown, whole) << c.name;
        }
        if (font.getStringWidthFloat (whole) <= room)
        {
            EXPECT_TRUE (one == whole && two.isEmpty()) << c.name;
        }
        EXPECT_FALSE (one.containsChar (' ') && one.endsWith (ellipsis)) << c.name;
    }
}

TEST (NameSlot, AClickQueuesAProgramRequestEvenWhenReleasedOutside)
{
    juce::ScopedJuceInitialiser_GUI gui;
    NameSlot slot (NameSlot::headerMode, 5);
    slot.setBounds (0, 0, 58, 44);
    MouseDriver::press (slot, 10, 10);
    EXPECT_TRUE (slot.pressed);
    MouseDriver::release (slot, 200, 200);
    MouseDriver::click (slot, 10, 10);
    // One event comes from the press released outside and one from the ordinary click, so the
    // place of release makes no difference.
    ASSERT_EQ (slot.events.size(), 2);
    EXPECT_EQ (slot.events[0], ControlEvent::make (12, 0, 11, 5, 0));
    EXPECT_FALSE (slot.pressed);
}

class Mixer : public MainCompFixture
{
protected:
    void SetUp() override
    {
        MainCompFixture::SetUp();
        makeProcessor();
        mixer = std::make_unique<ChMixerComp> (&engine());
    }
    void TearDown() override
    {
        // The mixer was built on the engine, so it goes before the base class tears down.
        mixer = nullptr;
        MainCompFixture::TearDown();
    }
    std::unique_ptr<ChMixerComp> mixer;
};

TEST_F (Mixer, IsBuiltWithItsHeaderAndSixteenBoundStrips)
{
    EXPECT_EQ (mixer->getBounds(), juce::Rectangle<int> (0, 0, 944, 678));
    EXPECT_EQ (mixer->getNumChildComponents(), 17);
    for (int c = 0; c < 16; ++c)
    {
        auto& strip = mixer->strip (c);
        EXPECT_EQ (strip.getNumChildComponents(), 17);
        // Control 14 is a spare: it exists and takes values, but stays hidden.
        EXPECT_FALSE (strip.controls[14]->isVisible());
        for (int k = 0; k < 14; ++k)
        {
            EXPECT_TRUE (strip.controls[k]->isVisible());
            // Item and index agree within a strip, so each control can be found by its position in
            // the row layout.
            EXPECT_EQ (strip.controls[k]->getItem(), k);
            EXPECT_EQ (strip.controls[k]->channel, c);
            EXPECT_EQ (strip.controls[k]->group, 15);
        }
    }
    // Off-strip controls exist but lie outside the strip.
    EXPECT_LT (mixer->strip (0).controls[12]->getRight(), 0);
}

TEST_F (Mixer, CentresItsStripsWhenTheWidthAllows)
{
    // The origin is half of what the width exceeds 974 by, and never negative: (1000 - 974) / 2 =
    // 13, while 944 stays at 0 instead of going to -15.
    const std::pair<int, int> widths[] = { { 944, 0 }, { 973, 0 }, { 976, 1 }, { 992, 9 }, { 1000, 13 } };
    for (const auto& [width, origin] : widths)
    {
        mixer->layoutStrips (16, 64, width, 704);
        EXPECT_EQ (mixer->stripOriginX, origin) << width;
        EXPECT_EQ (mixer->strip (15).getX(), origin + 915);
        EXPECT_EQ (mixer->strip (15).getY(), 62);
    }
}

TEST_F (Mixer, ShowsAProgramsNumberNameAndCategoryFromTheEditBuffer)
{
    // Zero-filled, so the 13 characters of the name are followed by zeros and byte 30 can hold the
    // category on its own.
    juce::MemoryBlock program (40, true);
    program.copyFrom ("Dyn 9ft Grand", 0, 13);
    program[30] = (char) 7;
    engine().qor.editBuffers[2]->setProgramData (program);
    // The row value supplies only the number. Name and category are read from the channel's edit
    // buffer, which therefore has to be filled first.
    mixer->showProgramRow (ControlMap::stripRow (2, StripPosition::program), 7);
    auto& slot = *mixer->channelHeader.slots[2];
    // Short numbers are padded to four digits; the five digits of 12345 below are kept whole.
    EXPECT_EQ (slot.numberText, "0007");
    EXPECT_EQ (slot.nameLine1, "Dyn 9ft");
    EXPECT_EQ (slot.nameLine2, "Grand");
    EXPECT_EQ (mixer->strip (2).categorySlot.categoryText, "SYNTH");

    // Data too short for the category reads category 0.
    engine().qor.editBuffers[2]->setProgramData (juce::MemoryBlock ("Short Name Prog12345", 20));
    mixer->showProgramRow (ControlMap::stripRow (2, StripPosition::program), 12345);
    EXPECT_EQ (slot.numberText, "12345");
    EXPECT_EQ (mixer->strip (2).categorySlot.categoryText, "-----------");
}

TEST_F (Mixer, AWheelStepOnAnFxBoxSetsTheRowAndReportsTheSlot)
{
    const int row = ControlMap::stripRow (3, StripPosition::aux1Chain);
    engine().controlMap.setValue (row, 5);
    // The stored row and the box both start at 5, so a single wheel step has to bring both to 6.
    mixer->showRow (row, 5);
    auto& box = *mixer->strip (3).controls[3];
    box.setBounds (0, 0, 54, 26);
    // Created after the row is set and shown, so that the word taken below belongs to the wheel
    // step.
    ScreenReports reports (*mixer);
    const auto sent = sentAfter ([&] { MouseDriver::wheel (box, 1.0f); });
    EXPECT_EQ (engine().controlMap.value (row), 6);
    EXPECT_EQ (box.getValue(), 6);
    const auto words = reports.take();
    ASSERT_EQ (words.size(), 1);
    // The report tells where the change happened; its last field is 0, not the new value 6.
    EXPECT_EQ (words[0], ControlEvent::make (12, 0, 3, 3, 0));
    EXPECT_TRUE (sent.isNotEmpty());
}

TEST_F (Mixer, RowFourteenLandsOnTheSpareAndRowFifteenIsNotShown)
{
    const int bankRow = ControlMap::stripRow (4, 14);
    mixer->showRow (bankRow, 3);
    // Expects whatever the engine's own formatter makes of 3, so the test does not depend on the
    // wording of that format.
    EXPECT_EQ (mixer->strip (4).controls[14]->getDisplayText(),
               engine().qor.formatValue (engine().controlMap.displayFormat (bankRow), 3));
    EXPECT_FALSE (mixer->strip (4).controls[14]->isVisible());
    const auto before = mixer->strip (4).controls[14]->getDisplayText();
    // 99 differs from the 3 on show, so a write that strayed onto the spare could be seen in its
    // text.
    mixer->showRow (ControlMap::stripRow (4, 15), 99);
    EXPECT_EQ (mixer->strip (4).controls[14]->getDisplayText(), before);
}
