/*
 * Plays mouse presses and releases against push buttons and checks which listeners run, in what
 * order, and how the outline is painted. Recorders append "name:id" to one shared string list, so
 * the joined list shows the call order across listeners. Some recorders also run an extra action
 * inside the call, which lets a test add a listener or delete the button in the middle of a
 * dispatch.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "widgets/StsBut.h"

namespace
{
    struct Recorder : stsbutListener
    {
        Recorder (juce::StringArray& log, juce::String n)
            : calls (log)
            , name (std::move (n))
        {
        }
        void stsbutClicked (StsBut*, int id) override
        {
            calls.add (name + ":" + juce::String (id));
            if (onClick)
                onClick();
        }
        juce::StringArray& calls;
        juce::String name;
        // Runs after the call is logged, so the entry is kept even when the action deletes the
        // button.
        std::function<void()> onClick;
    };

    juce::Colour centreOfTopOutline (StsBut& b)
    {
        juce::Image image (juce::Image::ARGB, b.getWidth(), b.getHeight(), true);
        juce::Graphics g (image);
        b.paintEntireComponent (g, false);
        // For an 80 by 30 button this is pixel (40, 5): the outline is taken as 20 pixels high and
        // centred vertically, so its top edge lies at (30 - 20) / 2.
        return image.getPixelAt (b.getWidth() / 2, (b.getHeight() - 20) / 2);
    }
} // namespace

class PushButton : public ::testing::Test
{
protected:
    PushButton() { button->setButtonBounds (0, 0, 80, 30); }

    juce::StringArray calls;
    std::unique_ptr<StsBut> button = std::make_unique<StsBut> ("OK", 1111, false, 20, 12.0f);
};

TEST_F (PushButton, CallsListenersOnPressFromLastRegisteredToFirstAndOnlyOnce)
{
    Recorder a (calls, "A"), b (calls, "B"), c (calls, "C");
    button->addButtonListener (&a);
    button->addButtonListener (&b);
    button->addButtonListener (&c);
    // Registering a again neither adds a second call nor moves A to the front of the order.
    button->addButtonListener (&a);

    MouseDriver::press (*button, 10, 10);
    EXPECT_EQ (calls.joinIntoString (" "), "C:1111 B:1111 A:1111");

    // Dragging away and releasing there calls nobody and clears the pressed look.
    EXPECT_TRUE (button->isPressed());
    MouseDriver::release (*button, 300, 300);
    EXPECT_FALSE (button->isPressed());
    EXPECT_EQ (calls.size(), 3);
}

TEST_F (PushButton, AListenerAddedDuringAPressIsCalledFromTheNextPressOn)
{
    Recorder a (calls, "A"), late (calls, "Late");
    a.onClick = [&] { button->addButtonListener (&late); };
    button->addButtonListener (&a);

    MouseDriver::click (*button, 5, 5);
    EXPECT_EQ (calls.joinIntoString (" "), "A:1111");
    // The first click put late at the end of the list, so it now runs before A.
    MouseDriver::click (*button, 5, 5);
    EXPECT_EQ (calls.joinIntoString (" "), "A:1111 Late:1111 A:1111");
}

TEST_F (PushButton, AListenerThatDeletesTheButtonEndsTheDispatch)
{
    // The sanitizers catch any read of the freed button or its list after the deletion.
    Recorder first (calls, "First"), deleter (calls, "Deleter");
    deleter.onClick = [&] { button.reset(); };
    // Calls run from the last registered to the first, so the deleter goes first and a missing
    // First entry shows that the loop stopped.
    button->addButtonListener (&first);
    button->addButtonListener (&deleter);

    MouseDriver::press (*button, 5, 5);
    EXPECT_EQ (button, nullptr);
    EXPECT_EQ (calls.joinIntoString (" "), "Deleter:1111");
}

TEST_F (PushButton, OutlineShowsLitAndPressedStatesUnlessThePressedLookIsOff)
{
    EXPECT_EQ (centreOfTopOutline (*button).getARGB(), 0xff7e7e7eu);
    button->setLit (true);
    EXPECT_EQ (centreOfTopOutline (*button).getARGB(), 0xff0063e8u);
    MouseDriver::press (*button, 5, 5);
    EXPECT_NE (centreOfTopOutline (*button).getARGB(), 0xff0063e8u); // the pressed outline

    // The third argument turns the pressed look off; the listener is still called.
    StsBut tab ("PROGRAM", 301, true, 20, 13.0f);
    tab.setButtonBounds (0, 0, 80, 30);
    juce::StringArray tabCalls;
    Recorder r (tabCalls, "R");
    tab.addButtonListener (&r);
    MouseDriver::press (tab, 5, 5);
    EXPECT_FALSE (tab.isPressed());
    EXPECT_EQ (tabCalls.size(), 1);
}
