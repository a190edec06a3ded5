/*
 * Drives two selector screens with simulated clicks in the running window and compares what
 * happens on screen with what reaches the simulated instrument. Each test starts in program mode,
 * opens a screen, waits for it to show, and then presses keypad or category buttons. A mark taken
 * before the presses lets the test tell whether they sent anything. Committing a chain must change
 * the edit buffer, the control map and the instrument, while browsing must send nothing.
 */
#include "WindowFlow.h"

#include "model/ObjProgramEditClass.h"
#include "selectors/FxcSelClass.h"
#include "selectors/KmpSelClass.h"

// The FX chain selector and the key-map browser in the whole window, driven by the mouse on
// their own buttons, and checked in the channel's edit buffer and at the simulated instrument.
class FxAndKeymapInTheWindow : public WindowFlow
{
protected:
    void SetUp() override { startInProgramMode(); }

    // Looks a key up by its button id, not its position in the array. A missing key throws, so the
    // test fails there instead of clicking something else.
    static StsBut& keyOf (const juce::OwnedArray<StsBut>& keypad, int id)
    {
        for (auto* b : keypad)
            if (b->getButtonId() == id)
                return *b;
        throw std::runtime_error ("no key " + std::to_string (id));
    }

    void typeAndEnter (const juce::OwnedArray<StsBut>& keypad, const juce::String& digits)
    {
        // Subtracting '0' turns a character into the id of its key, so "45" presses keys 4 and 5.
        // Only digits may be passed in.
        for (auto c : digits)
            app.click (keyOf (keypad, (int) (c - '0')));
        app.click (keyOf (keypad, KeypadId::enter));
    }

    // The channel counts from 0. The buffer is fetched afresh on each call, so a polling wait sees
    // the program once it arrives.
    juce::MemoryBlock editedProgram (int channel) { return app.engine().qor.editBuffers[channel]->getProgramData(); }
};

TEST_F (FxAndKeymapInTheWindow, ChainCommittedInAux1OfChannel3ReachesTheEditBufferAndTheInstrument)
{
    constexpr int channel = 2, aux1 = SelectorTypeCode::fxAux1, chain = 45;
    auto& main = app.mainComp();
    // More than 122 bytes must be there because bytes 121 and 122 are read further down.
    ASSERT_TRUE (app.pumpUntil ([&] { return editedProgram (channel).getSize() > 122; }))
        << "the channel's program never arrived";
    ASSERT_GE (app.engine().qor.fxChainBank->store.objectSize (chain), 21) << "the factory bank lacks chain 45";

    main.closeAllScreens();
    main.openScreen (ScreenCode::fxChains, { aux1, channel, 1 });
    auto* selector = main.screen<FxcSelClass>();
    ASSERT_NE (selector, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return selector->isShowing() && selector->display.number == 1; }));
    app.screenshot ("fx chains", "AUX 1 of channel 3 opened on chain 1");

    // Choosing a family is a browse: the instrument hears nothing of it.
    const auto before = mark();
    app.click (*app.find<StsBut> ([] (StsBut& b) { return b.getText() == "Reverb" && b.isShowing(); }));
    // Nothing being sent can't be waited for, so the loop runs a while to let a stray message show
    // up before the check.
    app.pumpFor (200);
    EXPECT_TRUE (selector->grid->ids.size() > 0);
    EXPECT_TRUE (sentSince (before).isEmpty()) << sentSince (before).joinIntoString (" ");
    app.screenshot ("fx chains", "the Reverb family");

    typeAndEnter (selector->keypad, "45");
    ASSERT_TRUE (app.pumpUntil ([&] { return app.instrument().fxChain (channel, 1) == chain; }))
        << sentSince (before).joinIntoString (" ");
    // Read only after the instrument has the chain, so the buffer is compared in its committed
    // state. Chain 45 fits in byte 122 and leaves byte 121 at zero.
    const auto data = editedProgram (channel);
    EXPECT_EQ ((uint8_t) data[121], 0x00);
    EXPECT_EQ ((uint8_t) data[122], chain);
    EXPECT_EQ (app.engine().controlMap.value (ControlMap::stripRow (channel, StripPosition::aux1Chain)), chain);
    EXPECT_TRUE (app.pumpUntil ([&] { return selector->display.number == chain && !selector->display.showEntry; }));
    // Channel index 2 is shown to the player as channel 3.
    EXPECT_EQ (selector->display.text3, "Ch. 3   AUX 1");
    app.screenshot ("fx chains", "chain 45 committed");

    // CLOSE takes the selector away for good.
    app.click (*selector->closeButton);
    EXPECT_TRUE (app.pumpUntil ([&] { return main.screen<FxcSelClass>() == nullptr; }));
}

TEST_F (FxAndKeymapInTheWindow, TheFxChainCommandOpensTheInsertSlotOfTheFirstChannel)
{
    auto& main = app.mainComp();
    main.handleAppBarCommand (AppBarCommand::fxChains);
    // The null check comes first because the screen may not exist yet while the loop is polling.
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<FxcSelClass>() != nullptr && main.screen<FxcSelClass>()->isShowing(); }));
    auto& selector = *main.screen<FxcSelClass>();
    EXPECT_EQ (selector.slot, SelectorTypeCode::fxInsert);
    EXPECT_EQ (selector.channel, 0);
    EXPECT_EQ (app.windowSession().screens.current, ScreenCode::fxChains);
}

TEST_F (FxAndKeymapInTheWindow, BrowsingKeyMapsSendsNothing)
{
    auto& main = app.mainComp();
    main.openScreen (ScreenCode::keyMaps, { 0, 0, 1 });
    auto* browser = main.screen<KmpSelClass>();
    ASSERT_NE (browser, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return browser->isShowing() && browser->display.number == 1; }));

    // Marked once the browser is showing, so traffic from opening it doesn't count against the
    // browsing.
    const auto before = mark();
    // The category button the opener shows (key maps below 4096), a step, the knob, a number.
    app.click (*browser->categoryButtons.getFirst());
    app.click (keyOf (browser->keypad, KeypadId::plus));
    app.wheel (browser->knob, { 60, 60 }, -1.0f);
    // A two-digit number the factory bank holds.
    int typed = 0;
    // Keeps the first id from 10 to 99; with ids 7, 12 and 30 it takes 12. Zero can stand for
    // "none found" because it lies outside that range.
    for (const int id : browser->grid->ids)
        if (id >= 10 && id <= 99 && typed == 0)
            typed = id;
    ASSERT_NE (typed, 0);
    typeAndEnter (browser->keypad, juce::String (typed));
    ASSERT_TRUE (app.pumpUntil ([&] { return browser->display.number == typed; }));
    app.pumpFor (200);
    EXPECT_TRUE (sentSince (before).isEmpty()) << sentSince (before).joinIntoString (" ");

    // A category and a typed number, as the player sees them.
    app.click (*browser->categoryButtons.getFirst());
    // ENTER is left out on purpose: the digits must still stand as an unfinished entry, "30", when
    // the display is checked.
    for (const int digit : { 3, 0 })
        app.click (keyOf (browser->keypad, digit));
    app.pumpFor (100);
    EXPECT_EQ (browser->display.entryText, "30");
    EXPECT_TRUE (browser->categoryButtons.getFirst()->isLit());
    app.screenshot ("key maps", "a category with a typed number");

    // Hidden again after a layout pass: it stays hidden.
    main.layoutScreens();
    main.closeScreen (ScreenCode::keyMaps);
    app.pumpFor (100);
    EXPECT_FALSE (browser->isVisible());
}
