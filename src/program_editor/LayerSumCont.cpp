/*
 * Shows a channel's layers as a scrolling list of rows, each with its parameter controls and a
 * strip that marks the key zone. LayerSumCont::load takes the layer count from the program data,
 * fills that many rows from the layer data and then sets visibility and scroll range. Value-entry
 * requests climb by change messages from control to row to list. Each level copies the word into
 * its own events and notes where it came from, so that entryControl can find the control
 * afterwards.
 */
#include "LayerSumCont.h"

#include "../format/ProgramLayout.h"
#include "../format/RecordText.h"
#include "../midi/EngineServices.h"
#include "../skin/SkinImage.h"
#include "LayerSumSm.h"
#include "ProgramControlTable.h"

namespace
{
    using L = ByteSource;
    namespace Layer = ProgramLayout::Layer;
    namespace Look = MarvolenContLook;

    // The five controls of every row; the refresh gives them the channel and the row's layer.
    const ProgramParamRow rowControls[] = {
        { { "Key Map 1",
            { { 0, 355, 0, 2, 10, 0, 10 }, 0, 8191, 0, 2700 },
            Look::bareText,
            { 246, 0, 150, 20 },
            false },
          { L::bigEndian16, Layer::firstKeyMap } },
        { { "Key Map 2",
            { { 1, 355, 0, 2, 10, 0, 7 }, 0, 8191, 0, 2700 },
            Look::bareText,
            { 246, 16, 150, 20 },
            false },
          { L::bigEndian16, Layer::secondKeyMap } },
        { { "Level", { { 76, 367, 0, 2, 11, 0, 1 }, -96, 24, -96, 784 }, Look::valueBox, { 422, 16, 50, 20 }, false },
          { L::signedByte, Layer::level } },
        { { "Key Zone Low",
            { { 106, 367, 0, 2, 1, 0, 3 }, 0, 127, 0, 777 },
            Look::listBox,
            { 499, 16, 40, 20 },
            false },
          { L::signedByte, Layer::keyZoneLow } },
        { { "Key Zone High",
            { { 107, 367, 0, 2, 1, 0, 4 }, 1, 127, 1, 777 },
            Look::listBox,
            { 850, 16, 40, 20 },
            false },
          { L::signedByte, Layer::keyZoneHigh } },
    };
    // This checks the number of entries but not their order, which must follow the Control enum:
    // the named pointers are picked from the controls by those indices.
    static_assert (std::size (rowControls) == ButtonLayerClass::controlCount);

    constexpr int nameLength = ProgramLayout::Layer::name.size;
    const juce::Rectangle<int> nameArea{ 66, 10, 170, 26 };
    const juce::Rectangle<int> stripArea{ 544, 20, 301, 14 };
} // namespace

ButtonLayerClass::ButtonLayerClass (EngineServices* d, int index)
    : device (d)
    , layerIndex (index)
{
    setOpaque (true);
    keyStripImage = ZERVA_SKIN (layer_keys_301_png);
    displayImage = ZERVA_SKIN (lcd_strip_png);
    for (const auto& def : rowControls)
        addProgramControl (*this, controls, parameterPortOf (device), def, EditRecord::layer);
    keyMap1 = controls[keyMap1Index];
    keyMap2 = controls[keyMap2Index];
    level = controls[levelIndex];
    keyZoneLow = controls[keyZoneLowIndex];
    keyZoneHigh = controls[keyZoneHighIndex];
    keyMap1->labelColour = keyMap2->labelColour = juce::Colour (0xff000000);
    for (auto* control : controls)
    {
        control->addChangeListener (this);
        control->setVisible (true);
    }
}

ButtonLayerClass::~ButtonLayerClass()
{
    for (auto* control : controls)
        control->removeChangeListener (this);
}

juce::String ButtonLayerClass::layerNameOf (const juce::MemoryBlock& layer)
{
    return RecordText::name (ByteView::of (layer), 0, ProgramLayout::Layer::name);
}

