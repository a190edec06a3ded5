#include "PaintKit.h"
#include "SkinTable.h"
#include "skin/AboutFace.h"

namespace ShellImages
{
    using namespace PaintKit;

    namespace
    {
        // The word mark: "ZERVA" in wide amber capitals over a faint engraved shadow, with the
        // product line beside it in small metal letters.
        void wordMark (juce::Graphics& g, juce::Rectangle<float> area, float height)
        {
            auto mark = font (height, true).withExtraKerningFactor (0.18f);
            const auto nameArea = area.withWidth (area.getWidth() * 0.58f);
            g.setFont (mark);
            g.setColour (juce::Colour (0xc0000000));
            g.drawText ("ZERVA", nameArea.translated (2.0f, 2.0f), juce::Justification::centredLeft, false);
            g.setGradientFill (
                juce::ColourGradient (amberBright, 0.0f, nameArea.getY(), amber, 0.0f, nameArea.getBottom(), false));
            g.drawText ("ZERVA", nameArea, juce::Justification::centredLeft, false);

            g.setFont (font (height * 0.36f, false).withExtraKerningFactor (0.22f));
            g.setColour (juce::Colour (0xffb8bac0));
            g.drawFittedText ("CONTROLLER", area.withTrimmedLeft (area.getWidth() * 0.6f).toNearestInt(),
                              juce::Justification::centredLeft, 1, 1.0f);
        }

        // One caption tool glyph in a 16 x 17 cell: 0 close, 1 minimise, 2 full screen.
        void toolGlyph (juce::Graphics& g, int tool, float x, bool lit)
        {
            const auto cell = juce::Rectangle<float> (x, 0.0f, 16.0f, 17.0f);
            const auto face = cell.reduced (1.0f, 1.5f);
            g.setGradientFill (juce::ColourGradient (lit ? juce::Colour (0xff4a3a22) : metalLight, 0.0f, face.getY(),
                                                     lit ? juce::Colour (0xff2a1e10) : metalDark, 0.0f,
                                                     face.getBottom(), false));
            g.fillRoundedRectangle (face, 3.0f);
            bevel (g, face, 3.0f, true);

            g.setColour (lit ? amberBright : juce::Colour (0xffc8cad0));
            const auto c = face.getCentre();
            if (tool == 0)
            {
                g.drawLine (c.x - 3.5f, c.y - 3.5f, c.x + 3.5f, c.y + 3.5f, 1.8f);
                g.drawLine (c.x - 3.5f, c.y + 3.5f, c.x + 3.5f, c.y - 3.5f, 1.8f);
            }
            else if (tool == 1)
            {
                g.fillRect (c.x - 4.0f, c.y + 2.5f, 8.0f, 2.0f);
            }
            else
            {
                g.drawRect (juce::Rectangle<float> (c.x - 4.0f, c.y - 4.0f, 8.0f, 8.0f), 1.5f);
                g.fillRect (c.x - 4.0f, c.y - 4.0f, 8.0f, 2.5f);
            }
        }

        void toolStrip (juce::Graphics& g, bool lit)
        {
            // The buttons start at 0, 18 and 34, each 16 pixels wide.
            for (int tool = 0; tool < 3; ++tool)
                toolGlyph (g, tool, (float) (tool == 0 ? 0 : 18 + 16 * (tool - 1)), lit);
        }
    } // namespace

    // The word mark painted at 564 x 62, scaled down into the 225 x 24 the caption bar shows
    // (logo): bold shapes only.
    static void logoPainted (juce::Graphics& g, juce::Image&)
    {
        wordMark (g, juce::Rectangle<float> (4.0f, 2.0f, 556.0f, 58.0f), 56.0f);
    }

    void logo (juce::Graphics& g, juce::Image& image)
    {
        const auto painted = paintedAtOwnSize (564, 62, logoPainted, juce::Image::ARGB);
        g.setColour (juce::Colours::black);
        g.drawImage (painted, 0, 0, image.getWidth(), image.getHeight(), 0, 0, painted.getWidth(), painted.getHeight());
    }

