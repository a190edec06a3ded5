// Feeds arbitrary MIDI input bytes through the System Exclusive gathering and every reader of
// the instrument's replies, as the MIDI input thread does.

#include <cstddef>
#include <cstdint>

#include "format/ArpRecord.h"
#include "format/InstrumentSysex.h"
#include "format/SysexDispatch.h"

namespace
{
    void readMessage (const SysexDispatch::Bytes& message)
    {
        if (SysexDispatch::isIdentityReply (message))
        {
            (void) SysexDispatch::nameFromIdentity (message);
            return;
        }
        if (!SysexDispatch::isInstrumentMessage (message))
            return;

        (void) SysexDispatch::commandOf (message);
        (void) SysexDispatch::reportsChannelPrograms (message);
        if (const auto reply = SysexDispatch::routeDataReply (message))
        {
            SysexDispatch::Bytes common (SysexDispatch::commonSize, 0);
            SysexDispatch::writeIntoCommon (common, SysexDispatch::headerFirst, reply->payload);
            SysexDispatch::writeIntoCommon (common, 0, reply->name);
            (void) SysexDispatch::acceptsZoneIndex (reply->index, common);
            (void) SysexDispatch::channelPrograms (reply->payload);

            // An arpeggiator record, read as the editor reads it.
            const ArpRecord::View arp (reply->payload.data(), reply->payload.size());
            (void) arp.mode();
            (void) ArpRecord::splitTempo (arp.tempoWord());
            (void) ArpRecord::readSteps (arp);
        }
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // The input is cut into messages the way a MIDI service hands them over: a length byte,
    // then that many bytes; a message starting with F0 starts a System Exclusive message,
    // anything else is a piece of one (or a message the gatherer must keep out).
    SysexDispatch::GatherBuffer gather;
    size_t position = 0;
    while (position < size)
    {
        const size_t length = std::min<size_t> (data[position] % 64 + 1, size - position - 1);
        ++position;
        if (length == 0 || position >= size)
            break;
        const uint8_t* piece = data + position;
        position += length;

        const auto complete = piece[0] == 0xF0 ? gather.start (piece, length) : gather.append (piece, length);
        if (complete)
            readMessage (*complete);
        if (piece[0] == 0xFE)
            if (const auto flushed = gather.flush())
                readMessage (*flushed);
    }

    (void) InstrumentSysex::frameFromPlaceholder (data, size, 0);
    return 0;
}
