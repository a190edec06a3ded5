/*
 * Edits the main parameters of one zone through a table of controls, a key strip and a velocity
 * bar. showZone points the controls at the zone, reads Status first and the remaining values after
 * it, then brings the strip, the bar and the visibility into line. An edited control reaches
 * valueChanged, which keeps its Low and High pair in order and redraws the matching bar. A dragged
 * strip or bar reaches otherChange, which writes both ends back to the controls with notification.
 * The `active` flag, set from Status, governs what is visible and must be up to date before the
 * velocity mode is applied.
 */
#include "Setp_Zone.h"

#include "../../midi/EngineServices.h"
#include "../../model/BankClasses.h"
#include "../../widgets/MarvolenCont.h"
#include "../../model/ObjMultiClass.h"

namespace
{
    // The second number in every row's address.
    constexpr int zoneGroup = 43;
    // Where a row's caption goes. The rows store the negated value, so `inside` becomes true and
    // the control draws its own caption, while `above` becomes false and leaves it to the page.
    constexpr bool above = true, inside = false;

    // label, { { subIndex, group, selector, sendMode, kind, block, field }, range, initial, format },
    // look, bounds, caption drawn by the control: every edit addresses 5, zone, kind, 0, field on channel byte 0.
    const ParamRow rows[] = {
        { "Status", { { 2, zoneGroup, 0, 5, 0, 0, 0 }, 1, 2, 1, 327 }, 0, { 64, 40, 86, 40 }, !(inside) },
        { "Channel", { { 3, zoneGroup, 0, 5, 0, 0, 1 }, 1, 16, 1, 323 }, 0, { 210, 196, 50, 24 }, !(above) },
        { "Destination", { { 4, zoneGroup, 0, 5, 0, 0, 2 }, 1, 3, 1, 328 }, 0, { 270, 180, 170, 40 }, !(inside) },
        { "MIDI Bank", { { 11, zoneGroup, 0, 5, 0, 0, 8 }, 0, 127, 0, 325 }, 0, { 210, 230, 70, 40 }, !(inside) },
        { "MIDI Program", { { 12, zoneGroup, 0, 5, 0, 0, 9 }, 0, 127, 0, 326 }, 0, { 320, 246, 70, 24 }, !(above) },
        { "Entry Prog Change", { { 13, zoneGroup, 0, 5, 0, 0, 10 }, 0, 1, 0, 778 }, 0, { 320, 296, 70, 34 }, !(above) },
        { "Bank Mode", { { 14, zoneGroup, 0, 5, 0, 0, 11 }, 0, 4, 0, 329 }, 0, { 210, 296, 70, 34 }, !(above) },
        { "Key Zone Low", { { 17, zoneGroup, 0, 5, 0, 0, 15 }, 0, 127, 0, 777 }, 50, { 210, 123, 46, 24 }, !(above) },
        { "Key Zone High", { { 18, zoneGroup, 0, 5, 0, 0, 16 }, 0, 127, 0, 777 }, 50, { 765, 123, 46, 24 }, !(above) },
        { "Note Map", { { 19, zoneGroup, 0, 5, 0, 0, 17 }, 0, 12, 0, 332 }, 0, { 530, 196, 120, 24 }, !(above) },
        { "Transpose", { { 21, zoneGroup, 0, 5, 0, 0, 18 }, -128, 127, -128, 331 }, 0, { 450, 196, 60, 24 }, !(above) },
        { "Volume", { { 26, zoneGroup, 0, 5, 0, 0, 23 }, -1, 127, -1, 330 }, 4, { 78, 112, 60, 189 }, !(inside) },
        { "Pan", { { 28, zoneGroup, 0, 5, 0, 0, 25 }, -1, 127, -1, 330 }, 3, { 78, 320, 60, 80 }, !(inside) },
        { "Program Assign",
          { { 93, zoneGroup, 0, 5, 0, 0, 14 }, 0, 8191, 0, 2100 },
          54,
          { 210, 40, 180, 38 },
          !(inside) },
        { "Pitch Bend Up", { { 5, zoneGroup, 0, 5, 0, 0, 3 }, -1, 127, -1, 352 }, 0, { 274, 346, 50, 24 }, !(above) },
        { "Pitch Bend Down",
          { { 95, zoneGroup, 0, 5, 0, 0, 34 }, -1, 127, -1, 352 },
          0,
          { 274, 396, 50, 24 },
          !(above) },
        { "Velocity Mode", { { 37, zoneGroup, 0, 5, 1, 0, 5 }, 0, 1, 0, 385 }, 0, { 530, 246, 120, 24 }, !(above) },
        { "", { { 38, zoneGroup, 0, 5, 1, 0, 6 }, 0, 127, 0, 99 }, 0, { 650, 230, 50, 40 }, !(inside) },
        { "Scale", { { 31, zoneGroup, 0, 5, 1, 0, 0 }, -300, 300, -300, 333 }, 0, { 530, 280, 50, 40 }, !(inside) },
        { "Offset", { { 33, zoneGroup, 0, 5, 1, 0, 1 }, -128, 127, -128, 99 }, 0, { 600, 280, 50, 40 }, !(inside) },
        { "Velocity Curve", { { 36, zoneGroup, 0, 5, 1, 0, 4 }, 1, 9, 1, 336 }, 0, { 530, 330, 120, 40 }, !(inside) },
        { "Low", { { 34, zoneGroup, 0, 5, 1, 0, 2 }, 0, 126, 0, 99 }, 50, { 762, 338, 50, 24 }, !(above) },
        { "Velocity High", { { 35, zoneGroup, 0, 5, 1, 0, 3 }, 1, 127, 1, 99 }, 50, { 762, 196, 50, 24 }, !(above) },
    };
    // Rows are looked up by their Row value, so the table must follow the enum's order. This line
    // catches a missing or extra row, not two rows that changed places.
    static_assert (std::size (rows) == Setp_Zone::rowCount);

