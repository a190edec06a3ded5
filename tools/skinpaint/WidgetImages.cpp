#include "PaintKit.h"
#include "SkinTable.h"

namespace WidgetImages
{
    using namespace PaintKit;

    namespace
    {
        // Painted at 200 pixels a frame, drawn at 100.
        constexpr int bigKnobFrames = 36, bigKnobPitch = 201, bigKnobSize = 200;
        constexpr int bigKnobDrawnPitch = 101, bigKnobDrawnSize = 100;

        // The pointer angle a frame of the big knob shows, clockwise from straight down: the
        // knob draws frame s for the detent ((s + 16) mod 35).
        float bigKnobAngle (int frame)
        {
            return (float) ((frame + 16) % 35) * juce::MathConstants<float>::twoPi / 35.0f;
        }

        void bigKnobFrame (juce::Graphics& g, float x0, float angle)
        {
            const float cx = x0 + bigKnobSize * 0.5f, cy = bigKnobSize * 0.5f;
            const auto body = juce::Rectangle<float> (cx - 94.0f, cy - 94.0f, 188.0f, 188.0f);

            // Skirt with its knurling, then the dished cap lit from the top left.
            g.setGradientFill (juce::ColourGradient (metalLight, body.getX(), body.getY(), metalDeep, body.getRight(),
                                                     body.getBottom(), false));
            g.fillEllipse (body);
            g.setColour (juce::Colour (0x50000000));
            for (int i = 0; i < 90; ++i)
            {
                // The ridges turn with the knob so that a turn reads as movement.
                const float a = angle + i * juce::MathConstants<float>::twoPi / 90.0f;
                const float s = std::sin (a), c = std::cos (a);
                g.drawLine (cx + s * 82.0f, cy + c * 82.0f, cx + s * 93.0f, cy + c * 93.0f, 1.6f);
            }
            bevel (g, body, 94.0f, true, 2.0f);

            const auto cap = body.reduced (18.0f);
            g.setColour (juce::Colour (0x90000000));
            g.fillEllipse (cap.expanded (3.0f));
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3c3d42), cap.getCentreX(), cap.getY(),
                                                     juce::Colour (0xff18191b), cap.getCentreX(), cap.getBottom(),
                                                     false));
            g.fillEllipse (cap);
            g.setColour (highlight);
            g.drawEllipse (cap.reduced (1.0f), 1.2f);

            // Pointer: an amber dimple near the rim and a faint groove towards the hub.
            const float s = -std::sin (angle), c = std::cos (angle);
            const juce::Point<float> dot (cx + s * 56.0f, cy + c * 56.0f);
            g.setColour (juce::Colour (0x40000000));
            g.drawLine (cx + s * 20.0f, cy + c * 20.0f, cx + s * 48.0f, cy + c * 48.0f, 4.0f);
            lamp (g, juce::Rectangle<float> (14.0f, 14.0f).withCentre (dot), 1.0f);
        }
    } // namespace

    // The strip at the size it is painted; the program draws it at half that (bigKnobStrip).
    static void bigKnobStripPainted (juce::Graphics& g, juce::Image&)
    {
        for (int n = 0; n < bigKnobFrames; ++n)
        {
            juce::Graphics::ScopedSaveState s (g);
            g.reduceClipRegion (n * bigKnobPitch, 0, bigKnobSize, bigKnobSize);
            bigKnobFrame (g, (float) (n * bigKnobPitch), bigKnobAngle (n));
        }
    }

    void bigKnobStrip (juce::Graphics& g, juce::Image&)
    {
        const auto painted =
            paintedAtOwnSize (bigKnobFrames * bigKnobPitch - 1, bigKnobSize, bigKnobStripPainted, juce::Image::ARGB);
        g.setColour (juce::Colours::black);
        for (int n = 0; n < bigKnobFrames; ++n)
            g.drawImage (painted, n * bigKnobDrawnPitch, 0, bigKnobDrawnSize, bigKnobDrawnSize, n * bigKnobPitch, 0,
                         bigKnobSize, bigKnobSize);
    }

    void vuStrip (juce::Graphics& g, juce::Image& image)
    {
        // Lit from the bottom: green through amber to red at the top, with a dark gap between
        // the cells.
        const int h = image.getHeight();
        for (int y = 0; y < h; ++y)
        {
            const float up = 1.0f - (float) y / (float) (h - 1);
            const auto colour = up < 0.6f    ? juce::Colour (0xff4fd05a).interpolatedWith (amber, up / 0.6f)
                                : up < 0.85f ? amber.interpolatedWith (juce::Colour (0xffff5a2a), (up - 0.6f) / 0.25f)
                                             : juce::Colour (0xffff3a20);
            g.setColour (y % 3 == 2 ? colour.darker (1.5f) : colour);
            g.fillRect (0, y, image.getWidth(), 1);
        }
    }

    // The cheek at the width it is painted, 22 pixels; the editor draws it 16 wide (woodSide).
    static void woodSidePainted (juce::Graphics& g, juce::Image& image)
    {
        // Dark stained wood: long grain lines running down the cheek, finished with a sheen on
        // the outer edge.
        const int w = image.getWidth(), h = image.getHeight();
        g.fillAll (juce::Colour (0xff3a2214));
        juce::Random random (5021);
        for (int line = 0; line < 26; ++line)
        {
            float x = random.nextFloat() * (float) w;
            const auto tone =
                juce::Colour (0xff2a160b).interpolatedWith (juce::Colour (0xff5a3720), random.nextFloat());
            g.setColour (tone.withAlpha (0.55f + 0.4f * random.nextFloat()));
            juce::Path grain;
            grain.startNewSubPath (x, 0.0f);
            for (int y = 16; y <= h; y += 16)
            {
                x = juce::jlimit (0.0f, (float) w, x + (random.nextFloat() - 0.5f) * 1.6f);
                grain.lineTo (x, (float) y);
            }
            g.strokePath (grain, juce::PathStrokeType (0.6f + random.nextFloat() * 1.4f));
        }
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x30ffe0c0), 0.0f, 0.0f, juce::Colour (0x00000000),
                                                 (float) w * 0.6f, 0.0f, false));
        g.fillRect (0, 0, w, h);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), (float) w * 0.5f, 0.0f,
                                                 juce::Colour (0x90000000), (float) w, 0.0f, false));
        g.fillRect (0, 0, w, h);
    }

    void woodSide (juce::Graphics& g, juce::Image& image)
    {
        const auto painted = paintedAtOwnSize (22, image.getHeight(), woodSidePainted, juce::Image::RGB);
        g.setColour (juce::Colours::black);
        g.drawImage (painted, 0, 0, image.getWidth(), image.getHeight(), 0, 0, painted.getWidth(), painted.getHeight());
    }

    namespace
    {
        void sliderArrow (juce::Graphics& g, juce::Image& image, int quarterTurns)
        {
            const auto box = image.getBounds().toFloat();
            g.setGradientFill (juce::ColourGradient (metalLight, 0.0f, 0.0f, metalDark, 0.0f, box.getHeight(), false));
            g.fillRoundedRectangle (box, 2.0f);
            bevel (g, box, 2.0f, true);
            juce::Path arrow;
            arrow.addTriangle (4.0f, 10.5f, 12.0f, 10.5f, 8.0f, 5.0f);
            // Down, left and right are the up arrow turned about the image's centre.
            arrow.applyTransform (
                juce::AffineTransform::rotation (quarterTurns * juce::MathConstants<float>::halfPi, 8.0f, 8.0f));
            g.setColour (amber);
            g.fillPath (arrow);
        }
    } // namespace

    void sliderArrowUp (juce::Graphics& g, juce::Image& image) { sliderArrow (g, image, 0); }
    void sliderArrowDown (juce::Graphics& g, juce::Image& image) { sliderArrow (g, image, 2); }
    void scrollArrowLeft (juce::Graphics& g, juce::Image& image) { sliderArrow (g, image, 3); }
    void scrollArrowRight (juce::Graphics& g, juce::Image& image) { sliderArrow (g, image, 1); }

    void scrollThumbWide (juce::Graphics& g, juce::Image& image)
    {
        // The tall thumb laid on its side.
        juce::Image tall (juce::Image::ARGB, image.getHeight(), image.getWidth(), true);
        {
            juce::Graphics t (tall);
            sliderThumbTall (t, tall);
        }
        g.drawImageTransformed (tall, juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi)
                                          .translated (0.0f, (float) image.getHeight()));
    }

    void sliderThumbTall (juce::Graphics& g, juce::Image& image)
    {
        const auto box = image.getBounds().toFloat().reduced (0.5f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5c62), 0.0f, 0.0f, juce::Colour (0xff1c1d20),
                                                 box.getWidth(), 0.0f, false));
        g.fillRoundedRectangle (box, 2.5f);
        g.setColour (juce::Colour (0x30ffffff));
        for (float y : { 8.0f, 13.0f, 28.0f, 33.0f })
            g.fillRect (3.0f, y, box.getWidth() - 6.0f, 1.0f);
        g.setColour (amber);
        g.fillRect (2.0f, box.getCentreY() - 0.6f, box.getWidth() - 4.0f, 1.2f);
        bevel (g, box, 2.5f, true);
    }

    void wheelStrip (juce::Graphics& g, juce::Image&)
    {
        // 35 pictures of the wheel seen from the front, turned from fully down (0) through rest
        // (17) to fully up (34): the ridges and the amber mark slide along the drum.
        for (int n = 0; n < 35; ++n)
        {
            juce::Graphics::ScopedSaveState s (g);
            const float x0 = (float) (68 * n + 1);
            g.reduceClipRegion (68 * n + 1, 0, 65, 260);
            g.setColour (metalDeep);
            g.fillRect (x0, 0.0f, 65.0f, 260.0f);
            const auto drum = juce::Rectangle<float> (x0 + 8.0f, 6.0f, 49.0f, 248.0f);
            juce::ColourGradient shade (juce::Colour (0xff0a0a0b), 0.0f, drum.getY(), juce::Colour (0xff0a0a0b), 0.0f,
                                        drum.getBottom(), false);
            shade.addColour (0.5, juce::Colour (0xff3e3f44));
            g.setGradientFill (shade);
            g.fillRoundedRectangle (drum, 6.0f);
            // Ridges at fixed angles round the drum, projected onto the face. A positive turn
            // rolls the face upwards, and y grows downwards, hence the minus signs below: the
            // mark sits low on picture 0 (value 0) and high on picture 34 (value 127).
            const float turn = (n - 17) / 17.0f * 1.2f;
            for (int r = -12; r <= 12; ++r)
            {
                const float a = r * 0.13f + turn;
                if (std::abs (a) >= 1.5f)
                    continue;
                const float y = drum.getCentreY() - std::sin (a) * drum.getHeight() * 0.5f;
                const float depth = std::cos (a);
                g.setColour (juce::Colour (0x70000000).withMultipliedAlpha (depth));
                g.fillRect (drum.getX() + 2.0f, y, drum.getWidth() - 4.0f, 1.5f);
                g.setColour (highlight.withMultipliedAlpha (depth));
                g.fillRect (drum.getX() + 2.0f, y + 1.5f, drum.getWidth() - 4.0f, 1.0f);
            }
            const float markY = drum.getCentreY() - std::sin (turn) * drum.getHeight() * 0.5f;
            g.setColour (amber.withMultipliedAlpha (std::cos (turn)));
            g.fillRect (drum.getX() + 4.0f, markY - 2.0f, drum.getWidth() - 8.0f, 4.0f);
            bevel (g, drum, 6.0f, false, 2.0f);
        }
    }
} // namespace WidgetImages
