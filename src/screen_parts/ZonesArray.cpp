/*
 * Shows the zones of a setup as rows, each with a program box, two key fields and a bar for the
 * range between them, and lays a curtain over rows whose status is not 2. Loading a setup fills
 * the fields first and places the curtains afterwards from the loaded statuses. Changes come back
 * through one listener callback, which keeps fields and bar in step or, in row-selection mode,
 * only selects the row and tells the listeners.
 */
#include "ZonesArray.h"

#include "../model/ObjMultiClass.h"
#include "../skin/SkinImage.h"
#include "../midi/EngineServices.h"
#include "../widgets/ParamRow.h"

namespace
{
    constexpr int zoneBlock = 43; // the zone parameters' block code

    // Each field addresses its zone's row as the part, send mode 5; the place's y is measured
    // from the row's top.
    const ParamRow lowKeyDef{ "Key Zone Low",
                              { { 17, zoneBlock, 0, 5, 0, 0, 15 }, 0, 127, 0, 777 },
                              MarvolenContLook::listBox,
                              { 168, 10, 36, 18 } };
    const ParamRow highKeyDef{ "Key Zone High",
                               { { 18, zoneBlock, 0, 5, 0, 0, 16 }, 0, 127, 0, 777 },
                               MarvolenContLook::listBox,
                               { 552, 10, 36, 18 } };
    const ParamRow programDef{ "Program Assign",
                               { { 93, zoneBlock, 0, 5, 0, 0, 14 }, 0, 8191, 0, 2100 },
                               MarvolenContLook::wideBox,
                               { 25, 9, 140, 22 } };
    // The x of -100 puts the status box left of the visible area: it serves to hold the value that
    // decides whether the row gets a curtain.
    const ParamRow statusDef{
        "Status", { { 2, zoneBlock, 0, 5, 0, 0, 0 }, 1, 2, 1, 327 }, MarvolenContLook::valueBox, { -100, 9, 80, 18 }
    };

    // Zone bytes the overview reads directly.
    constexpr int lowKeyByte = 18, highKeyByte = 19;

    int rowTop (int row) { return 8 + ZonesArray::rowPitch * row; }

    // An index outside the data reads as 0, and the cast keeps bytes above 127 from turning
    // negative.
    int byteAt (const juce::MemoryBlock& data, int index)
    {
        return juce::isPositiveAndBelow (index, (int) data.getSize()) ? (int) (uint8_t) data[(size_t) index] : 0;
    }
} // namespace

ZonesArray::ZonesArray (EngineServices* d, bool selectRows, bool)
    : device (d)
    , rowSelectMode (selectRows)
{
    auto makeField = [this] (juce::OwnedArray<MarvolenCont>& list, const ParamRow& shape, int row)
    {
        auto placed = shape;
        placed.binding.address.part = row;
        // rowTop includes the 8-pixel top margin, which the shapes' y already contains; without
        // the subtraction it would count twice. Row 0 keeps the shape's y and row 2 moves down by
        // 2 * rowPitch.
        placed.place.y += rowTop (row) - 8;
        auto* field = &addRowControl (*this, list, parameterPortOf (device), placed);
        field->dragDivisor = 3.0f;
        return field;
    };

    for (int r = 0; r < rows; ++r)
    {
        // Added before the row's fields, so it starts out behind them; updateFromMulti raises it
        // when it has to cover the row.
        auto* curtain = curtains.add (new courtain());
        addChildComponent (curtain);
        curtain->addChangeListener (this);

        makeField (keyLowFields, lowKeyDef, r)->addChangeListener (this);
        makeField (keyHighFields, highKeyDef, r)->addChangeListener (this);
        auto* program = makeField (programFields, programDef, r);
        program->addChangeListener (this);
        program->image1 = ZERVA_SKIN (wide_box_181_png);
        program->valueColour = juce::Colours::white;
        program->valueFontStyle = 1;
        makeField (statusFields, statusDef, r);

        auto* bar = keyBars.add (new ZoneKeyClass (341, 2));
        addChildComponent (bar);
        bar->setBounds (206, rowTop (r) + 3, 341, 14);
        bar->addChangeListener (this);
        bar->selectOnly = rowSelectMode;
    }

    // Picking a zone must not change it: in row-selection mode the rows' controls take no
    // mouse input at all (no drag, wheel or double click reaches the live setup), and a press
    // anywhere on a row selects it.
    if (rowSelectMode)
    {
        for (auto* list : { &keyLowFields, &keyHighFields, &programFields, &statusFields })
            for (auto* field : *list)
                field->setInterceptsMouseClicks (false, false);
        for (auto* bar : keyBars)
            bar->setInterceptsMouseClicks (false, false);
    }
}

ZonesArray::~ZonesArray()
{
    for (auto* list : { &keyLowFields, &keyHighFields, &programFields, &statusFields })
        for (auto* field : *list)
            field->removeChangeListener (this);
}

int ZonesArray::zoneCountOf (ObjMultiClass& multi)
{
    const auto common = multi.common.getCommonData();
    return ByteView::of (common).read (0, SetupLayout::commonZoneCount (multi.common.layoutFlag));
}

void ZonesArray::showAllRows()
{
    // JUCE acts on setVisible only when the state changes, so hiding everything first makes the
    // second pass a real change for each component.
    for (bool visible : { false, true })
        for (int r = 0; r < rows; ++r)
            for (juce::Component* c : { (juce::Component*) keyLowFields[r], (juce::Component*) keyHighFields[r],
                                        (juce::Component*) programFields[r], (juce::Component*) keyBars[r] })
                c->setVisible (visible);
    repaint();
}

