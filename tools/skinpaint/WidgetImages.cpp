#include "PaintKit.h"
#include "SkinTable.h"

namespace WidgetImages
{
    using namespace PaintKit;

    namespace
    {
        constexpr int bigKnobFrames = 36, bigKnobPitch = 201, bigKnobSize = 200;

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
            g.setGradientFill (juce::ColourGradient (metalLight, body.getX (), body.getY (), metalDeep,
                                                     body.getRight (), body.getBottom (), false));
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
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3c3d42), cap.getCentreX (), cap.getY (),
                                                     juce::Colour (0xff18191b), cap.getCentreX (), cap.getBottom (),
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

    void bigKnobStrip (juce::Graphics& g, juce::Image&)
    {
        for (int n = 0; n < bigKnobFrames; ++n)
        {
            juce::Graphics::ScopedSaveState s (g);
            g.reduceClipRegion (n * bigKnobPitch, 0, bigKnobSize, bigKnobSize);
            bigKnobFrame (g, (float) (n * bigKnobPitch), bigKnobAngle (n));
        }
    }

    void vuStrip (juce::Graphics& g, juce::Image& image)
    {
        // Lit from the bottom: green through amber to red at the top, with a dark gap between
        // the cells.
        const int h = image.getHeight ();
        for (int y = 0; y < h; ++y)
        {
            const float up = 1.0f - (float) y / (float) (h - 1);
            const auto colour = up < 0.6f    ? juce::Colour (0xff4fd05a).interpolatedWith (amber, up / 0.6f)
                                : up < 0.85f ? amber.interpolatedWith (juce::Colour (0xffff5a2a), (up - 0.6f) / 0.25f)
                                             : juce::Colour (0xffff3a20);
            g.setColour (y % 3 == 2 ? colour.darker (1.5f) : colour);
            g.fillRect (0, y, image.getWidth (), 1);
        }
    }

    void woodSide (juce::Graphics& g, juce::Image& image)
    {
        // Dark stained wood: long grain lines running down the cheek, finished with a sheen on
        // the outer edge.
        const int w = image.getWidth (), h = image.getHeight ();
        g.fillAll (juce::Colour (0xff3a2214));
        juce::Random random (5021);
        for (int line = 0; line < 26; ++line)
        {
            float x = random.nextFloat () * (float) w;
            const auto tone =
                juce::Colour (0xff2a160b).interpolatedWith (juce::Colour (0xff5a3720), random.nextFloat ());
            g.setColour (tone.withAlpha (0.55f + 0.4f * random.nextFloat ()));
            juce::Path grain;
            grain.startNewSubPath (x, 0.0f);
            for (int y = 16; y <= h; y += 16)
            {
                x = juce::jlimit (0.0f, (float) w, x + (random.nextFloat () - 0.5f) * 1.6f);
                grain.lineTo (x, (float) y);
            }
            g.strokePath (grain, juce::PathStrokeType (0.6f + random.nextFloat () * 1.4f));
        }
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x30ffe0c0), 0.0f, 0.0f, juce::Colour (0x00000000),
                                                 (float) w * 0.6f, 0.0f, false));
        g.fillRect (0, 0, w, h);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), (float) w * 0.5f, 0.0f,
                                                 juce::Colour (0x90000000), (float) w, 0.0f, false));
        g.fillRect (0, 0, w, h);
    }
} // namespace WidgetImages
