/*
 * Turns mouse input into reports and draws the control according to its look. setupControl comes
 * first, since it fixes the range, size, look and images that the other methods read. A gesture
 * works out a proposed value and sends it through report, which leaves the shown value alone; the
 * value changes when the owner answers with setValueText, and that also moves the knob frame or
 * slider thumb that paint uses. A listener may delete the control during a report, so code that
 * goes on afterwards first checks a SafePointer.
 */
#include "StsCont.h"

#include "../skin/StsResor.h"
#include "../skin/SkinImage.h"

namespace
{
    constexpr int knobFrameCount = 55;

    // The knob's film-strip frame for a value; a range of zero width shows the first frame.
    int knobFrameFor (int value, int min, int max)
    {
        // Avoids dividing by zero when min and max are equal.
        if (max == min)
            return 0;
        // The full range runs to about 56.6, beyond the last frame, so the top values share frame
        // 54. In 0-127, 64 gives 28.5 and frame 29, while 119 gives 53.04 and already shows frame
        // 54.
        const double x = 300.0 * (value - min) / (double) (max - min) / 5.3;
        if (x > 53.0)
            return knobFrameCount - 1;
        return juce::jmax (0, juce::roundToInt (x));
    }

    // The drawbar's travel for the 0-8 footage stops.
    constexpr int drawbarStops[] = { -14, -25, -36, -46, -55, -67, -78, -91 };
} // namespace

StsCont::StsCont (const StsResor* images)
    : knobImages (images)
{
}

void StsCont::setupControl (int id, const juce::String& newLabel, int newX, int newY, int w, int h, int newMin,
                            int newMax, int newLook)
{
    item = id;
    label = newLabel;
    width = w;
    height = h;
    floatBounds = { (float) newX, (float) newY, (float) w, (float) h };
    min = newMin;
    max = newMax;
    // One below the range, so no real value counts as already shown. The first wheel step then
    // gets reported, even one that lands on min.
    value = min - 1;
    sliderBase = 0;
    hasLabel = label.isNotEmpty();
    x = newX;
    y = newY;
    // Both colours are set afresh here, so an owner that wants its own must write them after this
    // call.
    labelColour = juce::Colour (0xddffffff);
    valueColour = juce::Colour (newLook == valueBox ? 0xfffcfcfc : newLook == valueBoxStep ? 0xffdadada : 0xffffffff);
    setBounds (x, y, width, height);
    look = newLook;

    // Sliders and drawbars divide their range by the travel; a range of zero width has no steps.
    const int range = max - min;
    switch (look)
    {
        case valueBox:
        case valueBoxStep:
            image1 = ZERVA_SKIN (valuebox_body_argb);
            image2 = ZERVA_SKIN (valuebox_cap_argb);
            image3 = ZERVA_SKIN (valuebox_overlay_argb);
            break;
        case ledSwitch:
        case ledSwitchTop:
            image1 = ZERVA_SKIN (led_off_argb);
            image2 = ZERVA_SKIN (led_on_argb);
            break;
        case knob:
            knobFrame = 0;
            ratio = (float) range;
            break;
        case slider:
            travelOffset = 13;
            // The ratio is value units per pixel of travel: 0-127 over 137 pixels gives about
            // 0.93. The thumb starts at the low end, near 138, because its position counts
            // downwards from max.
            ratio = range / 137.0f;
            thumbPosition = ratio != 0.0f ? (int) (range / ratio + 1.0f) : 138;
            break;
        case drawbar:
            // No image is loaded for a drawbar. paintDrawbar draws whatever image1 holds, so the
            // owner has to supply it.
            travelOffset = 41;
            ratio = range / 109.0f;
            break;
        case labelledField: image1 = ZERVA_SKIN (value_field_argb); break;
        case imageSwitch:
            image1 = ZERVA_SKIN (image_switch_argb);
            image2 = ZERVA_SKIN (image_switch_pressed_argb);
            break;
        default: break;
    }
}

// The owner's answer to a report, and the way a new value gets on screen. It clamps the value and
// reports nothing, so a listener can call it from inside a report without starting a loop. The
// text is shown as given and is not checked against the value.
void StsCont::setValueText (int newValue, const juce::String& text)
{
    value = clampToRange (newValue);
    // Position 1 is max and larger positions are lower values. In 0-127, value 64 gives 63 / 0.927
    // + 1, which is cut to 68.
    if (look == slider)
        thumbPosition = ratio != 0.0f ? (int) ((max - value) / ratio + 1.0f) : 1;
    if (look == knob)
        knobFrame = knobFrameFor (value, min, max);
    displayText = text;
    repaint();
}

