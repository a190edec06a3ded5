/*
 * Shows and edits one arpeggiator's settings, for a channel program or a setup zone. A constant
 * table describes the controls; buildControls completes their addresses from the target and keeps
 * each one at its control index in the array. setArpData loads a record into them and picks a
 * layout by mode: off below 0, classic at 0, step sequence at 1. A user's change comes back
 * through changeListenerCallback, where handleControl reads the queued words and followUp adjusts
 * the dependent controls. Values must be loaded before a layout is applied, because the layout
 * reads them back from the controls.
 */
#include "Arp_Cont.h"

#include "../../format/ArpRecord.h"
#include "../../format/InstrumentSysex.h"
#include "../../midi/EngineServices.h"
#include "../../skin/SkinImage.h"
#include "../../widgets/ParamRow.h"

namespace
{
    namespace C = ArpControl;
    namespace Look = MarvolenContLook;
    namespace B = ArpRecord::Byte;

    constexpr int paramGroup = 470;

    // How setArpData fills a control from the record.
    enum class Read
    {
        // Skipped by the general loop in setArpData. The step count is filled later, and only for
        // a step sequence; the preset number is not taken from the record.
        none,
        unsignedByte,
        signedAmount,
        mode,
        // This and tempoFraction split the same tempo word, so "Tempo" and "Fraction" name the
        // same record byte.
        tempoBeats,
        tempoFraction,
        // The control is set back to 0 by each record, whatever the record holds.
        zero
    };

    // A control's row (its subIndex is its index among the panel's controls; the target gives
    // the rest of the address), its place for a setup target where that differs, and where the
    // arpeggiator record keeps its value.
    struct ControlRow
    {
        ParamRow control;
        ParamPlace setupPlace;
        Read read;
        int byte;
    };

    // Its width of 0 tells buildControls that a setup zone uses the program's place.
    constexpr ParamPlace same{};

