/*
 * Keeps a panel of sliders, knobs and switches in step with the controller rows of one channel,
 * and sixteen small strips in step with their own channels. Each column control carries its row as
 * its item, so binding to another channel means giving the controls new items and reloading their
 * values. User moves enter through stsContEvent and engine changes through engineRowEvent; both
 * end in controllerChanged, which updates the controls that show the row. Wheel positions arrive
 * as MIDI words and are kept in the strips, from which selectChannel restores the panel's own
 * wheels.
 */
#include "kontrols.h"

#include "../midi/EngineServices.h"
#include "../midi/EventQueues.h"
#include "../skin/SkinImage.h"
#include "../widgets/WindowSession.h"

namespace
{
    // Home rectangles relative to the content origin. Columns 0-3 lie 1,000 pixels left of
    // columns 4-7: bound and refreshed, never seen.
    int columnOffset (int column) { return column < 4 ? 66 * column - 1000 : 66 * (column - 4); }
    // Column 4 lands at x 70 and column 8 at 334, while column 0 lands at -930, outside the panel.
    juce::Rectangle<int> sliderHome (int column) { return { 70 + columnOffset (column), 106, 40, 178 }; }
    juce::Rectangle<int> knobHome (int column) { return { 56 + columnOffset (column), 46, 66, 60 }; }
    juce::Rectangle<int> switchHome (int column) { return { 68 + columnOffset (column), 284, 40, 30 }; }
    // Four buttons to a row, 58 pixels apart across and 40 down: button 5 stands at (58, 40).
    juce::Point<int> buttonHome (int i) { return { 58 * (i % 4), 40 * (i / 4) }; }

    // At scale 1 a strip is 230 by 80 pixels, which leaves 9 pixels between columns and none
    // between rows.
    constexpr int stripColumnX[] = { 0, 239, 478, 717 };
    // The four rows of strips sit edge to edge right under the background, so that all 16 fit
    // above the footer of a 768-pixel window (the footer starts 676 pixels into the panel).
    constexpr int stripRowY[] = { 336, 416, 496, 576 };
    // Entries 0-8 of the panel's row list belong to the sliders, 9-17 to the knobs and 18-26 to
    // the switches. These offsets have to change together with the number of columns.
    constexpr int knobEntry = 9, switchEntry = 18;
    constexpr int extraControls = 3;
} // namespace

kontrols::kontrols (EngineServices* d, ScreenHistory* h)
    : device (d)
    , history (h)
{
    const auto* images = device != nullptr ? &device->controlImages() : nullptr;
    addChildComponent (pitchWheel);
    pitchWheel.addChangeListener (this);
    pitchWheel.setBounds (-100, 90, 33, 130);
    addChildComponent (modulationWheel);
    modulationWheel.addChangeListener (this);
    modulationWheel.setBounds (-150, 90, 33, 130);

    // The three lists grow in step, so one index means the same column in each of them.
    for (int c = 0; c < columns; ++c)
        for (auto* list : { &sliders, &switches, &knobs })
            addChildComponent (list->add (new StsCont (images)));

    for (int c = 0; c < columns; ++c)
    {
        // Columns 4-8 get the ids 0-4, so the visible switches are captioned 1 to 5. For the
        // column controls the id is only a first item, which bind replaces with a row.
        const int id = c < 4 ? c : c - 4;
        const auto s = sliderHome (c), k = knobHome (c), w = switchHome (c);
        sliders[c]->setupControl (id, {}, s.getX(), s.getY(), s.getWidth(), s.getHeight(), 0, 127, StsCont::slider);
        knobs[c]->setupControl (id, {}, k.getX(), k.getY(), k.getWidth(), k.getHeight(), 0, 127, StsCont::knob);
        switches[c]->setupControl (id, {}, w.getX(), w.getY(), w.getWidth(), w.getHeight(), 0, 127,
                                   StsCont::pushSwitch);
        switches[c]->caption = juce::String (id + 1);
    }

    // buildBackground draws both caps, so they must be loaded before it is called.
    capLeft = ZERVA_SKIN (title_cap_left_png);
    capRight = ZERVA_SKIN (title_cap_right_png);
    {
        const auto background = buildBackground();
        for (int c = 0; c < columns; ++c)
            sliders[c]->setBackgroundImage (background);
    }

    // The extra controls are appended to the slider list at indices 9-11. Loops over rows must
    // therefore stop at columns, not at sliders.size().
    for (int i = 0; i < extraControls; ++i)
    {
        auto* extra = new StsCont (images);
        addChildComponent (extra);
        extra->setupControl (11 + i, "FT 1.", -1050 - 100 * i, 50, 48, 20, 0, 1, StsCont::pushSwitch);
        sliders.add (extra);
    }
    controlCount = sliders.size();

    // This loop covers the extra controls as well; stsContEvent sorts out their events by index.
    for (auto* s : sliders)
    {
        s->setVisible (true);
        s->addContListener (this);
    }
    for (int c = 0; c < columns; ++c)
        for (auto* control : { knobs[c], switches[c] })
        {
            control->setVisible (true);
            control->addContListener (this);
        }
    // Binding comes after setupControl, since it puts the row in place of the id given there.
    for (int c = 0; c < columns; ++c)
    {
        bind (*sliders[c], c);
        bind (*knobs[c], knobEntry + c);
        bind (*switches[c], switchEntry + c);
    }

    for (int i = 0; i < channels; ++i)
    {
        auto* button = channelButtons.add (new StsBut (juce::String (i + 1), 0, false, 20, 12.0f));
        addAndMakeVisible (button);
        button->labelColour = juce::Colours::white;
        button->addButtonListener (this);
        // A first position only: layoutFor moves the buttons to their place beside the columns.
        button->setButtonBounds (buttonHome (i).x, buttonHome (i).y, 50, 36);
    }
    for (int i = 0; i < channels; ++i)
    {
        auto* strip = strips.add (new ChannelCntrClass (i));
        addAndMakeVisible (strip);
        strip->addChangeListener (this);
    }
    // Channel 0 is already the shown one and its rows are bound above, so lighting its button is
    // enough here.
    channelButtons[0]->setLit (true);
}

