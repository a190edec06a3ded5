/*
 * Paints the textures and small parts from which the skin's pictures are built. brushedMetal and
 * speckle work on pixels through BitmapData and draw their numbers from a generator seeded by the
 * caller, while bevel, displayWell and lamp draw through a Graphics. brushedMetal replaces what is
 * there, so it has to run before anything drawn on top of it. The Graphics steps leave their last
 * fill set in g, so a caller sets its own colour before drawing on.
 */
#include "PaintKit.h"

namespace PaintKit
{
    namespace
    {
        // Rounds first, then limits, because a bare cast would wrap: 256 would turn into 0, a
        // black dot in a bright streak.
        juce::uint8 clampByte (float v) { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (v)); }
    } // namespace

    void brushedMetal (juce::Image& image, juce::Rectangle<int> area, juce::Colour base, int seed, float strength)
    {
        // setPixelColour does not check its coordinates in a release build, so the area must lie
        // inside the image.
        area = area.getIntersection (image.getBounds());
        juce::Random random (seed);
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            // One number is drawn per row and one per pixel, so the marks depend on the area's
            // size as well as on the seed. At strength 1 a row shifts by at most 5 levels.
            const float rowShift = (random.nextFloat() - 0.5f) * 10.0f * strength;
            float streak = 0.0f;
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                // A slow random walk along the row gives the long brushing marks.
                streak = streak * 0.96f + (random.nextFloat() - 0.5f) * 2.2f * strength;
                // The 0.96 decay keeps the walk bounded: steps of at most 1.1 add up to less than
                // 1.1 / 0.04 = 27.5 levels at strength 1.
                const float d = rowShift + streak;
                pixels.setPixelColour (x, y,
                                       juce::Colour (clampByte (base.getRed() + d), clampByte (base.getGreen() + d),
                                                     clampByte (base.getBlue() + d * 1.1f), base.getAlpha()));
            }
        }
    }

    void speckle (juce::Image& image, juce::Colour colour, int maxAlpha, int seed)
    {
        // nextInt excludes its upper bound, hence maxAlpha + 1 below: 28 gives alphas from 0 to
        // 28.
        juce::Random random (seed);
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
        // Laid over what is there (the brushed metal under it), not in its place; over a
        // cleared image this is the speckle alone.
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                pixels.setPixelColour (x, y,
                                       pixels.getPixelColour (x, y).overlaidWith (
                                           colour.withAlpha ((juce::uint8) random.nextInt (maxAlpha + 1))));
    }

    void bevel (juce::Graphics& g, juce::Rectangle<float> box, float corner, bool raised, float thickness)
    {
        // These are the top and bottom colours of the gradient; for a sunken box the top one is
        // the dark one.
        const auto light = juce::Colour (raised ? 0x40ffffff : 0x70000000);
        const auto dark = juce::Colour (raised ? 0x80000000 : 0x28ffffff);
        g.setGradientFill (
            juce::ColourGradient (light, box.getX(), box.getY(), dark, box.getX(), box.getBottom(), false));
        // The stroke is centred on its path, so insetting by half the thickness keeps it inside
        // the box.
        g.drawRoundedRectangle (box.reduced (thickness * 0.5f), corner, thickness);
    }

    void displayWell (juce::Graphics& g, juce::Rectangle<float> box, float corner)
    {
        g.setColour (glass);
        g.fillRoundedRectangle (box, corner);
        // The shadow ends after 6 pixels, or at half the height of a box lower than 12, and stays
        // transparent below that, so filling the whole box darkens only its top.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x70000000), box.getX(), box.getY(),
                                                 juce::Colour (0x00000000), box.getX(),
                                                 box.getY() + juce::jmin (6.0f, box.getHeight() * 0.5f), false));
        g.fillRoundedRectangle (box, corner);
        bevel (g, box, corner, false);
    }

    void lamp (juce::Graphics& g, juce::Rectangle<float> lens, float level)
    {
        // The glow goes under the lens. For a lens 14 wide it fades out at radius 10.5, inside the
        // ellipse's 11.9, so no rim shows.
        if (level > 0.0f)
        {
            g.setGradientFill (juce::ColourGradient (
                amber.withAlpha (0.55f * level), lens.getCentreX(), lens.getCentreY(), amber.withAlpha (0.0f),
                lens.getCentreX() + lens.getWidth() * 0.75f, lens.getCentreY(), true));
            g.fillEllipse (lens.expanded (lens.getWidth() * 0.35f, lens.getHeight() * 0.35f));
        }
        // Only the glow scales with level; the lens itself has two states, so 0.1 and 1 give it
        // the same colours.
        const auto core = level > 0.0f ? amberBright.interpolatedWith (amber, 0.4f) : amberDim.darker (0.4f);
        const auto rim = level > 0.0f ? amber.darker (0.3f) : juce::Colour (0xff24180a);
        g.setGradientFill (juce::ColourGradient (core, lens.getCentreX(), lens.getY() + lens.getHeight() * 0.35f, rim,
                                                 lens.getRight(), lens.getBottom(), true));
        g.fillEllipse (lens);
        g.setColour (juce::Colour (0x90000000));
        g.drawEllipse (lens, 0.8f);
        g.setColour (juce::Colours::white.withAlpha (level > 0.0f ? 0.55f : 0.15f));
        g.fillEllipse (lens.getX() + lens.getWidth() * 0.28f, lens.getY() + lens.getHeight() * 0.15f,
                       lens.getWidth() * 0.3f, lens.getHeight() * 0.25f);
    }

    juce::Font font (float height, bool bold)
    {
        return juce::Font ("Arial", height, bold ? juce::Font::bold : juce::Font::plain);
    }
    juce::Image paintedAtOwnSize (int width, int height, void (*paint) (juce::Graphics&, juce::Image&),
                                  juce::Image::PixelFormat heldAs)
    {
        // A software image lets paint mix Graphics calls with direct pixel writes, both landing in
        // the same memory in call order. It starts out transparent.
        juce::Image picture (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        {
            // The block ends the Graphics before the picture is converted or handed back.
            juce::Graphics g (picture);
            paint (g, picture);
        }
        return heldAs == juce::Image::ARGB ? picture : picture.convertedToFormat (heldAs);
    }
} // namespace PaintKit
