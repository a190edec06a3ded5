// The caption bar, the footer, the window tools and the about panel on their own.
#include "MainCompFixture.h"

#include "skin/SkinImage.h"

namespace
{
    // Records what a component asks to have repainted.
    struct RepaintRecorder final : public juce::CachedComponentImage
    {
        // Empty, because a component with a cached image paints through it and these tests need
        // only the repaint requests.
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override
        {
            // A request for the whole component comes without an area, so one larger than any
            // component here stands for it and contains every box asked about. Returning true lets
            // the repaint carry on to the parent as usual.
            areas.add ({ 0, 0, 100000, 100000 });
            return true;
        }
        bool invalidate (const juce::Rectangle<int>& area) override
        {
            areas.add (area);
            return true;
        }
        void releaseResources() override {}

        juce::RectangleList<int> areas;
    };

    struct ToolListener final : public winToolListener
    {
        // Keeps every code in order, so that a command reported twice shows up as two entries.
        void windowToolCommand (int code) override { codes.add (code); }
        juce::Array<int> codes;
    };
} // namespace

class ShellParts : public MainCompFixture
{
};

TEST_F (ShellParts, EachTabReportsItsIdAndTheMenuButton128)
{
    auto& bar = makeEditor().getAppBar();
    // The editor would otherwise react to the bar's messages and switch panels while the tabs are
    // being pressed.
    bar.removeChangeListener (editor.get());
    for (int role = 0; role < 7; ++role)
    {
        MouseDriver::press (bar.tab (role), 5, 5);
        EXPECT_EQ (bar.code, bar.tab (role).getButtonId());
    }
    MouseDriver::press (bar.settingsButton, 5, 5);
    // Pressing the menu button reports the same id as the about tab; the library command follows
    // only once the button is released and the messages have been handled.
    EXPECT_EQ (bar.code, bar.tab (AppBar::aboutTab).getButtonId());
    MouseDriver::release (bar.settingsButton, 5, 5);
    settle();
    EXPECT_EQ (bar.code, AppBarCommand::library);
}

TEST_F (ShellParts, CaptionDragMovesTheWindowByThePointersTravel)
{
    auto& main = makeEditor();
    juce::ResizableWindow window ("test", false);
    window.setBounds (100, 50, 400, 300);
    main.setMainWindow (&window);
    auto& bar = main.getAppBar();
    MouseDriver::press (bar, 300, 30);
    EXPECT_EQ (bar.code, 0);
    // The pointer travels by (340 - 300, 20 - 30) = (40, -10), which takes the window from (100,
    // 50) to (140, 40) without changing its size.
    MouseDriver::dragTo (bar, 340, 20);
    EXPECT_EQ (bar.code, AppBarCommand::moveWindow);
    settle();
    EXPECT_EQ (window.getPosition(), juce::Point<int> (140, 40));
    EXPECT_EQ (window.getWidth(), 400);
    // The window is a local object and goes before the editor does, so the editor must not keep
    // its pointer.
    main.setMainWindow (nullptr);
}

TEST_F (ShellParts, FooterReportsItsGesturesWithTheDragPoint)
{
    MidiCntrState engineOnly;
    AppFoot footer (&engineOnly);
    footer.setBounds (16, 740, 1028, 20);
    MouseDriver::press (footer, 30, 10);
    EXPECT_EQ (footer.code, WindowToolCode::slidePress);
    // A drag goes on reporting to the footer after the pointer has left it; -180 is 180 pixels
    // above its top edge and must arrive without being clipped.
    MouseDriver::dragTo (footer, 30, -180);
    EXPECT_EQ (footer.code, WindowToolCode::slideDrag);
    EXPECT_EQ (footer.dragY, -180);
    MouseDriver::release (footer, 30, -180);
    EXPECT_EQ (footer.code, WindowToolCode::slideRelease);
    EXPECT_EQ (footer.keyPlayer.getBounds(), juce::Rectangle<int> (400, 0, 200, 20));
    EXPECT_EQ (footer.keyPlayer.backgroundColour.getAlpha(), 0);
}

TEST_F (ShellParts, NewStatusTextRepaintsTheWholeTextBox)
{
    MidiCntrState engineOnly;
    AppFoot footer (&engineOnly);
    footer.setBounds (16, 740, 1028, 20);
    footer.setVisible (true);
    // The footer takes ownership of the recorder, and setting nullptr below deletes it, so the
    // areas have to be read before that.
    auto* recorder = new RepaintRecorder();
    footer.setCachedComponentImage (recorder);
    footer.setStatusText ("Zerva: ON-LINE");
    // The whole box must be covered, not just the new text's width, or the end of a longer earlier
    // text would stay on screen.
    EXPECT_TRUE (recorder->areas.containsRectangle ({ 10, 3, 500, 14 }));
    footer.setCachedComponentImage (nullptr);
}

