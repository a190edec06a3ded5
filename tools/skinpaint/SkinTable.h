/*
 * Lists the skin's pictures and the functions that paint them. The painter's main walks the table
 * in order, calls each row's paint function on a fresh image of the row's size, and stores the
 * result under the row's file name. A function can serve several rows, so it must suit every size
 * it is listed with. Changing a size in the table does not rescale a function that draws at fixed
 * coordinates.
 */
#pragma once

#include <vector>

#include <juce_graphics/juce_graphics.h>

// One image of the skin: its file name (which becomes its SkinImages name, "knob_strip.png"
// giving SkinImages::knob_strip_png; a ".rgb" name keeps an opaque picture as raw pixels, an
// ".argb" name any picture with its alpha channel, see EmbeddedPicture), its size in pixels and
// the function that paints it into a cleared ARGB image of that size.
struct SkinImageRow
{
    // main picks the storage form from the ending alone: ".rgb" and ".argb" give raw pixels,
    // anything else PNG data. Two rows with the same name would overwrite each other.
    const char* file;
    int width;
    int height;
    // Called without a check, so it must not be null.
    void (*paint) (juce::Graphics& g, juce::Image& image);
};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<SkinImageRow>& skinImageTable();

// The paint functions, by the file they draw.
namespace PanelImages
{
    void panelTop (juce::Graphics&, juce::Image&);
    // Stored as ".rgb", so every pixel must end up opaque; otherwise main skips the file and
    // returns 1.
    void panelBottom (juce::Graphics&, juce::Image&);
    void panelLeft (juce::Graphics&, juce::Image&);
    void panelRight (juce::Graphics&, juce::Image&);
    void panelCornerTopLeft (juce::Graphics&, juce::Image&);
    void panelCornerTopRight (juce::Graphics&, juce::Image&);
    void panelCornerBottomLeft (juce::Graphics&, juce::Image&);
    void panelCornerBottomRight (juce::Graphics&, juce::Image&);
    void panelTile (juce::Graphics&, juce::Image&);
    void panelTexture (juce::Graphics&, juce::Image&);
    void frameCornerTopLeft (juce::Graphics&, juce::Image&);
    void frameCornerTopRight (juce::Graphics&, juce::Image&);
    void frameCornerBottomRight (juce::Graphics&, juce::Image&);
    void frameCornerBottomLeft (juce::Graphics&, juce::Image&);
    // Paints both the top and the bottom frame, so a change shows in both.
    void frameHorizontal (juce::Graphics&, juce::Image&);
    void frameVertical (juce::Graphics&, juce::Image&);
    void arrowLeft (juce::Graphics&, juce::Image&);
    void arrowRight (juce::Graphics&, juce::Image&);
} // namespace PanelImages

namespace ControlImages
{
    void knobStrip (juce::Graphics&, juce::Image&);
    void knobStripLit (juce::Graphics&, juce::Image&);
    void knobShadow (juce::Graphics&, juce::Image&);
    void sliderThumb (juce::Graphics&, juce::Image&);
    void ledOff (juce::Graphics&, juce::Image&);
    void ledOn (juce::Graphics&, juce::Image&);
    void valueBoxBody (juce::Graphics&, juce::Image&);
    void valueBoxCap (juce::Graphics&, juce::Image&);
    void glassOverlay (juce::Graphics&, juce::Image&);
    void valueField (juce::Graphics&, juce::Image&);
    void smallSwitch (juce::Graphics&, juce::Image&);
    void smallSwitchPressed (juce::Graphics&, juce::Image&);
    void drawbar (juce::Graphics&, juce::Image&);
    void drawbarBrown (juce::Graphics&, juce::Image&);
    void drawbarBlack (juce::Graphics&, juce::Image&);
    void boxBody (juce::Graphics&, juce::Image&);
    void boxLeftEnd (juce::Graphics&, juce::Image&);
    void boxRightEnd (juce::Graphics&, juce::Image&);
    // Listed at widths 200 and 181.
    void wideBox (juce::Graphics&, juce::Image&);
} // namespace ControlImages

