/*
 * Shows one mixer strip per channel under a shared header and keeps both in step with the engine.
 * A control is addressed by its row, channel * stripRows + position, which the methods split again
 * to find the strip and control. A drag or step is shown first and then set on the device, while
 * row events from the engine are only shown. A program row also renews the channel's name and
 * category and reads its other rows again. The device and history pointers may be null and are
 * tested before each use here.
 */
#include "ChMixerComp.h"

#include "../midi/EventQueues.h"

#include "../format/ProgramLayout.h"
#include "../format/RecordText.h"
#include "../midi/EngineServices.h"
#include "../model/ObjStore.h"
#include "../widgets/WindowSession.h"

namespace
{
    constexpr int stripPitch = MixButt::columnPitch;
    constexpr int stripRows = ControlMap::stripRowsPerChannel;
    // Positions of the effect boxes in a strip: their texts are shortened to the box's field, and
    // their events are also reported as strip events.
    constexpr int fxBoxes[] = { 0, 3, 6 };

    bool isFxBox (int k) { return k == fxBoxes[0] || k == fxBoxes[1] || k == fxBoxes[2]; }

    juce::Image drawStripTemplate()
    {
        juce::Image image (juce::Image::ARGB, Mixer_Channel::width, Mixer_Channel::height, true);
        juce::Graphics g (image);
        g.setColour (juce::Colour (0xff5b5b5b));
        g.drawRoundedRectangle (0.0f, 0.0f, 58.0f, 564.0f, 4.0f, 1.0f);
        // Each box starts on the last pixel row of the one above, so that neighbours share a
        // border line: the first covers rows 0 to 41 and the second starts at 41.
        for (const auto& r :
             { juce::Rectangle<int> (0, 0, 58, 42), { 0, 41, 58, 108 }, { 0, 148, 58, 108 }, { 0, 255, 58, 94 } })
            g.drawRect (r, 1);
        g.setColour (juce::Colour (0xffdddddd));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawText ("Level", 0, 354, 58, 16, juce::Justification::centred, false);
        return image;
    }
} // namespace

juce::Image ChMixerComp::drawPanelImage (EngineServices* device)
{
    juce::Image image (juce::Image::ARGB, panelWidth, panelHeight, true);
    juce::Graphics g (image);
    if (device != nullptr)
        device->panelLook().drawFramedPanel (g, panelWidth, panelHeight, juce::Colour (0x44000000));
    const auto strip = drawStripTemplate();
    for (int i = 0; i < channels; ++i)
        g.drawImageAt (strip, stripPitch * i, MixButt::height);
    // Painted last so that the translucent gradient tints the strips as well as the frame.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0x1ac3c3c3), 40.0f, 232.0f, juce::Colour (0x68030403),
                                             1168.0f, 616.0f, false));
    g.fillRect (0, 0, panelWidth, 626);
    return image;
}

// Drawn on first use and then kept; the strips share this one image through the callback they are
// given.
const juce::Image& ChMixerComp::panel()
{
    if (!panelImage.isValid())
        panelImage = drawPanelImage (device);
    return panelImage;
}

ChMixerComp::ChMixerComp (EngineServices* d, ScreenHistory* h)
    : device (d)
    , history (h)
{
    addAndMakeVisible (channelHeader);
    for (int c = 0; c < channels; ++c)
    {
        auto* s = strips.add (new Mixer_Channel (
            device, [this]() -> const juce::Image& { return panel(); }, c));
        addAndMakeVisible (s);
        channelHeader.slots[c]->addChangeListener (this);
    }
    // Taken from the first strip and used as the index limit for all of them, so the strips must
    // have equally many controls.
    controlsPerStrip = strips[0]->controlsInUse;
    for (int c = 0; c < channels; ++c)
        for (int k = 0; k < controlsPerStrip; ++k)
        {
            auto& control = *strips[c]->controls[k];
            control.addContListener (this);
            control.group = (int) RowScope::strip;
            control.channel = c;
            control.setVisible (true);
        }
    setSize (944, panelHeight);
}

ChMixerComp::~ChMixerComp()
{
    for (auto* slot : channelHeader.slots)
        slot->removeChangeListener (this);
    strips.clear();
}

int ChMixerComp::readValue (int row) const { return device != nullptr ? device->controls().value (row) : 0; }

void ChMixerComp::stsContEvent (StsCont* source, ControlEvent::Word event)
{
    if (controlsPerStrip < 1)
        return;
    for (int c = 0; c < channels; ++c)
        for (int k = 0; k < controlsPerStrip; ++k)
            if (strips[c]->controls[k] == source)
            {
                applyStripEvent (event, true);
                // By now a drag or step has been shown and set on the device. The strip event goes
                // out for every event of an effect box, also for the kinds applyStripEvent
                // ignores.
                if (isFxBox (k))
                    postStripEvent (k, c);
                return;
            }
}

void ChMixerComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto* slot : channelHeader.slots)
        if (slot == source)
        {
            // Copied and cleared before reporting, so that events added meanwhile are neither lost
            // nor mixed into this loop, and none is reported twice.
            const auto words = slot->events;
            slot->events.clearQuick();
            for (const auto word : words)
                report (word);
            return;
        }
}

void ChMixerComp::applyStripEvent (ControlEvent::Word event, bool apply)
{
    const int kind = ControlEvent::kind (event);
    if (kind != StsContEventKind::dragged && kind != StsContEventKind::stepped)
        return;
    if (!apply)
        return;
    // The inverse of the split in showRow: channel 2, item 5 is row 2 * stripRows + 5.
    const int row = ControlEvent::channel (event) * stripRows + ControlEvent::item (event);
    const int value = ControlEvent::value (event);
    showRow (row, value);
    if (device != nullptr)
        device->setRowValue (row, value, true);
}

