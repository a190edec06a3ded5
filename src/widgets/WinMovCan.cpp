/*
 * Draws a window's caption tools from two picture strips, one plain and one lit, and reports the
 * tool that was clicked. toolAt turns an x position into a tool code for hovering, pressing and
 * releasing alike, so the three agree on where a tool begins. A press only stores its code; the
 * release compares its own code with it and hands a match to report. report then either ends the
 * message loop or tells the listeners.
 */
#include "WinMovCan.h"

WinMovCan::WinMovCan (bool threeTools, bool alsoThreeTools, bool quits)
    : quitsApplication (quits)
    , threeToolLayout (threeTools && alsoThreeTools)
{
    setSize (70, 22);
}

void WinMovCan::addListener (winToolListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

int WinMovCan::toolAt (int x) const noexcept
{
    // With three tools, x up to 17 is quit, 18 to 34 minimise and from 35 on full screen. There is
    // no gap: each x yields a code.
    if (!threeToolLayout || x < toolLeft[1])
        return WindowToolCode::quit;
    return x <= toolLeft[2] ? WindowToolCode::minimise : WindowToolCode::fullScreen;
}

int WinMovCan::hoveredTool() const noexcept
{
    if (hoverClose)
        return WindowToolCode::quit;
    if (hoverMinimise)
        return WindowToolCode::minimise;
    return hoverFullScreen ? WindowToolCode::fullScreen : 0;
}

void WinMovCan::hover (int code)
{
    // Mouse moves arrive in quick succession, so a repaint is asked for only when the pointer has
    // reached another tool.
    if (hoveredTool() == code)
        return;
    hoverClose = code == WindowToolCode::quit;
    hoverMinimise = code == WindowToolCode::minimise;
    hoverFullScreen = code == WindowToolCode::fullScreen;
    repaint();
}

void WinMovCan::mouseMove (const juce::MouseEvent& e) { hover (toolAt (e.x)); }

void WinMovCan::mouseExit (const juce::MouseEvent&)
{
    hoverClose = hoverMinimise = hoverFullScreen = false;
    repaint();
}

void WinMovCan::mouseDown (const juce::MouseEvent& e) { pressCode = toolAt (e.x); }

void WinMovCan::mouseUp (const juce::MouseEvent& e)
{
    if (threeToolLayout)
    {
        if (e.x < 0 || e.x > getWidth() || e.y < 0 || e.y > getHeight())
            return;
        releaseCode = toolAt (e.x);
        // Sliding to another tool before letting go cancels the click.
        if (releaseCode != pressCode)
            return;
    }
    else
    {
        releaseCode = WindowToolCode::quit;
    }
    report (releaseCode);
}

void WinMovCan::report (int code)
{
    if (code == WindowToolCode::quit && quitsApplication)
    {
        // The listeners are not told in this case; ending the loop is the whole effect.
        juce::MessageManager::getInstance()->stopDispatchLoop();
        return;
    }
    // A listener may close the window that holds these tools.
    const juce::Component::SafePointer<juce::Component> alive (this);
    for (int i = listeners.size(); --i >= 0;)
    {
        // This check must come before listeners is touched, because the array is a member and goes
        // when the component does. The index is tested again as well, since the list may have
        // changed during the previous call.
        if (alive == nullptr)
            return;
        if (i < listeners.size())
            listeners.getUnchecked (i)->windowToolCommand (code);
    }
}

void WinMovCan::paint (juce::Graphics& g)
{
    g.setOpacity (1.0f);
    if (!threeToolLayout)
    {
        g.drawImage (buttons, 0, 2, toolWidth, stripHeight, 0, 0, toolWidth, stripHeight);
        if (hoverClose)
            g.drawImage (highlight, 0, 2, toolWidth, stripHeight, 0, 0, toolWidth, stripHeight);
        return;
    }

    // The strip is 53 pixels wide: drawing 54 would stretch it by a column.
    g.drawImage (buttons, 0, 2, stripWidth, stripHeight, 0, 0, stripWidth, stripHeight);
    const int code = hoveredTool();
    if (code != 0)
    {
        // The lit strip is laid out like the plain one, so the same left edge serves as source and
        // target.
        const int left = toolLeft[code == WindowToolCode::quit ? 0 : (code == WindowToolCode::minimise ? 1 : 2)];
        g.drawImage (highlight, left, 2, toolWidth, stripHeight, left, 0, toolWidth, stripHeight);
    }
}
