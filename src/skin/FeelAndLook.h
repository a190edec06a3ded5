#pragma once

#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

// The skin of the screens: framed panel backgrounds of any size composed from edge strips,
// corners, a surface tile repeated down the panel and a texture stretched over it, and thin
// frames around displays. Never shown: it holds the images and draws the composites. Both
// image sets are decoded on first use.
class FeelAndLook final : public juce::Component
{
public:
    struct PanelImages
    {
        juce::Image top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight, tile, texture;
    };

    struct FrameImages
    {
        juce::Image topLeft, topRight, bottomRight, bottomLeft, top, bottom, left, right;
    };

    FeelAndLook() = default;

    // A framed panel of width x height at g's origin; only the alpha of shade matters (the
    // texture's opacity).
    void drawFramedPanel (juce::Graphics& g, int width, int height, juce::Colour shade);
    // A plain framed panel (edges and corners on a flat dark fill) at (x, y).
    void drawFramedPanelAt (juce::Graphics& g, int x, int y, int width, int height);
    // A thin frame running 2 to 6 pixels outside the box.
    void drawThinFrame (juce::Graphics& g, int x, int y, int width, int height);

    PanelImages panelImages;
    FrameImages frameImages;
    bool frameSetLoaded = false;
    bool panelSetLoaded = false;

    // Where the surface tiles of a panel of height h go: the y and the rows drawn of each
    // piece (a last piece of negative height draws nothing).
    struct TilePiece
    {
        int y;
        int rows;
    };
    static juce::Array<TilePiece> surfacePieces (int height);

private:
    void loadPanelSet();
    void loadFrameSet();
    static void drawEdgesAndCorners (juce::Graphics& g, const PanelImages& images, int w, int h);
    // The framed panel put together from its pieces.
    static juce::Image putTogether (const PanelImages& images, int w, int h, juce::Colour shade);

    // A panel is put together from ten pictures, most of them stretched: done on every paint it
    // took a repaint of Program mode a fifth of its time. Each one put together is kept, by its
    // size and shade, the most recently drawn last, until the kept panels would hold more pixels
    // than composedPixelLimit. (A plain panel, a fill and its edges, is drawn straight.)
    struct ComposedPanel
    {
        int width, height;
        juce::uint32 shade;
        juce::Image image;
    };
    const juce::Image& composedPanel (int w, int h, juce::Colour shade);

    std::vector<ComposedPanel> composedPanels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeelAndLook)
};

// A black rectangle of the outer size, centred on the inner box whose top-left is (x, y).
void drawBlackBackdrop (juce::Graphics& g, int x, int y, int outerWidth, int outerHeight, int innerWidth,
                        int innerHeight);

// The frame of a bank chooser: arrow caps, a grey title bar with the text and a rounded outline.
void drawArrowSelector (juce::Graphics& g, int x, int y, int width, const juce::String& text);
