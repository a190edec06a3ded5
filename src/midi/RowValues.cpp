// Setting, sending and choosing the value of one control-map row. What a row sends depends
// on its type alone, so the rules live in two tables below and one function reads them.

#include "MidiCntrState.h"

#include "ControllerMessages.h"
#include "../format/InstrumentSysex.h"

namespace
{
    enum class RowTransmit
    {
        nothing,
        parameter,     // a parameter change with the strip position's address
        programSelect, // the instrument's channel program selection
        setupSelect,   // the instrument's setup selection
        controller,    // one plain controller message
        playingMode    // a parameter change on channel 1, values 1 and 2 only
    };

    struct RowTransmitRule
    {
        RowType type;
        RowTransmit how;
    };

    constexpr RowTransmitRule rowTransmitRules[] = {
        { RowType::mixParameter, RowTransmit::parameter },       { RowType::insertChain, RowTransmit::parameter },
        { RowType::aux1Chain, RowTransmit::parameter },          { RowType::aux2Chain, RowTransmit::parameter },
        { RowType::channelProgram, RowTransmit::programSelect }, { RowType::setupSelect, RowTransmit::setupSelect },
        { RowType::controller, RowTransmit::controller },        { RowType::playingMode, RowTransmit::playingMode },
    };

    // A type with no line in the table gives nothing, so a new row type stays silent until it is
    // added there.
    RowTransmit transmitRuleFor (RowType type)
    {
        for (const auto& rule : rowTransmitRules)
            if (rule.type == type)
                return rule.how;
        return RowTransmit::nothing;
    }

    struct StripAddress
    {
        int k;
        ParamAddress address; // on channel 0: the row's channel is given at the send
    };

    // Keyed by strip position, not by row type: mixParameter covers several positions, and only
    // the position tells their addresses apart.
    constexpr StripAddress stripAddresses[] = {
        { StripPosition::insertChain, paramAddressAt (0, 1, 0, 5, 0, 1) },
        { StripPosition::insertOut, paramAddressAt (0, 1, 0, 5, 0, 0) },
        { StripPosition::aux1Chain, paramAddressAt (0, 1, 0, 5, 1, 1) },
        { StripPosition::aux1Level, paramAddressAt (0, 1, 0, 5, 0, 2) },
        { StripPosition::aux2Chain, paramAddressAt (0, 1, 0, 5, 2, 1) },
        { StripPosition::aux2Level, paramAddressAt (0, 1, 0, 5, 0, 3) },
        { StripPosition::pan, paramAddressAt (0, 1, 0, 1, 0, 22) },
        { StripPosition::level, paramAddressAt (0, 1, 0, 1, 0, 20) },
    };

    // The pointer leads into the constant table, so it stays valid; null means that the position
    // has no address to send to.
    const ParamAddress* stripAddressFor (int k)
    {
        for (const auto& entry : stripAddresses)
            if (entry.k == k)
                return &entry.address;
        return nullptr;
    }

    // Strip positions that the instrument takes from nowhere but its own panel.
    constexpr int silentStripPositions[] = { StripPosition::fxAlloc, StripPosition::aux1Out, StripPosition::aux2Out };

    constexpr int panController = 10;

    // Pan runs -64..64 on the row and 0..127 on the controller.
    int panData (int value) { return value < -63 ? 0 : juce::jmin (value + 63, 127); }

    // Everything lands at sample 0. MidiBuffer puts a new event after those already at the same
    // position, so the block keeps its order and follows what was there.
    void appendBlock (juce::MidiBuffer& into, const juce::MidiBuffer& block)
    {
        for (const auto metadata : block)
            into.addEvent (metadata.getMessage(), 0);
    }
} // namespace

