#include "PaintKit.h"
#include "SkinTable.h"

// The program window's quick-edit panel: the band behind the channel's live controls, the organ
// panel with its switch wells and drawbar slots, and the drawbar handles in their three colours.
// The window stretches parts of both pictures (the band's right column, the separator
// strip, the organ panel's right column), so those parts carry no marks a stretch would smear.
namespace QuickEditImages
{
    using namespace PaintKit;

    namespace
    {
        // The band's size in the picture; the window stretches it to 198 rows.
        constexpr int bandHeight = 142;
        constexpr int separatorTop = 142, separatorHeight = 24;

        // Where the organ panel's switches and drawbar slots lie, in picture coordinates (the
        // window draws the picture 100 pixels right and 12 down).
        constexpr int organX = -100, organY = -12;
        constexpr int switchX0 = 350, switchStep = 66, switchWidth = 52, switchY = 130, switchHeight = 34;
        constexpr int drawbarX0 = 360, drawbarWidth = 35, drawbarY = 212;

        void separatorStrip (juce::Graphics& g, int width)
        {
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff26272b), 0.0f, (float) separatorTop,
                                                     juce::Colour (0xff131313), 0.0f,
                                                     (float) (separatorTop + separatorHeight), false));
            g.fillRect (0, separatorTop, width, separatorHeight);
            g.setColour (juce::Colour (0xff050505));
            g.fillRect (0, separatorTop, width, 1);
            g.setColour (amber.withAlpha (0.45f));
            g.fillRect (0, separatorTop + 3, width, 1);
            g.setColour (juce::Colour (0x30ffffff));
            g.fillRect (0, separatorTop + 4, width, 1);
        }

        // A drawbar handle: the shaft with its stop marks from the slot down, then the head.
        void handle (juce::Graphics& g, juce::Colour headLight, juce::Colour headDark, juce::Colour mark)
        {
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8a8c92), 12.0f, 0.0f, juce::Colour (0xff2a2b2e),
                                                     20.0f, 0.0f, false));
            g.fillRect (12.0f, 0.0f, 8.0f, 101.0f);
            g.setColour (juce::Colour (0x60000000));
            for (int i = 1; i <= 8; ++i)
                g.fillRect (12.0f, (float) i * 11.5f, 8.0f, 1.0f);

            const auto head = juce::Rectangle<float> (1.0f, 100.0f, 30.0f, 50.0f);
            g.setGradientFill (juce::ColourGradient (headLight, head.getX(), head.getY(), headDark, head.getRight(),
                                                     head.getBottom(), false));
            g.fillRoundedRectangle (head, 5.0f);
            g.setColour (juce::Colour (0x50ffffff));
            g.fillRoundedRectangle (head.getX() + 3.0f, head.getY() + 2.0f, head.getWidth() - 6.0f, 6.0f, 3.0f);
            g.setColour (juce::Colour (0xff141210));
            g.drawRoundedRectangle (head.reduced (0.5f), 5.0f, 1.0f);
            g.setColour (mark);
            g.fillRoundedRectangle (head.getX() + 6.0f, head.getY() + 20.0f, 18.0f, 3.0f, 1.5f);
        }
    } // namespace

    void panel (juce::Graphics& g, juce::Image& image)
    {
        const int w = image.getWidth(), h = image.getHeight();
        brushedMetal (image, image.getBounds(), metalDeep, 6102);

        // The band: brushed metal with a lit top edge and a shaded foot, plain towards the
        // right, where the window repeats its last columns.
        brushedMetal (image, { 0, 0, w, bandHeight }, metal, 6103, 0.8f);
        g.setColour (juce::Colour (0x40ffffff));
        g.fillRect (0, 0, w, 1);
        g.setColour (juce::Colour (0x18ffffff));
        g.fillRect (0, 1, w, 1);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), 0.0f, bandHeight - 24.0f,
                                                 juce::Colour (0x60000000), 0.0f, (float) bandHeight, false));
        g.fillRect (0, bandHeight - 24, w, 24);

        // A recess for the program display on the left; the live controls stand on plain metal.
        displayWell (g, { 4.0f, 4.0f, 292.0f, 118.0f }, 6.0f);

        separatorStrip (g, w);

        // Below the band the picture is the panel's ground; the window fills it in plain.
        g.setColour (juce::Colour (0xff131313));
        g.fillRect (0, separatorTop + separatorHeight, w, h - separatorTop - separatorHeight);
    }

    void organPanel (juce::Graphics& g, juce::Image& image)
    {
        const int w = image.getWidth(), h = image.getHeight();
        brushedMetal (image, image.getBounds(), metal, 6107, 0.8f);
        g.setColour (juce::Colour (0x40ffffff));
        g.fillRect (0, 0, w, 1);

        // Wells for the organ switches, each a little deeper than its switch.
        for (int i = 0; i < 9; ++i)
        {
            const auto well = juce::Rectangle<float> ((float) (switchX0 + organX + switchStep * i - 3),
                                                      (float) (switchY + organY - 3), (float) switchWidth + 6.0f,
                                                      (float) switchHeight + 6.0f);
            displayWell (g, well, 4.0f);
        }

        // The rail the drawbars come out of, with a slot per drawbar.
        const float railTop = (float) (drawbarY + organY - 10);
        g.setColour (juce::Colour (0xff101113));
        g.fillRect (0.0f, railTop, (float) w, (float) h - railTop);
        g.setColour (amber.withAlpha (0.35f));
        g.fillRect (0.0f, railTop, (float) w, 1.0f);
        for (int i = 0; i < 9; ++i)
        {
            const float x = (float) (drawbarX0 + organX + switchStep * i);
            g.setColour (juce::Colour (0xff020202));
            g.fillRoundedRectangle (x + 8.0f, railTop + 4.0f, (float) drawbarWidth - 16.0f, (float) h - railTop, 3.0f);
        }
    }

    void drawbarBrown (juce::Graphics& g, juce::Image&)
    {
        handle (g, juce::Colour (0xff8a5a34), juce::Colour (0xff4a2c16), amber.darker (0.3f));
    }

    void drawbarWhite (juce::Graphics& g, juce::Image&)
    {
        handle (g, juce::Colour (0xfff4efe6), juce::Colour (0xffbdb6a8), juce::Colour (0xff3a3632));
    }

    void drawbarBlack (juce::Graphics& g, juce::Image&)
    {
        handle (g, juce::Colour (0xff3c3c40), juce::Colour (0xff0c0c0e), juce::Colour (0xffdcdcdc));
    }
} // namespace QuickEditImages
