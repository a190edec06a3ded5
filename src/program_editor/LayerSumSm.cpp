/*
 * Draws the layer rows of the copy panel and turns a press on one of them into a selection. A row
 * broadcasts a change when it is pressed or when its level box has queued events; LayerSumSm
 * listens to its rows, records the sender's index, broadcasts in turn and repaints. Whoever fills
 * a row sets its controls and layerName and then asks for a repaint, since the row's paint reads
 * those values directly. Rows start hidden, and scrollTo moves them within the list.
 */
#include "LayerSumSm.h"

#include "../skin/SkinImage.h"
#include "../midi/EngineServices.h"
#include "../widgets/ParamRow.h"

namespace
{
    // Key maps are numbered up to 8,191: the holder takes the whole range so that a map above
    // 5,120 shows its own name. Only the level box is in sight; the others lie left of the row.
    const ParamRow controlDefs[] = {
        { "Key Map 1", { { 0 }, 0, 8191, 0, 2700 }, MarvolenContLook::bareText, { -1000, 0, 150, 20 } },
        { "", { { 76 }, -96, 24, -96, 784 }, MarvolenContLook::valueBox, { 186, 6, 50, 20 } },
        { "Key Zone Low", { { 106 }, 0, 127, 0, 777 }, MarvolenContLook::listBox, { -1100, 6, 40, 20 } },
        { "Key Zone High", { { 107 }, 1, 127, 1, 777 }, MarvolenContLook::listBox, { -1200, 6, 40, 20 } },
    };

    const juce::Rectangle<int> namePlate{ 26, 6, 150, 20 };
    const juce::Rectangle<int> keyStrip{ 242, 10, 301, 14 };
} // namespace

ButtonLayerSm::ButtonLayerSm (EngineServices* d, int index)
    : device (d)
    , layerIndex (index)
{
    setOpaque (true);
    keyStripImage = ZERVA_SKIN (layer_keys_301_png);
    displayImage = ZERVA_SKIN (lcd_strip_png);
    for (const auto& row : controlDefs)
        addRowControl (*this, controls, parameterPortOf (device), row);
    // The indices follow the order of controlDefs, so a reordered table needs the same change
    // here. These four pointers own nothing; the controls array does.
    keyMap1 = controls[0];
    level = controls[1];
    keyZoneLow = controls[2];
    keyZoneHigh = controls[3];
    level->setVisible (true);
    level->addChangeListener (this);
}

ButtonLayerSm::~ButtonLayerSm() { level->removeChangeListener (this); }

int ButtonLayerSm::keyX (int key)
{
    // Splits the key into octave and step: key 66 gives 28 * 5 + offsets[6] = 155. The limit is
    // 128, not 127, because paint asks for the key after the top one.
    static const int offsets[12] = { 0, 3, 4, 7, 8, 12, 15, 16, 19, 20, 23, 24 };
    const int k = juce::jlimit (0, 128, key);
    return 28 * (k / 12) + offsets[k % 12];
}

void ButtonLayerSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != level)
        return;
    // Only the number of queued events matters here, so the queue is emptied before reporting; an
    // empty queue reports nothing.
    const int reported = level->events.size();
    level->events.clearQuick();
    for (int i = 0; i < reported; ++i)
        sendChangeMessage();
}

void ButtonLayerSm::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff070e12));
    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, rowWidth, rowHeight, 1);
    g.drawVerticalLine (1, 0.0f, (float) rowHeight);

    g.drawImage (displayImage, namePlate.getX(), namePlate.getY(), namePlate.getWidth(), namePlate.getHeight(), 0, 0,
                 160, 38);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    g.setColour (juce::Colours::white);
    g.drawText (layerName, 32, 6, 150, 20, juce::Justification::centredLeft, true);

    g.drawImage (keyStripImage, keyStrip.getX(), keyStrip.getY(), keyStrip.getWidth(), keyStrip.getHeight(), 0, 0,
                 keyStripImage.getWidth(), keyStripImage.getHeight());
    const int low = keyX (keyZoneLow->value);
    // The clear part runs from the left edge of the low key to the left edge of the key after the
    // high one: a zone of 60 to 71 leaves offsets 140 to 167 unshaded. In a reversed zone jmax
    // lifts high to low, so the two shades meet and dim the whole strip.
    const int high = juce::jmax (low, keyX (keyZoneHigh->value + 1));
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (keyStrip.getX(), keyStrip.getY(), low, keyStrip.getHeight());
    g.fillRect (keyStrip.getX() + high, keyStrip.getY(), keyStrip.getWidth() - high, keyStrip.getHeight());

    g.setColour (juce::Colour (0xffdddddd));
    g.drawText (juce::String (layerIndex + 1) + ".", 8, 6, 100, 20, juce::Justification::centredLeft, false);
}

LayerSumSm::LayerSumSm (EngineServices* d)
    : device (d)
{
    setOpaque (true);
    for (int i = 0; i < rowCount; ++i)
    {
        auto* row = buttons.add (new ButtonLayerSm (device, i));
        addChildComponent (row);
        row->addChangeListener (this);
    }
    scrollTo (0);
}

LayerSumSm::~LayerSumSm()
{
    for (auto* row : buttons)
        row->removeChangeListener (this);
}

void LayerSumSm::scrollTo (int position)
{
    // At position 80 row 2 stands at y 0 and row 0 at -80, above the list's top edge.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (0, rowPitch * i - position, ButtonLayerSm::rowWidth, ButtonLayerSm::rowHeight);
}

void LayerSumSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const int index = buttons.indexOf (dynamic_cast<ButtonLayerSm*> (source));
    if (index < 0)
        return;
    selected = index;
    sendChangeMessage();
    noSelection = false;
    repaint();
}

// The highlight is drawn after the children because the opaque rows would cover anything drawn in
// paint.
void LayerSumSm::paintOverChildren (juce::Graphics& g)
{
    if (noSelection || buttons[selected] == nullptr)
        return;
    const juce::Rectangle<int> band (0, buttons[selected]->getY(), ButtonLayerSm::rowWidth, ButtonLayerSm::rowHeight);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (band);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (band, 1);
}
