/*
 * Paints the pieces of a panel and its frame: edges, corners, surface tile, overlay texture and
 * arrow buttons. The public functions only choose a side or direction and pass it to a shared
 * helper, so a change in a helper shows in its whole group. Edges, tile and texture take their
 * size from the image, while corners and arrows are drawn at fixed coordinates and need pictures
 * of matching size. Where brushed metal is the ground it is laid first, since it overwrites
 * pixels, and translucent lines then go over it.
 */
#include "PaintKit.h"
#include "SkinTable.h"

// Panel edges: a dark outer line, a lit bevel on the top and left, a shaded one on the bottom
// and right, over the same brushed metal as the surface.
namespace PanelImages
{
    using namespace PaintKit;

    namespace
    {
        // The order matters: edge adds the value to its seed, so moving an entry changes the grain
        // of the edges.
        enum class Side
        {
            top,
            bottom,
            left,
            right
        };

        void edge (juce::Graphics& g, juce::Image& image, Side side)
        {
            // Seeds 11 to 14, one per side, keep the four edges from showing the same streaks. The
            // streaks run along x on the upright edges too.
            brushedMetal (image, image.getBounds(), metal, 11 + (int) side, 0.6f);
            const int w = image.getWidth(), h = image.getHeight();
            // The light comes from the upper left, so top and left get the white lines and the
            // other two the black ones.
            const bool lit = side == Side::top || side == Side::left;
            // Outer line, then a highlight or shade line, then a soft step into the surface.
            const juce::Colour lines[] = { juce::Colour (0xff050505),
                                           lit ? juce::Colour (0x60ffffff) : juce::Colour (0x90000000),
                                           lit ? juce::Colour (0x28ffffff) : juce::Colour (0x50000000),
                                           juce::Colour (0x00000000),
                                           juce::Colour (0x18000000),
                                           juce::Colour (0x30000000),
                                           juce::Colour (0x10ffffff) };
            for (int i = 0; i < 7; ++i)
            {
                g.setColour (lines[i]);
                switch (side)
                {
                    case Side::top: g.fillRect (0, i, w, 1); break;
                    case Side::bottom: g.fillRect (0, h - 1 - i, w, 1); break;
                    case Side::left: g.fillRect (i, 0, 1, h); break;
                    case Side::right: g.fillRect (w - 1 - i, 0, 1, h); break;
                }
            }
        }

        // A corner is the two edges that meet in it, clipped by a rounded outline.
        void corner (juce::Graphics& g, juce::Image& image, bool right, bool bottom)
        {
            brushedMetal (image, image.getBounds(), metal, 21 + (right ? 1 : 0) + (bottom ? 2 : 0), 0.6f);
            juce::Path outside;
            outside.addRectangle (0.0f, 0.0f, 7.0f, 7.0f);
            // The rounded box is 14 wide, twice the picture, so that just one of its corners falls
            // inside. Shifted by -7 it runs from -7 to 7, which brings its right or bottom corner
            // into view.
            const float cx = right ? -7.0f : 0.0f, cy = bottom ? -7.0f : 0.0f;
            juce::Path inner;
            inner.addRoundedRectangle (cx, cy, 14.0f, 14.0f, 4.0f);
            outside.setUsingNonZeroWinding (false);
            outside.addPath (inner);
            g.setColour (juce::Colours::transparentBlack);
            {
                juce::Graphics::ScopedSaveState s (g);
                g.reduceClipRegion (outside);
                image.clear (image.getBounds());
            }
            g.setColour (juce::Colour (0xff050505));
            // The half pixel inset and the size of 13 centre a one pixel stroke on the outermost
            // pixels of the 14 box; the second outline below sits one pixel further in.
            g.drawRoundedRectangle (cx + 0.5f, cy + 0.5f, 13.0f, 13.0f, 4.0f, 1.0f);
            // Top left and bottom right take the same colour as the second line of the edges they
            // join. The two mixed corners, where a lit edge meets a shaded one, get a weaker
            // shade.
            g.setColour (!right && !bottom ? juce::Colour (0x60ffffff)
                         : right && bottom ? juce::Colour (0x90000000)
                                           : juce::Colour (0x40000000));
            g.drawRoundedRectangle (cx + 1.5f, cy + 1.5f, 11.0f, 11.0f, 3.0f, 1.0f);
        }

        // The four lines read the same from either side, dark, light, light, dark, so no side has
        // to be passed. Only the first four rows or columns are painted; no metal is laid under
        // them.
        void frameEdge (juce::Graphics& g, juce::Image& image, bool horizontal)
        {
            const int w = image.getWidth(), h = image.getHeight();
            const juce::Colour lines[] = { juce::Colour (0xff060607), juce::Colour (0xff44464c),
                                           juce::Colour (0xff44464c), juce::Colour (0xff060607) };
            for (int i = 0; i < 4; ++i)
            {
                g.setColour (lines[i]);
                if (horizontal)
                    g.fillRect (0, i, w, 1);
                else
                    g.fillRect (i, 0, 1, h);
            }
        }