    // A column of brushed metal, 10 x 68; the main editor shows rows 48 to 67 stretched along
    // its footer (footerTexture), so those rows carry a recessed tread with a lit upper lip.
    static void footerColumn (juce::Graphics& g, juce::Image& image)
    {
        brushedMetal (image, image.getBounds(), metalDark, 811, 0.6f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff26272b), 0.0f, 48.0f, juce::Colour (0xff111214),
                                                 0.0f, 68.0f, false));
        g.fillRect (0, 48, image.getWidth(), 20);
        g.setColour (juce::Colour (0x50ffffff));
        g.fillRect (0, 48, image.getWidth(), 1);
        g.setColour (juce::Colour (0xa0000000));
        g.fillRect (0, 49, image.getWidth(), 1);
        g.fillRect (0, 67, image.getWidth(), 1);
    }

    void footerTexture (juce::Graphics& g, juce::Image& image)
    {
        const auto column = paintedAtOwnSize (10, 68, footerColumn, juce::Image::ARGB);
        g.setColour (juce::Colours::black);
        g.drawImage (column, 0, 0, image.getWidth(), image.getHeight(), 0, 48, 10, 20);
    }

    void aboutPicture (juce::Graphics& g, juce::Image& image)
    {
        const int w = image.getWidth(), h = image.getHeight();
        brushedMetal (image, image.getBounds(), metalDeep, 4711, 0.8f);
        speckle (image, juce::Colours::white, 10, 4712);

        // A framed plate in the middle with the word mark and a row of stylised keys under it.
        const auto plate = juce::Rectangle<float> (112.0f, 190.0f, 800.0f, 330.0f);
        g.setColour (juce::Colour (0x90000000));
        g.fillRoundedRectangle (plate.translated (0.0f, 6.0f), 14.0f);
        g.setGradientFill (juce::ColourGradient (metal, 0.0f, plate.getY(), metalDark, 0.0f, plate.getBottom(), false));
        g.fillRoundedRectangle (plate, 14.0f);
        bevel (g, plate, 14.0f, true, 2.0f);
        wordMark (g, juce::Rectangle<float> (160.0f, 220.0f, 720.0f, 110.0f), 96.0f);

        const auto well = juce::Rectangle<float> (160.0f, 360.0f, 704.0f, 130.0f);
        displayWell (g, well, 6.0f);
        const int whiteKeys = 29;
        const float keyWidth = (well.getWidth() - 16.0f) / (float) whiteKeys;
        for (int k = 0; k < whiteKeys; ++k)
        {
            const auto key = juce::Rectangle<float> (well.getX() + 8.0f + k * keyWidth, well.getY() + 10.0f,
                                                     keyWidth - 2.0f, well.getHeight() - 20.0f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe9e6dd), 0.0f, key.getY(),
                                                     juce::Colour (0xffb9b5aa), 0.0f, key.getBottom(), false));
            g.fillRoundedRectangle (key, 2.0f);
        }
        for (int k = 0; k < whiteKeys - 1; ++k)
        {
            const int inOctave = k % 7;
            if (inOctave == 2 || inOctave == 6)
                continue;
            const auto key = juce::Rectangle<float> (well.getX() + 8.0f + (k + 1) * keyWidth - keyWidth * 0.32f,
                                                     well.getY() + 10.0f, keyWidth * 0.62f, well.getHeight() * 0.55f);
            g.setColour (juce::Colour (0xff0d0d0f));
            g.fillRoundedRectangle (key, 2.0f);
        }

        // Two amber lamps on the plate, as on the instrument's front.
        lamp (g, juce::Rectangle<float> (plate.getRight() - 60.0f, plate.getY() + 24.0f, 14.0f, 14.0f), 1.0f);
        lamp (g, juce::Rectangle<float> (plate.getRight() - 36.0f, plate.getY() + 24.0f, 14.0f, 14.0f), 0.0f);

        // A thin rule above the maker's lines, which the panel writes at x 570.
        g.setColour (juce::Colour (0x40ffffff));
        g.fillRect (570, 700, w - 620, 1);
        g.setColour (juce::Colour (0x60000000));
        g.fillRect (0, h - 4, w, 4);
    }

    // The about panel as the window shows it before its editor is built: the picture with the
    // texts the panel draws over it, by the same code.
    void startUpPicture (juce::Graphics& g, juce::Image& image)
    {
        aboutPicture (g, image);
        AboutFace::paintAllTexts (g);
    }

    void windowTools (juce::Graphics& g, juce::Image&) { toolStrip (g, false); }
    void windowToolsLit (juce::Graphics& g, juce::Image&) { toolStrip (g, true); }

    // A flat dark face, a light left edge, a slightly lighter top line and a dark bottom edge;
    // fully opaque, drawn at half size, so every edge is two pixels here.
    void libButtonBar (juce::Graphics& g, juce::Image& image)
    {
        const auto w = image.getWidth(), h = image.getHeight();
        g.fillAll (juce::Colour (0xFF1D1D1D));
        g.setColour (juce::Colour (0xFF4A4747));
        g.fillRect (0, 0, 2, h);
        g.setColour (juce::Colour (0xFF353333));
        g.fillRect (2, 0, w - 2, 2);
        g.setColour (juce::Colour (0xFF0A0A0A));
        g.fillRect (2, h - 2, w - 2, 2);
    }

    // The bar's right end, closing with a black edge.
    void libButtonCap (juce::Graphics& g, juce::Image& image)
    {
        const auto w = image.getWidth(), h = image.getHeight();
        g.fillAll (juce::Colour (0xFF1D1D1D));
        g.setColour (juce::Colour (0xFF353333));
        g.fillRect (0, 0, w - 2, 2);
        g.setColour (juce::Colour (0xFF0A0A0A));
        g.fillRect (0, h - 2, w, 2);
        g.setColour (juce::Colour (0xFF000000));
        g.fillRect (w - 2, 0, 2, h);
    }
} // namespace ShellImages
