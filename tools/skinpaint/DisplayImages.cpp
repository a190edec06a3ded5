/*
 * Paints the program display's images: the strip background, two sheets of category cells, a list
 * background and its thumb. Both sheets walk the same grid and hand each cell to sheetMotif, which
 * looks up the category and variant that own it; programMotif then picks a tint and one or two of
 * the small motif helpers. The helpers work from the rectangle they are given, so one motif serves
 * the 140 by 40 picture area and the 37 by 14 icon area. Randomly placed shapes use fixed seeds,
 * so painting again gives the same image.
 */
#include "PaintKit.h"
#include "SkinTable.h"
#include "widgets/CategoryPictures.h"

namespace DisplayImages
{
    using namespace PaintKit;

    namespace
    {
        // The grid comes from the table that also tells who owns a cell, so the painted layout
        // follows that table when it changes.
        constexpr int sheetColumns = CategoryPictures::columns, sheetRows = CategoryPictures::rows;

        // The white keys share the width equally and the black keys are laid over them, so the
        // white ones must be painted first. The pattern starts at a C: with k counted modulo 7, no
        // black key follows 2 (E) or 6 (B). A count of 10 gives seven black keys, after 0, 1, 3,
        // 4, 5, 7 and 8.
        void keys (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, int count)
        {
            const float kw = a.getWidth() / (float) count;
            for (int k = 0; k < count; ++k)
            {
                g.setColour (c.withAlpha (0.85f));
                // Half a pixel is left free on both sides, which makes a one-pixel gap between
                // neighbours.
                g.fillRect (a.getX() + k * kw + 0.5f, a.getY(), kw - 1.0f, a.getHeight());
            }
            g.setColour (juce::Colour (0xff101010));
            // A black key runs from 0.65 to 1.35 key widths past the left edge of key k, centred
            // on the joint with the next key. The last white key has no such joint, so the loop
            // stops one short and nothing sticks out on the right.
            for (int k = 0; k < count - 1; ++k)
                if (k % 7 != 2 && k % 7 != 6)
                    g.fillRect (a.getX() + (k + 0.65f) * kw, a.getY(), kw * 0.7f, a.getHeight() * 0.6f);
        }

        void bars (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, int count, int seed)
        {
            juce::Random r (seed);
            const float bw = a.getWidth() / (float) count;
            for (int k = 0; k < count; ++k)
            {
                // The quarter of the height added here keeps the lowest bar visible, since
                // nextFloat can return zero.
                const float h = a.getHeight() * (0.25f + 0.75f * r.nextFloat());
                // Even bars are half transparent and odd ones solid, so neighbours stay distinct.
                g.setColour (c.withAlpha (0.5f + 0.5f * (k % 2)));
                g.fillRoundedRectangle (a.getX() + k * bw + 1.0f, a.getBottom() - h, bw - 2.0f, h, 1.5f);
            }
        }

        enum class Shape
        {
            sine,
            square,
            saw,
            decay,
            modulated
        };

        // Joins 65 points into a curve of two cycles; decay runs twice as fast and shows four. The
        // shapes keep v between -1 and 1, and the factor 0.4 then uses at most 80 percent of the
        // height, leaving some room for the stroke.
        void wave (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, Shape shape, float thickness = 2.0f)
        {
            juce::Path p;
            for (int i = 0; i <= 64; ++i)
            {
                const float t = i / 64.0f, phase = t * juce::MathConstants<float>::twoPi * 2.0f;
                float v = std::sin (phase);
                if (shape == Shape::square)
                    v = v >= 0.0f ? 1.0f : -1.0f;
                // The sawtooth climbs from 0 and jumps at each half cycle: point 15 gives 0.9375
                // and point 16 gives -1, so the drop is drawn as a steep line between them.
                if (shape == Shape::saw)
                    v = 2.0f * (t * 2.0f - std::floor (t * 2.0f + 0.5f));
                if (shape == Shape::decay)
                    v = std::sin (phase * 2.0f) * std::exp (-2.5f * t);
                if (shape == Shape::modulated)
                    v = std::sin (phase + 2.2f * std::sin (phase * 3.0f));
                const auto pt =
                    juce::Point<float> (a.getX() + t * a.getWidth(), a.getCentreY() - v * a.getHeight() * 0.4f);
                // The first point has to open the sub-path, because lineTo on an empty path would
                // draw a line from the origin.
                i == 0 ? p.startNewSubPath (pt) : p.lineTo (pt);
            }
            g.setColour (c);
            g.strokePath (p, juce::PathStrokeType (thickness));
        }