// Copies the piece of the panel that lies under the control, using the stored x, y and size. It
// therefore has to follow setupControl, and be called again if the control is moved; before any
// setup the size is zero and nothing happens.
void StsCont::setBackgroundImage (const juce::Image& panel)
{
    if (width <= 0 || height <= 0)
        return;
    hasBackground = true;
    // An opaque component stops JUCE painting what lies behind it, so paint must lay down this
    // copy first.
    setOpaque (true);
    background = juce::Image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (background);
    g.drawImage (panel, 0, 0, width, height, x, y, width, height);
}

void StsCont::report (int kind, int reportedValue)
{
    // Keeps the proposed value apart from the shown one, and stores it before the calls so that
    // listeners can read it through getPending. Hover reports pass through here too and set it to
    // 0.
    pending = reportedValue;
    // Group and channel share one number: group 1, channel 3 is sent as 19. The word is built
    // before the calls, so every listener gets the same one even if an earlier listener changes
    // the item.
    const auto word = ControlEvent::fromHalfWord (kind, item, group * 16 + channel, reportedValue);
    listeners.call (*this, [this, word] (StsContListener& l) { l.stsContEvent (this, word); });
}

// Steps up by one and wraps from max to min: in 0-3, a value of 3 reports 0. If the owner does not
// answer with setValueText, the next step proposes the same value again.
void StsCont::stepAndReport() { report (StsContEventKind::stepped, value >= max ? min : value + 1); }

void StsCont::mouseEnter (const juce::MouseEvent&)
{
    if (hoverReport)
        report (StsContEventKind::pointerEntered, 0);
}

void StsCont::mouseExit (const juce::MouseEvent&)
{
    if (hoverReport)
        report (StsContEventKind::pointerLeft, 0);
}

// Switches report here, on the press. Value boxes and the image switch are only armed here and
// report on release, while knobs, sliders and drawbars start a drag.
void StsCont::mouseDown (const juce::MouseEvent& e)
{
    pressX = e.x;
    pressY = e.y;

    switch (look)
    {
        case valueBox:
            // The top rows hold the label, so a press there does not arm the box.
            if (e.y > 10)
                armed = true;
            break;
        case valueBoxStep:
            if (e.y > 10)
            {
                armed = true;
                repaint();
            }
            break;
        case ledSwitch:
        case ledSwitchTop:
        {
            armed = true;
            const juce::Component::SafePointer<StsCont> alive (this);
            // LED switches toggle between 0 and 1 whatever their range is, unlike the push switch
            // below, which uses min and max.
            report (StsContEventKind::switched, value == 0 ? 1 : 0);
            if (alive != nullptr)
                repaint();
            break;
        }
        case pushSwitch:
        {
            armed = true;
            const juce::Component::SafePointer<StsCont> alive (this);
            // A value that is neither min nor max also goes to min first.
            report (StsContEventKind::switched, value == min ? max : min);
            if (alive != nullptr)
                repaint();
            break;
        }
        case imageSwitch:
            armed = true;
            repaint();
            break;
        case knob:
            dragging = true;
            // The knob moves relative to this value and the press point, so touching it does not
            // make it jump.
            dragStart = value;
            break;
        case slider:
        case drawbar:
            dragging = true;
            dragStart = value;
            repaint();
            break;
        default: break;
    }
}

void StsCont::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging)
        return;

    int next = value;
    if (look == knob)
    {
        const int dx = e.x - pressX, dy = e.y - pressY;
        // Short ranges need 15 pixels a step and others knobDivisor pixels. With max 14, starting
        // at 3, a drag 30 up and 15 right gives 3 + 2 + 1 = 6. The distance is measured from the
        // press, so slow movement adds up instead of being lost to truncation at each event.
        if (max <= 14)
            next = dragStart - dy / 15 + dx / 15;
        else
            next = dragStart - (int) (dy / knobDivisor) + (int) (dx / knobDivisor);
    }
    else if (look == slider)
    {
        // The slider follows the pointer's position, not the distance dragged. Without a label, in
        // 0-127, y = 80 gives p = 68 and a value of 59; at y = 6 or above the value is max.
        const int p = (int) ((e.y - 6) * ratio);
        next = hasLabel ? (int) ((max - p) + 14) : max - juce::jmax (p, 0);
    }
    else if (look == drawbar)
    {
        // Also follows the pointer: y = 20 or above gives max, and in 0-127 y = 75 takes off 64
        // and gives 63.
        next = max - juce::jmax ((int) ((e.y - 20) * ratio), 0);
    }
    else
    {
        return;
    }

    next = clampToRange (next);
    // Compared with the shown value, so staying on the same step sends nothing once the owner has
    // accepted it.
    if (next != value)
        report (StsContEventKind::dragged, next);
}

