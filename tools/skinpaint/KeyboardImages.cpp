#include "PaintKit.h"
#include "SkinTable.h"

using namespace PaintKit;

namespace KeyboardImages
{
    namespace
    {
        // Semitones 0-11 that are black keys.
        bool isBlack (int semitone)
        {
            return semitone == 1 || semitone == 3 || semitone == 6 || semitone == 8 || semitone == 10;
        }

        // A whole keyboard in miniature, as many octaves as fit: seven white keys per octave and
        // the black keys at the left edges keyLeft gives inside the octave, so that the widgets'
        // note positions land on the drawn keys.
        void miniatureKeyboard (juce::Graphics& g, juce::Image& image, float octaveWidth, const int* keyLeft,
                                float blackWidth)
        {
            const float h = (float) image.getHeight();
            const float w = (float) image.getWidth();
            g.setColour (juce::Colour (0xffd8d6cf));
            g.fillRect (0.0f, 0.0f, w, h);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), 0.0f, 0.0f, juce::Colour (0x40000000),
                                                     0.0f, h, false));
            g.fillRect (0.0f, 0.0f, w, h);
            const float whiteWidth = octaveWidth / 7.0f;
            g.setColour (juce::Colour (0xff5c5a55));
            for (float x = 0.0f; x < w; x += whiteWidth)
                g.fillRect (x, 0.0f, 1.0f, h);
            for (float o = 0.0f; o < w; o += octaveWidth)
                for (int s = 0; s < 12; ++s)
                    if (isBlack (s))
                    {
                        const float x = o + (float) keyLeft[s];
                        g.setColour (juce::Colour (0xff141416));
                        g.fillRect (x, 0.0f, blackWidth, h * 0.6f);
                        g.setColour (juce::Colour (0x30ffffff));
                        g.fillRect (x + 0.5f, h * 0.6f - 1.5f, blackWidth - 1.0f, 1.0f);
                    }
            g.setColour (metalDeep);
            g.drawRect (0.0f, 0.0f, w, h, 1.0f);
        }

        // One full-size piano key: ivory or ebony, its face shaded so that a pressed key sinks
        // (darker top, shorter lit front edge).
        void whiteKey (juce::Graphics& g, juce::Image& image, bool down)
        {
            const auto box = image.getBounds().toFloat().reduced (1.0f, 0.0f);
            juce::ColourGradient face (juce::Colour (down ? 0xffb9b6ad : 0xffe9e6dd), 0.0f, 0.0f,
                                       juce::Colour (down ? 0xffcfccc2 : 0xfff8f6f0), 0.0f, box.getBottom(), false);
            face.addColour (0.08, juce::Colour (down ? 0xffc4c1b8 : 0xfff1eee6));
            g.setGradientFill (face);
            g.fillRoundedRectangle (box.withTrimmedTop (-4.0f), 4.0f);
            // Shadow of the key board's lip along the top.
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xa0000000), 0.0f, 0.0f, juce::Colour (0x00000000),
                                                     0.0f, down ? 26.0f : 14.0f, false));
            g.fillRect (box.withHeight (down ? 26.0f : 14.0f));
            // The front edge: a lit lip when up, hidden when down.
            const float lip = down ? 4.0f : 10.0f;
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xffffffff), 0.0f, box.getBottom() - lip,
                                                     juce::Colour (0xff8a877f), 0.0f, box.getBottom(), false));
            g.fillRect (box.getX(), box.getBottom() - lip, box.getWidth(), lip);
            g.setColour (juce::Colour (0xff2a2a2a));
            g.fillRect (0.0f, 0.0f, 1.0f, (float) image.getHeight());
            g.fillRect ((float) image.getWidth() - 1.0f, 0.0f, 1.0f, (float) image.getHeight());
            if (down)
            {
                g.setColour (amber.withAlpha (0.55f));
                g.fillRect (box.getX() + 6.0f, box.getBottom() - 16.0f, box.getWidth() - 12.0f, 3.0f);
            }
        }

        void blackKey (juce::Graphics& g, juce::Image& image, bool down)
        {
            const auto box = image.getBounds().toFloat();
            g.setColour (juce::Colour (0xff050506));
            g.fillRect (box);
            const auto top = box.reduced (3.0f, 0.0f).withTrimmedBottom (down ? 6.0f : 14.0f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (down ? 0xff101012 : 0xff26272b), 0.0f, 0.0f,
                                                     juce::Colour (down ? 0xff1a1b1e : 0xff3a3b40), 0.0f,
                                                     top.getBottom(), false));
            g.fillRoundedRectangle (top.withTrimmedTop (-4.0f), 3.0f);
            g.setColour (highlight);
            g.fillRect (top.getX() + 2.0f, 0.0f, 1.5f, top.getBottom() - 4.0f);
            // The sloped front of the key.
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff55565b), 0.0f, top.getBottom(),
                                                     juce::Colour (0xff0c0c0e), 0.0f, box.getBottom(), false));
            g.fillRect (box.getX() + 1.0f, top.getBottom(), box.getWidth() - 2.0f, box.getBottom() - top.getBottom());
            if (down)
            {
                g.setColour (amber.withAlpha (0.6f));
                g.fillRect (top.getX() + 5.0f, top.getBottom() - 12.0f, top.getWidth() - 10.0f, 2.0f);
            }
        }
    } // namespace

    void whiteKeyUp (juce::Graphics& g, juce::Image& image) { whiteKey (g, image, false); }
    void whiteKeyDown (juce::Graphics& g, juce::Image& image) { whiteKey (g, image, true); }
    void blackKeyUp (juce::Graphics& g, juce::Image& image) { blackKey (g, image, false); }
    void blackKeyDown (juce::Graphics& g, juce::Image& image) { blackKey (g, image, true); }

    void octavePicture (juce::Graphics& g, juce::Image& image)
    {
        // 25 pixels per octave; the black keys start where the octave strip's note positions
        // say a semitone lies.
        static const int left[12] = { 0, 4, 0, 9, 0, 0, 14, 0, 20, 0, 23, 0 };
        miniatureKeyboard (g, image, 25.0f, left, 2.0f);
    }

    void zoneKeys505 (juce::Graphics& g, juce::Image& image)
    {
        static const int left[12] = { 0, 5, 0, 12, 0, 0, 22, 0, 33, 0, 41, 0 };
        miniatureKeyboard (g, image, 49.0f, left, 4.0f);
    }

    void zoneKeys341 (juce::Graphics& g, juce::Image& image)
    {
        static const int left[12] = { 0, 4, 0, 9, 0, 0, 19, 0, 24, 0, 29, 0 };
        miniatureKeyboard (g, image, 35.0f, left, 2.0f);
    }

    void layerKeys301 (juce::Graphics& g, juce::Image& image)
    {
        // 28 pixels per octave: the layer rows shade the keys outside a layer's range at
        // these same positions.
        static const int left[12] = { 0, 3, 0, 7, 0, 0, 15, 0, 19, 0, 23, 0 };
        miniatureKeyboard (g, image, 28.0f, left, 2.0f);
    }

    void topBand (juce::Graphics& g, juce::Image& image)
    {
        // The keyboard strip's grip: brushed metal with a row of grip slots and an amber hairline.
        brushedMetal (image, image.getBounds(), metal, 41, 0.8f);
        const float w = (float) image.getWidth();
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x20ffffff), 0.0f, 0.0f, juce::Colour (0x50000000), 0.0f,
                                                 (float) image.getHeight(), false));
        g.fillRect (image.getBounds());
        for (float x = 8.0f; x < w; x += 12.0f)
        {
            g.setColour (juce::Colour (0x80000000));
            g.fillRoundedRectangle (x, 4.0f, 3.0f, 10.0f, 1.5f);
            g.setColour (highlight);
            g.fillRect (x + 3.0f, 5.0f, 1.0f, 9.0f);
        }
        g.setColour (amberDim);
        g.fillRect (0.0f, (float) image.getHeight() - 2.0f, w, 1.0f);
    }

    void panelTexture (juce::Graphics& g, juce::Image& image)
    {
        brushedMetal (image, image.getBounds(), metalDark, 73, 1.2f);
        speckle (image, juce::Colour (0xffffffff), 18, 74);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x18ffffff), 0.0f, 0.0f, juce::Colour (0x40000000), 0.0f,
                                                 (float) image.getHeight(), false));
        g.fillRect (image.getBounds());
    }
} // namespace KeyboardImages
