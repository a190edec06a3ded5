/*
 * Paints the bitmaps of a skin's controls with JUCE: strips of knob frames, switches, lamps, value
 * boxes and drawbars. Apart from the drawbar helper, each function outside the inner namespace
 * takes a Graphics and its Image and paints one picture, keeping no state for the next. Many
 * coordinates are fixed numbers that presuppose an image of a certain size, while the switches and
 * the wide box measure the image. Lit, pressed and recoloured variants share a helper, so the look
 * changes but not the position.
 */
#include "PaintKit.h"
#include "SkinTable.h"

namespace ControlImages
{
    using namespace PaintKit;

    namespace
    {
        // The pitch leaves one unpainted column between frames. Frame n starts at n * 47, so the
        // last one starts at 2538 and the strip needs at least 2584 columns.
        constexpr int knobFrames = 55, knobPitch = 47, knobSize = 46;
        // Radians clockwise from twelve o'clock, about 135 degrees to either side, which puts the
        // gap of the scale at the bottom.
        constexpr float arcStart = -2.35f, arcEnd = 2.35f;

        void knobFrame (juce::Graphics& g, float x0, float position, bool lit)
        {
            const float cx = x0 + knobSize * 0.5f, cy = knobSize * 0.5f;
            // Position runs from 0 to 1; 0.5 gives angle 0, a pointer straight up.
            const float angle = arcStart + position * (arcEnd - arcStart);

            // Scale track round the cap, then the lit part up to the value.
            juce::Path track;
            track.addCentredArc (cx, cy, 19.5f, 19.5f, 0.0f, arcStart, arcEnd, true);
            g.setColour (juce::Colour (0xff0c0c0d));
            // The 3-pixel stroke at radius 19.5 reaches out to 21, inside the frame's half width
            // of 23, and in to 18, clear of the cap's dark rim at 16.5.
            g.strokePath (track,
                          juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            // At zero the track stays empty; a rounded stroke without length could still leave a
            // dot.
            if (position > 0.0f)
            {
                juce::Path value;
                value.addCentredArc (cx, cy, 19.5f, 19.5f, 0.0f, arcStart, angle, true);
                g.setColour (lit ? amberBright : amber.withMultipliedBrightness (0.75f));
                // Both widths stay below the track's 3 pixels, so a dark border remains on either
                // side of the value.
                g.strokePath (value, juce::PathStrokeType (lit ? 2.4f : 1.8f, juce::PathStrokeType::curved,
                                                           juce::PathStrokeType::rounded));
            }

            // The cap: dark knurled metal, lit from the top left.
            const auto cap = juce::Rectangle<float> (cx - 15.0f, cy - 15.0f, 30.0f, 30.0f);
            g.setColour (juce::Colour (0xa0000000));
            g.fillEllipse (cap.expanded (1.5f));
            g.setGradientFill (juce::ColourGradient (metalLight, cap.getX(), cap.getY(), metalDeep, cap.getRight(),
                                                     cap.getBottom(), false));
            g.fillEllipse (cap);
            const auto face = cap.reduced (4.0f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3b40), face.getCentreX(), face.getY(),
                                                     juce::Colour (0xff202125), face.getCentreX(), face.getBottom(),
                                                     false));
            g.fillEllipse (face);
            g.setColour (highlight);
            g.drawEllipse (face, 0.8f);

            // Pointer line on the cap.
            const auto tip = juce::Point<float> (cx + std::sin (angle) * 13.0f, cy - std::cos (angle) * 13.0f);
            // Y grows downward, hence the minus before the cosine: at position 1 the tip lies
            // about 9 right of and 9 below the centre. The line runs from radius 5 to 13, across
            // the face's edge at 11 but short of the cap's at 15.
            const auto inner = juce::Point<float> (cx + std::sin (angle) * 5.0f, cy - std::cos (angle) * 5.0f);
            g.setColour (lit ? amberBright : juce::Colour (0xffe8e2d6));
            g.drawLine ({ inner, tip }, 2.0f);
        }

        void knobs (juce::Graphics& g, bool lit)
        {
            for (int n = 0; n < knobFrames; ++n)
            {
                // Restores the full clip after each frame. The frames do not overlap, so reducing
                // an already reduced clip would leave nothing to paint from the second frame on.
                juce::Graphics::ScopedSaveState s (g);
                g.reduceClipRegion (n * knobPitch, 0, knobSize, knobSize);
                // Dividing by 54 rather than 55 lets the last frame reach exactly 1; frame 27 is
                // the middle.
                knobFrame (g, (float) (n * knobPitch), n / (float) (knobFrames - 1), lit);
            }
        }