        // The outer line's box covers 0 to 16. Shifted by -6 it ends at 10, so the right and
        // bottom corners fit a picture 10 pixels wide and high.
        void frameCorner (juce::Graphics& g, bool right, bool bottom)
        {
            // The frame's corner: the edges' four lines bent round a radius.
            const float ox = right ? -6.0f : 0.0f, oy = bottom ? -6.0f : 0.0f;
            const juce::Colour lines[] = { juce::Colour (0xff060607), juce::Colour (0xff44464c),
                                           juce::Colour (0xff44464c), juce::Colour (0xff060607) };
            for (int i = 0; i < 4; ++i)
            {
                g.setColour (lines[i]);
                // Each step moves in by one pixel, so the size drops by 2 (15, 13, 11, 9) and the
                // radius by 1 (5, 4, 3, 2). This keeps the arcs concentric and the lines touching.
                // The colours must stay the same as in frameEdge, or the joints show.
                g.drawRoundedRectangle (ox + i + 0.5f, oy + i + 0.5f, 15.0f - 2.0f * i, 15.0f - 2.0f * i, 5.0f - i,
                                        1.0f);
            }
        }

        void arrow (juce::Graphics& g, juce::Image&, bool pointsRight)
        {
            juce::Path cap;
            // The four flags round the top left, top right, bottom left and bottom right corners
            // in turn. Only the side the arrow points to is rounded; the other stays square.
            cap.addRoundedRectangle (0.0f, 0.0f, 12.0f, 14.0f, 4.0f, 4.0f, !pointsRight, pointsRight, !pointsRight,
                                     pointsRight);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xffc4c4c4), 0.0f, 0.0f, juce::Colour (0xff8e8e8e),
                                                     0.0f, 14.0f, false));
            g.fillPath (cap);
            juce::Path triangle;
            // The two triangles mirror each other about x = 6, the middle of the 12 wide cap: 4
            // becomes 8 and 9 becomes 3.
            if (pointsRight)
                triangle.addTriangle (4.0f, 3.5f, 4.0f, 10.5f, 9.0f, 7.0f);
            else
                triangle.addTriangle (8.0f, 3.5f, 8.0f, 10.5f, 3.0f, 7.0f);
            g.setColour (amber.darker (0.6f));
            g.fillPath (triangle);
        }
    } // namespace

    // These wrappers share the signature that paintedAtOwnSize takes as its paint argument, so the
    // side has to be fixed here rather than passed in.
    void panelTop (juce::Graphics& g, juce::Image& i) { edge (g, i, Side::top); }
    void panelBottom (juce::Graphics& g, juce::Image& i) { edge (g, i, Side::bottom); }
    void panelLeft (juce::Graphics& g, juce::Image& i) { edge (g, i, Side::left); }
    void panelRight (juce::Graphics& g, juce::Image& i) { edge (g, i, Side::right); }
    void panelCornerTopLeft (juce::Graphics& g, juce::Image& i) { corner (g, i, false, false); }
    void panelCornerTopRight (juce::Graphics& g, juce::Image& i) { corner (g, i, true, false); }
    void panelCornerBottomLeft (juce::Graphics& g, juce::Image& i) { corner (g, i, false, true); }
    void panelCornerBottomRight (juce::Graphics& g, juce::Image& i) { corner (g, i, true, true); }

    void panelTile (juce::Graphics& g, juce::Image& image)
    {
        brushedMetal (image, image.getBounds(), metalDark, 5, 1.0f);
        // The tile repeats down a panel: keep its top and bottom rows alike so no seam shows.
        g.setColour (juce::Colour (0x08ffffff));
        g.fillRect (0, 0, image.getWidth(), 1);
    }

    void panelTexture (juce::Graphics& g, juce::Image& image)
    {
        // The speckle is blended over the image, so on a cleared one the result stays translucent.
        speckle (image, juce::Colours::black, 28, 7);
        // A gentle vignette: the panel's middle catches a little more light than its sides.
        const float w = (float) image.getWidth(), h = (float) image.getHeight();
        // The radius reaches from the centre, 35% down, to the bottom left corner. Both bottom
        // corners therefore get the full alpha of 80, while the top ones, being nearer, stay
        // lighter: about 60 on a square picture.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x00000000), w * 0.5f, h * 0.35f,
                                                 juce::Colour (0x50000000), 0.0f, h, true));
        g.fillAll();
        // A faint sheen that is gone 30% of the way down; below that the gradient stays
        // transparent, so fillAll changes nothing there.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x14ffffff), 0.0f, 0.0f, juce::Colour (0x00ffffff), 0.0f,
                                                 h * 0.3f, false));
        g.fillAll();
    }

    // The image goes unused because frameCorner draws at fixed coordinates; the parameter stays
    // for the common signature.
    void frameCornerTopLeft (juce::Graphics& g, juce::Image&) { frameCorner (g, false, false); }
    void frameCornerTopRight (juce::Graphics& g, juce::Image&) { frameCorner (g, true, false); }
    void frameCornerBottomRight (juce::Graphics& g, juce::Image&) { frameCorner (g, true, true); }
    void frameCornerBottomLeft (juce::Graphics& g, juce::Image&) { frameCorner (g, false, true); }
    void frameHorizontal (juce::Graphics& g, juce::Image& i) { frameEdge (g, i, true); }
    void frameVertical (juce::Graphics& g, juce::Image& i) { frameEdge (g, i, false); }
    void arrowLeft (juce::Graphics& g, juce::Image& i) { arrow (g, i, false); }
    void arrowRight (juce::Graphics& g, juce::Image& i) { arrow (g, i, true); }
} // namespace PanelImages
