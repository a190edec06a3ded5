#pragma once

#include <functional>

#include <juce_graphics/juce_graphics.h>

// Pictures that the first paint of the screen the player's first click opens would otherwise
// make for itself (a framed panel put together from its pieces, a background stretched over a
// grid), made ahead on other threads (once the editor shows with its start-up panel, while the
// message thread waits on the display server for its first picture; or while an editor that
// opens on that screen is made): that paint then only takes them. Each is
// known by a name its maker and its taker build alike.
//
// One set at a time, the application session's: while none lives (the plug-in, the tests of one
// screen), make () does nothing and every screen makes its pictures itself.
class PicturesMadeAhead final
{
public:
    PicturesMadeAhead();
    // Waits for the pictures under way and forgets what nobody took.
    ~PicturesMadeAhead();

    // Starts making the picture on another thread, unless no set lives or one of that name is
    // already made or under way. making runs on that thread: it uses only what it holds.
    static void make (const juce::String& name, std::function<juce::Image()> making);
    // The picture made ahead under that name, waited for while it is made, given once; an
    // invalid image when none was made.
    static juce::Image take (const juce::String& name);

private:
    bool owner = false;

    JUCE_DECLARE_NON_COPYABLE (PicturesMadeAhead)
};
