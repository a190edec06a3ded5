/*
 * Turns mouse gestures on a parameter control into a clamped value, a picture and messages.
 * setupControl has to run before the first paint, since it sets the look, loads the images and
 * works out the slider scale. Gestures end in setValueFromUser, which stores the value and, if it
 * changed, queues an event word and sends it through the port; setParamValue just stores. Here
 * storeValue alone changes the value after construction, keeping the knob frame and thumb position
 * in step for paint to read.
 */
#include "MarvolenCont.h"

#include "../skin/SkinImage.h"

namespace Look = MarvolenContLook;

namespace
{
    // Pixels the slider thumb can travel: sliderPos runs from 1 at the top, the highest value, to
    // about 134 at the bottom.
    constexpr int sliderTravel = 133;
} // namespace

// The port is not owned and may be null, so the methods here test it before use. The initial value
// is taken unclamped.
MarvolenCont::MarvolenCont (ParameterPort* p, const ParamBinding& b)
    : port (p)
    , binding (b)
    , value (b.initial)
{
}

MarvolenCont::~MarvolenCont() { stopTimer(); }

int MarvolenCont::clamp (int v) const noexcept { return binding.clamp (v); }

void MarvolenCont::setRange (int newMin, int newMax)
{
    binding.min = newMin;
    binding.max = newMax;
    // A short range needs longer drags: with a divisor of 15 a step takes 15 pixels instead of the
    // default 2.
    if (binding.max <= 14)
        dragDivisor = 15.0f;
    if (look == Look::knob)
    {
        knobFrame = 0;
        knobRange = binding.max - binding.min;
    }
    else if (look == Look::listBox)
    {
        labelColour = juce::Colour (0xddffffff);
        valueColour = juce::Colour (binding.max - binding.min < 4 ? 0xffeeeeee : 0xffdadada);
    }
}

void MarvolenCont::setupControl (int x, int y, int w, int h, int newLook)
{
    layoutBounds = { (float) x, (float) y, (float) w, (float) h };
    look = newLook;

    labelColour = juce::Colour (0xddffffff);
    valueColour = juce::Colour (0xffffffff);
    switch (look)
    {
        case Look::valueBox:
        case Look::wideBox: valueColour = juce::Colour (0xfffcfcfc); break;
        case Look::ledToggle: labelJustification = juce::Justification::left; break;
        case Look::listBox: valueColour = juce::Colour (binding.max - binding.min < 4 ? 0xffeeeeee : 0xffdadada); break;
        case Look::bareText:
            valueColour = juce::Colour (0xffdddddd);
            valueFontHeight = 12.0f;
            valueJustification = juce::Justification::centredLeft;
            break;
        default: break;
    }

    // Has to follow the assignment of look, because setRange chooses its knob and list box work by
    // it.
    setRange (binding.min, binding.max);

    switch (look)
    {
        case Look::valueBox:
        case Look::listBox:
            image1 = ZERVA_SKIN (pbox_body_png);
            image2 = ZERVA_SKIN (pbox_left_png);
            image3 = ZERVA_SKIN (pbox_right_png);
            break;
        case Look::ledToggle:
        case Look::ledButton:
            image1 = ZERVA_SKIN (led_off_argb);
            image2 = ZERVA_SKIN (led_on_argb);
            break;
        case Look::knob:
            image1 = ZERVA_SKIN (knob_strip_png);
            image2 = ZERVA_SKIN (knob_shadow_png);
            break;
        case Look::slider:
            image2 = ZERVA_SKIN (slider_thumb_png);
            thumbHeight = 13;
            // Value units per pixel of travel: a range of 0 to 127 gives 127 / 133, about 0.955.
            // storeValue divides by it and mouseDrag multiplies by it.
            sliderStep = (binding.max - binding.min) / (float) sliderTravel;
            // A range of zero width has one place: the top.
            sliderPos = sliderStep != 0.0f ? (int) ((binding.max - binding.min) / sliderStep + 1.0f) : 1;
            break;
        case Look::abSwitch:
        case Look::prePostSwitch: image1 = ZERVA_SKIN (switch_face_png); break;
        case Look::wideBox: image1 = ZERVA_SKIN (wide_box_png); break;
        default: break;
    }

    setBounds (x, y, w, h);
}