TEST_F (ShellParts, StatusTextIsDrawnInItsBoxAndAnEmptyOneNotAtAll)
{
    MidiCntrState engineOnly;
    AppFoot footer (&engineOnly);
    footer.setBounds (0, 0, 700, 20);
    // The key player lies over the text box's right part, and anything it drew would be counted as
    // text.
    footer.removeChildComponent (&footer.keyPlayer);
    // Paints the footer on a transparent image and returns the smallest rectangle around all
    // pixels that received any colour; it is empty when nothing was drawn.
    auto inked = [&]
    {
        juce::Image image (juce::Image::ARGB, 700, 20, true);
        juce::Graphics g (image);
        footer.paintEntireComponent (g, false);
        juce::Rectangle<int> ink;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 700; ++x)
                if (image.getPixelAt (x, y).getAlpha() > 0)
                    ink = ink.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : ink.getUnion ({ x, y, 1, 1 });
        return ink;
    };
    EXPECT_TRUE (inked().isEmpty());
    // 160 characters, meant to be wider than the box's 500 pixels so that the cut at 10 + 500 =
    // 510 is put to the test.
    footer.setStatusText (juce::String::repeatedString ("ON-LINE ", 20));
    const auto ink = inked();
    EXPECT_GE (ink.getX(), 10);
    EXPECT_GE (ink.getY(), 3);
    EXPECT_LE (ink.getBottom(), 17);
    // Cut off at the box's right edge.
    EXPECT_LE (ink.getRight(), 510);
}

TEST_F (ShellParts, WindowToolsDrawTheirStripPixelForPixel)
{
    WinMovCan tools (true, true, false);
    tools.setBounds (0, 0, 54, 22);
    // Starts out transparent, so that a pixel the tools leave alone can be told by its alpha of 0.
    juce::Image painted (juce::Image::ARGB, 54, 22, true);
    {
        juce::Graphics g (painted);
        tools.paintEntireComponent (g, false);
    }
    const auto strip = ZERVA_SKIN (window_tools_argb);
    ASSERT_EQ (strip.getWidth(), WinMovCan::stripWidth);
    // The strip sits two pixels below the component's top edge, hence y + 2 on the painted side.
    for (int y = 0; y < WinMovCan::stripHeight; ++y)
        for (int x = 0; x < WinMovCan::stripWidth; ++x)
            ASSERT_EQ (painted.getPixelAt (x, y + 2).getARGB(), strip.getPixelAt (x, y).getARGB()) << x << ", " << y;
    // The component's last column lies beside the strip and must stay transparent over the full
    // height.
    for (int y = 0; y < 22; ++y)
        EXPECT_EQ (painted.getPixelAt (53, y).getAlpha(), 0);
}

TEST_F (ShellParts, WindowToolActsOnlyOnReleaseOverThePressedTool)
{
    WinMovCan tools (true, true, false);
    tools.setBounds (0, 0, 54, 22);
    ToolListener first, second;
    tools.addListener (&first);
    // Added twice on purpose: each command must still reach this listener once, or the lists
    // compared below would hold two codes.
    tools.addListener (&first);
    tools.addListener (&second);

    struct Case
    {
        int pressX, releaseX, releaseY;
        int code;
    };
    // Pressing one tool and releasing over another gives nothing, nor does a release at y = 40,
    // below the 22-pixel component. An x of 34 still belongs to the minimise tool.
    const Case cases[] = {
        { 20, 25, 10, WindowToolCode::minimise },
        { 40, 45, 10, WindowToolCode::fullScreen },
        { 5, 5, 10, WindowToolCode::quit },
        { 20, 5, 10, 0 },
        { 5, 5, 40, 0 },
        { 34, 34, 10, WindowToolCode::minimise },
    };
    for (const auto& c : cases)
    {
        first.codes.clear();
        MouseDriver::press (tools, c.pressX, 10);
        MouseDriver::release (tools, c.releaseX, c.releaseY);
        EXPECT_EQ (first.codes, c.code == 0 ? juce::Array<int>() : juce::Array<int> ({ c.code }))
            << c.pressX << " -> " << c.releaseX;
    }
    // This listener is not cleared between the cases, so it holds one code for each of the four
    // that report a command.
    EXPECT_EQ (second.codes.size(), 4);
}

