/*
 * Shows the effect allocation and two send levels of the zones in columns, together with the
 * override, chain and modulation controls of two buses. The constructor adds the controls in a
 * fixed order that the index constants of the class rely on, and column gathers the three that
 * belong to one zone. update fills them from the setup buffer, and runs again when a reply with
 * the common part arrives. The scroll bar only moves columns in and out of view through
 * showColumnPage.
 */
#include "Setp_FX.h"

#include "../../midi/EngineServices.h"
#include "../../midi/RequestTemplates.h"
#include "../../model/BankClasses.h"
#include "../../widgets/MarvolenCont.h"

namespace
{
    // The send knobs are 59 wide and the allocation box 50, so a shift of 4 to the left roughly
    // centres them on each other.
    constexpr int columnX = 50, columnPitch = 98, knobShift = 4, hiddenX = -200;

    // A zone column's control k is the row with block k and subIndex k; its label is k + 1.
    // label, { { subIndex, group, selector, sendMode, kind, block, field }, range, initial, format },
    // look, bounds, caption drawn by the control.
    const ParamRow allocationRow{ "", { { 0, 13, 0, 6, 1, 0, 0 }, 0, 2, 0, 315 }, 0, { columnX, 50, 50, 40 }, true };
    const ParamRow aux1SendRow{
        "", { { 0, 17, 0, 6, 1, 0, 2 }, -1, 100, -1, 364 }, 3, { columnX - knobShift, 164, 59, 80 }, true
    };
    const ParamRow aux2SendRow{
        "", { { 0, 23, 0, 6, 1, 0, 3 }, -1, 100, -1, 364 }, 3, { columnX - knobShift, 334, 59, 80 }, true
    };

    // The bus controls of AUX 1, then of AUX 2: override, chain, modulation.
    const ParamRow busRows[2][3] = {
        { { "Override", { { 0, 27, 0, 6, 0, 0, 2 }, 0, 1, 0, 318 }, 0, { 130, 108, 50, 40 }, true },
          { "Chain", { { 0, 272, 0, 6, 0, 0, 0 }, 0, 8192, 0, 2200 }, 54, { 216, 108, 170, 40 }, true },
          { "Modulation", { { 0, 271, 0, 6, 0, 0, 6 }, 0, 255, 0, 381 }, 0, { 410, 108, 170, 40 }, true } },
        { { "Override", { { 0, 31, 0, 6, 0, 0, 3 }, 0, 1, 0, 318 }, 0, { 130, 278, 50, 40 }, true },
          { "Chain", { { 0, 312, 0, 6, 0, 0, 1 }, 0, 8192, 0, 2200 }, 54, { 216, 278, 170, 40 }, true },
          { "Modulation", { { 0, 311, 0, 6, 0, 0, 7 }, 0, 255, 0, 381 }, 0, { 410, 278, 170, 40 }, true } },
    };
} // namespace

Setp_FX::Setp_FX (EngineServices* d)
    : SetupPage (d)
{
    // Works on a copy of the shape, so the constant row stays as it is. For k = 5 the copy gets
    // subIndex and block 5, x grows by 490 and the label is 6.
    auto addColumnRow = [this] (const ParamRow& shape)
    {
        for (int k = 0; k < columns; ++k)
        {
            auto row = shape;
            row.binding.address.subIndex = row.binding.address.block = k;
            row.place.x += columnPitch * k;
            addControl (controls, row).label = juce::String (k + 1);
        }
    };
    auto addBus = [this] (const ParamRow (&bus)[3])
    {
        for (const auto& row : bus)
            addControl (controls, row).setVisible (true);
        // The bus has just added three controls, so size - 2 is the middle one: after AUX 1 the
        // size is 35 and this is control 33, aux1Chain.
        styleNameBox (*controls[controls.size() - 2]); // the chain box
    };
    // This order gives the index constants their meaning: 0 to 15 allocation, 16 to 31 AUX 1
    // sends, 32 to 34 its bus, 35 to 50 AUX 2 sends, 51 to 53 its bus. Change both together.
    addColumnRow (allocationRow);
    addColumnRow (aux1SendRow);
    addBus (busRows[0]);
    addColumnRow (aux2SendRow);
    addBus (busRows[1]);

    addPageScrollBar (scrollBar, 1);
    showColumnPage (0);

    // Visibility follows the zone count, while showColumnPage changes positions only, so turning
    // the page does not reveal a column hidden here.
    const int zones = SetupZoneCount::of (setup()).usable();
    for (int k = 0; k < columns; ++k)
        for (auto* c : column (k))
            c->setVisible (k < zones);
    scrollBar.setVisible (zones > 7);
    repaint();
}

