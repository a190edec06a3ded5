// The engine's side of System Exclusive dispatch, on the MIDI input thread: identity replies
// name the device and start the dialogue, the instrument's data replies go into the edit
// buffers and the master object, and during a transfer its messages go to the mailbox.
// Every decision about the bytes is made by the pure functions of SysexDispatch.

#include "MidiCntrState.h"

#include "../model/BlockFields.h"

namespace
{
    constexpr int identityLevelRow = 250; // channel 16's strip Level
    constexpr int identityLevelValue = -1;
} // namespace

void MidiCntrState::dispatchSysex (const std::vector<uint8_t>& message)
{
    using namespace SysexDispatch;

    if (message.size() < 4)
        return;

    if (isIdentityReply (message))
    {
        handleIdentityReply (message);
        return;
    }
    if (message[3] == 0x06)
        return;
    if (!isInstrumentMessage (message))
        return;

    // Read once, so that a message is either wholly forwarded or wholly decoded.
    if (transferFlag.load())
    {
        qor.mailbox->forward (message.data(), message.size());
        return;
    }

    const auto command = commandOf (message);
    if (!command)
        return;

    if (*command == InstrumentSysex::SysexCommand::objectTransfer)
        qor.mailbox->forward (message.data(), message.size());
    else if (const auto reply = routeDataReply (message))
        storeDataReply (*reply);

    if (reportsChannelPrograms (message))
        compareChannelPrograms();
}

void MidiCntrState::handleIdentityReply (const std::vector<uint8_t>& message)
{
    const auto naming = SysexDispatch::nameFromIdentity (message);
    if (naming.name != nullptr)
        setDeviceName (naming.name);
    if (naming.identified)
        instrumentIdentified = true;

    transmitRow (identityLevelRow, identityLevelValue);
    postMidiEvent (MidiEventWord::identityReplyReceived);
    const auto request = InstrumentSysex::makeChannelProgramsRequest();
    sendSysex (request.data(), (int) request.size());
}

// Each store happens under the object's lock; its change message goes out after the lock is
// released, so a listener that reads the object never waits for the input thread.
void MidiCntrState::storeDataReply (const SysexDispatch::DataReply& reply)
{
    using SysexDispatch::ReplyTarget;

    switch (reply.target)
    {
        case ReplyTarget::programLayer:
            qor.editBuffers[reply.channel]->setLayerData (blockOf (reply.payload), reply.index);
            return;

        case ReplyTarget::programNotice:
        case ReplyTarget::programReplyData:
        {
            auto& buffer = *qor.editBuffers[reply.channel];
            {
                const juce::ScopedLock sl (buffer.lock);
                if (reply.target == ReplyTarget::programReplyData)
                    buffer.replyData = blockOf (reply.payload);
                buffer.lastReply = reply.code;
                buffer.announce (reply.code);
            }
            buffer.sendChangeMessage();
            return;
        }

        case ReplyTarget::masterBlock:
        {
            auto& master = *qor.master;
            {
                const juce::ScopedLock sl (master.lock);
                master.masterBlocks[reply.code - 1] = blockOf (reply.payload);
                master.changeCode = reply.code;
            }
            master.sendChangeMessage();
            return;
        }

        case ReplyTarget::setupHeader:
        case ReplyTarget::setupCommon:
        case ReplyTarget::setupZone: break;
    }

    auto& setup = *qor.setupEditBuffer;
    {
        const juce::ScopedLock sl (setup.lock);
        auto common = bytesOf (setup.common.getCommonData());

        if (reply.target == ReplyTarget::setupZone)
        {
            if (!SysexDispatch::acceptsZoneIndex (reply.index, common))
                return;
            setup.zones[reply.index]->setZoneData (blockOf (reply.payload));
        }
        else
        {
            const int first =
                reply.target == ReplyTarget::setupHeader ? SysexDispatch::headerFirst : SysexDispatch::commonBlockFirst;
            // Every answer closes its request, one that does not fit too.
            const int written = reply.payloadFits ? (int) reply.payload.size() : 0;
            if (reply.payloadFits)
            {
                SysexDispatch::writeIntoCommon (common, first, reply.payload);
                if (reply.target == ReplyTarget::setupHeader)
                    SysexDispatch::writeIntoCommon (common, 0, reply.name);
            }
            setupRepliesBehindEdits.putRight (common, first, written);
            if (reply.payloadFits)
                setup.common.setCommonData (blockOf (common));
        }
        setup.noteReply (reply.code);
    }
    setup.sendChangeMessage();
}

// The instrument reported the program of every channel: follow it where it differs, without
// sending anything back.
void MidiCntrState::compareChannelPrograms()
{
    std::vector<uint8_t> table;
    {
        const juce::ScopedLock sl (qor.master->lock);
        table = bytesOf (qor.master->masterBlocks[3]);
    }

    const auto programs = SysexDispatch::channelPrograms (table);
    for (int channel = 0; channel < (int) programs.size(); ++channel)
    {
        if (!programs[(size_t) channel])
            continue;
        const int row = ControlMap::stripRow (channel, StripPosition::program);
        const int current = juce::jmax (1, controlMap.value (row));
        if (*programs[(size_t) channel] != current)
            setRowValue (row, *programs[(size_t) channel], false);
    }
}
