/*
 * Builds panel backgrounds and frames of any size from small skin pictures. A framed panel comes
 * from composedPanel(), which returns a kept image or has putTogether() lay edges, surface tiles
 * and texture into a new one; plain panels and thin frames go straight into the caller's context.
 * Each picture set is loaded by the first draw that needs it. JUCE draws images at the current
 * colour's opacity, so the class sets black before them.
 */
#include "FeelAndLook.h"

#include "SkinImage.h"

#include <algorithm>

namespace
{
    constexpr int tileWidth = 1009;
    constexpr int tileHeight = 114;
    // The top of the tenth whole tile: 5 + 9 * 114.
    constexpr int lastTileY = 1031;
    // What the kept panels may hold: the panels of the editor and of the screens opened last
    // (8 MB).
    constexpr long long composedPixelLimit = 2 * 1024 * 1024;
    const juce::Colour plainPanelFill (0xff161616);
} // namespace

void FeelAndLook::loadPanelSet()
{
    // The values fill PanelImages in the order its members are declared, so both lists must change
    // together.
    panelImages = { ZERVA_SKIN (panel_top_argb),       ZERVA_SKIN (panel_bottom_rgb),
                    ZERVA_SKIN (panel_left_argb),      ZERVA_SKIN (panel_right_argb),
                    ZERVA_SKIN (panel_corner_tl_argb), ZERVA_SKIN (panel_corner_tr_argb),
                    ZERVA_SKIN (panel_corner_bl_argb), ZERVA_SKIN (panel_corner_br_argb),
                    ZERVA_SKIN (panel_tile_rgb),       ZERVA_SKIN (panel_texture_argb) };
    panelSetLoaded = true;
}

void FeelAndLook::loadFrameSet()
{
    frameImages = { ZERVA_SKIN (frame_corner_tl_argb), ZERVA_SKIN (frame_corner_tr_argb),
                    ZERVA_SKIN (frame_corner_br_argb), ZERVA_SKIN (frame_corner_bl_argb),
                    ZERVA_SKIN (frame_top_argb),       ZERVA_SKIN (frame_bottom_argb),
                    ZERVA_SKIN (frame_left_argb),      ZERVA_SKIN (frame_right_argb) };
    frameSetLoaded = true;
}

// For h = 300 whole tiles go at 5 and 119, as 300 reaches 119 + 124 but not 233 + 124; the last
// piece, 300 - 233 - 5 = 62 rows at 233, ends 5 rows above the bottom.
juce::Array<FeelAndLook::TilePiece> FeelAndLook::surfacePieces (int h)
{
    juce::Array<TilePiece> pieces;
    if (h < tileHeight)
    {
        pieces.add ({ 5, h - 10 });
        return pieces;
    }

    pieces.add ({ 5, tileHeight });
    int y = 5;
    // The next whole tile goes at y + 114 only while the panel reaches 124 rows past it.
    while (y + tileHeight <= lastTileY && h >= y + tileHeight + 124)
    {
        y += tileHeight;
        pieces.add ({ y, tileHeight });
    }
    // 1269 is 1031 + 114 + 124, where the loop's rule would allow an eleventh tile; from that
    // height on no last piece is added.
    if (!(y == lastTileY && h >= 1269))
        pieces.add ({ y + tileHeight, h - (y + tileHeight) - 5 });
    return pieces;
}

// The corners go on last, over the ends of the strips. The top left one's width places the others,
// so all four must be squares of one size.
void FeelAndLook::drawEdgesAndCorners (juce::Graphics& g, const PanelImages& p, int w, int h)
{
    g.drawImage (p.top, 0, 0, w, 7, 0, 0, p.top.getWidth(), p.top.getHeight());
    g.drawImage (p.bottom, 0, h - 7, w, 7, 0, 0, p.bottom.getWidth(), p.bottom.getHeight());
    g.drawImage (p.left, 0, 0, 7, h, 0, 0, p.left.getWidth(), p.left.getHeight());
    g.drawImage (p.right, w - 7, 0, 7, h, 0, 0, p.right.getWidth(), p.right.getHeight());
    const int c = p.topLeft.getWidth();
    g.drawImageAt (p.topLeft, 0, 0);
    g.drawImageAt (p.topRight, w - c, 0);
    g.drawImageAt (p.bottomLeft, 0, h - c);
    g.drawImageAt (p.bottomRight, w - c, h - c);
}

void FeelAndLook::drawFramedPanel (juce::Graphics& g, int w, int h, juce::Colour shade)
{
    if (w <= 0 || h <= 0)
        return;
    g.setColour (juce::Colours::black);
    g.drawImageAt (composedPanel (w, h, shade), 0, 0);
}

void FeelAndLook::drawFramedPanelAt (juce::Graphics& g, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    // Drawn straight where it goes: a flat fill and the thin strips along its edges cost less
    // than copying a kept picture of it, and nothing has to be put together first (a picture of
    // the selectors' 992 x 614 panel is 2.4 MB of fresh memory at the first paint).
    if (!panelSetLoaded)
        loadPanelSet();
    const juce::Graphics::ScopedSaveState state (g);
    g.setOrigin (x, y);
    g.setColour (plainPanelFill);
    g.fillRect (0, 0, w, h);
    g.setColour (juce::Colours::black);
    drawEdgesAndCorners (g, panelImages, w, h);
}