// Stores the value, sends it if transmit is set, then posts the row event.
// compareChannelPrograms() passes false for transmit because the value came from the instrument.
void MidiCntrState::setRowValue (int row, int value, bool transmit)
{
    const auto type = controlMap.rowType (row);
    const int channel = controlMap.channel (row);

    if (type == RowType::channelProgram)
    {
        selectChannelProgram (value, channel);
        // A program the model refused (below 1) must not reach the instrument either, or the
        // two would disagree about the channel's program.
        if (transmit && value >= 1)
            transmitRow (row, value);
        postRowEvent (row, value);
        return;
    }

    if (type == RowType::insertChain || type == RowType::aux1Chain || type == RowType::aux2Chain)
    {
        // The map still holds the old value of the slot being changed, so that slot takes value
        // and the other two are read from the map. Setting aux 1 to 7 with insert at 3 and aux 2
        // at 0 applies 3, 7, 0.
        auto chain = [&] (RowType slotType, int k)
        { return type == slotType ? value : controlMap.value (ControlMap::stripRow (channel, k)); };
        applyChannelFxChains (channel, chain (RowType::insertChain, StripPosition::insertChain),
                              chain (RowType::aux1Chain, StripPosition::aux1Chain),
                              chain (RowType::aux2Chain, StripPosition::aux2Chain));
    }

    controlMap.setValue (row, value);
    if (transmit)
        transmitRow (row, value);
    postRowEvent (row, value);
}

// Sends the value it is given and leaves the map alone; handleIdentityReply() relies on this to
// send a level without storing it. Without a port holder, or for a row outside the map, nothing
// goes out.
void MidiCntrState::transmitRow (int row, int value)
{
    if (portHolder == nullptr || !controlMap.contains (row))
        return;

    const auto type = controlMap.rowType (row);
    const int channel = controlMap.channel (row);
    const int k = controlMap.groupIndex (row);
    juce::MidiBuffer block;

    if (controlMap.rowScope (row) == RowScope::strip)
    {
        if (std::find (std::begin (silentStripPositions), std::end (silentStripPositions), k) !=
            std::end (silentStripPositions))
            return;
        // Pan goes out as a plain controller first; whatever the type's rule adds joins the same
        // block behind it. JUCE counts channels from 1, the map from 0.
        if (k == StripPosition::pan)
            block.addEvent (juce::MidiMessage::controllerEvent (channel + 1, panController, panData (value)), 0);
    }

    // Rules that fill block leave by break and share the send at the end. Those with a message of
    // their own send it here and return.
    switch (transmitRuleFor (type))
    {
        case RowTransmit::parameter:
            if (const auto* stripAddress = stripAddressFor (k))
            {
                // A copy, because the table entry is constant and stands for channel 0.
                auto address = *stripAddress;
                address.channel = channel;
                appendBlock (block, ControllerMessages::paramCcBlock (address, value));
            }
            break;

        case RowTransmit::programSelect:
            // setRowValue() makes the same check, but this method is also called directly.
            if (value >= 1)
                if (const auto body = InstrumentSysex::channelProgramSelectBody (channel, value))
                    sendSysexBody (*body);
            return;

        case RowTransmit::setupSelect:
            if (const auto body = InstrumentSysex::setupSelectBody (value))
                sendSysexBody (*body);
            return;

        case RowTransmit::controller:
            // The masks keep both numbers within MIDI's seven bits by wrapping, not clamping: a
            // value of 130 would go out as 2.
            block.addEvent (
                juce::MidiMessage::controllerEvent (channel + 1, controlMap.ccNumber (row) & 0x7F, value & 0x7F), 0);
            break;

        case RowTransmit::playingMode:
            if (value == 1 || value == 2)
                sendParameter (paramAddressAt (0, 12, 0, 0, 0, 11), value);
            return;

        // The block may still hold the pan controller added above, so this case goes on to the
        // send instead of returning.
        case RowTransmit::nothing: break;
    }

    // Still empty when a parameter row's strip position has no address.
    if (!block.isEmpty())
        portHolder->sendBlock (block);
}

juce::PopupMenu MidiCntrState::rowValueMenu (int row)
{
    const int format = controlMap.displayFormat (row);
    juce::PopupMenu menu;
    // Both ends of the range are included, and a minimum above the maximum gives an empty menu.
    for (int v = controlMap.minValue (row); v <= controlMap.maxValue (row); ++v)
    {
        const auto text = qor.formatValue (format, v);
        if (text != "*/*")
            menu.addItem (v + valueMenuIdOffset, text, true, false);
    }
    return menu;
}