bool MarvolenCont::storeValue (int newValue)
{
    // Clamping comes before the comparison, so a wheel turn past the end of the range yields the
    // held value and counts as no change.
    newValue = clamp (newValue);
    if (newValue == value)
        return false;
    value = newValue;

    // The place in the range is scaled to 0 to 300 and divided by 5.3. With 0 to 127, value 64
    // gives 151.2 / 5.3 = 28.5, rounded to frame 29. The maximum gives 56.6, which the limit below
    // puts on frame 54.
    if (look == Look::knob)
    {
        // A knob whose range has no width stays on its first frame.
        double d = knobRange != 0 ? (300.0 - (knobRange - (value - binding.min)) * 300.0 / knobRange) / 5.3 : 0.0;
        if (d > 53.0)
            d = 54.0;
        if (d < 0.0)
            d = 0.0;
        knobFrame = (int) std::nearbyint (d);
    }
    else if (look == Look::slider)
    {
        // Counted from the top, so the maximum gives 1. With 0 to 127, value 64 gives 63 / 0.955 +
        // 1, just under 67, cut to 66.
        sliderPos = sliderStep != 0.0f ? (int) ((float) (binding.max - value) / sliderStep + 1.0f) : 1;
    }
    repaint();
    return true;
}

void MarvolenCont::setParamValue (int newValue) { storeValue (newValue); }

void MarvolenCont::setValueFromUser (int newValue)
{
    if (!storeValue (newValue))
        return;
    // Group and channel share one number: group 43 on channel 2 goes out as 43 * 16 + 2 = 690. The
    // value is read after the store, so it is the clamped one.
    queueEvent (ControlEvent::fromHalfWord (MarvolenContEventKind::valueChanged, binding.address.subIndex,
                                            binding.address.group * 16 + binding.address.channel, value));
    sendParamChange();
}

// Unlike setValueFromUser, this queues and sends whenever asked to, even if the value did not
// change.
void MarvolenCont::setParamValueNotify (int newValue, bool queue, bool send)
{
    storeValue (newValue);
    if (queue)
        queueEvent (ControlEvent::fromHalfWord (MarvolenContEventKind::valueChanged, binding.address.subIndex,
                                                binding.address.group * 16 + binding.address.channel, value));
    if (send)
        sendParamChange();
}

void MarvolenCont::postValueEntryRequest (int item, int eventChannel)
{
    queueEvent (ControlEvent::fromHalfWord (MarvolenContEventKind::valueEntryRequest, item, eventChannel, 0));
}

void MarvolenCont::queueEvent (ControlEvent::Word word)
{
    // The word goes in before the message. JUCE delivers change messages later and may merge
    // several, so one callback can stand for more than one word.
    events.add (word);
    sendChangeMessage();
}

void MarvolenCont::sendParamChange()
{
    if (binding.address.sendMode != 0 && port != nullptr)
        port->sendParamValue (binding, value);
}

// Steps up and wraps: with 0 to 2 the presses give 1, 2, 0. With a range of one value, min + 1 is
// clamped back and nothing changes.
void MarvolenCont::clickStep()
{
    int next = value;
    if (value == binding.min)
        next = binding.min + 1;
    else if (value < binding.max)
        next = value + 1;
    else if (value == binding.max)
        next = binding.min;
    setValueFromUser (next);
    repaint();
}

void MarvolenCont::mouseDown (const juce::MouseEvent& e)
{
    // A passive control keeps its value on a press and just notifies its listeners, with no event
    // word queued.
    if (passive)
    {
        sendChangeMessage();
        return;
    }

    downX = e.x;
    downY = e.y;
    // Five or more values make a long list: the boxes then ask for value entry and a list box is
    // dragged, while shorter ranges step on a press.
    const bool longList = binding.max - binding.min >= 4;

    switch (look)
    {
        case Look::valueBox:
        case Look::bareText:
        case Look::wideBox:
            if (longList)
                postValueEntryRequest (binding.address.subIndex, binding.address.channel);
            else
                clickStep();
            break;
        case Look::ledToggle:
        case Look::abSwitch:
        case Look::prePostSwitch:
        case Look::ledButton: clickStep(); break;
        case Look::knob:
            dragging = true;
            dragStartValue = value;
            break;
        case Look::slider:
            dragging = true;
            dragStartValue = value;
            repaint();
            break;
        case Look::listBox:
            if (longList)
            {
                dragging = true;
                dragStartValue = value;
                repaint();
            }
            else
            {
                clickStep();
            }
            break;
        default: break;
    }
}

