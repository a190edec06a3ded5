/*
 * Drives the value entry panel with simulated mouse input and compares the control's value, the
 * events logged in the control and the controller messages that reach the simulated instrument.
 * The list and the slider both work with a row index, counted from the control's minimum, so index
 * 0 stands for the minimum itself. A pick is queued as a change message, which is why the tests
 * call deliver() between a press and a check of the control. The panel must first be opened on a
 * control with openFor().
 */
#include "MouseDriver.h"
#include "midi/MidiEngineFixture.h"
#include "widgets/StsBut.h"
#include "widgets/iScrollClass.h"
#include "widgets/i_Control.h"
#include "widgets/i_Grid.h"

// The value entry panel over a parameter control whose messages reach the simulated
// instrument, driven through the panel's own buttons, list and slider.
class ValueEntry : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
        // Drops whatever arrived while the port was being selected, so that sentValues() starts
        // counting at the test's own presses.
        zerva.clearReceived();
        panel = std::make_unique<i_Control> (engine.get());
        // The layout checks and the presses at fixed panel coordinates rely on this size.
        panel->setBounds (0, 0, 1024, 768);
    }

    std::unique_ptr<MarvolenCont> makeControl (int min, int max, int value)
    {
        auto c = std::make_unique<MarvolenCont> (engine.get());
        c->binding.address.sendMode = 1;
        c->binding.address.kind = 5;
        c->binding.address.block = 2;
        c->binding.address.field = 7;
        c->binding.address.channel = 2;
        c->binding.min = min;
        c->binding.max = max;
        c->value = value;
        // With this format the list's texts are plain integers, such as "-64", which the tests
        // compare with typed numbers.
        c->binding.formatCode = 0;
        c->label = "Fine Tune";
        c->setupControl (0, 0, 60, 40, MarvolenContLook::valueBox);
        return c;
    }

    // Finds a keypad button by its exact text, such as "C", "-", "I" or "ENTER". A text that no
    // keypad button has yields the mode button, because a reference must be returned.
    StsBut& key (const juce::String& text)
    {
        for (auto* b : panel->keypad)
            if (b->getText() == text)
                return *b;
        return *panel->modeButton;
    }

    void press (std::initializer_list<const char*> keys)
    {
        for (auto* k : keys)
            MouseDriver::click (key (k), 5, 5);
    }

    juce::String entry() const { return panel->entryLabel->getText(); }

    // Delivers the grid's and the slider's pending change messages to the panel.
    void deliver()
    {
        // dispatchPendingMessages() calls the listeners synchronously, so the tests need no
        // running message loop.
        panel->grid->dispatchPendingMessages();
        panel->slider->dispatchPendingMessages();
    }

    // Lists the control's events as "kind=value" in the order they were added, so one comparison
    // covers their number, order and values. The tests don't clear the list between steps, so
    // later expectations repeat the earlier entries; an empty string means nothing was applied.
    static juce::String kinds (const MarvolenCont& c)
    {
        juce::StringArray out;
        for (auto w : c.events)
            out.add (juce::String (ControlEvent::kind (w)) + "=" + juce::String (ControlEvent::value (w)));
        return out.joinIntoString (" ");
    }

    // The values of the parameter messages the instrument received so far (seven controllers
    // each, the value in the last two).
    juce::String sentValues (size_t messages)
    {
        EXPECT_TRUE (zerva.waitForReceived (messages * 7));
        const auto sent = zerva.received();
        // Emptying the store makes the next call return just the values sent after this one.
        zerva.clearReceived();
        juce::StringArray out;
        // The value travels as 14 bits, high seven first, with 8192 added: 100 becomes 8292 and is
        // sent as 64 and 100, while -2 becomes 8190 and is sent as 63 and 126. The bound m + 6
        // leaves out an incomplete group at the end.
        for (size_t m = 0; m + 6 < sent.size(); m += 7)
            out.add (juce::String (((sent[m + 5][2] << 7) | sent[m + 6][2]) - 8192));
        return out.joinIntoString (" ");
    }

    std::unique_ptr<i_Control> panel;
};