    // The order in which a zone's values are read; the couplings follow the values they need.
    constexpr Setp_Zone::Row readOrder[] = {
        Setp_Zone::programAssign, Setp_Zone::channel,         Setp_Zone::destination,   Setp_Zone::midiBank,
        Setp_Zone::midiProgram,   Setp_Zone::entryProgChange, Setp_Zone::bankMode,      Setp_Zone::keyZoneLow,
        Setp_Zone::keyZoneHigh,   Setp_Zone::noteMap,         Setp_Zone::transpose,     Setp_Zone::volume,
        Setp_Zone::pan,           Setp_Zone::velocityLow,     Setp_Zone::velocityHigh,  Setp_Zone::pitchBendUp,
        Setp_Zone::pitchBendDown, Setp_Zone::velocityMode,    Setp_Zone::fixedVelocity, Setp_Zone::scale,
        Setp_Zone::offset,        Setp_Zone::velocityCurve,
    };

    // The size of the picture handed to the controls as their background.
    constexpr int pageWidth = 840, pageHeight = 500;
} // namespace

Setp_Zone::Setp_Zone (EngineServices* d)
    : SetupPage (d)
{
    // Must come before the calls to at(), which index into the controls made here.
    for (const auto& row : rows)
        addControl (controls, row);
    for (auto row : { keyZoneLow, keyZoneHigh })
        at (row).dragDivisor = 4.0f;
    for (auto row : { velocityLow, velocityHigh })
        at (row).dragDivisor = 3.0f;
    styleNameBox (at (programAssign));

    // The device must not be null: renderBackground draws through it. `active` is still false at
    // this point, so the picture holds no frame around Volume and Pan.
    juce::Image background (juce::Image::ARGB, pageWidth, pageHeight, true);
    {
        // The inner scope ends the Graphics object before the picture is handed to the controls,
        // so that drawing into it is complete.
        juce::Graphics g (background);
        renderBackground (g);
    }
    for (auto* c : controls)
    {
        c->setBackgroundImage (background);
        c->setVisible (true);
    }

    keyStrip = std::make_unique<ZoneKeyClass> (505, 2);
    // Fills the gap between Key Zone Low, which ends at x 256, and Key Zone High, which starts at
    // 765.
    keyStrip->setBounds (257, 123, 505, 35);
    addAndMakeVisible (*keyStrip);
    keyStrip->addChangeListener (this);

    velocityBar = std::make_unique<LscrollClass>();
    // Runs from the top of Velocity High at y 196 to the bottom of the Low field: 196 + 166 = 362
    // = 338 + 24.
    velocityBar->setupScroll (722, 196, 32, 166, ScrollBarStyle::rangeBar, 0);
    velocityBar->maximum = 127;
    addAndMakeVisible (*velocityBar);
    velocityBar->addChangeListener (this);

    // Since `active` is false, this hides the four controls that depend on Velocity Mode, which
    // the loop above had just made visible.
    applyVelocityMode();
}

Setp_Zone::~Setp_Zone()
{
    // Both widgets are members and are destroyed after this body, so they are still valid here.
    keyStrip->removeChangeListener (this);
    velocityBar->removeChangeListener (this);
}

void Setp_Zone::showZone (int newZone)
{
    device->setupBuffer().indexZones();
    // Out-of-range zones are clamped, not refused: -1 shows zone 0. The clamped number is used for
    // the addresses and for the reads below.
    zone = juce::jlimit (0, ObjMultiClass::zoneCount - 1, newZone);
    // Every edit carries its zone in the address, so a control left out here would go on editing
    // the zone shown before.
    for (auto* c : controls)
        c->binding.address.part = zone;

    // Status is not in readOrder, so it is read here, and applyStatus sets `active` for the steps
    // that follow.
    at (status).readParamFromSetup (zone);
    applyStatus();
    for (auto row : readOrder)
        at (row).readParamFromSetup (zone);
    showKeyRange();
    showVelocityRange();
    // applyStatus may already have run this, but with the Velocity Mode of the zone shown before.
    // It is repeated now that the new mode has been read.
    applyVelocityMode();
    repaint();
}

