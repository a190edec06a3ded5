#pragma once

#include <juce_graphics/juce_graphics.h>

// Shared colours and drawing steps of the skin: dark brushed metal, soft bevels and warm amber
// lights. Every image is drawn from these so that the screens read as one instrument panel.
namespace PaintKit
{
    const juce::Colour metalDeep{ 0xff141517 };
    const juce::Colour metalDark{ 0xff1d1e21 };
    const juce::Colour metal{ 0xff2b2c30 };
    const juce::Colour metalLight{ 0xff45474c };
    const juce::Colour highlight{ 0x38ffffff };
    const juce::Colour shadow{ 0x90000000 };
    const juce::Colour amber{ 0xffffa928 };
    const juce::Colour amberBright{ 0xffffd27a };
    const juce::Colour amberDim{ 0xff5a3a12 };
    const juce::Colour glass{ 0xff0b0c0d };

    // Horizontal brushing: each row shifted a little in brightness, with faint streaks along x.
    // The seed keeps every image the same from build to build.
    void brushedMetal (juce::Image& image, juce::Rectangle<int> area, juce::Colour base, int seed,
                       float strength = 1.0f);

    // Speckle of the given colour with per-pixel alpha up to maxAlpha, laid over the image's
    // pixels (on its own, a texture laid over panels).
    void speckle (juce::Image& image, juce::Colour colour, int maxAlpha, int seed);

    // A raised or sunken edge around a rounded box: light on the lit side, dark on the other.
    void bevel (juce::Graphics& g, juce::Rectangle<float> box, float corner, bool raised, float thickness = 1.0f);

    // A recessed display well: near-black glass with an inner shadow along the top.
    void displayWell (juce::Graphics& g, juce::Rectangle<float> box, float corner);

    // A round amber lamp with a glow; level 0 is off (a dark lens), 1 fully lit.
    void lamp (juce::Graphics& g, juce::Rectangle<float> lens, float level);

    // A picture painted at its own size into one of its own, in the format the program held it
    // (RGB for a ".rgb" picture, ARGB otherwise), for a picture drawn from it at the size a
    // screen shows it: the screen then copies that picture at every paint instead of scaling
    // this one, and the scaling, done here by the same drawing from the same pixels, gives the
    // same picture.
    juce::Image paintedAtOwnSize (int width, int height, void (*paint) (juce::Graphics&, juce::Image&),
                                  juce::Image::PixelFormat heldAs);

    // The program's face: "Arial", which the look-and-feel maps to "Liberation Sans" where needed.
    juce::Font font (float height, bool bold = false);
} // namespace PaintKit