TEST_F (ValueEntry, OpensOnTheControlsCurrentValueWithEveryValueListed)
{
    auto control = makeControl (-64, 64, 0);
    panel->openFor (control.get());
    EXPECT_TRUE (panel->isVisible());
    EXPECT_TRUE (panel->isVisible());
    EXPECT_EQ (panel->grid->rowCount, 129);
    // The row is the value minus the minimum: 0 - (-64) = 64. The range has 129 rows, so the
    // slider's last index is 128.
    EXPECT_EQ (panel->grid->selected, 64);
    EXPECT_EQ (panel->grid->top, 64);
    EXPECT_EQ (panel->grid->texts[0], "-64");
    EXPECT_EQ (panel->slider->maximum, 128);
    EXPECT_EQ (panel->slider->value, 64);
    EXPECT_EQ (panel->nameLabel->getText(), "Fine Tune");
    EXPECT_EQ (panel->valueLabel->getText(), "0");

    // The keypad and the switch sit where the column lies at the window's usual width.
    EXPECT_EQ (key ("1").getBounds(), juce::Rectangle<int> (774, 550, 40, 40));
    EXPECT_EQ (key ("ENTER").getBounds(), juce::Rectangle<int> (928, 694, 60, 40));
    EXPECT_EQ (panel->grid->getBounds(), juce::Rectangle<int> (754, 60, 240, 480));
}

TEST_F (ValueEntry, DigitsAreLimitedToOneMoreThanTheRowCountHas)
{
    auto control = makeControl (0, 127, 0);
    panel->openFor (control.get());
    struct Case
    {
        std::vector<const char*> keys;
        const char* entry;
    };
    // The list has 128 rows, a three-digit number, so a fourth digit is taken and a fifth is
    // dropped. The minus sign doesn't count as a digit, and pressing it again removes it. On an
    // empty entry it gives "0", which the next digit replaces, so "-" and "3" end as "3".
    const Case cases[] = {
        { { "1", "2", "3", "4", "5" }, "1234" },
        { { "1", "2", "3", "-", "4", "5" }, "-1234" },
        { { "0", "7" }, "7" },
        { { "-" }, "0" },
        { { "5", "-" }, "-5" },
        { { "5", "-", "-" }, "5" },
        { { "4", "2", "C" }, "" },
        { { "-", "3" }, "3" },
    };
    for (const auto& c : cases)
    {
        // The cases share one open panel, so the entry left by the previous case has to go first.
        press ({ "C" });
        for (auto* k : c.keys)
            press ({ k });
        EXPECT_EQ (entry(), c.entry) << c.keys.size() << " keys, expected " << c.entry;
    }
    EXPECT_EQ (kinds (*control), "");
}

TEST_F (ValueEntry, EnterSelectsTheTypedRowAndAppliesIt)
{
    auto control = makeControl (0, 127, 10);
    panel->openFor (control.get());
    press ({ "1", "0", "0", "ENTER" });
    EXPECT_EQ (entry(), "");
    // The list and the slider already stand on the new row here; deliver() then hands the value to
    // the control.
    EXPECT_EQ (panel->grid->selected, 100);
    EXPECT_EQ (panel->slider->value, 100);
    deliver();
    EXPECT_EQ (control->value, 100);
    EXPECT_EQ (kinds (*control), "17=100");
    EXPECT_EQ (panel->valueLabel->getText(), "100");
    EXPECT_EQ (sentValues (1), "100");

    // A negative entry looks for 0; a number not in the list only empties the entry.
    press ({ "5", "-", "ENTER" });
    deliver();
    EXPECT_EQ (control->value, 0);
    press ({ "9", "9", "9", "ENTER" });
    EXPECT_EQ (entry(), "");
    deliver();
    EXPECT_EQ (control->value, 0);
    EXPECT_EQ (panel->grid->selected, 0);
    EXPECT_EQ (kinds (*control), "17=100 17=0");

    // Enter on an empty entry does nothing at all.
    press ({ "ENTER" });
    deliver();
    EXPECT_EQ (kinds (*control), "17=100 17=0");
    // The earlier call took the 100, so the 0 is all that is left; a message from the 999 or from
    // the empty ENTER would show up beside it.
    EXPECT_EQ (sentValues (1), "0");
}

