/*
 * Shows and edits the effect settings of the channel's program: the insert chain and two aux
 * paths, each with its chain, send, type and modulation. The controls come from one table whose
 * rows also say where each value lies in the program record. The range and text format of a send
 * depend on its type, so both refresh and an edit of the type go through configureSend, which sets
 * up the send again and reloads its level. Value-entry requests are passed on to the page's own
 * listeners.
 */
#include "ProgComm_FXCont.h"

#include "../format/ProgramLayout.h"
#include "../midi/EngineServices.h"
#include "ProgramControlTable.h"

namespace
{
    using L = ByteSource;
    namespace PL = ProgramLayout;
    namespace Out = ProgramLayout::OutputBit;
    namespace Look = MarvolenContLook;

    // The AUX 2 modulation amount has no address the instrument is known to take: it sends
    // nothing and is only shown.
    const ProgramParamRow fxControls[] = {
        { { "Insert FX", { { 84, 122, 0, 1, 5, 0, 1 }, 0, 8192, 0, 2200 }, Look::wideBox, { 60, 30, 160, 38 }, true },
          { L::bigEndian16, PL::insertChain } },
        { { "Send", { { 86, 122, 1, 1, 5, 0, 2 }, 0, 120, 0, 119 }, Look::knob, { 310, 10, 60, 80 }, true },
          { L::lowSevenBits, PL::aux1 } },
        { { "Send", { { 87, 122, 1, 1, 5, 0, 3 }, 0, 120, 0, 118 }, Look::knob, { 620, 10, 60, 80 }, true },
          { L::lowSevenBits, PL::aux2 } },
        { { "Mod:", { { 90, 122, 0, 1, 5, 0, 6 }, 0, 1000, 0, 381 }, Look::valueBox, { 425, 50, 110, 38 }, true },
          { L::unsignedByte, PL::aux1Modulation } },
        { { "Mod:", { { 91, 0, 0, 0, 0, 0, 0 }, 0, 1000, 0, 381 }, Look::valueBox, { 735, 50, 110, 38 }, true },
          { L::unsignedByte, PL::aux2Modulation } },
        { { "Aux 1", { { 96, 122, 0, 1, 5, 1, 1 }, 0, 8192, 0, 2200 }, Look::wideBox, { 375, 10, 160, 38 }, true },
          { L::bigEndian16, PL::aux1Chain } },
        { { "Aux 2", { { 108, 122, 0, 1, 5, 2, 1 }, 0, 8192, 0, 2200 }, Look::wideBox, { 685, 10, 160, 38 }, true },
          { L::bigEndian16, PL::aux2Chain } },
        { { "Type", { { 176, 122, 2, 1, 5, 0, 0 }, 0, 1, 0, 126 }, Look::listBox, { 375, 50, 40, 38 }, true },
          { L::bit, PL::insertOut, Out::aux1Type } },
        { { "Type", { { 177, 122, 3, 1, 5, 0, 0 }, 0, 1, 0, 126 }, Look::listBox, { 685, 50, 40, 38 }, true },
          { L::bit, PL::insertOut, Out::aux2Type } },
        { { "Insert Output Main/Sec.",
            { { 83, 122, 0, 1, 5, 0, 0 }, 0, 1, 0, 121 },
            Look::abSwitch,
            { -200, 50, 34, 11 },
            true },
          { L::bit, PL::insertOut, Out::insertOut } },
        { { "Aux 1 Output Main/Sec.",
            { { 95, 122, 0, 1, 5, 1, 0 }, 0, 1, 0, 121 },
            Look::abSwitch,
            { -1000, 30, 34, 11 },
            true },
          { L::bit, PL::aux1Output, 0 } },
        { { "Aux 2 Output Main/Sec.",
            { { 107, 122, 0, 1, 5, 2, 0 }, 0, 1, 0, 121 },
            Look::abSwitch,
            { -1000, 30, 34, 11 },
            true },
          { L::bit, PL::aux2Output, 0 } },
        { { "Aux 1 Output Pre/Post",
            { { 186, 122, 2, 1, 5, 0, 2 }, 0, 1, 0, 120 },
            Look::prePostSwitch,
            { 545, 50, 34, 11 },
            true },
          { L::bit, PL::aux1, PL::auxOutBit } },
        { { "Aux 2 Output Pre/Post",
            { { 187, 122, 2, 1, 5, 0, 3 }, 0, 1, 0, 120 },
            Look::prePostSwitch,
            { 855, 50, 34, 11 },
            true },
          { L::bit, PL::aux2, PL::auxOutBit } },
    };
    // Controls and table rows are matched by index, so the enum must follow the table's order;
    // only the number of rows is checked here.
    static_assert (std::size (fxControls) == ProgComm_FXCont::controlCount);