        void rings (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, int count)
        {
            for (int k = 0; k < count; ++k)
            {
                // Rings grow by 0.22 of the height and fade by 0.15: three of them measure 0.3,
                // 0.52 and 0.74 of the height. A fourth still fits at 0.96, but a fifth would be
                // taller than the area.
                g.setColour (c.withAlpha (0.9f - 0.15f * k));
                g.drawEllipse (
                    a.withSizeKeepingCentre (a.getHeight() * (0.3f + 0.22f * k), a.getHeight() * (0.3f + 0.22f * k)),
                    1.6f);
            }
        }

        // Setups and FX chains: staggered key ranges, like zones laid over a keyboard.
        void zones (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c)
        {
            const float h = a.getHeight() / 4.0f;
            // Start and end of each bar as fractions of the width. In a 140 pixel area the second
            // bar runs from 42 to 112. Neighbouring rows overlap in range, which is what makes
            // them read as layered zones.
            const float spans[][2] = { { 0.0f, 0.45f }, { 0.3f, 0.8f }, { 0.55f, 1.0f }, { 0.1f, 0.65f } };
            for (int k = 0; k < 4; ++k)
            {
                g.setColour (c.withAlpha (0.35f + 0.15f * k));
                g.fillRoundedRectangle (a.getX() + spans[k][0] * a.getWidth(), a.getY() + k * h + 1.0f,
                                        (spans[k][1] - spans[k][0]) * a.getWidth(), h - 2.0f, 2.0f);
            }
        }

        // Guitar and bass: strings across the picture over a sound hole (acoustic) or two
        // pickups (electric).
        void strings (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, bool electric)
        {
            g.setColour (c.withAlpha (0.45f));
            if (electric)
            {
                // The pickups or the sound hole are painted before the strings, which must lie on
                // top.
                for (float x : { 0.35f, 0.6f })
                    g.fillRoundedRectangle (a.getX() + x * a.getWidth(), a.getY(), a.getWidth() * 0.1f, a.getHeight(),
                                            2.0f);
            }
            else
            {
                g.drawEllipse (a.withSizeKeepingCentre (a.getHeight() * 0.9f, a.getHeight() * 0.9f), 2.0f);
            }
            for (int k = 0; k < 6; ++k)
            {
                g.setColour (c.withAlpha (0.95f));
                // Each string starts at the middle of one of six equal lanes and gets thicker
                // downwards, from 0.6 to 1.6 pixels.
                g.fillRect (a.getX(), a.getY() + a.getHeight() * (k + 0.5f) / 6.0f, a.getWidth(), 0.6f + 0.2f * k);
            }
        }

        // A brass bell seen from the side: a tube flaring into a wide mouth (a wind instrument's
        // straight body with its keys for the second variant).
        void horn (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, bool wind)
        {
            g.setColour (c);
            const float cy = a.getCentreY();
            if (wind)
            {
                g.fillRoundedRectangle (a.getX(), cy - 2.5f, a.getWidth(), 5.0f, 2.5f);
                for (int k = 0; k < 6; ++k)
                    g.fillEllipse (a.getX() + a.getWidth() * (0.3f + 0.1f * k), cy - 6.0f, 4.0f, 4.0f);
                return;
            }
            juce::Path bell;
            // The outline goes along the upper edge, down the mouth and back along the lower edge.
            // The control points sit six pixels before the right end and close to the tube, so the
            // bell stays slim and opens to the full height only near the mouth.
            bell.startNewSubPath (a.getX(), cy - 2.0f);
            bell.lineTo (a.getX() + a.getWidth() * 0.55f, cy - 2.5f);
            bell.quadraticTo (a.getRight() - 6.0f, cy - 3.0f, a.getRight(), a.getY());
            bell.lineTo (a.getRight(), a.getBottom());
            bell.quadraticTo (a.getRight() - 6.0f, cy + 3.0f, a.getX() + a.getWidth() * 0.55f, cy + 2.5f);
            bell.lineTo (a.getX(), cy + 2.0f);
            bell.closeSubPath();
            g.fillPath (bell);
        }

