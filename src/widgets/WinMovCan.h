#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinPicture.h"

// The codes the frame of a window reports: the caption tools (120-122), the caption bar's drag
// (123) and the footer's slide gestures (124-126).
namespace WindowToolCode
{
    constexpr int minimise = 120;
    constexpr int fullScreen = 121;
    constexpr int quit = 122;
    constexpr int moveWindow = 123;
    constexpr int slidePress = 124;
    constexpr int slideDrag = 125;
    constexpr int slideRelease = 126;
} // namespace WindowToolCode

// Told of a released caption tool.
class winToolListener
{
public:
    virtual ~winToolListener() = default;
    virtual void windowToolCommand (int code) = 0;
};

// The caption tools of a window that has no system title bar: close, minimise and full screen
// side by side, or a close tool alone. A tool acts on release over the tool that was pressed.
class WinMovCan final : public juce::Component
{
public:
    static constexpr int toolWidth = 16;
    static constexpr int stripWidth = 53;
    static constexpr int stripHeight = 17;

    // threeTools false gives the close tool alone; quitsApplication makes close stop the
    // message loop itself instead of telling the listeners.
    WinMovCan (bool threeTools, bool alsoThreeTools, bool quitsApplication);

    void addListener (winToolListener* listener);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    void moved() override {}

    // The tool under x: its code.
    int toolAt (int x) const noexcept;
    // The hovered tool's code, or 0.
    int hoveredTool() const noexcept;

    const bool quitsApplication;

private:
    void hover (int code);
    void report (int code);

    juce::Array<winToolListener*> listeners;
    juce::CriticalSection listenerLock;
    int releaseCode = 0;
    int pressCode = 0;
    SkinPicture buttons = ZERVA_SKIN_PICTURE (window_tools_argb);
    SkinPicture highlight = ZERVA_SKIN_PICTURE (window_tools_lit_png);
    const int toolLeft[3] = { 0, 18, 34 };
    bool hoverMinimise = false, hoverFullScreen = false, hoverClose = false;
    const bool threeToolLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
