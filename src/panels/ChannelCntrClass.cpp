/*
 * Draws one channel's strip from skin pictures: nine slider indicators with a level meter beside
 * each, and two wheel handles. setValue stores a value and requests a repaint of that control's
 * area alone; paint later reads the stored values back and turns them into positions through
 * indicatorTop and handleTop. The areas from refreshArea must cover all the places those two can
 * return, or old pixels stay behind when a value changes.
 */
#include "kontrols.h"

#include "../skin/SkinImage.h"

namespace
{
    // Design units, multiplied by the strip's scale where they are used.
    constexpr int sliderRefreshWidth = 13, sliderTravel = 68, sliderTop = 34;
    constexpr int modHandleX = 60, pitchHandleX = 31, handleTopY = 61, handleRefreshWidth = 15, handleTravel = 60;
    constexpr int meterThresholds[] = { 2, 15, 29, 43, 57, 71, 85, 99, 113, 127 };

    int trunc (float v) { return (int) v; }
} // namespace

ChannelCntrClass::ChannelCntrClass (int index)
    : channelIndex (index)
{
    // Opaque tells JUCE not to paint what lies behind, so the background drawn over layoutBounds
    // has to cover the whole component.
    setOpaque (true);
    background = ZERVA_SKIN (controller_strip_png);
    indicator = ZERVA_SKIN (strip_indicator_png);
    meterStrip = ZERVA_SKIN (strip_meter_png);
    handle = ZERVA_SKIN (wheel_handle_png);
    // 64 puts the pitch handle at mid travel, top 90 at scale 1, where 0 gives 121 and 127 gives
    // 61.
    values[pitchIndicator] = 64;
    values[modulationIndicator] = 0;
}

// Counts the thresholds reached, giving frames 0 to 10: 64 passes 2, 15, 29, 43 and 57, so frame
// 5.
int ChannelCntrClass::meterFrame (int value) noexcept
{
    int frame = 0;
    for (const int t : meterThresholds)
        frame += value >= t ? 1 : 0;
    return frame;
}

int ChannelCntrClass::indicatorTop (int v) const noexcept
{
    // Higher values move up: at scale 1, 0 gives 102 and 127 gives 34.
    return trunc ((float) (sliderTop + sliderTravel) * scale - (float) v * (float) sliderTravel * scale / 127.0f);
}

int ChannelCntrClass::handleTop (int v) const noexcept
{
    return trunc ((float) (handleTopY + handleTravel) * scale - (float) v * (float) handleTravel * scale / 127.0f);
}

juce::Rectangle<int> ChannelCntrClass::refreshArea (int index) const
{
    if (index >= 0 && index <= 8)
        return { sliderX[index], trunc ((float) sliderTop * scale), trunc ((float) sliderRefreshWidth * scale + 4.0f),
                 trunc (104.0f * scale) };
    const int x = index == pitchIndicator ? pitchHandleX : modHandleX;
    // 17 is the handle's own height: 61 + 60 + 17 = 138 is its bottom edge at value 0, scale 1.
    return { trunc ((float) x * scale), trunc ((float) handleTopY * scale), trunc ((float) handleRefreshWidth * scale),
             trunc ((float) (handleTravel + 17) * scale) };
}

void ChannelCntrClass::setValue (int index, int value)
{
    // refreshArea takes any other index for the modulation wheel, and values has to be indexed
    // within its range, so strangers stop here.
    if (!((index >= 0 && index <= 8) || index == pitchIndicator || index == modulationIndicator))
        return;
    // Only the low byte is kept: 256 becomes 0 and -1 becomes 255.
    values[index] = (uint8_t) (value & 0xFF);
    const auto area = refreshArea (index).getIntersection (getLocalBounds());
    if (!area.isEmpty())
        repaint (area);
}

void ChannelCntrClass::mouseDown (const juce::MouseEvent&) { sendChangeMessage(); }

void ChannelCntrClass::paint (juce::Graphics& g)
{
    const float s = scale;
    g.drawImage (background, 0, 0, layoutBounds.getWidth(), layoutBounds.getHeight(), 0, 0, background.getWidth(),
                 background.getHeight());
    g.setColour (juce::Colour (0xffaaaaaa));
    g.setFont (juce::Font ("Arial", 24.0f * s, juce::Font::plain));
    g.drawText (juce::String (channelIndex + 1), trunc (12.0f * s), trunc (20.0f * s), 20, trunc (16.0f * s),
                juce::Justification::left, false);

    for (int i = 0; i <= 8; ++i)
    {
        const int v = getValue (i);
        const int x = sliderX[i];
        g.drawImageAt (indicator, x, indicatorTop (v));
        // Frames stand side by side, 3 pixels wide: frame 5 is cut from x 15. Place and size here
        // do not follow the scale.
        g.drawImage (meterStrip, x + 7, 18, 3, 42, 3 * meterFrame (v), 0, 3, 42);
    }
    for (const int index : { pitchIndicator, modulationIndicator })
    {
        const int x = index == pitchIndicator ? pitchHandleX : modHandleX;
        g.drawImage (handle, trunc ((float) x * s), handleTop (getValue (index)), trunc (13.0f * s), trunc (17.0f * s),
                     0, 0, handle.getWidth(), handle.getHeight());
    }
}
