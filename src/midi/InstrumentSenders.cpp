// The engine's senders of the instrument's System Exclusive messages. The bytes come from the
// pure builders in InstrumentSysex; here they meet the port holder and the edit buffers.

#include "MidiCntrState.h"

#include "../model/ObjectDataMessage.h"
#include "ControllerMessages.h"
#include "../format/InstrumentSysex.h"
#include "../format/ZoneLayout.h"
#include "../model/BlockFields.h"

namespace
{
    constexpr int zoneMessageSubCommand = 2;
    constexpr uint8_t headerSubCommand = 0, commonSubCommand = 1;

    // The setup's header or common part, whose answer overwrites the common bytes the pages edit.
    bool asksForSetupCommonBytes (const std::vector<uint8_t>& m)
    {
        using namespace InstrumentSysex;
        return m.size() == Wire::payload + 1 && m[Wire::command] == SysexCommand::setupData &&
               m[Wire::operation] == Operation::request &&
               (m[Wire::subCommand] == headerSubCommand || m[Wire::subCommand] == commonSubCommand);
    }
} // namespace

juce::MemoryBlock makeProgramRequest (int channel) { return blockOf (InstrumentSysex::makeProgramRequest (channel)); }
juce::MemoryBlock makeSetupHeaderRequest() { return blockOf (InstrumentSysex::makeSetupHeaderRequest()); }
juce::MemoryBlock makeSetupCommonRequest() { return blockOf (InstrumentSysex::makeSetupCommonRequest()); }
juce::MemoryBlock makeSetupZoneRequest (int zone) { return blockOf (InstrumentSysex::makeSetupZoneRequest (zone)); }

void MidiCntrState::sendSysex (const void* data, int size)
{
    if (data == nullptr || size <= 0 || portHolder == nullptr)
        return;

    const auto message = InstrumentSysex::frameFromPlaceholder (static_cast<const uint8_t*> (data), (size_t) size,
                                                                portHolder->sysexDeviceId);
    if (!message)
        return;
    if (asksForSetupCommonBytes (*message) && outputOpen())
        setupRepliesBehindEdits.requestSent();
    portHolder->sendRaw (message->data(), (int) message->size());
}

void MidiCntrState::selectCurrentChannel (int channel)
{
    currentChannel = channel;
    // The instrument's own keyboard follows the channel too.
    if (const auto body = InstrumentSysex::currentChannelBody (channel - 1))
        sendSysexBody (*body);
}

bool MidiCntrState::outputOpen() const noexcept { return portHolder != nullptr && portHolder->outputOpen.load(); }

void MidiCntrState::sendSysexBody (const std::vector<uint8_t>& body)
{
    if (portHolder != nullptr)
        portHolder->sendSysexMessage (blockOf (body));
}

void MidiCntrState::sendNameMessage (int command, int number, int part, const juce::String& name)
{
    if (portHolder == nullptr)
        return;

    std::u32string characters;
    for (auto p = name.getCharPointer(); !p.isEmpty() && characters.size() < 16;)
        characters.push_back ((char32_t) p.getAndAdvance());

    if (const auto message =
            InstrumentSysex::nameMessage (command, number, part, characters, portHolder->sysexDeviceId))
        portHolder->sendRaw (message->data(), (int) message->size());
}

void MidiCntrState::requestObject (int kind, int number)
{
    int type = 0;
    const auto request = InstrumentSysex::objectRequest (kind, number, &type);
    if (!request)
        return;

    auto& mailbox = *qor.mailbox;
    mailbox.requestActive = true;
    mailbox.currentNumber = number;
    mailbox.currentType = type;
    mailbox.chunkOffset = 0;
    mailbox.firstNumber = number;
    mailbox.lastNumber = number;
    mailbox.totalSize = 0;
    mailbox.requestMode = FIFO_Class::singleRequest;

    sendSysex (request->data(), (int) request->size());
}

void MidiCntrState::sendCategoryParameter (int channel, int element, int value)
{
    if (!juce::isPositiveAndBelow (channel, 16) || !juce::isPositiveAndBelow (element, 128) || portHolder == nullptr)
        return;
    portHolder->sendBlock (ControllerMessages::paramCcBlock (paramAddressAt (channel, 1, 0, 0, 0, element), value));
}

bool MidiCntrState::storeZone (const juce::MemoryBlock& zone, int zoneIndex)
{
    if (zone.isEmpty())
        return false;

    auto& setup = *qor.setupEditBuffer;
    juce::MemoryBlock stored;
    {
        const juce::ScopedLock sl (setup.lock);
        const auto common = setup.common.getCommonData();
        const int zones = ByteView::of (common).read (0, SetupLayout::zoneCount);
        if (zoneIndex < 0 || zoneIndex >= zones || zoneIndex >= ObjMultiClass::zoneCount)
            return false;

        // The zone's own number in this setup: the edit buffer's zone keeps it, whatever the
        // block carries. It is in place before anyone hears of the change.
        auto& target = *setup.zones[zoneIndex];
        const auto previous = target.getZoneData();
        stored = zone;
        writeField (static_cast<uint8_t*> (stored.getData()), (int64_t) stored.getSize(), 0, ZoneLayout::zoneNumber,
                    ByteView::of (previous).read (0, ZoneLayout::zoneNumber));
        target.setZoneData (stored);
        setup.noteReply (zoneIndex);
    }
    setup.sendChangeMessage();

    // The instrument gets the zone as the edit buffer now holds it, its own number included:
    // a copy from another place must not carry that place's number into this one.
    juce::MemoryBlock message;
    buildSysexObjectMessage (InstrumentSysex::SysexCommand::setupData, 0, zoneMessageSubCommand, zoneIndex, stored,
                             InstrumentSysex::Operation::data, message);
    sendSysex (message.getData(), (int) message.getSize());
    return true;
}

int MidiCntrState::transferObjectNumber() const noexcept
{
    return qor.mailbox != nullptr ? qor.mailbox->currentNumber : 0;
}
