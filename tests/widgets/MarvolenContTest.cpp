/*
 * Drives single parameter controls with simulated mouse events and checks the control's value, the
 * events it queued and the MIDI bytes that reach the simulated instrument. The tests build their
 * controls through make, which binds them to one address, and change binding fields where they
 * need another route. SetUp starts the engine before choosing its output port, so that what a
 * control sends has somewhere to go. The queue is read with kinds, which leaves it as it is, while
 * sentParameters empties the receiver, so a later call decodes new messages.
 */
#include "MouseDriver.h"
#include "midi/MidiEngineFixture.h"
#include "widgets/MarvolenCont.h"

namespace Look = MarvolenContLook;

// Parameter controls on an engine whose output goes to the simulated instrument.
class ParameterControl : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
        // Drops whatever arrived during start and port selection, so that the message counts in
        // the tests begin at zero.
        zerva.clearReceived();
    }

    // A control bound to parameter (kind 5, block 2, field 7) on channel 2.
    std::unique_ptr<MarvolenCont> make (int min, int max, int look, int first = -1)
    {
        auto c = std::make_unique<MarvolenCont> (engine.get());
        c->binding.address.sendMode = 1;
        c->binding.address.part = 0;
        c->binding.address.kind = 5;
        c->binding.address.block = 2;
        c->binding.address.field = 7;
        c->binding.address.channel = 2;
        c->binding.address.group = 43;
        c->binding.address.subIndex = 5;
        c->binding.min = min;
        c->binding.max = max;
        // Written straight into the field, without a setter. The default of -1 lies below the
        // ranges used here, and the tests that leave it set a value first.
        c->value = first;
        c->binding.formatCode = 0;
        c->setupControl (0, 0, 60, 190, look);
        return c;
    }

    // The parameter messages sent since the last call, one "part:field=value" per message.
    juce::StringArray sentParameters (size_t messages)
    {
        // One parameter change takes seven MIDI messages. A timeout marks the test as failed but
        // does not leave the method, so the loop below must cope with too few messages.
        EXPECT_TRUE (zerva.waitForReceived (messages * 7));
        const auto sent = zerva.received();
        zerva.clearReceived();
        juce::StringArray out;
        // The bound m + 6 leaves out an incomplete group of seven at the end.
        for (size_t m = 0; m + 6 < sent.size(); m += 7)
        {
            // The last two messages hold the high and low seven bits of the value plus 8192, which
            // leaves room for negative values. 0x40 and 0x01 give 8193 - 8192 = 1.
            const int value = ((sent[m + 5][2] << 7) | sent[m + 6][2]) - 8192;
            out.add (juce::String (sent[m + 1][2]) + ":" + juce::String (sent[m + 4][2]) + "=" + juce::String (value));
        }
        return out;
    }

    // Lists the queued events, oldest first, as "kind=value". Nothing is taken from the queue, so
    // a second call repeats the earlier entries.
    static juce::String kinds (const MarvolenCont& c)
    {
        juce::StringArray out;
        for (auto w : c.events)
            out.add (juce::String (ControlEvent::kind (w)) + "=" + juce::String (ControlEvent::value (w)));
        return out.joinIntoString (" ");
    }
};

TEST_F (ParameterControl, AnLedTogglesSendsAndQueuesOnEveryPress)
{
    auto led = make (0, 1, Look::ledToggle, 0);
    MouseDriver::click (*led, 5, 5);
    MouseDriver::click (*led, 5, 5);
    EXPECT_EQ (led->value, 0);
    EXPECT_EQ (kinds (*led), "17=1 17=0");

    // Channel 2 goes out on MIDI channel 3: CC110..114, then the value's two 7-bit halves.
    ASSERT_TRUE (zerva.waitForReceived (14));
    const auto sent = zerva.received();
    // The first seven of the fourteen messages belong to the first click. Its value 1 travels as
    // 8193, hence the halves 0x40 and 0x01.
    EXPECT_EQ (hexOf (sent[0]) + " " + hexOf (sent[1]) + " " + hexOf (sent[2]) + " " + hexOf (sent[3]) + " " +
                   hexOf (sent[4]) + " " + hexOf (sent[5]) + " " + hexOf (sent[6]),
               "B26E01 B26F00 B27005 B27102 B27207 B27640 B27701");
}

