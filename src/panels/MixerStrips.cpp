/*
 * Builds and paints the parts of the mixer: name slots, the channel header that owns sixteen of
 * them, and strips of value controls over a cut of the shared background. A table gives each strip
 * control its place, range and look, and its position in the table is the control's index. Clicks
 * and control events are appended to an events array before a change message goes out, so a
 * listener reads the words from the array, not from the message. Names are fitted to the slot when
 * set, not when painted.
 */
#include "MixerStrips.h"

#include "../midi/EngineServices.h"

namespace
{
    juce::Font arial (float height) { return juce::Font ("Arial", height, juce::Font::plain); }

    // One strip control: where it sits, its range and look. Those at x -100 lie off the strip:
    // they keep their rows' values but are never seen or clicked.
    struct StripControl
    {
        const char* label;
        int x, y, width, height, min, max, look;
    };

    // Row order is the control index, so panControl and programControl must move with their rows.
    // The length is fixed at controlsUsed: a row left out would still build, leaving the last
    // entry with a null label and zero sizes.
    constexpr StripControl stripControls[Mixer_Channel::controlsUsed] = {
        { "Insert", 2, 6, 54, 26, 1, 2048, StsCont::labelledField },
        { "", -100, 44, 34, 11, 0, 1, StsCont::imageSwitch },
        { "", -100, 68, 14, 8, 0, 1, StsCont::ledSwitchTop },
        { "Aux 1", 2, 48, 54, 26, 1, 2048, StsCont::labelledField },
        { "", 2, 84, 54, 60, 0, 100, StsCont::knob },
        { "", -100, 144, 34, 11, 0, 1, StsCont::imageSwitch },
        { "Aux 2", 2, 156, 54, 26, 1, 2048, StsCont::labelledField },
        { "", 2, 192, 54, 60, 0, 120, StsCont::knob },
        { "", -100, 252, 34, 11, 0, 1, StsCont::imageSwitch },
        { "Pan", 2, 264, 54, 76, -64, 64, StsCont::knob },
        { "", 12, 370, 40, 180, -96, 24, StsCont::slider },
        { "", -100, -100, 10, 10, 0, 2560, StsCont::valueBox },
        { "", -100, 334, 30, 14, 0, 1, StsCont::ledSwitch },
        { "", -100, 354, 30, 14, 0, 1, StsCont::ledSwitch },
    };
    constexpr int panControl = 9;
    constexpr int programControl = 11;
} // namespace

//==============================================================================
juce::String MixerText::fitted (const juce::String& text, const juce::Font& font, float width)
{
    const auto whole = text.trimEnd();
    // Empty text measures 0 and returns here, without an ellipsis.
    if (font.getStringWidthFloat (whole) <= width)
        return whole;
    const auto ellipsis = juce::String::charToString ((juce::juce_wchar) 0x2026);
    for (int length = whole.length() - 1; length > 0; --length)
    {
        // Trimming before the ellipsis keeps a space from standing in front of it: "1963 Velvet
        // Tone" cut to 12 characters gives "1963 Velvet" and the ellipsis.
        const auto shortened = whole.substring (0, length).trimEnd() + ellipsis;
        if (font.getStringWidthFloat (shortened) <= width)
            return shortened;
    }
    // Reached when not even one character fits; the ellipsis is returned even if it is itself too
    // wide.
    return ellipsis;
}

juce::Font MixerText::fieldFont() { return arial (9.0f); }

juce::String MixerText::fieldText (const juce::String& text)
{
    return fitted (text, fieldFont(), (float) fieldTextWidth);
}

//==============================================================================
NameSlot::NameSlot (int m, int i)
    : index (i)
    , mode (m)
{
    setOpaque (true);
    setName ("Standard Grand");
}

juce::Font NameSlot::nameFont() { return arial (nameFontHeight); }

// Fills the first line word by word, then fits all the remaining words into the second. Runs of
// spaces collapse to one, and an empty name empties both lines. Component::setName is not called,
// so getName does not follow.
void NameSlot::setName (const juce::String& name)
{
    const auto font = nameFont();
    const auto room = (float) textWidth;
    auto words = juce::StringArray::fromTokens (name, " ", {});
    words.removeEmptyStrings();

    juce::String first;
    int taken = 0;
    for (; taken < words.size(); ++taken)
    {
        const auto longer = first.isEmpty() ? words[taken] : first + " " + words[taken];
        // Stops at the first word that does not fit, even if a later one would, so the words keep
        // their order. If "Standard Grand" is too wide, the lines are "Standard" and "Grand".
        if (font.getStringWidthFloat (longer) > room)
            break;
        first = longer;
    }
    // A first word wider than the slot is shortened where it stands: the next line would not
    // hold it either.
    if (first.isEmpty() && !words.isEmpty())
    {
        first = MixerText::fitted (words[0], font, room);
        taken = 1;
    }
    words.removeRange (0, taken);
    nameLine1 = first;
    nameLine2 = MixerText::fitted (words.joinIntoString (" "), font, room);
}

void NameSlot::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void NameSlot::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
    // The word is queued first because sendChangeMessage is asynchronous and merges calls: two
    // quick clicks may bring one callback, so the listener has to go through the whole array.
    events.add (ControlEvent::make (programRequestKind, 0, programGroup, index, 0));
    sendChangeMessage();
}