TEST_F (ShellParts, CloseOnlyToolReportsQuitForAnyRelease)
{
    WinMovCan tool (false, false, false);
    tool.setBounds (0, 0, 54, 22);
    ToolListener listener;
    tool.addListener (&listener);
    MouseDriver::press (tool, 40, 10);
    // The release is far outside the 54 by 22 component. With the close tool alone there is no hit
    // test on release, unlike with the full set of tools.
    MouseDriver::release (tool, 300, 300);
    EXPECT_EQ (listener.codes, juce::Array<int> ({ WindowToolCode::quit }));
}

TEST_F (ShellParts, AboutPanelCentresItsContentOnAWiderPanel)
{
    MidiCntrState engineOnly;
    AboutPanel panel (&engineOnly, 0);
    panel.setBounds (0, 0, 1028, 768);
    // The picture is 1024 wide, so (1028 - 1024) / 2 = 2 pixels stay free on the left, and the
    // label moves from 50 to 52 with it.
    EXPECT_EQ (panel.leftEdge(), 2);
    bool labelAt52 = false;
    for (auto* child : panel.getChildren())
        if (dynamic_cast<juce::Label*> (child) != nullptr)
            labelAt52 = child->getBounds() == juce::Rectangle<int> (52, 32, 150, 24);
    EXPECT_TRUE (labelAt52);
    EXPECT_FALSE (panel.timerArmed);
}

// The window shows the start-up panel as one picture before its editor is built; the panel that
// then takes its place must look the same, pixel for pixel, or the texts would jump.
TEST_F (ShellParts, TheStartUpPictureIsTheAboutPanelAsItPaintsItself)
{
    MidiCntrState engineOnly;
    AboutPanel panel (&engineOnly, 0);
    panel.setBounds (0, 0, 1024, 768);
    const auto painted = panel.createComponentSnapshot (panel.getLocalBounds(), false);
    const auto picture = ZERVA_SKIN_RAW (start_up_picture_rgb);
    ASSERT_EQ (picture.getBounds(), painted.getBounds());
    int differing = 0;
    juce::Point<int> firstDifference;
    // The counter goes up only for pixels that differ, and the point is stored while it is still
    // 0, so the message names the first difference in reading order.
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (painted.getPixelAt (x, y).getARGB() != picture.getPixelAt (x, y).getARGB() && differing++ == 0)
                firstDifference = { x, y };
    EXPECT_EQ (differing, 0) << "first at " << firstDifference.toString();
    // The texts are in it: the version label's row differs from the bare picture.
    const auto bare = ZERVA_SKIN_RAW (about_picture_rgb);
    int textPixels = 0;
    // Row 44 is the middle of the label, which starts at 32 and is 24 high; x runs over its 150
    // pixels from 50 on.
    for (int x = 50; x < 200; ++x)
        textPixels += picture.getPixelAt (x, 44) != bare.getPixelAt (x, 44) ? 1 : 0;
    EXPECT_GT (textPixels, 10);
}

TEST_F (ShellParts, AboutPanelShowsItsPictureWholeWithBlackAroundIt)
{
    MidiCntrState engineOnly;
    AboutPanel panel (&engineOnly, 0);
    panel.setBounds (0, 0, 1100, 800);
    juce::Image image (juce::Image::ARGB, 1100, 800, true);
    {
        juce::Graphics g (image);
        panel.paintEntireComponent (g, false);
    }
    const auto picture = ZERVA_SKIN_RAW (about_picture_rgb);
    // Kept raw, without alpha: drawn as a plain copy of the program's own bytes.
    ASSERT_EQ (picture.getFormat(), juce::Image::RGB);
    ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    // On a panel 1100 wide the picture starts at (1100 - 1024) / 2 = 38 and ends at 1062. The
    // points checked for black therefore lie to its left, to its right and below its 768 rows.
    const int x0 = panel.leftEdge();
    for (const auto& at : { juce::Point<int> (5, 400), juce::Point<int> (1095, 10), juce::Point<int> (600, 790) })
        EXPECT_EQ (image.getPixelAt (at.x, at.y).getARGB(), 0xff000000) << at.toString();
    // These points are in the picture's own coordinates, so x0 is added to find them on the panel;
    // x = 1023 is the picture's last column.
    for (const auto& at : { juce::Point<int> (0, 0), juce::Point<int> (512, 384), juce::Point<int> (1023, 600) })
        EXPECT_EQ (image.getPixelAt (x0 + at.x, at.y).getARGB(), picture.getPixelAt (at.x, at.y).getARGB())
            << at.toString();
}