TEST_F (ParameterControl, ShortBoxesStepAndWrapWhileLongOnesAskForValueEntry)
{
    auto box = make (0, 3, Look::valueBox, 0);
    for (int i = 0; i < 4; ++i)
        MouseDriver::click (*box, 5, 5);
    // The range 0 to 3 is stepped through by clicks, and the fourth click wraps from 3 to 0.
    EXPECT_EQ (kinds (*box), "17=1 17=2 17=3 17=0");
    EXPECT_EQ (sentParameters (4).joinIntoString (" "), "0:7=1 0:7=2 0:7=3 0:7=0");

    auto longBox = make (0, 4, Look::valueBox, 2);
    longBox->binding.address.subIndex = 100;
    longBox->binding.address.channel = 0;
    MouseDriver::click (*longBox, 5, 5);
    EXPECT_EQ (longBox->value, 2);
    ASSERT_EQ (longBox->events.size(), 1);
    // One more value in the range, 0 to 4, and a click leaves the value alone. The word is
    // compared whole: 0x0013 is kind 19 and 0x0064 the subIndex of 100 set above. The current
    // value 2 does not appear in it.
    EXPECT_EQ (MouseDriver::hex (longBox->events[0]), "0013 0064 0000 0000");
}

TEST_F (ParameterControl, ListBoxDragsOneStepPerDivisorOfTravel)
{
    // Travel upwards and travel to the right add up, and for this range two pixels make one step.
    auto list = make (0, 127, Look::listBox, 50);
    MouseDriver::press (*list, 20, 40);
    MouseDriver::dragTo (*list, 20, 38); // 2 up
    EXPECT_EQ (list->value, 51);
    MouseDriver::dragTo (*list, 22, 38); // and 2 right
    EXPECT_EQ (list->value, 52);
    // Seen from the press at (20, 40) the pointer is now 4 down and 0 across, so the value is 50 -
    // 2 = 48, although the drag before had reached 52.
    MouseDriver::dragTo (*list, 20, 44); // 4 down
    EXPECT_EQ (list->value, 48);

    auto shortList = make (0, 14, Look::listBox, 7);
    shortList->setRange (0, 14);
    MouseDriver::press (*shortList, 20, 40);
    // With 15 values a step takes 15 pixels: 14 change nothing, and the one further pixel of the
    // next drag completes the step from 7 to 8.
    MouseDriver::dragTo (*shortList, 20, 26);
    EXPECT_EQ (shortList->value, 7);
    MouseDriver::dragTo (*shortList, 20, 25);
    EXPECT_EQ (shortList->value, 8);
}

TEST_F (ParameterControl, QuietAndNotifyingSettersDifferOnlyInWhatTheyReport)
{
    auto knob = make (0, 127, Look::knob, 10);
    knob->setParamValue (10);
    EXPECT_TRUE (knob->events.isEmpty());
    // The value is already 10, yet this setter still queues and sends it: an unchanged value is
    // not held back.
    knob->setParamValueNotify (10, true, true);
    EXPECT_EQ (kinds (*knob), "17=10");
    EXPECT_EQ (sentParameters (1).joinIntoString (" "), "0:7=10");
}

TEST_F (ParameterControl, KnobFramesAndSliderPlacesFollowTheValue)
{
    auto knob = make (0, 127, Look::knob);
    // 119 and 127 share frame 54, the highest one expected here, so the end of the range is
    // reached before the maximum.
    for (auto [value, frame] : { std::pair{ 0, 0 }, { 64, 29 }, { 119, 54 }, { 127, 54 } })
    {
        knob->setParamValue (value);
        EXPECT_EQ (knob->knobFrame, frame) << value;
    }
    auto percent = make (0, 100, Look::knob);
    percent->setParamValue (50);
    EXPECT_EQ (percent->knobFrame, 28);

    auto slider = make (0, 127, Look::slider);
    slider->setParamValue (127);
    // Places count downwards: the maximum sits at 1, at the top, and the minimum at 134.
    EXPECT_EQ (slider->sliderPos, 1);
    slider->setParamValue (0);
    EXPECT_EQ (slider->sliderPos, 134);
}

