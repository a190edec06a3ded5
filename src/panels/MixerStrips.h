#pragma once

#include <functional>

#include "../skin/SkinPicture.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/SmallWidgets.h"
#include "../widgets/StsCont.h"

class EngineServices;

// The mixer's slots and fields are narrow: a text shows what fits of it, ending in an ellipsis
// when the whole does not, never cut off at an edge in the middle of a letter or a word.
namespace MixerText
{
    // The text itself when it fits the width, else its longest start that fits with an ellipsis.
    juce::String fitted (const juce::String& text, const juce::Font& font, float width);

    // What an FX chain box shows of its chain ("1963 Velvet Tone"), in the box's field.
    juce::Font fieldFont();
    constexpr int fieldTextWidth = 50;
    juce::String fieldText (const juce::String& text);
} // namespace MixerText

// One channel's program on the mixer: in header mode its number and name on three lines, in
// strip mode its category. A header slot reports a click as a request to choose the channel's
// program (kind 12, group 11).
class NameSlot final : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    static constexpr int headerMode = 0, stripMode = 1;
    static constexpr int programRequestKind = 12, programGroup = 11;
    // Where a header slot's texts stand: from x 6 to 2 pixels short of the slot's right edge.
    static constexpr int textX = 6, textWidth = 50;
    static constexpr float nameFontHeight = 11.0f;

    NameSlot (int mode, int index);

    // Flows a program name over the two name lines by whole words, as far as they fit the
    // slot; what does not fit ends the second line in an ellipsis. The caller repaints.
    void setName (const juce::String& name) override;
    static juce::Font nameFont();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    const int index;
    juce::String categoryText{ "Piano" };
    juce::String numberText{ "BS1:0001" };
    juce::Array<ControlEvent::Word> events;
    const int mode;
    bool pressed = false;
    juce::Colour numberColour{ 0xffffffff }, nameColour{ 0xffd3ecf0 }, categoryColour{ 0xffd3ecf0 };
    juce::String nameLine1, nameLine2;

private:
    SkinPicture stripImage = ZERVA_SKIN_PICTURE (name_slot_strip_png);
    SkinPicture headerImage = ZERVA_SKIN_PICTURE (name_slot_header_argb);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameSlot)
};

// The mixer's channel header: the "Chn. n" captions and the 16 header name slots.
class MixButt final : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int columnPitch = 61, height = 62;

    MixButt();
    ~MixButt() override;

    void paint (juce::Graphics&) override;

    juce::OwnedArray<NameSlot> slots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixButt)
};

// One mixer strip: its value controls (control k stands for strip row k of its channel), its
// level meter and the category slot at its foot, over its cut of the mixer's background.
class Mixer_Channel final : public juce::Component,
                            public StsContListener,
                            public juce::ChangeBroadcaster
{
public:
    static constexpr int width = 58, height = 564;
    static constexpr int controlsBuilt = 15, controlsUsed = 14;

    // The mixer's whole background, of which the strip shows its own column.
    using PanelSource = std::function<const juce::Image&()>;

    Mixer_Channel (EngineServices* device, PanelSource panel, int column);
    ~Mixer_Channel() override;

    void paint (juce::Graphics&) override;
    // Nothing registers a strip with its controls; kept so that one could listen through it.
    void stsContEvent (StsCont* source, ControlEvent::Word event) override;

    juce::Image stripImage;
    const int channel;
    juce::OwnedArray<StsCont> controls;
    int controlsInUse = 0;
    Vu_Meter meter;
    NameSlot categorySlot{ NameSlot::stripMode, 0 };
    juce::Array<ControlEvent::Word> events;

private:
    // Cut from the background when first painted, so that a mixer never opened draws none.
    void cutStripImage();

    PanelSource panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mixer_Channel)
};
