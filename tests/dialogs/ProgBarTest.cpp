/*
 * Tests the transfer dialog from its fill arithmetic up to complete exchanges with the simulated
 * instrument. In its full form the dialog is configured with a choice, takes its range from two
 * fields, receives on START and signals the end by pressing its own CANCEL. In its bare form it
 * has no controls and follows an exchange that somebody else runs. The tests that exchange
 * messages switch the engine's transfer flag on and off themselves, as no receive window is there
 * to do it.
 */
#include "DialogTestSupport.h"

#include "midi_dialogs/ProgBar.h"

TEST (ProgBarFill, GrowsAcrossTheRangeAndNeverDividesByZero)
{
    struct Case
    {
        const char* what;
        int first, last, current;
        bool ended;
        int expected;
    };
    // The widths run from 0 to 384 in proportion to the distance covered: for 1 to 3 at 2, 384 * 1
    // / 2 = 192. At 9 the same sum would give 1536, which is held at 384. A number below the range
    // gives 1. When first and last are equal there is no distance to divide by, so the ended flag
    // decides between 0 and 384.
    const Case cases[] = {
        { "at the first number", 4096, 8191, 4096, false, 0 },
        { "below the range", 4096, 8191, 0, false, 1 },
        { "at the last number", 4096, 8191, 8191, false, 384 },
        { "half way", 1, 3, 2, false, 192 },
        { "past the range", 1, 3, 9, false, 384 },
        { "one number, not yet ended", 4101, 4101, 4101, false, 0 },
        { "one number, ended", 4101, 4101, 4101, true, 384 },
        { "one number, before it", 4101, 4101, 0, false, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ProgBar::fillWidthFor (c.first, c.last, c.current, c.ended), c.expected) << c.what;
}

class ProgBars : public DialogFixture
{
protected:
    ProgBar& makeDialog()
    {
        // The new dialog is built before the old one is deleted, so two exist for a moment.
        // References from an earlier call are dead afterwards.
        dialog = std::make_unique<ProgBar> (*engine, 1024, 704);
        return *dialog;
    }

    void TearDown() override
    {
        // The dialog was built on the engine, so it goes before the base class takes the fixture
        // down.
        dialog = nullptr;
        DialogFixture::TearDown();
    }

    std::unique_ptr<ProgBar> dialog;
};

TEST_F (ProgBars, EachChoiceShowsItsTitleAndDefaultRange)
{
    struct Case
    {
        int choice;
        const char* title;
        const char* from;
        const char* to;
        bool fieldsShown;
    };
    // Choice 999 hides the fields but still fills them with the full range, and it alone counts as
    // all objects.
    const Case cases[] = {
        { 133, "Receive Keymaps", "4096", "8191", true },
        { 999, "Receive Programs", "4096", "8191", false },
        { 151, "Receive FX Presets", "0", "4096", true },
        { 103, "Receive Intonation Table", "1", "127", true },
    };
    for (const auto& c : cases)
    {
        auto& d = makeDialog();
        d.configure (c.choice, ProgBar::receiveMode, 0);
        EXPECT_EQ (d.getTitleText(), c.title);
        EXPECT_EQ (d.getFromField().getText(), c.from) << c.choice;
        EXPECT_EQ (d.getToField().getText(), c.to) << c.choice;
        EXPECT_EQ (d.getFromField().isVisible(), c.fieldsShown) << c.choice;
        EXPECT_EQ (d.isAllObjects(), c.choice == 999);
        EXPECT_TRUE (d.getStartButton().isVisible());
    }
}

TEST_F (ProgBars, StartReceivesTheRangeAndPressesItsOwnCancelAtTheEnd)
{
    // The records differ in size, 3020 and 120 bytes with their names, so the range holds both a
    // long and a short transfer.
    zerva.setObject (138, 4096, programRecord ("First", 3000, 1));
    zerva.setObject (138, 4097, programRecord ("Second", 100, 2));
    engine->transferFlag = true;

    auto& d = makeDialog();
    d.configure (138, ProgBar::receiveMode, 0);
    d.getFromField().setText ("4096");
    d.getToField().setText ("4097");

    // The dialog has no other end signal in this test: its owner learns of the end as a press of
    // CANCEL, the same way as when the user presses it.
    struct CancelCounter final : stsbutListener
    {
        void stsbutClicked (StsBut*, int) override { ++presses; }
        int presses = 0;
    } owner;
    d.getCancelButton().addButtonListener (&owner);

    d.getStartButton().click();
    EXPECT_FALSE (d.getStartButton().isVisible()) << "CANCEL takes START's place";
    ASSERT_TRUE (pumpUntil ([&] { return owner.presses > 0; }, 20000));

    // The stored records are compared byte for byte with the instrument's own, names included.
    for (int number = 4096; number <= 4097; ++number)
        EXPECT_EQ (bytesOf (programs().extractObject (number)), *zerva.objectRecord (138, number)) << number;
    EXPECT_EQ (d.getFillWidth(), ProgBar::barWidth);
    EXPECT_EQ (owner.presses, 1);
    engine->transferFlag = false;
}

TEST_F (ProgBars, TheBareFormFollowsAnotherExchangeAndKeepsItsBarInSight)
{
    auto& d = makeDialog();
    d.setSize (300, 50);
    d.configure (0, 0, 1);
    EXPECT_FALSE (d.getCancelButton().isVisible());
    EXPECT_FALSE (d.getStartButton().isVisible());
    EXPECT_FALSE (d.getFromField().isVisible());
    EXPECT_EQ (d.getFirstNumber(), 1);
    EXPECT_EQ (d.getLastNumber(), 1);
    // The range is 1 to 1 and nothing has arrived, which fits the table's "before it" case: a
    // sliver of 1, not an empty bar.
    EXPECT_EQ (d.getFillWidth(), 1);
    EXPECT_EQ (d.getExchange(), nullptr) << "an idle exchange would take the read-back's messages";

    zerva.setObject (138, 4101, programRecord ("Read back", 500, 4));
    engine->transferFlag = true;
    ObjectTransferExchange readBack (*engine);
    bool ended = false;
    // The end handler and the follower are both in place before the start, so no step of the
    // exchange can be missed.
    readBack.onSingleEnded = [&] (ObjectTransferExchange::SingleOutcome) { ended = true; };
    d.follow (&readBack);
    ASSERT_TRUE (readBack.startSingle (2, 4101));
    ASSERT_TRUE (pumpUntil ([&] { return ended; }, 10000));
    // The bare bar fills the panel's width of 300, not the 384 of the full form.
    EXPECT_EQ (d.getFillWidth(), 300) << "a read-back of one number ends full";
    EXPECT_TRUE (juce::Rectangle<int> (0, 0, 300, 50).contains (d.getChildComponent (1)->getBounds()));
    // The dialog lives until TearDown but the exchange is a local, so the dialog must let go of it
    // before the test returns.
    d.follow (nullptr);
    engine->transferFlag = false;
}

TEST_F (ProgBars, TheDarkBackingLiesUnderTheBarInBothForms)
{
    // The dialog's own painting over a white window: translucent shade everywhere but under
    // the bar, where the backing is opaque.
    auto backingAt = [] (ProgBar& d, juce::Point<int> p)
    {
        juce::Image image (juce::Image::ARGB, d.getWidth(), d.getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::white);
        // Calling paint directly leaves out the child components, so the bar itself cannot hide
        // the backing. The white ground tells the two apart: a translucent shade would let white
        // through and miss the exact opaque colour.
        d.paint (g);
        return image.getPixelAt (p.x, p.y).getARGB() == 0xff050606;
    };

    auto& full = makeDialog();
    full.configure (133, ProgBar::receiveMode, 0);
    const auto bar = juce::Point<int> (ProgBar::originX, ProgBar::originY);
    EXPECT_TRUE (backingAt (full, bar + juce::Point<int> (192, 12)));
    // Points near the middle and 12 pixels from the right end show that the backing runs along the
    // bar; the one 30 pixels down lies below it.
    EXPECT_TRUE (backingAt (full, bar + juce::Point<int> (ProgBar::barWidth - 12, 12)));
    EXPECT_FALSE (backingAt (full, { 12, 12 })) << "no stray bar at the top left";
    EXPECT_FALSE (backingAt (full, bar + juce::Point<int> (192, 30)));

    ProgBar bare (*engine, 300, 50);
    bare.configure (0, 0, 1);
    EXPECT_TRUE (backingAt (bare, { 150, 12 }));
    EXPECT_FALSE (backingAt (bare, { 150, 40 }));
}

TEST_F (ProgBars, AStatus3BeforeStartIsShownAndChangesNothing)
{
    engine->transferFlag = true;
    auto& d = makeDialog();
    d.configure (138, ProgBar::receiveMode, 0);
    // Fill and range are noted first, to be compared after a status that no request asked for.
    const auto fill = d.getFillWidth();
    const auto from = d.getFromField().getText();

    zerva.send (SimulatedZerva::statusReply (3));
    ASSERT_TRUE (pumpUntil ([&] { return d.getStatusText() == "Nack_bad_type_or_id"; }));
    EXPECT_EQ (d.getFillWidth(), fill);
    EXPECT_EQ (d.getFromField().getText(), from);
    EXPECT_TRUE (d.getStartButton().isVisible()) << "still idle: START starts the range";
    // The status must not leave a request marked as running, either.
    EXPECT_FALSE (engine->qor.mailbox->requestActive);
    engine->transferFlag = false;
}
