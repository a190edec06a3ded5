// The mixer's program names and FX chain names as a player reads them in the real window: each
// is shown whole, or as far as it fits and closed by an ellipsis, never cut off at a slot's or
// a field's edge in the middle of a word.
#include "WindowFlow.h"

#include "model/BankClasses.h"
#include "panels/ChMixerComp.h"

namespace
{
    const juce::String ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);

    juce::Font arial (float height) { return juce::Font ("Arial", height, juce::Font::plain); }

    // Blanks in runs (a name is padded to its full length) count as one.
    juce::String words (const juce::String& text)
    {
        auto all = juce::StringArray::fromTokens (text, " ", {});
        all.removeEmptyStrings();
        return all.joinIntoString (" ");
    }

    // What a narrow place shows of a text: no wider than the room, and either the whole text or
    // a start of it closed by an ellipsis.
    ::testing::AssertionResult showsWholeOrAStart (const juce::String& shown, const juce::String& whole,
                                                   const juce::Font& font, int room)
    {
        const auto width = font.getStringWidthFloat (shown);
        if (width > (float) room)
            return ::testing::AssertionFailure() << "\"" << shown << "\" is " << width << " px in " << room << " px";
        const auto full = words (whole);
        if (!shown.endsWith (ellipsis))
        {
            if (words (shown) == full)
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "\"" << shown << "\" is cut from \"" << full << "\" without a sign";
        }
        const auto start = shown.dropLastCharacters (ellipsis.length()).trimEnd();
        if (start.isNotEmpty() && full.startsWith (start))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << shown << "\" is no start of \"" << full << "\"";
    }
} // namespace

class MixerNamesWindow : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
        clickTab (AppBar::mixerTab);
        ASSERT_TRUE (app.pumpUntil ([&] { return mixer().isShowing() && mixer().getHeight() > 600; }));
    }

    ChMixerComp& mixer() { return *app.mainComp().screen<ChMixerComp>(); }
    ObjProgramBankClass& programs() { return *app.engine().qor.programBank; }

    // The first present programs whose names fill most of their 20 characters.
    juce::Array<int> longNamedPrograms (int count)
    {
        juce::Array<int> found;
        for (const int id : programs().store.listIds (4, 0))
            if (words (programs().programName (id)).length() >= 16 && found.size() < count)
                found.add (id);
        return found;
    }

    // A chain whose number and name are far wider than a strip's FX chain box.
    int longNamedChain()
    {
        const auto& engine = app.engine();
        for (const int id : engine.qor.fxChainBank->store.listIds (4, 0))
            if (id > 1 && arial (9.0f).getStringWidthFloat (engine.qor.formatValue (2200, id).trim()) > 70.0f)
                return id;
        return 0;
    }
};

TEST_F (MixerNamesWindow, ProgramAndChainNamesShowWholeOrEndInAnEllipsis)
{
    // The player changes programs on the instrument's panel: three channels get long names.
    const auto named = longNamedPrograms (3);
    ASSERT_EQ (named.size(), 3) << "the factory bank lacks long program names";
    const int channels[] = { 1, 6, 12 };
    for (int i = 0; i < 3; ++i)
        app.instrument().playProgramChange (channels[i], named[i]);
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            for (int i = 0; i < 3; ++i)
            {
                const auto& slot = *mixer().channelHeader.slots[channels[i]];
                if (mixer().shownProgram (channels[i]) != named[i] ||
                    !words (programs().programName (named[i])).startsWith (words (slot.nameLine1)) ||
                    slot.nameLine1.isEmpty())
                    return false;
            }
            return true;
        },
        8000))
        << "the programs' names never reached the mixer";

    // A wheel step on channel 1's Insert box moves it onto a chain with a long name.
    const int chain = longNamedChain();
    ASSERT_GT (chain, 0) << "the factory bank lacks a long chain name";
    const int insertRow = ControlMap::stripRow (0, StripPosition::insertChain);
    app.engine().setRowValue (insertRow, chain - 1, false);
    auto& insert = *mixer().strip (0).controls[StripPosition::insertChain];
    ASSERT_TRUE (app.pumpUntil ([&] { return insert.getValue() == chain - 1; }));
    app.wheel (insert, insert.getLocalBounds().getCentre(), 1.0f);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.engine().controlMap.value (insertRow) == chain; }));
    ASSERT_TRUE (app.pumpUntil ([&] { return insert.getValue() == chain; }));

    // Each header slot's two name lines, in the slot's width less its margins.
    const auto nameFont = arial (11.0f);
    for (int c = 0; c < ChMixerComp::channels; ++c)
    {
        const auto& slot = *mixer().channelHeader.slots[c];
        const int room = slot.getWidth() - 8;
        const auto name = programs().programName (mixer().shownProgram (c));
        SCOPED_TRACE ("channel " + juce::String (c + 1) + ": " + name);
        EXPECT_TRUE (showsWholeOrAStart ((slot.nameLine1 + " " + slot.nameLine2).trim(), name, nameFont, 2 * room));
        for (const auto& line : { slot.nameLine1, slot.nameLine2 })
            EXPECT_LE (nameFont.getStringWidthFloat (line), (float) room) << "\"" << line << "\"";
    }

    // Each FX chain box's field: its number and name at the field's size, inside its edges.
    const auto fieldFont = arial (9.0f);
    for (int c = 0; c < ChMixerComp::channels; ++c)
        for (const int k : { StripPosition::insertChain, StripPosition::aux1Chain, StripPosition::aux2Chain })
        {
            // The row's value: the box's own range stops at 2048, its text does not.
            auto& box = *mixer().strip (c).controls[k];
            const int value = app.engine().controlMap.value (ControlMap::stripRow (c, k));
            const auto whole = app.engine().qor.formatValue (2200, value);
            SCOPED_TRACE ("channel " + juce::String (c + 1) + ", box " + juce::String (k) + ": " + whole);
            EXPECT_TRUE (showsWholeOrAStart (box.getDisplayText(), whole, fieldFont, box.getWidth() - 4));
        }
    EXPECT_TRUE (insert.getDisplayText().startsWith (juce::String (chain) + " ")) << insert.getDisplayText();
    EXPECT_TRUE (insert.getDisplayText().endsWith (ellipsis)) << insert.getDisplayText();

    app.screenshot ("mixer", "long program and chain names end in an ellipsis");
}