        // Drums and percussion: struck heads (drums) or scattered hits (percussion).
        void hits (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, bool percussion, int seed)
        {
            juce::Random r (seed);
            const int count = percussion ? 9 : 3;
            for (int k = 0; k < count; ++k)
            {
                const float d = a.getHeight() * (percussion ? 0.25f : 0.7f + 0.2f * r.nextFloat());
                // Subtracting the diameter before spreading the hits keeps them inside the area:
                // (k + 0.5) / count stays between 0 and 1.
                const float x = a.getX() + (a.getWidth() - d) * (k + 0.5f) / (float) count;
                const float y = a.getY() + (a.getHeight() - d) * (percussion ? r.nextFloat() : 0.5f);
                g.setColour (c.withAlpha (percussion ? 0.9f : 0.6f));
                g.fillEllipse (x, y, d, d * (percussion ? 1.0f : 0.55f));
            }
        }

        // The motif of a program category and variant (the categories of CategoryPictures).
        void programMotif (juce::Graphics& g, juce::Rectangle<float> a, int category, int variant)
        {
            // A negative variant counts as 0, so the key counts, seeds and tint below never go
            // under their base values.
            const int shade = juce::jmax (0, variant);
            // Each variant step turns the hue a little and takes 6 percent off the brightness;
            // variant 3 ends at 0.82.
            const auto tint = amber.withRotatedHue (-0.03f * shade).withMultipliedBrightness (1.0f - 0.06f * shade);
            const auto ivory = juce::Colour (0xffe9e4da);
            switch (category)
            {
                case 1: keys (g, a, ivory, 10 + 2 * shade); break;
                case 2: keys (g, a, ivory.interpolatedWith (tint, 0.35f), 8 + 2 * shade); break;
                case 3: keys (g, a, ivory.interpolatedWith (juce::Colour (0xff8a6a3a), 0.5f), 14 + 2 * shade); break;
                // The variant is part of the seed, so variants differ in bar heights as well as in
                // tint.
                case 4: bars (g, a, tint, 9, 40 + shade); break;
                // Variant 2 is one broad wave, the others three thin ones that fade downwards. The
                // outer two are shifted by eight pixels and leave the area: in a 40 pixel high
                // picture the top one peaks four pixels above it, at row 52 of the cell, just
                // under the name band.
                case 5:
                    if (variant == 2)
                        wave (g, a, tint.withAlpha (0.6f), Shape::sine, 7.0f);
                    else
                        for (int k = 0; k < 3; ++k)
                            wave (g, a.translated (0.0f, -8.0f + 8.0f * k), tint.withAlpha (0.9f - 0.25f * k),
                                  Shape::sine, 1.2f);
                    break;
                case 6: horn (g, a, tint, variant == 2); break;
                case 7:
                    wave (g, a, tint, variant == 2 ? Shape::square : variant == 3 ? Shape::decay : Shape::saw);
                    break;
                case 8: strings (g, a, tint, variant == 2); break;
                case 9: hits (g, a, tint, variant == 2, 90 + shade); break;
                case 10: rings (g, a, tint.withRotatedHue (0.05f), 3); break;
                // The rings take a square at the left and the wave the remaining width, so the
                // area must be wider than it is high.
                case 11:
                    rings (g, a.withWidth (a.getHeight()), tint, 2);
                    wave (g, a.withTrimmedLeft (a.getHeight()), tint, Shape::modulated, 1.5f);
                    break;
                default:
                    g.setColour (tint.withAlpha (0.5f));
                    g.drawHorizontalLine ((int) a.getCentreY(), a.getX(), a.getRight());
                    break;
            }
        }

        // A cell of the picture or icon sheet: the motif of the category whose picture it is,
        // the zones of setups and FX chains, or the blank line where no program looks.
        void sheetMotif (juce::Graphics& g, juce::Rectangle<float> a, juce::Point<int> cell)
        {
            // This cell is tested before the owner lookup, so it shows the zones whatever the
            // lookup would return. A null owner becomes category 0, which falls to the default
            // line.
            if (cell == CategoryPictures::setupsAndChains)
                zones (g, a, amber);
            else if (const auto* owner = CategoryPictures::owner (cell))
                programMotif (g, a, owner->category, owner->variant);
            else
                programMotif (g, a, 0, 0);
        }
    } // namespace