kontrols::~kontrols()
{
    // Has to come before strips.clear(), which deletes the strips.
    for (auto* strip : strips)
        strip->removeChangeListener (this);
    pitchWheel.removeChangeListener (this);
    modulationWheel.removeChangeListener (this);
    strips.clear();
    channelButtons.clear();
    sliders.clear();
    knobs.clear();
    switches.clear();
}

int kontrols::rowOf (int entry, int channel) const noexcept
{
    // The list holds the rows of channel 0, and each further channel lies a fixed number of rows
    // on. The entry is not range-checked here.
    return panelControllerRows[(size_t) entry] + ControlMap::controllersPerChannel * channel;
}

// Control-map values are atomics: the input thread stores received controllers while this reads.
int kontrols::valueOf (int row) const { return device != nullptr ? device->controls().value (row) : 0; }

juce::String kontrols::textOf (int row, int value) const
{
    return device != nullptr ? device->parameters().paramValueText (device->controls().displayFormat (row), value)
                             : juce::String (value);
}

void kontrols::bind (StsCont& control, int entry)
{
    const int row = rowOf (entry, shownChannel);
    // The item is how a control is found again: controllerChanged compares it with the changed
    // row, and stsContEvent reads the row from the event's item.
    control.setItem (row);
    control.channel = shownChannel;
    // Without a device, or for a row outside the control map, the controller scope is assumed.
    control.group = device != nullptr && device->controls().contains (row) ? (int) device->controls().rowScope (row)
                                                                           : (int) RowScope::controller;
}

void kontrols::selectChannel (int channel)
{
    channel = juce::jlimit (0, channels - 1, channel);
    // The old button must go dark before shownChannel moves on, or its index would be lost.
    channelButtons[shownChannel]->setLit (false);
    shownChannel = channel;
    channelButtons[shownChannel]->setLit (true);
    // Binding comes before the values are read, because the loop below finds each value through
    // the control's item.
    for (int c = 0; c < columns; ++c)
    {
        bind (*sliders[c], c);
        bind (*knobs[c], knobEntry + c);
        bind (*switches[c], switchEntry + c);
    }
    for (int i = 0; i < columns; ++i)
        for (auto* control : { sliders[i], knobs[i], switches[i] })
        {
            const int v = valueOf (control->getItem());
            control->setValueText (v, juce::String (v));
        }
    // The strips keep the wheel positions of channels that are not shown as well, so the new
    // channel's can be taken from there. getValue returns a signed byte, and a stored 200 would
    // read as -56; the limit turns that into 0.
    pitchWheel.setValue (juce::jlimit (0, 127, strips[shownChannel]->getValue (ChannelCntrClass::pitchIndicator)));
    modulationWheel.setValue (
        juce::jlimit (0, 127, strips[shownChannel]->getValue (ChannelCntrClass::modulationIndicator)));
}