        void switchFace (juce::Graphics& g, juce::Image& image, bool pressed)
        {
            const auto box = image.getBounds().toFloat();
            g.setGradientFill (juce::ColourGradient (pressed ? metalDeep : metalLight, 0.0f, 0.0f,
                                                     pressed ? metal : metalDark, 0.0f, box.getHeight(), false));
            g.fillRoundedRectangle (box, 2.0f);
            bevel (g, box, 2.0f, !pressed);
            if (pressed)
            {
                g.setColour (amber.withAlpha (0.7f));
                g.fillRect (box.getCentreX() - 6.0f, box.getBottom() - 2.5f, 12.0f, 1.0f);
            }
        }

        // The parameter box: one recessed well cut in three so that it stretches to any width.
        void boxPiece (juce::Graphics& g, juce::Image&, float left, float width)
        {
            // The well may reach past the image on purpose: an end that falls outside is cut off,
            // and the piece runs straight to that edge.
            displayWell (g, { left, 1.0f, width, 22.0f }, 3.0f);
        }
    } // namespace

    void knobStrip (juce::Graphics& g, juce::Image&) { knobs (g, false); }
    void knobStripLit (juce::Graphics& g, juce::Image&) { knobs (g, true); }

    void knobShadow (juce::Graphics& g, juce::Image&)
    {
        // Drawn down and to the right of the knob (its centre lies at 13, 9 of this image).
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x80000000), 16.0f, 13.0f, juce::Colour (0x00000000),
                                                 16.0f + 21.0f, 13.0f, true));
        // Circle and gradient share the centre 16, 13 and the radius 21, so the shadow has faded
        // to nothing where the fill stops. Shrinking the circle alone would show a hard edge.
        g.fillEllipse (-5.0f, -8.0f, 42.0f, 42.0f);
    }

    void sliderThumb (juce::Graphics& g, juce::Image&)
    {
        const auto box = juce::Rectangle<float> (0.5f, 0.5f, 35.0f, 12.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5c62), 0.0f, 0.0f, juce::Colour (0xff1c1d20), 0.0f,
                                                 13.0f, false));
        g.fillRoundedRectangle (box, 2.5f);
        g.setColour (juce::Colour (0x30ffffff));
        for (float y : { 3.0f, 9.0f })
            g.fillRect (4.0f, y, 28.0f, 1.0f);
        g.setColour (amber);
        // Reaches one pixel beyond the grip lines at each end, 3 to 33 against 4 to 32, and like
        // them is centred on the body at x = 18.
        g.fillRect (3.0f, 6.0f, 30.0f, 1.2f);
        bevel (g, box, 2.5f, true);
    }

    // Both lamps use the same rectangle, so exchanging the images changes the light without moving
    // it.
    void ledOff (juce::Graphics& g, juce::Image&) { lamp (g, { 5.5f, 2.0f, 8.0f, 8.0f }, 0.0f); }
    void ledOn (juce::Graphics& g, juce::Image&) { lamp (g, { 5.5f, 2.0f, 8.0f, 8.0f }, 1.0f); }

    void valueBoxBody (juce::Graphics& g, juce::Image&) { displayWell (g, { 0.0f, 1.0f, 206.0f, 20.0f }, 3.0f); }

    void valueBoxCap (juce::Graphics& g, juce::Image&)
    {
        // Starting at -8 cuts the left end off at the image's edge, so only the right end at x =
        // 13 shows. Top and height equal those of valueBoxBody, which lets the two meet without a
        // step.
        displayWell (g, { -8.0f, 1.0f, 21.0f, 20.0f }, 3.0f);
        juce::Path mark;
        mark.addTriangle (4.0f, 9.0f, 10.0f, 9.0f, 7.0f, 13.0f);
        g.setColour (amber.withAlpha (0.8f));
        g.fillPath (mark);
    }

    void glassOverlay (juce::Graphics& g, juce::Image& image)
    {
        g.setGradientFill (
            juce::ColourGradient (juce::Colour (0x16ffffff), 0.0f, 0.0f, juce::Colour (0x00ffffff), 0.0f, 8.0f, false));
        // Covers rows 1 to 8 and leaves a one-pixel margin at the top and sides; the sheen has
        // faded out by y = 8.
        g.fillRect (1, 1, image.getWidth() - 2, 8);
    }

    void valueField (juce::Graphics& g, juce::Image& image) { displayWell (g, image.getBounds().toFloat(), 2.0f); }

    void smallSwitch (juce::Graphics& g, juce::Image& image) { switchFace (g, image, false); }
    void smallSwitchPressed (juce::Graphics& g, juce::Image& image) { switchFace (g, image, true); }

    // A drawbar with its footage stops 1 to 8 engraved on the shaft and a head of the given
    // colours (light, dark) with a contrasting mark.
    void drawbarWithHead (juce::Graphics& g, juce::Colour light, juce::Colour dark, juce::Colour mark)
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8a8c92), 12.0f, 0.0f, juce::Colour (0xff2a2b2e),
                                                 20.0f, 0.0f, false));
        // The shaft runs one pixel under the head, which starts at y = 100 and is painted later,
        // so no gap opens between them.
        g.fillRect (12.0f, 0.0f, 8.0f, 101.0f);
        g.setFont (juce::Font (8.0f, juce::Font::bold));
        for (int i = 1; i <= 8; ++i)
        {
            g.setColour (juce::Colour (0x60000000));
            g.fillRect (12.0f, i * 11.5f, 8.0f, 1.0f);
            g.setColour (juce::Colour (0xffd8d8d8));
            // The numbers count down from the top: i = 1 writes 8 and i = 8 writes 1. Each text
            // box ends at its engraved line, for i = 2 from y = 13 to 23 with the line at 23.
            g.drawText (juce::String (9 - i), 12, (int) (i * 11.5f) - 10, 8, 10, juce::Justification::centred, false);
        }

        const auto head = juce::Rectangle<float> (1.0f, 100.0f, 30.0f, 50.0f);
        g.setGradientFill (
            juce::ColourGradient (light, head.getX(), head.getY(), dark, head.getRight(), head.getBottom(), false));
        g.fillRoundedRectangle (head, 5.0f);
        g.setColour (juce::Colour (0xff1e1a14));
        // Inset by half the line width, so the outline stays within the head's own edge.
        g.drawRoundedRectangle (head.reduced (0.5f), 5.0f, 1.0f);
        g.setColour (mark);
        g.fillRoundedRectangle (head.getX() + 6.0f, head.getY() + 20.0f, 18.0f, 3.0f, 1.5f);
    }

    void drawbar (juce::Graphics& g, juce::Image&)
    {
        // The light head takes a dark mark; the brown and black heads below take light ones.
        drawbarWithHead (g, juce::Colour (0xffeee6d6), juce::Colour (0xffb9ae98), amber.darker (0.5f));
    }
    void drawbarBrown (juce::Graphics& g, juce::Image&)
    {
        drawbarWithHead (g, juce::Colour (0xff9a5a32), juce::Colour (0xff4e2812), juce::Colour (0xffe8d2b0));
    }
    void drawbarBlack (juce::Graphics& g, juce::Image&)
    {
        drawbarWithHead (g, juce::Colour (0xff4a4a4e), juce::Colour (0xff101012), juce::Colour (0xffd0d0d0));
    }

    // The ends at -8 and 18 both fall outside an image narrower than 18, leaving a middle piece
    // without ends.
    void boxBody (juce::Graphics& g, juce::Image& image) { boxPiece (g, image, -8.0f, 26.0f); }
    void boxLeftEnd (juce::Graphics& g, juce::Image& image) { boxPiece (g, image, 0.0f, 20.0f); }
    void boxRightEnd (juce::Graphics& g, juce::Image& image) { boxPiece (g, image, -10.0f, 20.0f); }

    void wideBox (juce::Graphics& g, juce::Image& image)
    {
        const auto box = juce::Rectangle<float> (0.0f, 1.0f, (float) image.getWidth(), 20.0f);
        displayWell (g, box, 3.0f);
        g.setColour (amber.withAlpha (0.35f));
        // Keeps 3 pixels from both sides whatever the width: in a 100-pixel image it runs from x =
        // 3 to 97.
        g.fillRect (box.getX() + 3.0f, box.getBottom() - 2.0f, box.getWidth() - 6.0f, 1.0f);
    }
} // namespace ControlImages