void ZonesArray::updateFromMulti (ObjMultiClass* multi)
{
    if (multi == nullptr)
        return;
    // The buffer's loader has indexed its zones already; indexing again could move their
    // controller entries a second time.
    zoneCount = zoneCountOf (*multi);

    for (int r = 0; r < rows; ++r)
    {
        // A row needs both the stored count and a loaded zone: with a count of 5 but 4 zones
        // loaded, row 4 stays hidden and zones[4] is not read.
        const bool shown = r < zoneCount && r < multi->zones.size();
        if (shown)
        {
            auto& zone = *multi->zones[r];
            const auto bytes = zone.getZoneData();
            const int lowKey = byteAt (bytes, lowKeyByte);
            const int highKey = byteAt (bytes, highKeyByte);
            // The curtain tells whether the shown zone plays, so its status comes from the
            // shown setup, not from the one being edited.
            statusFields[r]->setParamValue (zone.getZoneParam (statusDef.binding.address.subIndex));
            programFields[r]->setParamValue (zone.getZoneParam (programDef.binding.address.subIndex));
            keyLowFields[r]->setParamValue (lowKey);
            keyHighFields[r]->setParamValue (highKey);
            // The bar draws keys 0-127 only; a range read upside down shows as its low key.
            keyBars[r]->lowKey = juce::jlimit (0, 127, lowKey);
            // The low key is limited first because it is the lower bound here: stored keys 60 and
            // 40 draw as 60 to 60. The number fields get the bytes as stored.
            keyBars[r]->highKey = juce::jlimit (keyBars[r]->lowKey, 127, highKey);
            keyBars[r]->repaint();
        }
        for (juce::Component* c : { (juce::Component*) programFields[r], (juce::Component*) keyLowFields[r],
                                    (juce::Component*) keyHighFields[r], (juce::Component*) keyBars[r] })
            c->setVisible (shown);
    }

    for (int r = 0; r < rows; ++r)
    {
        auto* curtain = curtains[r];
        // Depends on the loop above having loaded the statuses; status 2 leaves the row uncovered.
        if (r < zoneCount && statusFields[r]->value != 2)
        {
            // Reaches from x 25 to 589, which covers the row from the program box to the end of
            // the high key field at 588.
            curtain->setBounds (25, rowTop (r), 564, 26);
            curtain->setVisible (true);
            // Off and on again, because JUCE ignores an unchanged flag; switching it on raises the
            // curtain above the fields that were added after it.
            curtain->setAlwaysOnTop (false);
            curtain->setAlwaysOnTop (true);
        }
        else
        {
            curtain->setBounds (-10, -10, 5, 5);
        }
    }
    repaint();
}

void ZonesArray::mouseDown (const juce::MouseEvent& e)
{
    // Presses above the first row have to be turned away here: integer division rounds toward
    // zero, so y 7 would give (7 - 8) / rowPitch = 0 and select row 0.
    if (!rowSelectMode || e.y < rowTop (0))
        return;
    const int row = (e.y - rowTop (0)) / rowPitch;
    if (row < juce::jmin (rows, zoneCount))
        selectRow (row);
}

void ZonesArray::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff161616));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xffdddddd));
    for (int k = 1; k <= juce::jmin (rows, zoneCount); ++k)
        g.drawText (juce::String (k) + ".", 0, rowTop (k - 1), 18, rowPitch, juce::Justification::centredRight, false);
}

// Drawn after the children, so the translucent band tints the row's fields instead of lying hidden
// behind them.
void ZonesArray::paintOverChildren (juce::Graphics& g)
{
    if (!rowSelectMode || selectedRow < 0)
        return;
    const juce::Rectangle<int> band (-2, rowTop (selectedRow), 600, 24);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (band);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (band, 1);
}

void ZonesArray::selectRow (int row)
{
    // Set before the message goes out, because the message carries no row and listeners have to
    // read it here.
    selectedRow = row;
    sendChangeMessage();
    repaint();
}

void ZonesArray::updateBar (int row)
{
    keyBars[row]->lowKey = keyLowFields[row]->value;
    keyBars[row]->highKey = keyHighFields[row]->value;
    keyBars[row]->repaint();
}

void ZonesArray::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int r = 0; r < rows; ++r)
    {
        auto* low = keyLowFields[r];
        auto* high = keyHighFields[r];
        // A curtain selects its row in both modes, the fields and the bar only in row-selection
        // mode. This test comes first so that the range handling below does not run for a
        // selection.
        if (source == curtains[r] || (rowSelectMode && (source == low || source == high || source == keyBars[r])))
        {
            dropEvents (*low);
            dropEvents (*high);
            return selectRow (r);
        }
        if (source == low || source == high)
        {
            dropEvents (*low);
            dropEvents (*high);
            // The key that was just changed wins and the other follows it: raising the low key to
            // 60 over a high key of 50 sets the high key to 60 too. The bar is updated after this,
            // so it gets the corrected pair.
            if (high->value <= low->value)
                (source == low ? high : low)->setParamValue ((source == low ? low : high)->value);
            return updateBar (r);
        }
        if (source == keyBars[r])
        {
            // The bar already holds the new range, so only the two number fields are brought in
            // line and updateBar is not needed.
            low->setParamValueNotify (keyBars[r]->lowKey, true, true);
            high->setParamValueNotify (keyBars[r]->highKey, true, true);
            return;
        }
        if (source == programFields[r])
            return dropEvents (*programFields[r]);
    }
}