void NameSlot::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    if (mode == headerMode)
    {
        g.drawImage (headerImage, 0, 0, 58, 44, 0, 0, headerImage.getWidth(), headerImage.getHeight());
        // Dark top and left edges with lighter bottom and right ones make the slot look pushed in
        // while the button is down.
        if (pressed)
        {
            const float w = (float) getWidth(), h = (float) getHeight();
            g.setColour (juce::Colours::black);
            g.drawLine (0.0f, 0.0f, w - 1.0f, 0.0f);
            g.drawLine (0.0f, 0.0f, 0.0f, h);
            g.setColour (juce::Colour (0xff777777));
            g.drawLine (0.0f, h - 1.0f, w, h - 1.0f);
            g.drawLine (w - 1.0f, 0.0f, w - 1.0f, h - 1.0f);
        }
        g.setColour (numberColour);
        g.setFont (arial (10.0f));
        g.drawText (numberText, textX, 1, textWidth, 14, juce::Justification::centredLeft, true);
        g.setColour (nameColour);
        g.setFont (nameFont());
        g.drawText (nameLine1, textX, 16, textWidth, 13, juce::Justification::centredLeft, true);
        g.drawText (nameLine2, textX, 27, textWidth, 13, juce::Justification::centredLeft, true);
    }
    else if (mode == stripMode)
    {
        g.drawImage (stripImage, 0, 0, 58, 18, 0, 0, stripImage.getWidth(), stripImage.getHeight());
        g.setColour (categoryColour);
        g.setFont (arial (10.0f));
        g.drawText (categoryText, 0, 1, 58, 16, juce::Justification::centred, true);
    }
}

//==============================================================================
MixButt::MixButt()
{
    for (int i = 0; i < 16; ++i)
    {
        auto* slot = slots.add (new NameSlot (NameSlot::headerMode, i));
        addAndMakeVisible (slot);
    }
    for (int i = 0; i < 16; ++i)
        slots[i]->setBounds (columnPitch * i, 18, 58, 44);
    setSize (944, height);
}

MixButt::~MixButt()
{
    // The slots are children too, but belong to the array. Clearing it first takes them off the
    // child list; otherwise deleteAllChildren would delete them and the array would delete them
    // again.
    slots.clear();
    deleteAllChildren();
}

void MixButt::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff5b5b5b));
    g.drawLine (0.0f, 0.0f, (float) getWidth(), 0.0f);
    for (int k = 0; k < 16; ++k)
    {
        // The divider takes the last pixel of the gap: slot 2 starts at 122, its line stands at
        // 121. The line for k = 0 falls at -1, outside the component.
        const float x = (float) (columnPitch * k - 1);
        g.drawLine (x, 0.0f, x, (float) height);
    }
    g.setColour (juce::Colour (0xffcccccc));
    g.setFont (arial (11.0f));
    for (int n = 1; n <= 16; ++n)
        g.drawText ("Chn. " + juce::String (n), columnPitch * (n - 1) - 1, 2, 58, 14, juce::Justification::centred,
                    true);
}

//==============================================================================
Mixer_Channel::Mixer_Channel (EngineServices* device, PanelSource panelSource, int column)
    : channel (column)
    , panel (std::move (panelSource))
{
    setOpaque (true);
    addChildComponent (meter);
    // Builds one control more than the table describes. ChMixerComp::hasControlAt accepts position
    // 14, so that index needs an object, though it is given no place or range here.
    for (int k = 0; k < controlsBuilt; ++k)
        addChildComponent (controls.add (new StsCont (device != nullptr ? &device->controlImages() : nullptr)));
    controlsInUse = controlsUsed;
    meter.setBounds (8, 392, 5, 109);
    meter.setVisible (true);

    // Program (11) is set up last, as the strip has always done: the order is the controls'
    // z-order among themselves and does not show, since it lies off the strip.
    for (int k = 0; k < controlsUsed; ++k)
    {
        if (k == programControl)
            continue;
        const auto& c = stripControls[k];
        // Control 9 alone is lit from the start.
        if (k == panControl)
            controls[k]->lit = true;
        controls[k]->setupControl (k, c.label, c.x, c.y, c.width, c.height, c.min, c.max, c.look);
    }
    const auto& p = stripControls[programControl];
    controls[programControl]->setupControl (programControl, p.label, p.x, p.y, p.width, p.height, p.min, p.max, p.look);
    for (int k = 0; k < controlsUsed; ++k)
        controls[k]->valueColour = juce::Colour (0xffdddddd);

    // Added last and so in front: the volume-sized slider at control 10 reaches y 550, three rows
    // into this slot.
    addAndMakeVisible (categorySlot);
    categorySlot.setBounds (0, 547, 58, 16);
}

Mixer_Channel::~Mixer_Channel() { controls.clear(); }

void Mixer_Channel::cutStripImage()
{
    stripImage = juce::Image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (stripImage);
    // Shifts the background so that this strip's column lands at 0, 0. For channel 3 the offset is
    // -183, -62: pixel 183, 62 of the background, just below the header, becomes the strip's
    // corner.
    g.drawImageAt (panel(), -MixButt::columnPitch * channel, -MixButt::height);
}

void Mixer_Channel::paint (juce::Graphics& g)
{
    // Cut once and kept, so a later change of the background does not show until stripImage is set
    // to a null image again. Testing panel asks whether a source was given; calling it is what may
    // draw the whole background.
    if (!stripImage.isValid() && panel)
        cutStripImage();
    if (stripImage.isValid())
        g.drawImageAt (stripImage, 0, 0);
}

void Mixer_Channel::stsContEvent (StsCont*, ControlEvent::Word event)
{
    // Queued before the asynchronous message, as in NameSlot::mouseUp, so the word is there when
    // the listener runs.
    events.add (event);
    sendChangeMessage();
}