Setp_FX::~Setp_FX() { scrollBar.removeChangeListener (this); }

// For k = 3 these are controls 3, 19 and 38. k must stay below columns, or the indices run into
// the next group.
std::array<MarvolenCont*, 3> Setp_FX::column (int k) const
{
    return { controls[firstAllocation + k], controls[firstAux1Send + k], controls[firstAux2Send + k] };
}

// Columns of the other page are parked left of the page at hiddenX and keep their y. On page 1,
// zone column 10 has k % 8 = 2, so its box goes to x 246 and its knobs to 242.
void Setp_FX::showColumnPage (int page)
{
    columnPage = page;
    for (int k = 0; k < columns; ++k)
    {
        const bool shown = k / 8 == page;
        const int x = columnX + columnPitch * (k % 8);
        const auto [allocation, aux1, aux2] = column (k);
        allocation->setTopLeftPosition (shown ? x : hiddenX, allocation->getY());
        for (auto* knob : { aux1, aux2 })
            knob->setTopLeftPosition (shown ? x - knobShift : hiddenX, knob->getY());
    }
}

void Setp_FX::update()
{
    device->setupBuffer().indexZones();
    // The bus settings belong to the setup as a whole and are read with index 0; the columns below
    // are read with their own zone number.
    for (int i : { aux1Override, aux1Modulation, aux1Chain, aux2Override, aux2Modulation, aux2Chain })
        controls[i]->readParamFromSetup (0);
    const int zones = SetupZoneCount::of (setup()).usable();
    for (int k = 0; k < zones; ++k)
        for (auto* c : column (k))
            c->readParamFromSetup (k);
}

void Setp_FX::showZone (int) { update(); }

bool Setp_FX::zoneSelected (int)
{
    // The update below shows what the buffer holds now; the reply to this request leads to another
    // one through setupReplied.
    sendSetupRequest (makeSetupCommonRequest());
    update();
    return false;
}

void Setp_FX::setupReplied (int code, int)
{
    if (code == SetupReply::common)
        update();
}

void Setp_FX::sendBuildRequest (int) { sendSetupRequest (makeSetupCommonRequest()); }

void Setp_FX::otherChange (juce::ChangeBroadcaster* source)
{
    // Sixteen columns make two pages of eight, so 1 - columnPage switches between 0 and 1. More
    // columns would need the bar's position here.
    if (source == &scrollBar)
        showColumnPage (1 - columnPage);
}

void Setp_FX::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanel (g, getWidth(), 488, juce::Colour (0x44000000));
    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::plain));
    g.setColour (controls[firstAllocation]->labelColour);
    g.drawText ("Allocate FX per Channel:", 70, 36, 300, 12, juce::Justification::centredLeft, false);

    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.setColour (juce::Colour (0xffdddddd));
    g.drawText ("Multi FX", 44, 16, 90, 14, juce::Justification::centredLeft, false);
    // The control's own getX() would give hiddenX while the second column page is shown.
    const int firstX = (int) controls[firstAllocation]->layoutBounds.getX();
    g.setColour (juce::Colour (0x33aaaaaa));
    for (int bus : { aux1Override, aux2Override })
    {
        // The frame hangs on the override box: with the boxes at y 108 and 278, the frames run
        // from 98 to 268 and from 268 to 438 and so meet.
        const auto o = controls[bus]->getBounds();
        g.setColour (juce::Colour (0xffdddddd));
        g.drawText (bus == aux1Override ? "AUX 1" : "AUX 2", o.getX() - 86, o.getY(), 90, 14,
                    juce::Justification::centredLeft, false);
        // Wider than the page: only the top and bottom lines show.
        g.setColour (juce::Colour (0x33aaaaaa));
        g.drawRect (-10, o.getY() - 10, getWidth() - 2 * (firstX - 20) + 100, 170, 2);
    }
}