// The order of the layers matters: the opaque tiles start 5 pixels in and cover the inner 2 pixels
// of the 7-pixel strips, and the texture lies over everything.
juce::Image FeelAndLook::putTogether (const PanelImages& images, int w, int h, juce::Colour shade)
{
    juce::Image panel (juce::Image::ARGB, w, h, true);
    {
        juce::Graphics pg (panel);
        pg.setColour (juce::Colours::black);
        drawEdgesAndCorners (pg, images, w, h);
        // Below the tile's width its left part shows unscaled; from it up the tile is stretched.
        const int sourceWidth = w < tileWidth ? w - 10 : tileWidth;
        for (const auto& piece : surfacePieces (h))
            if (piece.rows > 0 && sourceWidth > 0)
                pg.drawImage (images.tile, 5, piece.y, w - 10, piece.rows, 0, 0, sourceWidth, piece.rows);

        pg.setColour (shade);
        pg.drawImage (images.texture, 0, 0, w, h, 0, 0, images.texture.getWidth(), images.texture.getHeight());
    }
    return panel;
}

// The reference returned points into composedPanels and holds only until the next call, which may
// reorder, erase or reallocate; drawFramedPanel() draws from it at once.
const juce::Image& FeelAndLook::composedPanel (int w, int h, juce::Colour shade)
{
    const auto kept = std::find_if (composedPanels.begin(), composedPanels.end(),
                                    [&] (const ComposedPanel& p)
                                    { return p.width == w && p.height == h && p.shade == shade.getARGB(); });
    if (kept != composedPanels.end())
    {
        // Moves the panel found to the back, so the front stays the one drawn longest ago.
        std::rotate (kept, kept + 1, composedPanels.end());
        return composedPanels.back().image;
    }

    if (!panelSetLoaded)
        loadPanelSet();
    auto panel = putTogether (panelImages, w, h, shade);

    const auto pixelsOf = [] (const ComposedPanel& p) { return (long long) p.width * p.height; };
    // The new panel is counted first. Three of 992 x 614 (609088 pixels each) fit; a fourth makes
    // 2436352, over the limit of 2097152, so the oldest goes. A panel over the limit by itself
    // empties the list and is still kept.
    long long keptPixels = (long long) w * h;
    for (const auto& p : composedPanels)
        keptPixels += pixelsOf (p);
    auto oldest = composedPanels.begin();
    for (; oldest != composedPanels.end() && keptPixels > composedPixelLimit; ++oldest)
        keptPixels -= pixelsOf (*oldest);
    composedPanels.erase (composedPanels.begin(), oldest);
    composedPanels.push_back ({ w, h, shade.getARGB(), std::move (panel) });
    return composedPanels.back().image;
}

// The strips fill the gaps between the corners: for h = 100 the left one runs 92 rows from y + 4
// to y + 96, where the bottom corner starts. At 8 pixels or less nothing is left to fill.
void FeelAndLook::drawThinFrame (juce::Graphics& g, int x, int y, int w, int h)
{
    if (!frameSetLoaded)
        loadFrameSet();

    const auto& f = frameImages;
    g.setColour (juce::Colours::black);
    g.drawImageAt (f.topLeft, x - 6, y - 6);
    g.drawImageAt (f.topRight, x + w - 4, y - 6);
    g.drawImageAt (f.bottomRight, x + w - 4, y + h - 4);
    g.drawImageAt (f.bottomLeft, x - 6, y + h - 4);
    if (h > 8)
    {
        g.drawImage (f.left, x - 6, y + 4, 4, h - 8, 0, 0, f.left.getWidth(), f.left.getHeight());
        g.drawImage (f.right, x + w + 2, y + 4, 4, h - 8, 0, 0, f.right.getWidth(), f.right.getHeight());
    }
    if (w > 8)
    {
        g.drawImage (f.top, x + 4, y - 6, w - 8, 4, 0, 0, f.top.getWidth(), f.top.getHeight());
        g.drawImage (f.bottom, x + 4, y + h + 2, w - 8, 4, 0, 0, f.bottom.getWidth(), f.bottom.getHeight());
    }
}

// An outer width of 120 around an inner 100 starts 10 pixels left of x. No colour is set on g, so
// the backdrop takes the opacity g already has.
void drawBlackBackdrop (juce::Graphics& g, int x, int y, int outerWidth, int outerHeight, int innerWidth,
                        int innerHeight)
{
    if (outerWidth <= 0 || outerHeight <= 0)
        return;
    juce::Image backdrop (juce::Image::ARGB, outerWidth, outerHeight, true);
    backdrop.clear (backdrop.getBounds(), juce::Colours::black);
    g.drawImageAt (backdrop, x - (outerWidth - innerWidth) / 2, y - (outerHeight - innerHeight) / 2);
}

// The layout takes the caps as 12 pixels wide, hence the bar's width - 24. The outline is 210
// pixels high whatever the width.
void drawArrowSelector (juce::Graphics& g, int x, int y, int width, const juce::String& text)
{
    g.setColour (juce::Colours::black);
    g.drawImageAt (ZERVA_SKIN (arrow_left_argb), x, y);
    g.drawImageAt (ZERVA_SKIN (arrow_right_argb), x + width - 12, y);
    g.setColour (juce::Colour (0xffa8a8a8));
    g.fillRect (x + 12, y, width - 24, 14);
    g.setColour (juce::Colour (0xffb1b1b1));
    g.drawRoundedRectangle ((float) x, (float) y, (float) width, 210.0f, 12.0f, 1.9f);
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (text, x, y, width, 14, juce::Justification::centred, true);
}