TEST_F (ValueEntry, EnterPicksATypedNegativeValueOnAControlThatHasIt)
{
    struct Case
    {
        std::vector<const char*> keys;
        int value;
    };
    const Case cases[] = {
        { { "2", "0", "-", "ENTER" }, -20 }, { { "6", "4", "-", "ENTER" }, -64 }, { { "1", "-", "ENTER" }, -1 },
        { { "6", "4", "ENTER" }, 64 },       { { "6", "5", "-", "ENTER" }, 0 }, // below the range: 0, as for a control
                                                                                // from 0
    };
    for (const auto& c : cases)
    {
        // The starting value 30 is not among the expected results, so a case can't pass by leaving
        // the control as it was.
        auto control = makeControl (-64, 64, 30);
        panel->openFor (control.get());
        for (auto* k : c.keys)
            press ({ k });
        deliver();
        EXPECT_EQ (control->value, c.value) << c.keys.size() << " keys, expected " << c.value;
        // The selected row must agree with the value: -20 lies in row 44, since -64 + 44 = -20.
        EXPECT_EQ (panel->grid->texts[panel->grid->selected], juce::String (c.value));
        // Closes the panel before this pass's control is destroyed.
        panel->setVisible (false);
    }
}

TEST_F (ValueEntry, IncrementAndDecrementStepThroughTheList)
{
    auto control = makeControl (-2, 2, 0);
    control->value = 99; // not in the list: nothing selected
    panel->openFor (control.get());
    EXPECT_EQ (panel->grid->selected, -1);
    // With no row selected, a decrement has nowhere to go and applies nothing, whereas the
    // increment below starts at the first row.
    press ({ "D" });
    deliver();
    EXPECT_EQ (kinds (*control), "");

    press ({ "I" });
    deliver();
    EXPECT_EQ (control->value, -2);
    // Four of these presses walk from row 1 to row 4; the fifth finds the list at its end and adds
    // no event. The picks are queued singly, so one deliver() still applies -1, 0, 1 and 2 one
    // after another.
    press ({ "I", "I", "I", "I", "I" });
    deliver();
    EXPECT_EQ (control->value, 2);
    EXPECT_EQ (panel->grid->selected, 4);
    EXPECT_EQ (panel->slider->value, 4);
    press ({ "D" });
    deliver();
    EXPECT_EQ (kinds (*control), "17=-2 17=-1 17=0 17=1 17=2 17=1");
    EXPECT_EQ (sentValues (6), "-2 -1 0 1 2 1");
}

TEST_F (ValueEntry, AClickAppliesADoubleClickAppliesAndClosesTheVeilClosesWithoutApplying)
{
    auto control = makeControl (0, 127, 0);
    panel->openFor (control.get());
    auto& grid = *panel->grid;
    // Rows are 30 pixels high and the list starts at row 0 here, so y 95 falls in row 3.
    MouseDriver::click (grid, 50, 3 * 30 + 5);
    deliver();
    EXPECT_EQ (control->value, 3);
    EXPECT_TRUE (panel->isVisible());

    // Picking the same value again still applies and sends it.
    MouseDriver::click (grid, 50, 3 * 30 + 5);
    deliver();
    EXPECT_EQ (kinds (*control), "17=3 17=3");

    MouseDriver::click (grid, 50, 4 * 30 + 5);
    // The click before it and the double click each apply row 4, which is why the value 4 appears
    // twice in the events and in the sent messages.
    MouseDriver::doubleClick (grid, 50, 4 * 30 + 5);
    deliver();
    EXPECT_EQ (control->value, 4);
    EXPECT_FALSE (panel->isVisible());
    EXPECT_FALSE (panel->isVisible());
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (-500, -500, 50, 50));
    EXPECT_EQ (sentValues (4), "3 3 4 4");

    // Closing moved the panel off to -500, so it needs its full bounds again for the next presses
    // to land where intended.
    panel->setBounds (0, 0, 1024, 768);
    panel->openFor (control.get());
    MouseDriver::press (*panel, 800, 745); // inside the column, on no child
    EXPECT_TRUE (panel->isVisible());
    panel->focusLost (juce::Component::focusChangedDirectly);
    EXPECT_TRUE (panel->isVisible());
    // The column starts at x 754, so this press lands on the veil; the event list below stays as
    // it was.
    MouseDriver::press (*panel, 300, 300);
    EXPECT_FALSE (panel->isVisible());
    deliver();
    EXPECT_EQ (kinds (*control), "17=3 17=3 17=4 17=4");
}

