#include "PaintKit.h"
#include "SkinTable.h"

namespace DisplayImages
{
    using namespace PaintKit;

    namespace
    {
        constexpr int sheetColumns = 21, sheetRows = 5;

        void keys (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, int count)
        {
            const float kw = a.getWidth() / (float) count;
            for (int k = 0; k < count; ++k)
            {
                g.setColour (c.withAlpha (0.85f));
                g.fillRect (a.getX() + k * kw + 0.5f, a.getY(), kw - 1.0f, a.getHeight());
            }
            g.setColour (juce::Colour (0xff101010));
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
                const float h = a.getHeight() * (0.25f + 0.75f * r.nextFloat());
                g.setColour (c.withAlpha (0.5f + 0.5f * (k % 2)));
                g.fillRoundedRectangle (a.getX() + k * bw + 1.0f, a.getBottom() - h, bw - 2.0f, h, 1.5f);
            }
        }

        void wave (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, int shape)
        {
            juce::Path p;
            for (int i = 0; i <= 64; ++i)
            {
                const float t = i / 64.0f, phase = t * juce::MathConstants<float>::twoPi * 2.0f;
                float v = std::sin (phase);
                if (shape == 1)
                    v = v >= 0.0f ? 1.0f : -1.0f;
                if (shape == 2)
                    v = 2.0f * (t * 2.0f - std::floor (t * 2.0f + 0.5f));
                if (shape == 3)
                    v = std::sin (phase) * std::exp (-2.0f * t);
                const auto pt =
                    juce::Point<float> (a.getX() + t * a.getWidth(), a.getCentreY() - v * a.getHeight() * 0.4f);
                i == 0 ? p.startNewSubPath (pt) : p.lineTo (pt);
            }
            g.setColour (c);
            g.strokePath (p, juce::PathStrokeType (2.0f));
        }

        void rings (juce::Graphics& g, juce::Rectangle<float> a, juce::Colour c, int count)
        {
            for (int k = 0; k < count; ++k)
            {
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
            const float spans[][2] = { { 0.0f, 0.45f }, { 0.3f, 0.8f }, { 0.55f, 1.0f }, { 0.1f, 0.65f } };
            for (int k = 0; k < 4; ++k)
            {
                g.setColour (c.withAlpha (0.35f + 0.15f * k));
                g.fillRoundedRectangle (a.getX() + spans[k][0] * a.getWidth(), a.getY() + k * h + 1.0f,
                                        (spans[k][1] - spans[k][0]) * a.getWidth(), h - 2.0f, 2.0f);
            }
        }

        // A category's picture: a motif of its family, tinted per row (its variants).
        void motif (juce::Graphics& g, juce::Rectangle<float> a, int column, int row)
        {
            const auto tint = amber.withRotatedHue (-0.03f * row).withMultipliedBrightness (1.0f - 0.08f * row);
            switch (column)
            {
                case 0:
                    if (row == 1)
                        zones (g, a, tint);
                    else
                    {
                        g.setColour (tint.withAlpha (0.5f));
                        g.drawHorizontalLine ((int) a.getCentreY(), a.getX(), a.getRight());
                    }
                    break;
                case 1:
                case 2:
                case 3:
                    keys (g, a, juce::Colour (0xffe9e4da).interpolatedWith (tint, 0.15f * column), 10 + 2 * row);
                    break;
                case 4: bars (g, a, tint, 9, 40 + row); break;
                case 5:
                case 6:
                case 7:
                case 8: wave (g, a, tint, (column + row) % 4); break;
                case 9:
                case 10:
                case 11: rings (g, a, tint, 2 + (column + row) % 3); break;
                case 12:
                case 13:
                case 14: bars (g, a, tint.withRotatedHue (0.05f), 5, column * 7 + row); break;
                case 15:
                case 16:
                    wave (g, a, tint, 0);
                    wave (g, a.translated (0.0f, 8.0f), tint.withAlpha (0.5f), 3);
                    break;
                default: rings (g, a, tint.withRotatedHue (0.02f * column), 1 + row % 3); break;
            }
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
                const auto cell = juce::Rectangle<float> (212.0f * column, 103.0f * row, 212.0f, 103.0f);
                juce::Graphics::ScopedSaveState s (g);
                g.reduceClipRegion (cell.toNearestInt());
                g.setGradientFill (juce::ColourGradient (juce::Colour (0xff26221c), cell.getX(), cell.getY(),
                                                         juce::Colour (0xff0d0c0b), cell.getRight(), cell.getBottom(),
                                                         false));
                g.fillRect (cell);
                // The name band of the display covers rows 27 to 51: keep the motif below it.
                motif (g, { cell.getX() + 60.0f, cell.getY() + 56.0f, 140.0f, 40.0f }, column, row);
                g.setColour (juce::Colour (0x20ffffff));
                g.drawRect (cell, 1.0f);
            }
    }

    void iconSheet (juce::Graphics& g, juce::Image&)
    {
        for (int row = 0; row < sheetRows; ++row)
            for (int column = 0; column < sheetColumns; ++column)
            {
                const auto cell = juce::Rectangle<float> (50.0f * column, 25.0f * row, 49.0f, 24.0f);
                juce::Graphics::ScopedSaveState s (g);
                g.reduceClipRegion (cell.toNearestInt());
                g.setColour (juce::Colour (0xff15130f));
                g.fillRoundedRectangle (cell, 3.0f);
                motif (g, cell.reduced (6.0f, 5.0f), column, row);
                g.setColour (juce::Colour (0x30ffffff));
                g.drawRoundedRectangle (cell.reduced (0.5f), 3.0f, 1.0f);
            }
    }

    void gridBackground (juce::Graphics& g, juce::Image& image)
    {
        brushedMetal (image, image.getBounds(), metalDeep, 31, 0.5f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), 0.0f, 0.0f, juce::Colour (0x60000000), 0.0f,
                                                 (float) image.getHeight(), false));
        g.fillAll();
    }

    void gridThumb (juce::Graphics& g, juce::Image& image)
    {
        const auto box = image.getBounds().toFloat().reduced (0.5f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff56585e), 0.0f, 0.0f, juce::Colour (0xff1e1f22),
                                                 box.getWidth(), 0.0f, false));
        g.fillRoundedRectangle (box, 4.0f);
        g.setColour (juce::Colour (0x50000000));
        for (int i = 0; i < 3; ++i)
            g.fillRect (6.0f, 16.0f + 5.0f * i, 13.0f, 1.0f);
        g.setColour (amber.withAlpha (0.8f));
        g.fillRect (6.0f, 21.0f, 13.0f, 1.0f);
        bevel (g, box, 4.0f, true);
    }
} // namespace DisplayImages