    // Negative coordinates park a control outside the panel: "Sync Type" has no use for a
    // program, "Tempo" and "Fraction" none for a setup zone, which follows the setup's tempo.
    constexpr ControlRow controlRows[] = {
        { { "Beats",
            { { C::beats, paramGroup, 0, 0, 0, 0, 8 }, 1, 384, 1, 504 },
            Look::valueBox,
            { 700, 66, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::beats },
        { { "Duration",
            { { C::duration, paramGroup, 0, 0, 0, 0, 9 }, 1, 100, 1, 509 },
            Look::valueBox,
            { 162, 226, 60, 40 },
            true },
          same,
          Read::unsignedByte,
          B::duration },
        { { "Duration Mode",
            { { C::durationMode, paramGroup, 0, 0, 0, 0, 26 }, 0, 1, 0, 507 },
            Look::valueBox,
            { 40, 226, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::durationMode },
        { { "Duration Pattern",
            { { C::durationPattern, paramGroup, 0, 0, 0, 0, 27 }, -1, 100, -1, 513 },
            Look::valueBox,
            { 162, 226, 130, 40 },
            true },
          same,
          Read::unsignedByte,
          B::durationPattern },
        { { "Key Zone High",
            { { C::keyZoneHigh, paramGroup, 0, 0, 0, 0, 1 }, 0, 127, 0, 518 },
            Look::listBox,
            { 605, 82, 60, 40 },
            false },
          same,
          Read::unsignedByte,
          B::keyZoneHigh },
        { { "Key Zone Low",
            { { C::keyZoneLow, paramGroup, 0, 0, 0, 0, 0 }, 0, 127, 0, 518 },
            Look::listBox,
            { 40, 82, 60, 40 },
            false },
          same,
          Read::unsignedByte,
          B::keyZoneLow },
        { { "Latch",
            { { C::latch, paramGroup, 0, 0, 0, 0, 3 }, 0, 9, 0, 501 },
            Look::valueBox,
            { 700, 16, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::latch },
        { { "Limit Option",
            { { C::limitOption, paramGroup, 0, 0, 0, 0, 16 }, 0, 6, 0, 506 },
            Look::valueBox,
            { 840, 16, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::limitOption },
        { { "Mode",
            { { C::mode, paramGroup, 0, 0, 0, 0, 28 }, -1, 1, -1, 505 },
            Look::valueBox,
            { 360, 16, 110, 40 },
            true },
          same,
          Read::mode,
          B::mode },
        { { "Number Steps",
            { { C::numberSteps, paramGroup, 0, 0, 0, 0, 33 }, 1, 48, 1, 0 },
            Look::valueBox,
            { 700, 66, 110, 40 },
            true },
          same,
          Read::none,
          B::stepCount },
        { { "Play Order",
            { { C::playOrder, paramGroup, 0, 0, 0, 0, 4 }, 0, 8, 0, 502 },
            Look::valueBox,
            { 460, 226, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::playOrder },
        { { "Amount",
            { { C::amount, paramGroup, 0, 0, 0, 0, 14 }, -88, 88, -88, 512 },
            Look::valueBox,
            { 162, 126, 60, 40 },
            true },
          same,
          Read::signedAmount,
          B::amount },
        { { "Shift Limit",
            { { C::shiftLimit, paramGroup, 0, 0, 0, 0, 15 }, 0, 60, 0, 0 },
            Look::valueBox,
            { 460, 176, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::shiftLimit },
        { { "Shift Mode",
            { { C::shiftMode, paramGroup, 0, 0, 0, 0, 18 }, 0, 1, 0, 508 },
            Look::valueBox,
            { 40, 126, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::shiftMode },
        { { "Shift Pattern",
            { { C::shiftPattern, paramGroup, 0, 0, 0, 0, 29 }, 0, 8191, 0, 2400 },
            Look::valueBox,
            { 162, 126, 130, 40 },
            true },
          same,
          Read::unsignedByte,
          B::shiftPattern },
        { { "State",
            { { C::state, paramGroup, 0, 0, 0, 0, 2 }, 0, 1, 0, 500 },
            Look::ledToggle,
            { 74, 3, 80, 40 },
            true },
          same,
          Read::unsignedByte,
          B::state },
        { { "Tempo",
            { { C::tempo, paramGroup, 0, 0, 0, 0, 24 }, 19, 320, 19, 515 },
            Look::valueBox,
            { 490, 16, 110, 40 },
            true },
          { 460, -984, 110, 40 },
          Read::tempoBeats,
          B::tempo },
        { { "Fraction",
            { { C::fraction, paramGroup, 0, 0, 0, 0, 25 }, 0, 99, 0, 516 },
            Look::valueBox,
            { 600, 16, 70, 40 },
            true },
          { -540, 16, 110, 40 },
          Read::tempoFraction,
          B::tempo },
        { { "Velocity",
            { { C::velocity, paramGroup, 0, 0, 0, 0, 11 }, 0, 23, 0, 511 },
            Look::valueBox,
            { 40, 176, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::velocity },
        { { "Fixed Velocity",
            { { C::fixedVelocity, paramGroup, 0, 0, 0, 0, 12 }, 1, 127, 1, 0 },
            Look::valueBox,
            { 162, 176, 110, 40 },
            true },
          same,
          Read::unsignedByte,
          B::fixedVelocity },
        { { "Velocity Pattern",
            { { C::velocityPattern, paramGroup, 0, 0, 0, 0, 7 }, 0, 8191, 0, 2500 },
            Look::valueBox,
            { 162, 176, 130, 40 },
            true },
          same,
          Read::unsignedByte,
          B::velocityPattern },
        { { "Arp Preset", { { C::preset, paramGroup, 0, 0, 0, 0, 2 }, 1, 8191, 1, 2900 }, -1, { 0, 0, 0, 0 }, true },
          same,
          Read::none,
          0 },
        { { "Sync Type",
            { { C::syncType, paramGroup, 0, 0, 0, 0, 19 }, 0, 2, 0, 519 },
            Look::valueBox,
            { -500, 16, 110, 40 },
            true },
          { 540, 16, 110, 40 },
          Read::zero,
          0 },
    };

    // Which controls each layout shows; Classic's conditional ones follow their switch.
    constexpr int alwaysInPlay[] = { C::keyZoneLow,  C::keyZoneHigh, C::state,    C::latch,
                                     C::limitOption, C::tempo,       C::fraction, C::syncType };
    // "Beats" lies on the same spot as "Number Steps" (700, 66), so a layout may show only one of
    // the two.
    constexpr int classicOnly[] = { C::beats, C::shiftLimit, C::shiftMode, C::velocity, C::durationMode };
    // Several of these share a spot and must not be visible together: "Duration" and its pattern
    // at 162, 226, "Amount" and "Shift Pattern" at 162, 126, "Fixed Velocity" and its pattern at
    // 162, 176.
    constexpr int conditional[] = { C::playOrder,       C::amount,   C::shiftPattern,   C::fixedVelocity,
                                    C::velocityPattern, C::duration, C::durationPattern };

    // The row of control index; null for the controls the table leaves unbound.
    const ControlRow* rowOf (int index)
    {
        // The first match wins, so a control index may stand in only one row of the table.
        for (const auto& row : controlRows)
            if (row.control.binding.address.subIndex == index)
                return &row;
        return nullptr;
    }

    // Gives the number a control is to show. The amount needs the signed reader because its range
    // runs from -88 to 88.
    int readValue (const ControlRow& row, const ArpRecord::View& d)
    {
        switch (row.read)
        {
            case Read::unsignedByte: return d.unsignedByte (row.byte);
            case Read::signedAmount: return d.signedByte (row.byte);
            case Read::mode: return d.mode();
            case Read::tempoBeats: return ArpRecord::splitTempo (d.tempoWord()).beats;
            case Read::tempoFraction: return ArpRecord::splitTempo (d.tempoWord()).fraction;
            case Read::zero:
            case Read::none: break;
        }
        return 0;
    }
} // namespace

Arp_Cont::Arp_Cont (EngineServices& d, ArpTarget t)
    : device (d)
    , target (t)
    , presetBox (&d.parameters())
    , zoneStrip (505, 2)
    , closeButton ("CLOSE", StsButId::close, false, 20, 12.0f)
    , sequencer (d, t)
{
    setOpaque (true);
    buildControls();
}

// The listeners are removed while the controls still exist; the array is emptied only after the
// loop that needs it.
Arp_Cont::~Arp_Cont()
{
    stopTimer();
    for (auto* c : controls)
        c->removeChangeListener (this);
    zoneStrip.removeChangeListener (this);
    scrollBar.removeChangeListener (this);
    sequencer.removeChangeListener (this);
    controls.clear();
}

void Arp_Cont::buildControls()
{
    const bool setup = target.isSetupZone();
    // The address is taken once: an owner builds a new page for another target.
    const int sendMode = setup ? 5 : (target.isChannelProgram() ? 1 : 0);
    // The target's index goes into one of two fields. Zone index 2 gives send mode 5, channel 0,
    // part 2, kind 5; channel program index 2 gives send mode 1, channel 2, part 0, kind 6.
    const int channel = setup ? 0 : target.index;
    const int part = setup ? target.index : 0;
    const int kind = setup ? 5 : 6;

    for (int i = 0; i < C::count; ++i)
    {
        const auto* row = rowOf (i);
        if (row == nullptr)
        {
            // An index without a table row still gets an empty control. Without it the later
            // controls would move down and controls[C::...] would reach the wrong ones.
            addRowControl (*this, controls, &device.parameters(), { "", {}, -1, {}, true });
            continue;
        }
        // Works on a copy, since the table is constant and shared by all panels.
        auto control = row->control;
        auto& a = control.binding.address;
        a.sendMode = sendMode;
        a.channel = channel;
        a.part = part;
        a.kind = kind;
        if (setup && row->setupPlace.width != 0)
            control.place = row->setupPlace;
        addRowControl (*this, controls, &device.parameters(), control);
    }
    addChildComponent (presetBox);

    controls[C::keyZoneLow]->dragDivisor = 4.0f;
    controls[C::keyZoneHigh]->dragDivisor = 4.0f;

    // The preset goes out with an address of its own; other target kinds send no preset.
    auto& preset = controls[C::preset]->binding.address;
    // Replaces the kind and field set by the loop above, so it has to follow that loop.
    preset.kind = setup ? 0 : 10;
    preset.field = setup ? 37 : 2;
    if (!target.isChannelProgram() && !setup)
        preset.sendMode = 0;

    for (auto* c : controls)
        c->addChangeListener (this);
    controls[C::state]->setVisible (true);

    presetBox.setupControl (160, 33, 170, 38, Look::wideBox);
    presetBox.image1 = ZERVA_SKIN (wide_box_181_png);
    presetBox.valueColour = juce::Colour (0xffffffff);
    presetBox.valueJustification = juce::Justification::centred;
    presetBox.label = "Arp Preset";
    // Uses the same send mode, channel and part as the table's controls, so the box addresses the
    // same target.
    presetBox.binding = { { 93, paramGroup, 0, sendMode, 0, 0, 14, channel, part }, 1, 8191, 1, 2900 };
    presetBox.value = 1;

    // applyLayout does not touch this control's visibility, so for a program it stays on screen
    // while the arpeggiator is off and can turn it on again. For a setup zone it is hidden further
    // down.
    controls[C::mode]->setVisible (true);

    const auto low = controls[C::keyZoneLow]->getBounds();
    // Fills the gap between the two key-zone boxes: by the table's places the low box ends at 40 +
    // 60 = 100, and 100 + 505 = 605 is where the high box starts.
    zoneStrip.setBounds (low.getX() + 60, low.getY(), 505, 35);
    // The strip only shows the range: without a highest key a drag on it moves nothing, and
    // the range is set with the two key-zone boxes alone.
    zoneStrip.maxKey = 0;
    addChildComponent (zoneStrip);
    zoneStrip.addChangeListener (this);

    closeButton.setButtonBounds (906, 603, 60, 36);
    addAndMakeVisible (closeButton);

    addChildComponent (sequencer);
    // A provisional place; setArpData sets the real one when a step sequence arrives.
    sequencer.setBounds (10, 100, 600, 100);
    sequencer.addChangeListener (this);

    presetBox.setVisible (true);

    addChildComponent (scrollBar);
    // Also provisional: applyScrollRule sets the style, place and maximum again before it shows
    // the bar.
    scrollBar.setupScroll (10, 60, 600, 20, ScrollBarStyle::dragField, 0);
    scrollBar.maximum = 1300;
    scrollBar.addChangeListener (this);

    if (setup)
    {
        // For a passive control handleControl drops value-entry requests instead of passing them
        // on.
        controls[C::numberSteps]->passive = true;
        controls[C::mode]->passive = true;
        controls[C::mode]->setVisible (false);
    }
}

// Only sends the request and does not wait: the controls change when setArpData is called with a
// record. For a target that is neither a channel program nor a setup zone the request stays empty
// and nothing is sent.
void Arp_Cont::requestArpState()
{
    InstrumentSysex::Bytes request;
    if (target.isChannelProgram())
        request = InstrumentSysex::makeArpRequest (target.index);
    else if (target.isSetupZone())
        request = InstrumentSysex::makeSetupZoneRequest (target.index);
    if (!request.empty())
        device.sendSysex (request.data(), (int) request.size());
}

void Arp_Cont::setArpData (const juce::MemoryBlock& record)
{
    const ArpRecord::View d (record.getData(), record.getSize());
    // Fills the controls before anything is shown, because applyLayout takes the switches, the
    // tempo and the key range from them and not from the record.
    for (const auto& row : controlRows)
        if (row.read != Read::none)
            controls[row.control.binding.address.subIndex]->setParamValue (readValue (row, d));

    // Read back from the control that the loop has just filled, so layout and control agree.
    const int modeValue = controls[C::mode]->value;
    if (modeValue == 1)
    {
        // A record too short to hold the step count leaves the sequence as it was.
        if (d.length() < B::firstNote)
            return;
        controls[C::numberSteps]->setParamValue (d.unsignedByte (B::stepCount));
        applyLayout (1);

        const auto steps = ArpRecord::readSteps (d);
        const int n = (int) steps.notes.size();
        // The order must match sequencer.rows: notes, velocities, durations, beats. The step count
        // comes from the notes alone, so the other three columns must be at least as long.
        const std::vector<int>* columns[] = { &steps.notes, &steps.velocities, &steps.durations, &steps.beats };
        for (int r = 0; r < 4; ++r)
        {
            auto& row = *sequencer.rows[r];
            for (int i = 0; i < n; ++i)
                row.setStepValue (i, (*columns[r])[(size_t) i]);
            row.setStepCount (n);
        }
        sequencer.setNumberOfSteps (n);
        // The width covers visibleSteps steps only; a longer sequence is reached through the
        // scroll bar.
        sequencer.setBounds (14, 130, visibleSteps * ArpSeqRow::stepWidth, SeqArp_Cont::rowsBottom);
        sequencer.setVisible (true);
        // Has to come after the bounds and the visibility are set, since the rule tests isVisible
        // and places the bar below the sequencer's bottom edge.
        applyScrollRule();
        return;
    }
    // Reached with the arpeggiator off or in classic mode, where the sequencer is hidden and its
    // steps stay as they were.
    applyLayout (modeValue);
}

void Arp_Cont::applyScrollRule()
{
    const int n = sequencer.getNumSteps();
    if (n > visibleSteps && sequencer.isVisible())
    {
        // A bar with arrows and a thumb, where a bare drag field would leave the player an
        // empty box with no sign of where the view is. The sequencer has just gone back to
        // its first step, and so does the bar.
        scrollBar.setupScroll (14, sequencer.getBottom() + 10, 864, 16, ScrollBarStyle::imageBar, 1);
        // The furthest first step that still fills the view: if 16 steps were visible, a sequence
        // of 48 would give 32.
        scrollBar.maximum = n - visibleSteps;
        scrollBar.position = 0;
        scrollBar.setVisible (true);
        scrollBar.repaint();
    }
    else
    {
        scrollBar.setVisible (false);
    }
}

// Shows the controls that belong to a mode and hides the rest. The mode control must already hold
// modeValue, because updateFractionVisibility at the end reads the mode from there.
void Arp_Cont::applyLayout (int modeValue)
{
    const bool off = modeValue < 0;
    const bool classic = modeValue == 0;
    const bool step = modeValue == 1;

    sequencer.setVisible (step);
    // This shows "Fraction" too, whatever the tempo; the call to updateFractionVisibility further
    // down corrects that and so must stay after it.
    for (int k : alwaysInPlay)
        controls[k]->setVisible (!off);
    controls[C::numberSteps]->setVisible (step);
    for (int k : classicOnly)
        controls[k]->setVisible (classic);

    if (classic)
    {
        // Shows one of two controls according to a switch. A switch value other than 0 or 1 leaves
        // both as they are.
        const auto setPair = [this] (int switchIndex, int whenZero, int whenOne)
        {
            const int v = controls[switchIndex]->value;
            if (v == 0 || v == 1)
            {
                controls[whenZero]->setVisible (v == 0);
                controls[whenOne]->setVisible (v == 1);
            }
        };
        // Shift mode 0 shows "Amount" and "Play Order", 1 shows "Shift Pattern" in their stead.
        // Both calls set the pattern to the same state, so their order does not matter.
        setPair (C::shiftMode, C::amount, C::shiftPattern);
        setPair (C::shiftMode, C::playOrder, C::shiftPattern);
        setPair (C::durationMode, C::duration, C::durationPattern);
        // Only two velocity settings need a second control: 5 the fixed value, 6 the pattern. Any
        // other hides both.
        const int velocity = controls[C::velocity]->value;
        controls[C::fixedVelocity]->setVisible (velocity == 5);
        controls[C::velocityPattern]->setVisible (velocity == 6);
    }
    else
    {
        // The switches that govern these controls are hidden outside the classic layout, so their
        // values must not bring any of them back.
        for (int k : conditional)
            controls[k]->setVisible (false);
    }

    if (!off)
    {
        // The strip copies the two boxes. When off it is hidden and keeps its old range until the
        // next layout that shows it.
        zoneStrip.lowKey = controls[C::keyZoneLow]->value;
        zoneStrip.highKey = controls[C::keyZoneHigh]->value;
    }
    zoneStrip.setVisible (!off);
    zoneStrip.repaint();
    updateFractionVisibility();
    repaint();
}

void Arp_Cont::updateFractionVisibility()
{
    const int modeValue = controls[C::mode]->value;
    // "Tempo" runs from 19 to 320: at 19 the fraction is hidden, from 20 on it is shown. For a
    // setup zone, or with the mode off, nothing is done here and the visibility set by applyLayout
    // stands.
    if (target.isChannelProgram() && modeValue >= 0)
        controls[C::fraction]->setVisible (controls[C::tempo]->value >= 20);
}

// Finds the sender by comparing pointers; its position in the array is the control index that
// handleControl and followUp work with.
void Arp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int k = 0; k < controls.size(); ++k)
        if (source == controls[k])
        {
            if (handleControl (k))
                followUp (k);
            return;
        }

    if (source == &zoneStrip)
    {
        // Carries a range changed on the strip over to the two boxes, which hold the addresses it
        // is sent to.
        controls[C::keyZoneLow]->setParamValueNotify (zoneStrip.lowKey, true, true);
        controls[C::keyZoneHigh]->setParamValueNotify (zoneStrip.highKey, true, true);
    }
    else if (source == &scrollBar)
    {
        sequencer.scrollToStep (scrollBar.position);
    }
}

// Reads a control's words; false when the follow-up must not run.
bool Arp_Cont::handleControl (int k)
{
    auto& c = *controls[k];
    if (k == C::mode && target.isSetupZone())
    {
        // A zone's mode follows its preset; the words stay unread.
        showHint();
        return false;
    }

    for (auto word : c.events)
    {
        // A new mode needs the settings that go with it, so the instrument is asked for its state;
        // followUp switches the layout without waiting for them.
        const int kind = ControlEvent::kind (word);
        if (kind == MarvolenContEventKind::valueChanged && k == C::mode)
            requestArpState();
        if (kind == MarvolenContEventKind::valueEntryRequest)
        {
            if (!c.passive)
            {
                // The request is handed on to this panel's own listeners, and valueEntryIndex
                // keeps which control it is for. The value itself has not changed yet, so the
                // result is false and no follow-up runs.
                events.add (word);
                valueEntryIndex = k;
            }
            // Empties the array that the loop is running over, so the function has to return from
            // here and not go on to the next word.
            c.events.clear();
            if (!c.passive)
                sendChangeMessage();
            return false;
        }
    }
    // Emptied once read; otherwise the next change message would handle the same words again.
    c.events.clear();
    return true;
}

// Brings the rest of the panel into line after a control has changed. It repeats the visibility
// rules of applyLayout for single switches, so a rule changed in one place has to be checked in
// the other.
void Arp_Cont::followUp (int k)
{
    const auto show = [this] (int index, bool visible) { controls[index]->setVisible (visible); };
    const int v = controls[k]->value;
    switch (k)
    {
        case C::durationMode:
            if (v == 0 || v == 1)
            {
                show (C::duration, v == 0);
                show (C::durationPattern, v == 1);
            }
            break;
        case C::velocity:
            show (C::fixedVelocity, v == 5);
            show (C::velocityPattern, v == 6);
            break;
        case C::shiftMode:
            if (v == 0 || v == 1)
            {
                show (C::amount, v == 0);
                show (C::shiftPattern, v == 1);
            }
            break;
        case C::mode: applyLayout (v); break;
        case C::numberSteps:
            // The sequencer takes the new length at once, and the scroll rule then reads it from
            // there. The request comes last and asks for the instrument's own steps.
            sequencer.setNumberOfSteps (v);
            applyScrollRule();
            requestArpState();
            break;
        case C::keyZoneLow:
        case C::keyZoneHigh:
            // Writes the strip's fields directly and only repaints it, so no change message goes
            // back to the boxes.
            zoneStrip.lowKey = controls[C::keyZoneLow]->value;
            zoneStrip.highKey = controls[C::keyZoneHigh]->value;
            zoneStrip.repaint();
            break;
        case C::tempo: updateFractionVisibility(); break;
        default: break;
    }
}

// Puts a short notice above the key strip. An earlier notice is removed first, so pressing again
// replaces it and starts the two seconds afresh.
void Arp_Cont::showHint()
{
    hint.reset();
    const auto low = controls[C::keyZoneLow]->getBounds();
    hint =
        std::make_unique<juce::Label> ("new label", "The Arp Mode cannot be changed here. Select Arp Presets instead.");
    hint->setFont (juce::Font (15.0f, juce::Font::plain));
    hint->setJustificationType (juce::Justification::centred);
    hint->setEditable (false, false, false);
    hint->setColour (juce::Label::textColourId, juce::Colour (0xffffff00));
    hint->setColour (juce::TextEditor::textColourId, juce::Colour (0xff000000));
    hint->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    hint->setBounds (low.getX() + 70, low.getY() - 25, 447, 24);
    addAndMakeVisible (*hint);
    startTimer (2000);
}

void Arp_Cont::timerCallback()
{
    // A timer repeats until it is stopped, and the notice needs a single shot. Deleting the label
    // also takes it off the panel.
    stopTimer();
    hint.reset();
}

// A press on the panel's background asks the instrument for the current state again.
void Arp_Cont::mouseDown (const juce::MouseEvent&) { requestArpState(); }

void Arp_Cont::stsbutClicked (StsBut* button, int)
{
    // Closing only hides the panel; its controls keep their values and their listeners.
    if (button == &closeButton)
        setVisible (false);
}

// Keeps the button at the bottom right corner, in place of the fixed position from buildControls.
// The two agree for a panel of 973 by 649: 973 - 67 = 906 and 649 - 46 = 603.
void Arp_Cont::resized() { closeButton.setButtonBounds (getWidth() - 67, getHeight() - 46, 60, 36); }

void Arp_Cont::drawOwnLabel (juce::Graphics& g, const MarvolenCont& c, juce::Colour colour, float height)
{
    g.setColour (colour);
    g.setFont (juce::Font ("Arial", height * fontScale, juce::Font::plain));
    // Centres a 200-pixel text box above the control, so a label may be wider than its control.
    // "Beats", at x 700, y 66 and 110 wide, gets its box at x 700 + 55 - 100 = 655 and y 50.
    const int x = (int) c.layoutBounds.getX(), y = (int) c.layoutBounds.getY();
    const int w = (int) c.layoutBounds.getWidth();
    g.drawText (c.label, x + w / 2 - 100, y - 16, 200, 12, juce::Justification::centred, false);
}

void Arp_Cont::paint (juce::Graphics& g)
{
    device.panelLook().drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0x44000000));
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * fontScale, juce::Font::bold));
    g.drawText ("Arp", 44, 16, 90, 14, juce::Justification::centredLeft, false);

    // Labels are painted by the panel, outside the controls' own bounds, and only for visible
    // controls, so a layout change has to repaint the whole panel. Control 0 gives the font height
    // for all of them.
    for (auto* c : controls)
        if (c->isVisible() && c->hideLabel)
            drawOwnLabel (g, *c, juce::Colour (0xffffffff), controls[0]->labelFontHeight);
    // Drawn without a visibility test, because no layout hides the preset box.
    drawOwnLabel (g, presetBox, presetBox.labelColour, presetBox.labelFontHeight);
}