void MarvolenCont::mouseDrag (const juce::MouseEvent& e)
{
    if (passive || !dragging)
        return;

    if (look == Look::knob || look == Look::listBox)
    {
        // Up and right both raise the value: with a divisor of 2, 10 pixels up and 4 right add 5 +
        // 2 = 7. Measuring from the press keeps rounding from piling up during the drag.
        const int up = (int) ((e.y - downY) / dragDivisor);
        const int right = (int) (-(e.x - downX) / dragDivisor);
        setValueFromUser (dragStartValue - up - right);
    }
    else if (look == Look::slider)
    {
        // Uses the pointer's position, not its distance from the press: 20 is the top of the
        // track, and half the thumb height is taken off as well. With 0 to 127, y = 92 gives 66 *
        // 0.955 = 63 and so value 64.
        setValueFromUser (binding.max - (int) (((int) (e.y - 20) - thumbHeight / 2) * sliderStep));
    }
}

void MarvolenCont::mouseUp (const juce::MouseEvent&)
{
    if (!passive)
        dragging = false;
}

void MarvolenCont::mouseDoubleClick (const juce::MouseEvent&)
{
    postValueEntryRequest (binding.address.subIndex, binding.address.channel);
}

void MarvolenCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        setValueFromUser (value + 1);
    else if (wheel.deltaY < 0.0f)
        setValueFromUser (value - 1);
}

// Copies the part of the panel that lies under the control, so the bounds must already be set, in
// the panel's coordinates, when this is called.
void MarvolenCont::setBackgroundImage (const juce::Image& panel)
{
    hasBackground = true;
    setOpaque (true);
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    background = juce::Image (juce::Image::ARGB, getWidth(), getHeight(), true);
    juce::Graphics g (background);
    g.drawImage (panel, 0, 0, getWidth(), getHeight(), getX(), getY(), getWidth(), getHeight());
}

void MarvolenCont::drawValueText (juce::Graphics& g, int y)
{
    g.setColour (valueColour);
    g.setFont (juce::Font ("Arial", valueFontHeight, valueFontStyle));
    const auto text = valueText();
    g.drawText (text, juce::Rectangle<int> (0, y, (int) layoutBounds.getWidth(), 14),
                juce::Justification (valueJustification), false);
}

void MarvolenCont::drawCaption (juce::Graphics& g, int x, int y)
{
    if (hideLabel)
        return;
    g.setColour (labelColour);
    g.setFont (juce::Font ("Arial", labelFontHeight, juce::Font::plain));
    g.drawText (label, juce::Rectangle<int> (x, y, (int) layoutBounds.getWidth(), 14),
                juce::Justification (labelJustification), false);
}

void MarvolenCont::drawLed (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto& led = value == 0 ? image1 : image2;
    // JUCE draws images with the opacity of the current colour, so the off image appears at 40 %
    // and the on image at about 90 %.
    g.setColour (juce::Colours::black.withAlpha (value == 0 ? 0x66 / 255.0f : 0xe6 / 255.0f));
    g.drawImage (led, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, led.getWidth(),
                 led.getHeight());
}

