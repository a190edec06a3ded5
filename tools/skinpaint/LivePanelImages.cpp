/*
 * Paints the small parts of a mixer panel: name tiles, title bar ends, a controller tray, a strip
 * indicator, a meter and a wheel handle. The two tiles share one helper and so do the two caps,
 * the right cap being the left one mirrored. Many details sit at fixed pixel positions, so
 * resizing an image usually means changing numbers here too.
 */
#include "PaintKit.h"
#include "SkinTable.h"

namespace LivePanelImages
{
    using namespace PaintKit;

    namespace
    {
        // The mixer's name tiles: a light top row, a lighter left edge and a near-black right edge
        // around a body that darkens towards the bottom.
        void nameTile (juce::Graphics& g, juce::Image& image)
        {
            const int w = image.getWidth(), h = image.getHeight();
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff34363b), 0.0f, 0.0f, juce::Colour (0xff0c0d0e),
                                                     0.0f, (float) h, false));
            g.fillAll();
            g.setColour (juce::Colour (0xff8a8c90));
            g.fillRect (0, 0, w, 1);
            g.setColour (juce::Colour (0xff55575c));
            // The side edges start at row 1, so the light top row keeps its full width including
            // both corners.
            g.fillRect (0, 1, 1, h - 1);
            g.setColour (juce::Colour (0xff050505));
            g.fillRect (w - 1, 1, 1, h - 1);
        }

        // One end of the "CONTROL" title bar: grey over the top 14 rows with a rounded outer
        // corner, then narrowing in a curve into a one-pixel line down the outer edge.
        void titleCap (juce::Graphics& g, juce::Image& image, bool left)
        {
            const float w = (float) image.getWidth(), h = (float) image.getHeight();
            juce::Path p;
            // The shape is always built as a left cap, with its outer edge at x 0.
            p.addRoundedRectangle (0.0f, 0.0f, w, 14.0f, 6.0f, 6.0f, true, true, false, false);
            p.startNewSubPath (0.0f, 13.0f);
            p.quadraticTo (0.0f, 22.0f, w, 14.0f);
            p.lineTo (0.0f, 14.0f);
            p.closeSubPath();
            // The outer line fills what is left below the 14 rows of the bar, so the image must be
            // higher than that.
            p.addRectangle (0.0f, 14.0f, 1.0f, h - 14.0f);
            // Scaling by -1 moves the shape to negative x and the shift by w brings it back: the
            // line at 0 to 1 lands at w - 1 to w.
            if (!left)
                p.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f).translated (w, 0.0f));
            g.setColour (juce::Colour (0xffa8a8a8));
            g.fillPath (p);
            g.setColour (juce::Colour (0x80000000));
            g.strokePath (p, juce::PathStrokeType (0.6f));
        }
    } // namespace

    void nameSlotHeader (juce::Graphics& g, juce::Image& image) { nameTile (g, image); }
    void nameSlotStrip (juce::Graphics& g, juce::Image& image) { nameTile (g, image); }

    void controllerStrip (juce::Graphics& g, juce::Image& image)
    {
        // A recessed tray: the wheel slots on the left, five slider slots on the right.
        brushedMetal (image, image.getBounds(), metalDark, 8801, 0.6f);
        bevel (g, image.getBounds().toFloat().reduced (0.5f), 4.0f, false);
        for (const int x : { 15, 30 })
            displayWell (g, juce::Rectangle<float> ((float) x - 1.0f, 28.0f, 8.0f, 42.0f), 2.0f);
        for (int i = 0; i < 5; ++i)
        {
            // Slots repeat every 14 pixels, from 74 to 130. Each has a groove at x + 2 and a well
            // from x + 6 to x + 11, leaving three pixels before the next slot.
            const float x = 74.0f + 14.0f * (float) i;
            g.setColour (juce::Colour (0xff050506));
            g.fillRect (x + 2.0f, 17.0f, 2.0f, 50.0f);
            displayWell (g, juce::Rectangle<float> (x + 6.0f, 17.0f, 5.0f, 44.0f), 1.0f);
        }
        g.setColour (juce::Colour (0xff6a6c70));
        g.setFont (font (8.0f));
        g.drawText ("PB", 12, 70, 14, 9, juce::Justification::centred, false);
        g.drawText ("MW", 27, 70, 14, 9, juce::Justification::centred, false);
        // The label boxes are 10 wide and start two pixels left of the slot, which centres each
        // number at x + 3, the middle of its groove.
        for (int i = 0; i < 5; ++i)
            g.drawText (juce::String (i + 1), 72 + 14 * i, 68, 10, 9, juce::Justification::centred, false);
    }

    void stripIndicator (juce::Graphics& g, juce::Image& image)
    {
        const auto box = image.getBounds().toFloat().reduced (0.5f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd8d9dc), box.getX(), 0.0f, juce::Colour (0xff6f7176),
                                                 box.getRight(), 0.0f, false));
        g.fillRoundedRectangle (box, 1.5f);
        g.setColour (amber);
        // Row 7 is the middle only if the image is 15 pixels high.
        g.fillRect (0, 7, image.getWidth(), 1);
    }

    void stripMeter (juce::Graphics& g, juce::Image& image)
    {
        // Eleven frames of 3 x 42: frame k lights the k lowest of ten cells.
        const int h = image.getHeight();
        for (int frame = 0; frame < 11; ++frame)
            for (int cell = 0; cell < 10; ++cell)
            {
                // Cells are three pixels high on a pitch of four, counted from the bottom. In a 42
                // pixel frame cell 0 starts at row 37 and cell 9 at row 1.
                const int y = h - 4 - cell * 4 - 1;
                const bool lit = cell < frame;
                // The colour depends on the cell and not on the level: six green, three amber, one
                // red. Frame 7 therefore shows six green and one amber.
                const auto on = cell < 6 ? juce::Colour (0xff4fd05a) : (cell < 9 ? amber : juce::Colour (0xffff3a20));
                g.setColour (lit ? on : juce::Colour (0xff1b1c1e));
                // Frames lie side by side without a gap, so eleven of them need an image 33 pixels
                // wide.
                g.fillRect (frame * 3, y, 3, 3);
            }
    }

    void wheelHandle (juce::Graphics& g, juce::Image& image)
    {
        const auto box = image.getBounds().toFloat().reduced (0.5f);
        g.setGradientFill (
            juce::ColourGradient (metalLight, 0.0f, box.getY(), metalDeep, 0.0f, box.getBottom(), false));
        g.fillRoundedRectangle (box, 2.0f);
        g.setColour (amber);
        g.fillRect (1.0f, box.getCentreY() - 1.0f, box.getWidth() - 1.0f, 2.0f);
        bevel (g, box, 2.0f, true);
    }

    void titleCapLeft (juce::Graphics& g, juce::Image& image) { titleCap (g, image, true); }
    void titleCapRight (juce::Graphics& g, juce::Image& image) { titleCap (g, image, false); }
} // namespace LivePanelImages