    void lcdStrip (juce::Graphics& g, juce::Image& image)
    {
        const auto box = image.getBounds().toFloat();
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1a1610), 0.0f, 0.0f, juce::Colour (0xff0b0a08), 0.0f,
                                                 box.getHeight(), false));
        g.fillRect (box);
        g.setColour (amber.withAlpha (0.18f));
        g.fillRect (8.0f, 29.0f, box.getWidth() - 16.0f, 1.0f);
        g.setColour (juce::Colour (0x12ffffff));
        g.fillRect (0.0f, 0.0f, box.getWidth(), 1.0f);
        bevel (g, box, 2.0f, false);
    }

    void pictureSheet (juce::Graphics& g, juce::Image&)
    {
        for (int row = 0; row < sheetRows; ++row)
            for (int column = 0; column < sheetColumns; ++column)
            {
                // Cell sizes are fixed here and not taken from the image, so the image must be 212
                // pixels per column wide and 103 per row high. Column 1, row 2 starts at 212, 206.
                const auto cell = juce::Rectangle<float> (212.0f * column, 103.0f * row, 212.0f, 103.0f);
                // Clip regions can only shrink. Without restoring the state after each cell, the
                // second cell would be clipped to nothing.
                juce::Graphics::ScopedSaveState s (g);
                g.reduceClipRegion (cell.toNearestInt());
                g.setGradientFill (juce::ColourGradient (juce::Colour (0xff26221c), cell.getX(), cell.getY(),
                                                         juce::Colour (0xff0d0c0b), cell.getRight(), cell.getBottom(),
                                                         false));
                g.fillRect (cell);
                // The name band of the display covers rows 27 to 51: keep the motif below it.
                sheetMotif (g, { cell.getX() + 60.0f, cell.getY() + 56.0f, 140.0f, 40.0f }, { column, row });
                g.setColour (juce::Colour (0x20ffffff));
                g.drawRect (cell, 1.0f);
            }
    }

    void iconSheet (juce::Graphics& g, juce::Image&)
    {
        for (int row = 0; row < sheetRows; ++row)
            for (int column = 0; column < sheetColumns; ++column)
            {
                // Cells are one pixel smaller than their pitch of 50 by 25, which leaves an
                // unpainted line between icons.
                const auto cell = juce::Rectangle<float> (50.0f * column, 25.0f * row, 49.0f, 24.0f);
                juce::Graphics::ScopedSaveState s (g);
                // Needed for the three-wave motif: in a 14 pixel high area its top wave peaks
                // above the cell and would mark the icon in the row above.
                g.reduceClipRegion (cell.toNearestInt());
                g.setColour (juce::Colour (0xff15130f));
                g.fillRoundedRectangle (cell, 3.0f);
                sheetMotif (g, cell.reduced (6.0f, 5.0f), { column, row });
                g.setColour (juce::Colour (0x30ffffff));
                g.drawRoundedRectangle (cell.reduced (0.5f), 3.0f, 1.0f);
            }
    }

    void gridBackground (juce::Graphics& g, juce::Image& image)
    {
        // The metal comes first; the gradient then darkens it from nothing at the top to about 38
        // percent black at the bottom.
        brushedMetal (image, image.getBounds(), metalDeep, 31, 0.5f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), 0.0f, 0.0f, juce::Colour (0x60000000), 0.0f,
                                                 (float) image.getHeight(), false));
        g.fillAll();
    }

    // The lists draw their track in the panel's near-black and then veil the whole list with
    // its background, so the thumb is a light brushed-metal slider with a dark rim: it must
    // read at a glance against that track.
    void gridThumb (juce::Graphics& g, juce::Image& image)
    {
        const auto box = image.getBounds().toFloat().reduced (0.5f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffb4b7be), 0.0f, 0.0f, juce::Colour (0xff6c6f77),
                                                 box.getWidth(), 0.0f, false));
        g.fillRoundedRectangle (box, 4.0f);
        g.setColour (juce::Colour (0x60000000));
        // Grooves lie at rows 16, 21 and 26, and the amber bar below covers the middle one. Their
        // 13 pixels from x 6 are centred only in an image 25 pixels wide.
        for (int i = 0; i < 3; ++i)
            g.fillRect (6.0f, 16.0f + 5.0f * i, 13.0f, 1.0f);
        g.setColour (amber);
        g.fillRect (6.0f, 21.0f, 13.0f, 2.0f);
        bevel (g, box, 4.0f, true);
        g.setColour (juce::Colour (0xff0a0a0b));
        g.drawRoundedRectangle (box, 4.0f, 1.0f);
    }
} // namespace DisplayImages