    // Refresh order: each send follows its type, so that it is read in the right range.
    constexpr int refreshOrder[] = {
        ProgComm_FXCont::insertChain, ProgComm_FXCont::insertOutput,   ProgComm_FXCont::aux1SendType,
        ProgComm_FXCont::aux1PrePost, ProgComm_FXCont::aux1Chain,      ProgComm_FXCont::aux1Modulation,
        ProgComm_FXCont::aux1Output,  ProgComm_FXCont::aux2SendType,   ProgComm_FXCont::aux2PrePost,
        ProgComm_FXCont::aux2Chain,   ProgComm_FXCont::aux2Modulation, ProgComm_FXCont::aux2Output,
    };

    // Pairs a send with the type control that decides its range. The position of a pair in
    // sendSlots is the slot number configureSend expects.
    struct SendSlot
    {
        int send, type;
    };
    constexpr SendSlot sendSlots[] = { { ProgComm_FXCont::aux1Send, ProgComm_FXCont::aux1SendType },
                                       { ProgComm_FXCont::aux2Send, ProgComm_FXCont::aux2SendType } };
} // namespace

ProgComm_FXCont::ProgComm_FXCont (EngineServices* d)
    : device (d)
{
    setOpaque (true);
    setSize (pageWidth, pageHeight);
    for (const auto& def : fxControls)
        addProgramControl (*this, controls, parameterPortOf (device), def, EditRecord::program);
    for (const auto index : { insertChain, aux1Chain, aux2Chain })
        useChainBoxLook (*controls[index]);

    // The controls are given a picture from the same function that paint uses, so both show the
    // same panel.
    showPageControls (controls, *this, renderBackground());
}

ProgComm_FXCont::~ProgComm_FXCont()
{
    // Done while the controls still exist: the array that owns them is destroyed after this body.
    for (auto* control : controls)
        control->removeChangeListener (this);
}

// Asks the program buffers again at each call, for the channel last given to refresh, so a caller
// after an edit gets the present state.
juce::MemoryBlock ProgComm_FXCont::programData() const { return device->programBuffers().programData (channel); }

// Both types read the level from the same place in the record; the type decides only the format
// and the range. Type 0 gives format 119 and 0 to 120, and any other type gives format 782 and 0
// to 100. These replace what the table gave the control.
void ProgComm_FXCont::configureSend (int slot, int sendType, const juce::MemoryBlock& data)
{
    auto& send = *controls[sendSlots[slot].send];
    send.binding.formatCode = sendType != 0 ? 782 : 119;
    // The range has to change before the level is set: a level of 110 fits type 0 but lies above
    // the 100 of the other type, so it would otherwise meet the range of the type just left.
    send.setRange (0, sendType != 0 ? 100 : 120);
    send.value = -1; // the level below always redraws
    send.setParamValue (fxControls[sendSlots[slot].send].source.read (data));
}

void ProgComm_FXCont::refresh (int ch)
{
    // Must be set before programData is called, which reads this member.
    channel = ch;
    // Goes through all controls rather than refreshOrder, because that list leaves out the two
    // sends; they need the new channel as well.
    for (auto* control : controls)
        control->binding.address.channel = ch;

    const auto data = programData();
    for (const auto index : refreshOrder)
    {
        controls[index]->setParamValue (fxControls[index].source.read (data));
        for (int slot = 0; slot < 2; ++slot)
            if (sendSlots[slot].type == index)
                configureSend (slot, controls[index]->value, data);
    }
}

juce::Image ProgComm_FXCont::renderBackground() const
{
    juce::Image image (juce::Image::ARGB, pageWidth, pageHeight, true);
    juce::Graphics g (image);
    device->panelLook().drawFramedPanel (g, pageWidth, pageHeight, juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Program FX", juce::Rectangle<int> (42, 12, 100, 12), juce::Justification::left, false);
    return image;
}

void ProgComm_FXCont::paint (juce::Graphics& g) { g.drawImageAt (renderBackground(), 0, 0); }

// Only an edited type leads to more work. Changing the type of Aux 1 from 0 to 1 narrows its send
// from 0 to 120 down to 0 to 100, switches its format and reads the level again from the edit
// buffer. An edit of the send itself matches no slot and ends here.
void ProgComm_FXCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const int index = indexOfBroadcaster (controls, source);
    if (index < 0)
        return;
    auto* control = controls.getUnchecked (index);
    const auto report = takeControlEvents (*control, events);
    if (report == ControlReport::valueEntry)
    {
        // The index is stored before the message goes out, so that a listener knows which control
        // wants a value.
        entryIndex = index;
        sendChangeMessage();
        return;
    }
    // A control with sendMode 0 sends nothing, so there is no new value in the edit buffer for a
    // send to follow.
    if (report != ControlReport::edited || control->binding.address.sendMode == 0)
        return;

    // The edit buffer took the value with the send; the send's range follows the type kept there.
    for (int slot = 0; slot < 2; ++slot)
        if (sendSlots[slot].type == index)
            configureSend (slot, control->value, programData());
}
