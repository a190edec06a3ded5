/*
 * Builds JUCE mouse events and passes them straight to a component's handlers on the calling
 * thread. Nothing is hit-tested or queued, so the coordinates are the component's own and the
 * handler's effects are there when the call returns.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Drives a component's handlers as the user's mouse would, without a display.
namespace MouseDriver
{
    inline juce::MouseEvent at (juce::Component& c, int x, int y,
                                juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier, int clicks = 1,
                                juce::Point<int> down = { -1, -1 })
    {
        const auto now = juce::Time::getCurrentTime();
        // Without a given press point the event counts as pressed where it happens. dragTo relies
        // on that, so the event's own drag distance is 0 and a component has to remember its last
        // press itself.
        const auto downAt = down.x < 0 ? juce::Point<int> (x, y) : down;
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                                 juce::Point<float> ((float) x, (float) y), mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now,
                                 downAt.toFloat(), now, clicks, false);
    }

    inline void press (juce::Component& c, int x, int y,
                       juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        c.mouseDown (at (c, x, y, mods));
    }

    // No modifiers, since the button is already up when mouseUp arrives.
    inline void release (juce::Component& c, int x, int y) { c.mouseUp (at (c, x, y, {})); }

    inline void click (juce::Component& c, int x, int y)
    {
        press (c, x, y);
        release (c, x, y);
    }

    // A drag from where the last press was.
    inline void dragTo (juce::Component& c, int x, int y) { c.mouseDrag (at (c, x, y)); }

    inline void wheel (juce::Component& c, float deltaY)
    {
        juce::MouseWheelDetails details{ 0.0f, deltaY, false, false, false };
        c.mouseWheelMove (at (c, 5, 5, {}), details);
    }

    // Calls the double click handler alone, without the presses and releases a real mouse would
    // add.
    inline void doubleClick (juce::Component& c, int x, int y)
    {
        c.mouseDoubleClick (at (c, x, y, juce::ModifierKeys::leftButtonModifier, 2));
    }

    // Pads to 16 digits, so that leading zeros show, and splits them into 16-bit groups:
    // 0x0013006400000000 becomes "0013 0064 0000 0000".
    inline juce::String hex (uint64_t word)
    {
        const auto digits = juce::String::toHexString ((juce::int64) word).paddedLeft ('0', 16).toUpperCase();
        return digits.substring (0, 4) + " " + digits.substring (4, 8) + " " + digits.substring (8, 12) + " " +
               digits.substring (12);
    }
} // namespace MouseDriver
