/*
 * Builds a controller block from a table of field rows, draws its frame and labels, and switches
 * its fields by mode. controls and rowOf run in parallel: index i must mean the same field in
 * both, since painting and mode changes look up the row by the control's index. A ModeBlock needs
 * buildFields() first, with the Mode field as row 0, and then finishConstruction(); after that
 * updateFromZone() loads values, and setMode() decides what is visible.
 */
#include "AssignBlock.h"

#include "../../midi/EngineServices.h"
#include "../../midi/RequestTemplates.h"
#include "../../model/ObjMultiClass.h"

namespace
{
    constexpr int labelBoxWidth = 200;
    constexpr int labelBoxHeight = 12;

    juce::Rectangle<int> labelBox (const juce::Rectangle<int>& f, LabelPlace place)
    {
        switch (place)
        {
            case LabelPlace::leftBy40: return { f.getX() - 40, f.getY() + 4, labelBoxWidth, labelBoxHeight };
            case LabelPlace::leftBy30: return { f.getX() - 30, f.getY() + 4, labelBoxWidth, labelBoxHeight };
            case LabelPlace::leftBy64: return { f.getX() - 64, f.getY() + 4, labelBoxWidth, labelBoxHeight };
            case LabelPlace::above: break;
        }
        // Centres the box on the field: with x 336 and width 130 the middle is 401, so the box
        // starts at 301.
        const int x = (int) (f.getX() + f.getWidth() / 2.0 - labelBoxWidth / 2.0);
        return { x, f.getY() - 17, labelBoxWidth, labelBoxHeight };
    }
} // namespace

AssignBlock::AssignBlock (EngineServices* d, const juce::String& t, int index)
    : device (d)
    , title (t)
    , controllerIndex (index)
{
    setOpaque (true);
}

AssignBlock::~AssignBlock()
{
    // The array owns the fields, and a deleted component leaves its parent by itself. Were
    // deleteAllChildren() to run first, the array would delete the same fields a second time.
    for (int i = controls.size(); --i >= 0;)
        controls.remove (i);
    deleteAllChildren();
}

void AssignBlock::buildFields (const BlockFieldRow* rows, int count, const BlockAddress& address)
{
    for (int i = 0; i < count; ++i)
    {
        // A copy, so the shared table stays unchanged while the block's address and origin are
        // filled in; subIndex and field byte stay as the row gives them.
        auto row = rows[i].control;
        auto& a = row.binding.address;
        a.group = address.group;
        a.sendMode = address.sendMode;
        a.kind = address.kind;
        a.block = address.block;
        row.place.x += originX;
        row.place.height = fieldHeight;
        // The block draws every label itself.
        row.controlDrawsLabel = false;
        addRowControl (*this, controls, parameterPortOf (device), row).setVisible (true);
        rowOf.add (rows + i);
    }
}

bool AssignBlock::labelShown (int) const { return true; }

void AssignBlock::paint (juce::Graphics& g)
{
    if (device != nullptr)
        device->panelLook().drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0x44000000));
    else
        g.fillAll (juce::Colour (0xff191919));

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::bold));
    g.drawText (title, originX + 20, 34, 200, 12, juce::Justification::left, false);

    if (controls.isEmpty())
        return;
    // The first field's label colour and font height serve for the labels of the whole block.
    const auto& first = *controls.getUnchecked (0);
    g.setColour (first.labelColour);
    g.setFont (juce::Font ("Arial", first.labelFontHeight * scale, juce::Font::plain));
    for (int i = 0; i < controls.size(); ++i)
    {
        if (!labelShown (i))
            continue;
        const auto place = rowOf[i]->labelPlace;
        const auto justification =
            place == LabelPlace::above ? juce::Justification::centred : juce::Justification::left;
        g.drawText (controls.getUnchecked (i)->label, labelBox (controls.getUnchecked (i)->getBounds(), place),
                    justification, false);
    }
}

//==============================================================================
ModeBlock::ModeBlock (EngineServices* d, const juce::String& t, int index, Source s)
    : AssignBlock (d, t, index)
    , source (s)
{
}

// mode starts at notSet (-2), so off (-1) counts as a change and gets past the equality check in
// setMode().
void ModeBlock::finishConstruction() { setMode (BlockMode::off, false); }

// With stride 100, the block of index 3 reads its field of subIndex 7 as number 307.
int ModeBlock::parameterNumber (int index) const
{
    return controllerIndex * source.numberStride + controls.getUnchecked (index)->binding.address.subIndex;
}

bool ModeBlock::labelShown (int index) const { return (rowOf[index]->shownIn & ShownIn::bitOf (mode)) != 0; }

void ModeBlock::setMode (int newMode, bool requestZone)
{
    if (newMode == mode)
        return;
    mode = newMode;

    const int bit = ShownIn::bitOf (mode);
    // If knownModes is off | midiCc (3), chord mode has bit 4, and 4 & 3 is 0: the fields keep
    // their visibility, though the new mode is still recorded.
    if ((source.knownModes & bit) != 0)
        for (int i = 0; i < controls.size(); ++i)
            controls.getUnchecked (i)->setVisible ((rowOf[i]->shownIn & bit) != 0);

    if (!requestZone)
    {
        repaint();
        return;
    }

    // The zone the fields address is the one the block was last loaded for.
    zone = modeField().binding.address.part;
    if (device != nullptr)
    {
        const auto request = makeSetupZoneRequest (zone);
        device->sendSysex (request.getData(), (int) request.getSize());
    }
}

void ModeBlock::updateFromZone (int newZone)
{
    const auto* setup = device != nullptr ? device->setupBuffer().setup() : nullptr;
    if (setup == nullptr || !juce::isPositiveAndBelow (newZone, setup->zones.size()))
        return;
    const auto& zoneData = *setup->zones.getUnchecked (newZone);

    for (int i = 0; i < controls.size(); ++i)
    {
        auto& c = *controls.getUnchecked (i);
        // setMode() later takes the zone to request from the Mode field's part, so this must
        // follow each load.
        c.binding.address.part = newZone;
        c.setParamValue (zoneData.getParam (source.zoneBlockCode, parameterNumber (i)));
        // The Mode field comes first, so the other fields load into the mode's own layout.
        if (i == 0)
            setMode (c.value, false);
    }
}