void StsCont::mouseUp (const juce::MouseEvent& e)
{
    // The flags are copied and cleared before any report, because a listener may delete the
    // control or open something that takes the mouse.
    const bool wasArmed = armed;
    dragging = false;
    armed = false;

    const juce::Component::SafePointer<StsCont> alive (this);
    switch (look)
    {
        case valueBox:
            // The release must also fall on the box. Leaving it upwards before letting go cancels
            // the click.
            if (wasArmed && e.y > 13)
                report (StsContEventKind::boxReleased, value);
            break;
        case valueBoxStep:
            if (wasArmed && e.y > 13)
                stepAndReport();
            if (alive != nullptr && wasArmed)
                repaint();
            break;
        case ledSwitch:
        case ledSwitchTop:
        case pushSwitch:
            if (wasArmed)
                repaint();
            break;
        case imageSwitch:
            if (wasArmed)
            {
                // The release point is not tested, so letting go outside the picture still steps.
                stepAndReport();
                if (alive != nullptr)
                    repaint();
            }
            break;
        default: break;
    }
}

void StsCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;
    // Only the wheel's direction counts, one step per event, for every look. Unlike stepAndReport
    // it stops at the ends, where the clamped value equals the shown one and nothing is sent.
    const int next = clampToRange (wheel.deltaY > 0.0f ? value + 1 : value - 1);
    if (next != value)
        report (StsContEventKind::stepped, next);
}

void StsCont::drawCentred (juce::Graphics& g, const juce::String& text, float fontHeight, juce::Colour colour,
                           juce::Rectangle<int> area)
{
    g.setColour (colour);
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    g.drawText (text, area, juce::Justification::centred, false);
}

void StsCont::paint (juce::Graphics& g)
{
    if (hasBackground)
    {
        g.setColour (juce::Colours::black);
        g.drawImageAt (background, 0, 0);
    }

    const int w = width, h = height;
    // JUCE draws images at the opacity of the current colour, so an opaque colour has to be set
    // before them.
    g.setColour (juce::Colours::black);
    switch (look)
    {
        case valueBox:
        case valueBoxStep:
            // The body is drawn at its full 200 pixels and cut off by the control's edge. The cap
            // then covers the right end, and the overlay is stretched to the real width.
            g.drawImage (image1, 0, 16, 200, 16, 0, 0, 200, 18);
            g.drawImage (image2, w - 14, 16, 14, 16, 0, 0, 14, 18);
            g.drawImage (image3, 0, 16, w, 18, 0, 0, 100, 18);
            drawCentred (g, label, 12.0f, labelColour, { 0, 0, w, 12 });
            drawCentred (g, displayText, 12.0f, valueColour, { 0, 16, w, 16 });
            break;

        case ledSwitch:
        case ledSwitchTop:
        {
            // The off picture is drawn at 40 percent opacity and the on picture at 90.
            g.setOpacity (value == 0 ? 0x66 / 255.0f : 0xe6 / 255.0f);
            const auto& led = value == 0 ? image1 : image2;
            if (look == ledSwitch)
            {
                g.drawImage (led, (w - 19) / 2, (h - 12) / 2, 19, 12, 0, 0, 19, 12);
                if (hasLabel)
                {
                    g.setColour (labelColour);
                    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
                    g.drawText (label, 36, 0, w, h, juce::Justification::centredLeft, false);
                }
            }
            else
            {
                const int ledWidth = juce::jmin (19, w);
                g.drawImage (led, (w - 19) / 2, 0, ledWidth, 12, 0, 0, ledWidth, 12);
                drawCentred (g, label, 12.0f, labelColour, { 0, 10, w, 16 });
            }
            break;
        }

        case knob:
        {
            // Centres the knob on the control: a width of 60 puts its left edge at 7. A label
            // pushes both the knob and its value text further down.
            const int knobX = w / 2 - 23;
            const StsResor* resor = knobImages;
            if (hasLabel)
            {
                if (resor != nullptr)
                    resor->drawKnob (g, knobX, 30, knobFrame, lit);
                drawCentred (g, label, 12.0f, labelColour, { 0, 0, w, 14 });
                drawCentred (g, displayText, 11.0f, valueColour, { 0, 64, w, 14 });
            }
            else
            {
                if (resor != nullptr)
                    resor->drawKnob (g, knobX, 14, knobFrame, lit);
                drawCentred (g, displayText, 11.0f, valueColour, { 0, 46, w, 14 });
            }
            break;
        }

        case slider: paintSlider (g); break;

        case pushSwitch:
        {
            const int y0 = h - 20;
            if (label.isNotEmpty())
                drawCentred (g, label, 12.0f, juce::Colours::white, { 0, 0, w, 14 });
            const juce::Rectangle<float> body (2.0f, (float) y0, (float) (w - 4), 19.0f);
            g.setColour (juce::Colour (0xff292929));
            g.fillRoundedRectangle (body, 2.0f);
            // The outline shows on for values above 0, not for values above min.
            g.setColour (juce::Colour (value <= 0 ? 0xff7e7e7e : alternateOnColour == 1 ? 0xffff80c0 : 0xff0063e8));
            g.drawRoundedRectangle (body, 2.0f, 2.0f);
            if (caption.isNotEmpty())
                drawCentred (g, caption, 12.0f, juce::Colour (0xffdddddd), body.toNearestInt());
            break;
        }

        case drawbar: paintDrawbar (g); break;

        case labelledField:
            g.drawImageAt (image1, (w - 54) / 2, h - 13);
            drawCentred (g, label, 12.0f, labelColour, { 0, 0, w, 12 });
            drawCentred (g, displayText, 9.0f, valueColour, { 0, h - 13, 54, 13 });
            break;

        case imageSwitch: g.drawImage (armed ? image2 : image1, 0, 0, 34, 11, 0, 0, 34, 11); break;

        default: break;
    }
}