void ButtonLayerClass::load (int channel, const juce::MemoryBlock& layer)
{
    for (int i = 0; i < controls.size(); ++i)
    {
        auto* control = controls.getUnchecked (i);
        control->binding.address.channel = channel;
        control->binding.address.part = layerIndex;
        // Controls and rowControls run in parallel, so each control reads its value through the
        // table entry it was created from.
        control->setParamValue (rowControls[i].source.read (layer));
    }
    // The second key map is shown only when its flag is set in the layer; its value is loaded in
    // both cases.
    keyMap2->setVisible ((ByteView::of (layer).read (0, Layer::flags) & Layer::secondKeyMapFlag) != 0);

    layerName = layerNameOf (layer);
    // A name that is still the placeholder text or all spaces is replaced by the first key map's
    // text. That text is made from keyMap1's value, so this must come after the loop that loads
    // the controls.
    if (layerName == "LayerNameHere0123456" || layerName == juce::String::repeatedString (" ", nameLength))
        layerName = device->parameters().paramValueText (keyMap1->binding.formatCode, keyMap1->value);
    repaint (nameArea);
    repaint (stripArea);
}

void ButtonLayerClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
    const auto& texture = device->panelLook().panelImages.texture;
    if (texture.isValid())
    {
        // drawImage takes its opacity from the current colour, so alpha 0xcc draws the texture at
        // 80 percent over the black fill. The opaque colours set further down bring later images
        // back to full strength.
        g.setColour (juce::Colour (0xcc000000));
        g.drawImage (texture, 0, 0, rowWidth, rowHeight, 0, 0, rowWidth, rowHeight);
    }
    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, rowWidth, rowHeight, 1);
    g.drawVerticalLine (1, 0.0f, (float) rowHeight);

    g.drawImage (displayImage, nameArea.getX(), nameArea.getY(), nameArea.getWidth(), nameArea.getHeight(), 0, 0, 160,
                 38);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText (layerName, 72, 10, 160, 26, juce::Justification::centredLeft, true);

    g.drawImage (keyStripImage, stripArea.getX(), stripArea.getY(), stripArea.getWidth(), stripArea.getHeight(), 0, 0,
                 keyStripImage.getWidth(), keyStripImage.getHeight());
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (stripArea.getX(), stripArea.getY(), ButtonLayerSm::keyX (keyZoneLow->value), stripArea.getHeight());
    // The right-hand shade starts one key past the high end, so the high key itself stays inside
    // the zone: for a high key of 60 it starts at keyX (61). The jmax below keeps the width from
    // going negative if that edge lies beyond the strip.
    const int highEdge = ButtonLayerSm::keyX (keyZoneHigh->value + 1);
    g.fillRect (stripArea.getX() + highEdge, stripArea.getY(), juce::jmax (0, stripArea.getWidth() - highEdge),
                stripArea.getHeight());

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.drawText ("Layer " + juce::String (layerIndex + 1), 10, 6, 100, 12, juce::Justification::left, false);

    g.setColour (level->labelColour);
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    const auto levelBox = level->getBounds();
    // The text box is 200 wide and centred on the level control: for bounds at 422, 16 with width
    // 50 it starts at 347, 3.
    g.drawText (level->label, levelBox.getX() + levelBox.getWidth() / 2 - 100, levelBox.getY() - 13, 200, 12,
                juce::Justification::centred, false);
}

void ButtonLayerClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const int index = indexOfBroadcaster (controls, source);
    if (index < 0)
        return;
    auto* control = controls.getUnchecked (index);
    for (const auto word : control->events)
    {
        const int kind = ControlEvent::kind (word);
        if (kind == MarvolenContEventKind::valueEntryRequest)
        {
            events.add (word);
            eventControl = index;
            // The loop is walking this very queue, so it has to be left right after the clear.
            // Words queued behind the request are dropped with it.
            control->events.clearQuick();
            sendChangeMessage();
            return;
        }
        if (kind != MarvolenContEventKind::valueChanged)
            continue;
        // The engine has put what was sent into the layer's bytes with the send (the binding
        // names the field), so a reload before the instrument's answer shows the edit.
        // The partner only shows the new bound: the instrument orders the zone itself.
        if (control == keyZoneLow && keyZoneLow->value >= keyZoneHigh->value)
            keyZoneHigh->setParamValue (keyZoneLow->value);
        else if (control == keyZoneHigh && keyZoneHigh->value <= keyZoneLow->value)
            keyZoneLow->setParamValue (keyZoneHigh->value);
        // Either end may have pulled the other along, for example low 70 against high 60 shows
        // both as 70, and the strip's shading depends on both.
        if (control == keyZoneLow || control == keyZoneHigh)
            repaint (stripArea);
    }
    control->events.clearQuick();
}