void Setp_Zone::showKeyRange()
{
    // Copies from the fields to the strip, so the pair must be in order already; valueChanged sees
    // to that before it calls.
    keyStrip->lowKey = at (keyZoneLow).value;
    keyStrip->highKey = at (keyZoneHigh).value;
    keyStrip->repaint();
}

void Setp_Zone::showVelocityRange()
{
    velocityBar->rangeLow = at (velocityLow).value;
    velocityBar->rangeHigh = at (velocityHigh).value;
    velocityBar->repaint();
}

void Setp_Zone::applyStatus()
{
    // Status runs from 1 to 2, and only 2 counts as active.
    active = at (status).value == 2;
    for (auto* c : controls)
        if (c != &at (status))
            c->setVisible (active);
    keyStrip->setVisible (active);
    velocityBar->setVisible (active);
    // The loop has just shown every control, including those the velocity mode keeps hidden, so
    // the mode must be applied again. For an inactive zone they are all hidden already.
    if (active)
        applyVelocityMode();
    repaint();
}

void Setp_Zone::applyVelocityMode()
{
    // While the zone is active, a nonzero mode shows the fixed velocity and zero shows Scale,
    // Offset and Velocity Curve. The two sets are not shown together.
    const bool fixed = at (velocityMode).value != 0;
    at (fixedVelocity).setVisible (active && fixed);
    for (auto row : { scale, offset, velocityCurve })
        at (row).setVisible (active && !fixed);
}

void Setp_Zone::valueChanged (MarvolenCont&, int index)
{
    auto& low = at (keyZoneLow);
    auto& high = at (keyZoneHigh);
    auto& vLow = at (velocityLow);
    auto& vHigh = at (velocityHigh);
    // The partner only shows the new value: the instrument hears the edited control alone.
    switch (index)
    {
        // The edited end wins and the other follows. Raising Low to 60 with High at 48 moves High
        // to 60, as a key range may be a single key.
        case keyZoneLow:
            if (high.value <= low.value)
                high.setParamValue (low.value);
            return showKeyRange();
        case keyZoneHigh:
            if (high.value <= low.value)
                low.setParamValue (high.value);
            return showKeyRange();
        // Velocity ends must differ by at least one. Lowering High to 40 with Low at 64 sets Low
        // to 39. High cannot go below 1, so Low never falls under 0.
        case velocityHigh:
            if (vHigh.value <= vLow.value)
                vLow.setParamValue (vHigh.value - 1);
            return showVelocityRange();
        // The same rule upwards: Low stops at 126, so High is pushed to 127 at most.
        case velocityLow:
            if (vHigh.value <= vLow.value)
                vHigh.setParamValue (vLow.value + 1);
            return showVelocityRange();
        case status: return applyStatus();
        case velocityMode: return applyVelocityMode();
        default: return;
    }
}

void Setp_Zone::otherChange (juce::ChangeBroadcaster* source)
{
    // Both ends go out, low first, even when one of them kept its value.
    if (source == keyStrip.get())
    {
        // Unlike the partner moves in valueChanged, these use the notifying setter.
        at (keyZoneLow).setParamValueNotify (keyStrip->lowKey, true, true);
        at (keyZoneHigh).setParamValueNotify (keyStrip->highKey, true, true);
    }
    else if (source == velocityBar.get())
    {
        at (velocityLow).setParamValueNotify (velocityBar->rangeLow, true, true);
        at (velocityHigh).setParamValueNotify (velocityBar->rangeHigh, true, true);
    }
}

void Setp_Zone::renderBackground (juce::Graphics& g) const
{
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanel (g, pageWidth, 466, juce::Colour (0x44000000));
    if (active)
    {
        g.setColour (juce::Colour (0x33aaaaaa));
        // The frame is placed from Volume's layout: for x 78 and y 112 it covers 30 to 181 across
        // and 102 to 444 down, which takes in Pan as well.
        const auto& v = at (volume).layoutBounds;
        g.drawRoundedRectangle (v.getX() - 48, v.getY() - 10, 151, 342, 10.0f, 2.0f);
    }
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // Zones count from 0 in the code and from 1 on the page.
    g.drawText ("Zone " + juce::String (zone + 1), 44, 16, 90, 14, juce::Justification::centredLeft, false);
    drawOwnerCaptions (g, reported);
}

// Shares its drawing with the controls' background picture so the two match; the zone number and
// the frame here follow the current state.
void Setp_Zone::paint (juce::Graphics& g) { renderBackground (g); }