void StsCont::paintSlider (juce::Graphics& g)
{
    const int w = width;
    const float top = hasLabel ? 14.0f : 0.0f;

    g.setColour (juce::Colour (0xffbbbbbb));
    for (float markY : { 8.0f, 74.0f, 140.0f })
        g.fillRect (36.0f, top + markY, 10.0f, 2.0f);
    for (float markY : { 24.0f, 40.0f, 56.0f, 90.0f, 106.0f, 122.0f })
        g.fillRect (36.0f, top + markY, 6.5f, 1.0f);

    const juce::Rectangle<float> track ((float) (sliderBase + 14), hasLabel ? 18.0f : 4.0f, 8.0f, 140.0f);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (track, 7.0f);
    g.setColour (juce::Colour (0xff434242));
    g.drawRoundedRectangle (track, 7.0f, 1.0f);

    // With a label the whole slider sits 14 pixels lower. thumbPosition leaves that shift out, so
    // it is added only when drawing.
    const int t = thumbPosition + (hasLabel ? 14 : 0);
    g.setColour (juce::Colour (0xaa070707));
    // The shadow moves one pixel to the right during a drag, which makes the thumb seem lifted.
    g.fillRoundedRectangle ((float) (sliderBase + 1 + (dragging ? 1 : 0)), (float) (t + 1), 38.0f, 15.0f, 5.0f);
    if (knobImages != nullptr)
    {
        g.setColour (juce::Colours::black);
        g.drawImageAt (knobImages->sliderThumb(), sliderBase, t);
    }

    drawCentred (g, label, 12.0f, labelColour, { 0, 0, w, 12 });
    drawCentred (g, displayText, 11.0f, valueColour, { 0, hasLabel ? 170 : 158, w, 12 });
}

void StsCont::paintDrawbar (juce::Graphics& g)
{
    const int componentWidth = getWidth();
    const int barX = (componentWidth - 32) / 2;
    // The offset is negative because the bar rises as the value grows. At 0-127, 64 gives -49.08.
    // At 0-8, 5 takes the fifth stop, -55, while 0 has no stop and falls through to the
    // proportional branch, which gives -3.
    float offset = -3.0f;
    if (max == 127)
        offset = -(0.72f * value + 3.0f);
    else if (max == 8 && value >= 1 && value <= 8)
        offset = (float) drawbarStops[value - 1];
    else if (max > min)
        // Other ranges travel the same 94 pixels as the 0-127 drawbar, in proportion.
        offset = -(91.44f * (value - min) / (float) (max - min) + 3.0f);

    g.setColour (juce::Colour (0x44000000));
    g.fillRect ((float) barX + 5.0f, offset + 101.0f, 32.0f, 54.0f);
    g.fillRect ((float) barX + 26.0f, offset, 8.0f, 100.0f);
    g.setColour (juce::Colours::black);
    g.drawImageAt (image1, barX, (int) offset);
    drawCentred (g, displayText, 11.0f, valueColour, { 0, 150, componentWidth, 12 });
    // Three ever fainter strips go over the bar last, so that it seems to slide out from under a
    // top edge.
    g.setColour (juce::Colour (0x44000000));
    g.fillRect (barX, 0, 32, 7);
    g.setColour (juce::Colour (0x33000000));
    g.fillRect (barX, 7, 32, 2);
    g.setColour (juce::Colour (0x22000000));
    g.fillRect (barX, 9, 32, 1);
}