void MarvolenCont::paint (juce::Graphics& g)
{
    const int w = (int) layoutBounds.getWidth(), h = (int) layoutBounds.getHeight();
    const int top = hideLabel ? 0 : 16;

    g.setColour (juce::Colours::black);
    if (hasBackground)
        g.drawImageAt (background, 0, 0);

    switch (look)
    {
        case Look::valueBox:
        case Look::listBox:
            g.setColour (juce::Colours::black);
            // The ten-pixel body is stretched over the full width first; the unscaled end caps
            // then cover its two ends.
            g.drawImage (image1, 0, top, w, 24, 0, 0, 10, 24);
            g.drawImage (image2, 0, top, 10, 24, 0, 0, 10, 24);
            g.drawImage (image3, w - 10, top, 10, 24, 0, 0, 10, 24);
            drawValueText (g, top + 4);
            drawCaption (g, 0, 0);
            break;

        case Look::ledToggle:
            drawLed (g, { 0, (h - 16) / 2, 24, 16 });
            drawCaption (g, 30, (h - 14) / 2);
            break;

        case Look::knob:
        {
            const int cx = (int) (w / 2.0f - 23.0f);
            g.setColour (juce::Colours::black);
            g.drawImage (image2, cx + 10, 30, 47, 47, 0, 0, 47, 47);
            // Frames lie 47 pixels apart in the strip though 46 are drawn, so frame 29 starts at x
            // = 1363.
            g.drawImage (image1, cx, 16, 46, 46, 47 * knobFrame, 0, 46, 46);
            drawValueText (g, 65);
            drawCaption (g, 0, 0);
            break;
        }

        case Look::slider:
        {
            const int tx = (w - 36) / 2;
            const juce::Rectangle<float> track ((float) (tx + 16), 20.0f, 8.0f, 140.0f);
            g.setColour (juce::Colours::black);
            g.fillRoundedRectangle (track, 7.0f);
            g.setColour (juce::Colour (0xff434242));
            g.drawRoundedRectangle (track, 7.0f, 1.0f);
            g.setColour (juce::Colour (0xff999999));
            for (float markY : { 24.0f, 90.0f, 156.0f })
                g.fillRect ((float) (tx + 36), markY, 10.0f, 2.0f);
            for (float markY : { 40.0f, 56.0f, 72.0f, 106.0f, 122.0f, 138.0f })
                g.fillRect ((float) (tx + 36), markY, 6.5f, 1.0f);
            // Value 64 of 0 to 127 puts the thumb at 66 + 18 = 84, with its middle at the long
            // mark at 90.
            const int thumbX = tx + (dragging ? 1 : 0), thumbY = sliderPos + 18;
            g.setColour (juce::Colour (0xaa070707));
            g.fillRoundedRectangle ((float) (thumbX + 1), (float) (thumbY + 3), 36.0f, 13.0f, 4.0f);
            // Restores full opacity; the shadow colour above would leave the thumb translucent.
            g.setColour (juce::Colours::black);
            g.drawImageAt (image2, thumbX, thumbY);
            drawValueText (g, 170);
            drawCaption (g, 0, 0);
            break;
        }

        case Look::abSwitch:
        case Look::prePostSwitch:
        {
            g.setColour (juce::Colours::black);
            g.drawImage (image1, 0, 0, 34, 11, 0, 0, 34, 11);
            g.setColour (juce::Colour (0xffebebeb));
            g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
            if (look == Look::abSwitch)
                g.drawText (value == 0 ? "A" : "B", 0, 0, 34, 11, juce::Justification::centred, false);
            else
                g.drawText (value == 0 ? "PRE" : "POST", 0, 0, 34, 11, juce::Justification (valueJustification), false);
            break;
        }

        case Look::bareText: drawValueText (g, 8); break;

        case Look::wideBox:
            g.setColour (juce::Colours::black);
            g.drawImage (image1, 0, top, juce::jmin (180, image1.getWidth()), juce::jmin (24, image1.getHeight()), 0, 0,
                         juce::jmin (180, image1.getWidth()), juce::jmin (24, image1.getHeight()));
            drawValueText (g, top + 5);
            drawCaption (g, 0, 0);
            break;

        case Look::ledButton:
            drawLed (g, { (w - 24) / 2, hideLabel ? h - 4 : 16, 24, 16 });
            drawCaption (g, 0, 0);
            break;

        default: break;
    }
}

juce::String MarvolenCont::valueText() const
{
    return port != nullptr ? port->paramValueText (binding.formatCode, value) : juce::String (value);
}

// Goes through setParamValue, so a value read from the setup is neither queued nor sent as a
// user's change. An empty result leaves the control as it is.
void MarvolenCont::readParamFromSetup (int zone)
{
    if (port != nullptr)
        if (const auto read = port->readSetupParam (binding.address, zone))
            setParamValue (*read);
}

void MarvolenCont::writeParamToSetup (int zone)
{
    if (port != nullptr)
        port->writeSetupParam (binding.address, zone, value);
}
