#include "MixerStrips.h"

#include "../midi/MidiCntrState.h"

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
NameSlot::NameSlot (int m, int i)
    : index (i)
    , mode (m)
{
    setOpaque (true);
    setName ("Standard Grand");
}

void NameSlot::setName (const juce::String& name)
{
    nameLine1 = name;
    nameLine2 = {};
    const int firstBlank = name.indexOfChar (' ');
    if (name.length() <= 9 || firstBlank < 0)
        return;
    int split = firstBlank;
    if (firstBlank < 5)
    {
        const int next = name.indexOfChar (firstBlank + 1, ' ');
        split = next >= 0 ? next : firstBlank;
    }
    nameLine1 = name.substring (0, split);
    nameLine2 = name.substring (split + 1);
    // Program names are padded to 20 with blanks: only a padding blank may go, never a letter
    // of a name that fills all 20 characters.
    if (nameLine2.endsWithChar (' '))
        nameLine2 = nameLine2.dropLastCharacters (1);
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
    events.add (ControlEvent::make (programRequestKind, 0, programGroup, index, 0));
    sendChangeMessage();
}

void NameSlot::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    if (mode == headerMode)
    {
        g.drawImage (headerImage, 0, 0, 58, 44, 0, 0, headerImage.getWidth(), headerImage.getHeight());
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
        g.drawText (numberText, 6, 1, 60, 14, juce::Justification::centredLeft, true);
        g.setColour (nameColour);
        g.setFont (arial (11.0f));
        g.drawText (nameLine1, 6, 16, 148, 13, juce::Justification::centredLeft, true);
        g.drawText (nameLine2, 6, 27, 148, 13, juce::Justification::centredLeft, true);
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
    slots.clear();
    deleteAllChildren();
}

void MixButt::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff5b5b5b));
    g.drawLine (0.0f, 0.0f, (float) getWidth(), 0.0f);
    for (int k = 0; k < 16; ++k)
    {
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
Mixer_Channel::Mixer_Channel (MidiCntrState* device, PanelSource panelSource, int column)
    : channel (column)
    , panel (std::move (panelSource))
{
    setOpaque (true);
    addChildComponent (meter);
    for (int k = 0; k < controlsBuilt; ++k)
        addChildComponent (controls.add (new StsCont (device != nullptr ? &device->skinImages : nullptr)));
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
        if (k == panControl)
            controls[k]->lit = true;
        controls[k]->setupControl (k, c.label, c.x, c.y, c.width, c.height, c.min, c.max, c.look);
    }
    const auto& p = stripControls[programControl];
    controls[programControl]->setupControl (programControl, p.label, p.x, p.y, p.width, p.height, p.min, p.max, p.look);
    for (int k = 0; k < controlsUsed; ++k)
        controls[k]->valueColour = juce::Colour (0xffdddddd);

    addAndMakeVisible (categorySlot);
    categorySlot.setBounds (0, 547, 58, 16);
}

Mixer_Channel::~Mixer_Channel() { controls.clear(); }

void Mixer_Channel::cutStripImage()
{
    stripImage = juce::Image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (stripImage);
    g.drawImageAt (panel(), -MixButt::columnPitch * channel, -MixButt::height);
}

void Mixer_Channel::paint (juce::Graphics& g)
{
    if (!stripImage.isValid() && panel)
        cutStripImage();
    if (stripImage.isValid())
        g.drawImageAt (stripImage, 0, 0);
}

void Mixer_Channel::stsContEvent (StsCont*, ControlEvent::Word event)
{
    events.add (event);
    sendChangeMessage();
}
