#include "i_Image.h"

i_Image::i_Image (int m)
    : imageA (m == 1 ? ZERVA_SKIN_PICTURE (keyboard_band_png) : ZERVA_SKIN_PICTURE (keyboard_texture_png))
    , mode (m)
{
}

void i_Image::paint (juce::Graphics& g)
{
    const int w = getWidth();
    if (mode == 1)
    {
        const int bw = imageA.getWidth(), bh = imageA.getHeight();
        // A stretched layer for the body of the band, the natural size over it for its detail.
        for (int i = 0; i < w / 600 + 1; ++i)
            g.drawImage (imageA, 600 * i, 0, 600, 51, 0, 0, bw, bh);
        for (int i = 0; i < w / 400 + 1; ++i)
            g.drawImage (imageA, 400 * i, 0, bw, bh, 0, 0, bw, bh);
    }
    else if (mode == 2)
    {
        g.fillAll (juce::Colour (0xff17191c));
        g.setOpacity ((float) 0xC7 / (float) 0xFF);
        const int cols = juce::jmin (w, imageA.getWidth());
        g.drawImage (imageA, 0, 0, w, 40, 0, 0, cols, imageA.getHeight());
    }
}