TEST_F (ParameterControl, FixedRangesShowTheFirstFrameAndTheTopPlace)
{
    auto knob = make (3, 3, Look::knob);
    auto slider = make (3, 3, Look::slider);
    for (auto* c : { knob.get(), slider.get() })
    {
        // With min equal to max there is no span to scale by. The 9 is pulled into the range and
        // becomes 3.
        c->setParamValue (9);
        EXPECT_EQ (c->value, 3);
        MouseDriver::press (*c, 20, 60);
        MouseDriver::dragTo (*c, 20, 20);
        juce::Image image (juce::Image::ARGB, 60, 190, true);
        juce::Graphics g (image);
        c->paintEntireComponent (g, false);
    }
    // Checked after the loop, so the frame and the place must also have outlasted the drag and the
    // paint.
    EXPECT_EQ (knob->knobFrame, 0);
    EXPECT_EQ (slider->sliderPos, 1);
}

TEST_F (ParameterControl, AllPartsAndSecondMessagesGoOutAsBound)
{
    auto all = make (0, 127, Look::knob, 0);
    all->binding.fanOut = ParamFanOut::everyPart;
    all->setParamValueNotify (5, false, true);
    // One message for each of the parts 0 to 15, so this waits for 16 * 7 = 112 MIDI messages.
    const auto parts = sentParameters (16);
    ASSERT_EQ (parts.size(), 16);
    EXPECT_EQ (parts[0], "0:7=5");
    EXPECT_EQ (parts[15], "15:7=5");

    auto second = make (0, 127, Look::knob, 0);
    second->binding.fanOut = ParamFanOut::secondField;
    second->binding.address.kind = 3;
    second->binding.address.block = 5;
    second->binding.address.field = 0;
    second->setParamValueNotify (6, false, true);
    EXPECT_EQ (sentParameters (2).joinIntoString (" "), "0:0=6 0:1=6");
    // Which field the second message names depends on the block: with block 5 it went to field 1,
    // with block 9 it repeats field 0.
    second->binding.address.block = 9;
    second->setParamValueNotify (6, false, true);
    EXPECT_EQ (sentParameters (2).joinIntoString (" "), "0:0=6 0:0=6");
}

TEST_F (ParameterControl, APassiveControlOnlyTellsItsOwnerOfPresses)
{
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } owner;

    auto passive = make (0, 1, Look::ledToggle, 0);
    passive->passive = true;
    passive->addChangeListener (&owner);
    MouseDriver::click (*passive, 5, 5);
    // JUCE delivers change messages asynchronously, so the message loop has to run before the
    // count can move.
    EXPECT_TRUE (pumpUntil ([&] { return owner.count == 1; }));
    EXPECT_EQ (passive->value, 0);
    EXPECT_TRUE (passive->events.isEmpty());

    MouseDriver::wheel (*passive, 1.0f);
    MouseDriver::doubleClick (*passive, 5, 5);
    // Being passive holds back the press alone: the wheel still steps the value to 1, and the
    // double click still queues kind 19.
    EXPECT_EQ (kinds (*passive), "17=1 19=0");
    passive->removeChangeListener (&owner);
}

TEST_F (ParameterControl, PaintsTheKnobFrameOfItsValue)
{
    auto knob = make (0, 127, Look::knob);
    knob->setParamValue (127);
    juce::Image image (juce::Image::ARGB, 60, 190, true);
    {
        juce::Graphics g (image);
        knob->paintEntireComponent (g, false);
    }
    // Above the shadow only the strip's frame 54 shows, at (cx, 16) with cx = 60 / 2 - 23.
    const auto strip = knob->image1;
    // Frames lie side by side, 47 pixels apart, so frame 54 starts at x = 2538. The first point
    // compares image pixel (30, 18) with strip pixel (2561, 2).
    for (auto [x, y] : { std::pair{ 23, 2 }, { 2, 23 }, { 23, 12 } })
        EXPECT_EQ (image.getPixelAt (7 + x, 16 + y).getARGB(), strip.getPixelAt (47 * 54 + x, y).getARGB())
            << x << "," << y;
}
