#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

// A warning box with an OK button whose message keeps within the box. JUCE's alert box lays
// a long message out wider than the box it then makes, breaks lines only at blanks and cuts its
// message at 2,048 characters, so a long file path would run past the box's right edge or lose
// its end without a sign. Here the message is broken into lines that fit beside the icon: a
// word too wide for a line is broken after its path separators (or anywhere, when a part is
// still too wide), and one that would take more than a few lines is shortened in its middle
// with "...". The box's description, which screen readers speak, keeps the whole text.
namespace NoticeBox
{
    // The message broken into lines of at most lineWidth: at blanks, and inside a word too wide
    // for a line, which is shortened in the middle where it would take more than maxLines.
    juce::String fitToWidth (const juce::String& message, const juce::Font& font, float lineWidth, int maxLines);

    // Shows the box over associated (which may be null) and calls dismissed after OK.
    void showAsync (const juce::String& title, const juce::String& message, juce::Component* associated,
                    std::function<void()> dismissed);
} // namespace NoticeBox