void kontrols::controllerChanged (int row, int value)
{
    // Without a device each row counts as channel 0.
    const int c = device != nullptr ? device->controls().channel (row) : 0;
    if (!juce::isPositiveAndBelow (c, channels))
        return;
    // A channel that is not shown has only its strip to update, and controller changes reach a
    // strip only through the nine slider entries. A knob or switch row falls through to the plain
    // return; selectChannel reads its value from the control map later.
    if (c != shownChannel)
    {
        for (int k = 0; k < columns; ++k)
            if (row == rowOf (k, c))
                return strips[c]->setValue (k, value);
        return;
    }
    // Only the 27 column controls stand for rows: the three extra controls carry small ids as
    // items, which are channel 0's strip rows, and must not pick up those rows' values.
    for (int i = 0; i < columns; ++i)
        if (sliders[i]->getItem() == row)
        {
            sliders[i]->setValueText (value, textOf (row, value));
            // The strip of the shown channel repeats its sliders, so both are set together.
            strips[c]->setValue (i, value);
        }
    for (int k = 0; k < columns; ++k)
    {
        if (switches[k]->getItem() == row)
            switches[k]->setValueText (value, textOf (row, value));
        if (knobs[k]->getItem() == row)
            knobs[k]->setValueText (value, textOf (row, value));
    }
}

void kontrols::refreshAll()
{
    for (int c = 0; c < channels; ++c)
        for (int entry = 0; entry < (int) panelControllerRows.size(); ++entry)
        {
            // Going through controllerChanged sends each value where it is visible: to the
            // controls for the shown channel, to the strip for the others.
            const int row = rowOf (entry, c);
            controllerChanged (row, valueOf (row));
        }
}

void kontrols::stsContEvent (StsCont* source, ControlEvent::Word event)
{
    const int kind = ControlEvent::kind (event);
    // Other kinds of event do not change a value and stop here.
    if (kind != StsContEventKind::dragged && kind != StsContEventKind::switched)
        return;
    // The extra controls stand for no row: their words are not the user's controller moves.
    if (sliders.indexOf (source) >= columns)
        return;
    const int row = ControlEvent::item (event);
    const int value = ControlEvent::value (event);
    // The panel updates itself directly, so the strip and the value text follow the move without
    // waiting for the engine to report the row.
    if (ControlEvent::channel (event) == shownChannel)
        controllerChanged (row, value);
    if (device != nullptr)
        device->setRowValue (row, value, true);
}

void kontrols::stsbutClicked (StsBut* source, int)
{
    const int i = channelButtons.indexOf (source);
    // A button that is not in the list gives -1 and is ignored.
    if (i >= 0)
        selectChannel (i);
}

void kontrols::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The wheels are registered with the panel too, but a message from them matches no strip and
    // has no effect.
    for (int i = 0; i < channels; ++i)
        if (strips[i] == source)
            return selectChannel (i);
}

void kontrols::layoutFor (int x, int y, int width, int height)
{
    // Centres the 950-pixel background: a width of 1024 gives 37. In a narrower panel the origin
    // turns negative and both sides are cut equally.
    originX = (width - backgroundWidth) / 2;
    originY = 20;
    // Scales the origin together with the home position, so the column controls keep their places
    // relative to each other.
    const auto at = [this] (juce::Rectangle<int> home)
    {
        return juce::Rectangle<int> ((int) ((float) (originX + home.getX()) * scale),
                                     (int) ((float) (originY + home.getY()) * scale),
                                     (int) ((float) home.getWidth() * scale), (int) ((float) home.getHeight() * scale));
    };
    for (int c = 0; c < columns; ++c)
    {
        sliders[c]->setBounds (at (sliderHome (c)));
        knobs[c]->setBounds (at (knobHome (c)));
        switches[c]->setBounds (at (switchHome (c)));
    }
    // The buttons are placed without the scale, under the "Channels:" label that buildBackground
    // draws at (560, 40).
    for (int i = 0; i < channels; ++i)
        channelButtons[i]->setButtonBounds (originX + 560 + buttonHome (i).x, originY + 60 + buttonHome (i).y, 50, 36);
    setBounds (x, y, width, height);
    pitchWheel.setBounds (originX - 100, originY + 90, 33, 130);
    modulationWheel.setBounds (originX - 150, originY + 90, 33, 130);
    for (int i = 0; i < channels; ++i)
    {
        auto& strip = *strips[i];
        // Set before layoutBounds, whose size is worked out from it: 460 by 160 becomes 230 by 80
        // at scale 1. Strip 5 goes to column 1, row 1, at (originX + 239, originY + 416).
        strip.scale = 0.5f * scale;
        strip.layoutBounds = { originX + stripColumnX[i % 4], originY + stripRowY[i / 4], (int) (460 * strip.scale),
                               (int) (160 * strip.scale) };
        strip.setBounds (strip.layoutBounds);
    }
}