void ChMixerComp::showRow (int row, int value)
{
    const int k = row - (row / stripRows) * stripRows;
    if (row < 0 || row >= channels * stripRows || k > controlsPerStrip)
        return;
    if (k == programPosition)
        showProgramRow (row, value);
    else
        showRowValue (row, value);
}

void ChMixerComp::showProgramRow (int row, int value)
{
    const int c = row / stripRows, k = row % stripRows;
    if (!juce::isPositiveAndBelow (c, channels) || k > controlsPerStrip)
        return;
    programs[c] = value;

    auto number = juce::String (value);
    // Pads to four characters: 7 becomes "0007".
    while (number.length() <= 3)
        number = "0" + number;

    // A copy taken under the buffer's lock: program data replies rewrite it on the input thread.
    juce::MemoryBlock data;
    if (device != nullptr)
        data = device->programBuffers().programData (c);
    const auto bytes = ByteView::of (data);
    const juce::String name (RecordText::name (bytes));
    auto& slot = *channelHeader.slots[c];
    slot.numberText = number;
    slot.setName (name);
    slot.repaint();

    const int category = bytes.read (0, ProgramLayout::category);
    auto& categorySlot = strips[c]->categorySlot;
    categorySlot.categoryText = programCategoryName (category);
    categorySlot.repaint();

    // The rows listed here may show values of the former program, so they are read again. showRow
    // leads the program position back into this method, so adding that position to the list would
    // recurse without end.
    for (const int other : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13 })
        showRow (c * stripRows + other, readValue (c * stripRows + other));
}

void ChMixerComp::showRowValue (int row, int value)
{
    const int c = row / stripRows, k = row % stripRows;
    if (!juce::isPositiveAndBelow (c, channels) || k > controlsPerStrip)
        return;
    const int code = device != nullptr ? device->controls().displayFormat (row) : 0;
    auto text = device != nullptr ? device->parameters().paramValueText (code, value) : juce::String (value);
    // A chain's number and name are wider than the box's field.
    if (isFxBox (k))
        text = MixerText::fieldText (text);
    strips[c]->controls[k]->setValueText (value, text);
}

void ChMixerComp::postStripEvent (int typeCode, int channel)
{
    report (ControlEvent::make (stripEventKind, 0, typeCode, channel, 0));
}

void ChMixerComp::layoutStrips (int x, int y, int width, int height)
{
    // Centres a width of 974 in a wider area: 1174 gives (1174 - 974) / 2 = 100. A narrower one
    // starts at 0, and 973 also gives 0 by integer division.
    stripOriginX = width >= 973 ? (width - 974) / 2 : 0;
    setBounds (x, y, width, height);
    channelHeader.setBounds (stripOriginX, 0, width, MixButt::height);
    for (int i = 0; i < channels; ++i)
        strips[i]->setBounds (stripOriginX + stripPitch * i, MixButt::height, Mixer_Channel::width,
                              Mixer_Channel::height);
}

void ChMixerComp::engineMidiEvent (uint32_t word)
{
    constexpr int noteOn = 0x90, meterDecayMs = 60;
    if (MidiEventWord::status (word) != noteOn)
        return;
    auto& level = meter (MidiEventWord::channel (word) & 0x0F);
    const int velocity = MidiEventWord::data2 (word) & 0x7F;
    // A softer note leaves the meter alone: at level 90 a velocity of 60 is ignored, while 90 or
    // more sets the level and restarts the timer.
    if (velocity >= level.level)
    {
        level.level = velocity;
        level.repaint();
        level.startTimer (meterDecayMs);
    }
}

void ChMixerComp::engineRowEvent (const ScreenRowEvent& event)
{
    if (event.scope != RowScope::strip)
        return;
    const int position = event.row % ControlMap::stripRowsPerChannel;
    if (!hasControlAt (position))
        return;
    // The value comes from the engine, so it is shown without going back through setRowValue.
    if (position == StripPosition::program)
        showProgramRow (event.row, event.value);
    else
        showRowValue (event.row, event.value);
}

void ChMixerComp::openScreen (const ScreenArgs&, const ScreenStage& stage)
{
    const auto area = stage.content;
    layoutStrips (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    shown = true;
    setVisible (true);
    if (history != nullptr)
        history->record (ScreenCode::mixer);
}

void ChMixerComp::showAsBand (const ScreenStage& stage)
{
    const auto area = stage.content;
    // 62 is the height of this component alone; the strips keep their full height and are clipped
    // at its edge.
    layoutStrips (area.getX(), area.getY(), area.getWidth(), 62);
    shown = true;
    setVisible (true);
    if (history != nullptr)
        history->record (ScreenCode::mixer);
}

void ChMixerComp::closeScreen()
{
    shown = false;
    parkScreen (*this, { -4000, 50 });
}

void ChMixerComp::layoutScreen (const ScreenStage& stage)
{
    // Laid out again, it leaves the editor's bottom 20 pixels free.
    const auto area = stage.content;
    layoutStrips (area.getX(), area.getY(), area.getWidth(), area.getHeight() - 20);
    shown = true;
    setVisible (true);
    if (history != nullptr)
        history->record (ScreenCode::mixer);
}

void ChMixerComp::showAgain()
{
    // This method does not call layoutStrips itself; it relies on homeRectangle and the strip
    // positions set earlier.
    setBounds (homeRectangle);
    setVisible (true);
    shown = true;
    if (history != nullptr)
        history->record (ScreenCode::mixer);
}