//==============================================================================
LayerSumCont::LayerSumCont (EngineServices* d)
    : device (d)
{
    setOpaque (true);
    // All rows are built once and start hidden; loading a program only refills them and switches
    // their visibility.
    for (int i = 0; i < rowCount; ++i)
    {
        auto* row = rows.add (new ButtonLayerClass (device, i));
        addChildComponent (row);
        row->addChangeListener (this);
    }
    placeRows();

    addAndMakeVisible (scrollBar);
    // The image bar rather than a bare drag field: players read it as a scroll bar.
    scrollBar.setupScroll (910, 20, 50, 300, ScrollBarStyle::imageBar, 0);
    // A starting range, which showRows replaces once there are more layers than fit in sight.
    scrollBar.maximum = 1300;
    scrollBar.wheelStep = 20;
    scrollBar.addChangeListener (this);
}

LayerSumCont::~LayerSumCont()
{
    scrollBar.removeChangeListener (this);
    for (auto* row : rows)
        row->removeChangeListener (this);
}

void LayerSumCont::placeRows()
{
    // The offset shifts every row up by the same amount: at offset 100, row 3 sits at 150 - 100 =
    // 50.
    for (int i = 0; i < rows.size(); ++i)
        rows.getUnchecked (i)->setBounds (0, rowPitch * i - scrollOffset, ButtonLayerClass::rowWidth,
                                          ButtonLayerClass::rowHeight);
}

void LayerSumCont::load (int channel)
{
    const auto data = device->programBuffers().programData (channel);
    // The clamp keeps a stored count outside 0 to 32 from indexing past the rows, since
    // getUnchecked does no range check of its own in release builds.
    const int count = juce::jlimit (0, rowCount, ByteView::of (data).read (0, ProgramLayout::layerCount));
    for (int i = 0; i < count; ++i)
        rows.getUnchecked (i)->load (channel, device->programBuffers().layerData (channel, i));
    // Rows from count onwards keep the contents of an earlier load and are merely hidden.
    showRows (count);
}

void LayerSumCont::showRows (int count)
{
    for (int i = 0; i < rows.size(); ++i)
        rows.getUnchecked (i)->setVisible (i < count);
    // The bar's position and the row offset are separate values, so both go back to 0 before the
    // rows are placed.
    scrollBar.position = 0;
    scrollOffset = 0;
    placeRows();
    scrollBar.setVisible (count > visibleRows);
    // The range ends where the last row is fully in view: 10 layers give 500 - 350 = 150, which
    // puts the tenth row at 300, the seventh place. With 7 layers or fewer the bar is hidden and
    // its old maximum stays.
    if (count > visibleRows)
        scrollBar.maximum = rowPitch * count - 350;
    scrollBar.repaint();
}

void LayerSumCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < rows.size(); ++i)
    {
        auto* row = rows.getUnchecked (i);
        if (source != row)
            continue;
        // The row's queue is emptied whether or not it holds a request, so an old word is not
        // found again at the next message.
        if (const auto request = firstValueEntryRequest (row->events))
        {
            events.add (*request);
            eventControl = row->eventControl;
            eventRow = i;
            row->events.clearQuick();
            sendChangeMessage();
            return;
        }
        row->events.clearQuick();
        return;
    }

    if (source != &scrollBar)
        return;
    const int v = scrollBar.position;
    // While the bar is moving, the rows follow it exactly; after that they settle on the nearest
    // whole row, with a tie going to the upper one. At pitch 50, position 125 leaves a remainder
    // of 25 and gives offset 100, while 126 gives 150.
    if (scrollBar.lastAction == LscrollClass::changing)
        scrollOffset = v;
    else
        scrollOffset = (v % rowPitch <= rowPitch / 2 ? v / rowPitch : v / rowPitch + 1) * rowPitch;
    placeRows();
}

MarvolenCont* LayerSumCont::entryControl() const
{
    // Both lookups use operator[], which gives null for an index out of range. Before the first
    // request both indices are 0, so the result is the first row's first key map rather than null.
    if (auto* row = rows[eventRow])
        return row->controls[eventControl];
    return nullptr;
}