TEST_F (ValueEntry, TheSliderAppliesTheValueUnderTheThumbAndHandsItBackToTheList)
{
    auto control = makeControl (10, 20, 12);
    panel->openFor (control.get());
    MouseDriver::click (*panel->modeButton, 5, 5);
    EXPECT_EQ (panel->sliderMode, 1);
    EXPECT_EQ (panel->modeButton->getText(), "LIST");
    EXPECT_TRUE (panel->slider->isVisible());
    EXPECT_FALSE (panel->grid->isVisible());
    // The control's 12 is index 2 in a range that starts at 10.
    EXPECT_EQ (panel->slider->value, 2);

    MouseDriver::press (*panel->slider, 40, 30);
    // The upper end of the slider stands for the last index, 10, which gives 10 + 10 = 20.
    MouseDriver::dragTo (*panel->slider, 40, 16 + 21);
    deliver();
    EXPECT_EQ (control->value, 20);

    MouseDriver::click (*panel->modeButton, 5, 5);
    EXPECT_EQ (panel->modeButton->getText(), "SLIDER");
    // Switching back selects the slider's row in the list without applying it again, so the single
    // event remains.
    EXPECT_EQ (panel->grid->selected, 10);
    deliver();
    EXPECT_EQ (kinds (*control), "17=20");

    // The mode and the entry survive closing and opening again.
    MouseDriver::click (*panel->modeButton, 5, 5);
    press ({ "4" });
    panel->hidePanel();
    panel->openFor (control.get());
    EXPECT_EQ (panel->sliderMode, 1);
    EXPECT_EQ (entry(), "4");
}

TEST_F (ValueEntry, PicksQueuedForAControlThatWentAwayAreDropped)
{
    auto control = makeControl (0, 127, 0);
    panel->openFor (control.get());
    MouseDriver::click (*panel->grid, 50, 35);
    MouseDriver::doubleClick (*panel->grid, 50, 35);
    // The control has to go while the picks are still queued: delivery must then empty the queue
    // without touching it, and the panel still ends up closed.
    control = nullptr;
    deliver();
    EXPECT_FALSE (panel->isVisible());
    EXPECT_TRUE (panel->grid->events.isEmpty());

    // A slider move with no control, and an index beyond the list, are harmless too.
    panel->slider->maximum = 500;
    panel->slider->setValue (400);
    panel->slider->sendChangeMessage();
    deliver();
}

TEST_F (ValueEntry, AnIndexBeyondTheListAppliesZero)
{
    auto control = makeControl (-5, 5, 3);
    panel->openFor (control.get());
    // The list has 11 rows, so raising the maximum lets the slider hold index 40, which no row
    // has. The control then gets 0, neither -5 + 40 = 35 nor the nearest limit, 5.
    panel->slider->maximum = 50;
    panel->slider->setValue (40);
    panel->slider->sendChangeMessage();
    deliver();
    EXPECT_EQ (control->value, 0);
}

TEST (ValueEntryText, LeadingIntegerReadsTheFirstNumber)
{
    // Leading spaces and a sign are accepted and reading stops at the first character that is no
    // digit. Text without a leading number gives 0, and a number too large for an int gives the
    // largest int.
    const std::pair<const char*, int> cases[] = {
        { "", 0 },    { "12", 12 }, { "  -7x", -7 }, { "+3", 3 },
        { "abc", 0 }, { "-", 0 },   { "0012", 12 },  { "99999999999999", std::numeric_limits<int>::max() }
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ (i_Control::leadingInteger (text), value) << text;
}