juce::Image kontrols::buildBackground() const
{
    juce::Image image (juce::Image::ARGB, backgroundWidth, backgroundHeight, true);
    juce::Graphics g (image);
    if (device != nullptr)
        device->panelLook().drawFramedPanel (g, backgroundWidth, backgroundHeight, juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xffc0c0c0));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.drawText ("Channels:", 560, 40, 90, 14, juce::Justification::left, false);
    // JUCE draws images with the current opacity, so it is set to full for the caps.
    g.setOpacity (1.0f);
    g.drawImageAt (capLeft, 42, 20);
    g.drawImageAt (capRight, 390, 20);
    g.setColour (juce::Colour (0xffa8a8a8));
    // Fills the title bar from 54 to 390, where the right cap begins.
    g.fillRect (54, 20, 336, 14);
    g.setColour (juce::Colour (0xffb1b1b1));
    g.drawRoundedRectangle (42.0f, 20.0f, 360.0f, 302.0f, 12.0f, 1.9f);
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText ("CONTROL", 42, 20, 360, 14, juce::Justification::centred, true);
    return image;
}

void kontrols::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    // The background never changes, so it is composed on the first paint and kept.
    if (!backgroundCache.isValid())
        backgroundCache = buildBackground();
    g.drawImageAt (backgroundCache, originX, originY);
}

void kontrols::showWheel (int channel, bool modulation, int value)
{
    if (channel < 0 || channel >= channels)
        return;
    // The panel's own wheel follows only the shown channel, while the strip stores the value in
    // either case, ready for a later selectChannel.
    if (shownChannel == channel)
        (modulation ? modulationWheel : pitchWheel).setValue (value);
    strips[channel]->setValue (modulation ? ChannelCntrClass::modulationIndicator : ChannelCntrClass::pitchIndicator,
                               value);
}

void kontrols::engineMidiEvent (uint32_t word)
{
    constexpr int controller = 0xB0, pitchBend = 0xE0;
    const int status = MidiEventWord::status (word);
    // Of the control changes only number 1, the modulation wheel, is handled here; other
    // controllers come in as row events.
    const bool modulation = status == controller && (MidiEventWord::data1 (word) & 0x7F) == 1;
    if (!modulation && status != pitchBend)
        return;
    // Pitch bend keeps its 14-bit value in the low bits: the wheel shows its top seven.
    const int value = modulation ? (MidiEventWord::data2 (word) & 0x7F) : (int) ((word >> 7) & 0x7F);
    showWheel (MidiEventWord::channel (word) & 0x0F, modulation, value);
}

void kontrols::engineRowEvent (const ScreenRowEvent& event)
{
    // Rows of other scopes are not shown on this panel.
    if (event.scope == RowScope::controller)
        controllerChanged (event.row, event.value);
}

void kontrols::openScreen (const ScreenArgs&, const ScreenStage& stage)
{
    const auto area = stage.content;
    selectChannel (0);
    layoutFor (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    if (history != nullptr)
        history->record (ScreenCode::controllers);
    setVisible (true);
    // Fills the strips of the other channels and replaces the plain numbers set by selectChannel
    // with texts in each row's display format.
    refreshAll();
}

void kontrols::closeScreen()
{
    shown = false;
    parkScreen (*this, { -2000, -2000 });
}

// Unlike openScreen, this keeps the selected channel and does not reload values.
void kontrols::layoutScreen (const ScreenStage& stage)
{
    // Laid out again, it leaves the editor's bottom 20 pixels free.
    const auto area = stage.content;
    layoutFor (area.getX(), area.getY(), area.getWidth(), area.getHeight() - 20);
    if (history != nullptr)
        history->record (ScreenCode::controllers);
    setVisible (true);
}

void kontrols::showAgain()
{
    // Relies on homeRectangle holding the bounds to return to. Nothing is rebound or refreshed, so
    // the controls keep the channel they had.
    setBounds (homeRectangle);
    setVisible (true);
    if (history != nullptr)
        history->record (ScreenCode::controllers);
}