namespace DisplayImages
{
    void lcdStrip (juce::Graphics&, juce::Image&);
    void pictureSheet (juce::Graphics&, juce::Image&);
    void iconSheet (juce::Graphics&, juce::Image&);
    void gridBackground (juce::Graphics&, juce::Image&);
    void gridThumb (juce::Graphics&, juce::Image&);
} // namespace DisplayImages

namespace WidgetImages
{
    // Paints 36 frames at double size and scales them down. Frame 19 points straight down, as (19
    // + 16) mod 35 is 0; frames 0 and 35 both give 16 and look alike.
    void bigKnobStrip (juce::Graphics&, juce::Image&);
    // Divides by the height less one, so the image must be at least 2 pixels high.
    void vuStrip (juce::Graphics&, juce::Image&);
    // The random seed is fixed, so each run gives the same grain and main can recognise an
    // unchanged file.
    void woodSide (juce::Graphics&, juce::Image&);
    void sliderArrowUp (juce::Graphics&, juce::Image&);
    void sliderArrowDown (juce::Graphics&, juce::Image&);
    void sliderThumbTall (juce::Graphics&, juce::Image&);
    void scrollArrowLeft (juce::Graphics&, juce::Image&);
    void scrollArrowRight (juce::Graphics&, juce::Image&);
    // Paints sliderThumbTall into an image with the sides swapped, then turns it a quarter
    // anticlockwise. The shift down by the image height brings it back into view.
    void scrollThumbWide (juce::Graphics&, juce::Image&);
    // Frames start at 68 * n + 1 and are 65 wide, so the last ends at 2313 + 65 = 2378, the
    // table's width.
    void wheelStrip (juce::Graphics&, juce::Image&);
} // namespace WidgetImages

namespace KeyboardImages
{
    void whiteKeyUp (juce::Graphics&, juce::Image&);
    void whiteKeyDown (juce::Graphics&, juce::Image&);
    void blackKeyUp (juce::Graphics&, juce::Image&);
    void blackKeyDown (juce::Graphics&, juce::Image&);
    void octavePicture (juce::Graphics&, juce::Image&);
    void topBand (juce::Graphics&, juce::Image&);
    void panelTexture (juce::Graphics&, juce::Image&);
    void zoneKeys505 (juce::Graphics&, juce::Image&);
    void zoneKeys341 (juce::Graphics&, juce::Image&);
    void layerKeys301 (juce::Graphics&, juce::Image&);
} // namespace KeyboardImages

namespace ShellImages
{
    void logo (juce::Graphics&, juce::Image&);
    void footerTexture (juce::Graphics&, juce::Image&);
    void aboutPicture (juce::Graphics&, juce::Image&);
    // The ".rgb" name requires the painting to cover the whole image opaquely.
    void startUpPicture (juce::Graphics&, juce::Image&);
    void windowTools (juce::Graphics&, juce::Image&);
    void windowToolsLit (juce::Graphics&, juce::Image&);
    void libButtonBar (juce::Graphics&, juce::Image&);
    void libButtonCap (juce::Graphics&, juce::Image&);
} // namespace ShellImages

namespace LivePanelImages
{
    void nameSlotHeader (juce::Graphics&, juce::Image&);
    void nameSlotStrip (juce::Graphics&, juce::Image&);
    void controllerStrip (juce::Graphics&, juce::Image&);
    void stripIndicator (juce::Graphics&, juce::Image&);
    void stripMeter (juce::Graphics&, juce::Image&);
    void wheelHandle (juce::Graphics&, juce::Image&);
    void titleCapLeft (juce::Graphics&, juce::Image&);
    void titleCapRight (juce::Graphics&, juce::Image&);
} // namespace LivePanelImages

namespace QuickEditImages
{
    void panel (juce::Graphics&, juce::Image&);
    void organPanel (juce::Graphics&, juce::Image&);
} // namespace QuickEditImages
