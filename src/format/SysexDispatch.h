#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "InstrumentSysex.h"
#include "SetupLayout.h"

// Reading the System Exclusive messages that arrive from the instrument and other devices:
// which kind a message is, what an identity reply names, and where a data reply goes. Pure
// functions over the message's bytes (F0 .. F7); every position is checked against the
// length before it is read.
namespace SysexDispatch
{
    using Bytes = std::vector<uint8_t>;

    //==============================================================================
    // Identity replies (universal non-real-time): F0 7E dev 06 02 maker famL famM memL memM ...
    bool isIdentityReply (const Bytes& message) noexcept;

    // What an identity reply does to the device name: nothing, or this name; and whether it
    // marks the target instrument as found. Names are the program's own texts.
    struct IdentityNaming
    {
        const char* name = nullptr;
        bool identified = false;
    };
    IdentityNaming nameFromIdentity (const Bytes& message) noexcept;

    //==============================================================================
    // The instrument's messages: F0 07 46 03 ...
    bool isInstrumentMessage (const Bytes& message) noexcept;

    // The command byte, when the message is long enough to hold it.
    std::optional<uint8_t> commandOf (const Bytes& message) noexcept;

    // Where a data reply's payload goes.
    enum class ReplyTarget
    {
        programLayer,     // setLayerData of the channel's edit buffer, layer = index
        programNotice,    // the channel's edit buffer announces `code` without storing
        programReplyData, // the channel's edit buffer's replyData; `code`
        masterBlock,      // master block `code` (1-4)
        setupHeader,      // common bytes 23-67 and the name
        setupCommon,      // common bytes 68-461
        setupZone         // zone `index`
    };

    struct DataReply
    {
        ReplyTarget target = ReplyTarget::programNotice;
        int code = 0;            // lastReply, or the master block number
        int channel = 0;         // wire byte 8
        int index = 0;           // wire byte 10
        Bytes payload;           // unpacked, for the targets that store
        Bytes name;              // the setup header's name bytes
        bool payloadFits = true; // false when an exact-size block came out another size
    };

    // Whether the message is a data reply at all: at least 14 bytes, a command 0x02 to 0x0D,
    // byte 8 other than 0x20 and byte 11 equal to 1.
    bool isDataReply (const Bytes& message) noexcept;

    // The routed reply, or nothing for a reply that the program ignores or that breaks the
    // length and index rules (a program reply for channel 16 or more, a zone of 16 or more).
    std::optional<DataReply> routeDataReply (const Bytes& message);

    // The setup common part's size and where the header and common replies land in it.
    constexpr int commonSize = 462;
    constexpr int headerFirst = 23, headerSize = 45;
    constexpr int commonBlockFirst = 68, commonBlockSize = 394;
    constexpr int nameSize = 20;
    constexpr int zoneCountByte = SetupLayout::zoneCount.offset;

    // Writes a reply's bytes into a copy of the common part at first; bytes that would fall
    // beyond the common part's data are not written.
    void writeIntoCommon (Bytes& common, int first, const Bytes& bytes) noexcept;

    // Whether a zone reply for index is accepted against the common part's zone count.
    bool acceptsZoneIndex (int index, const Bytes& common) noexcept;

    //==============================================================================
    // The programs that master block 4 reports, by channel; nothing for a channel whose entry
    // lies beyond the block.
    std::array<std::optional<int>, 16> channelPrograms (const Bytes& masterBlock4) noexcept;

    // Whether a message asks the engine to compare the channel programs: a global-data
    // message of sub-command 3, at least 11 bytes.
    bool reportsChannelPrograms (const Bytes& message) noexcept;

    //==============================================================================
    // Collects a System Exclusive message that arrives in several pieces. Bounded: a message
    // that never ends is dropped once it passes maxSize, and real-time bytes, which may
    // arrive between its pieces, are kept out of it.
    class GatherBuffer
    {
    public:
        static constexpr size_t maxSize = 16384;

        // A message starting with F0: replaces what was gathered. Returns the complete
        // message when it ends with F7.
        std::optional<Bytes> start (const uint8_t* bytes, size_t size);

        // Any other message: ignored when nothing is being gathered; a real-time message is
        // never gathered; another status byte ends the unfinished message (it is dropped).
        std::optional<Bytes> append (const uint8_t* bytes, size_t size);

        // Everything gathered so far, complete or not; the buffer is left empty.
        std::optional<Bytes> flush();

        bool isEmpty() const noexcept { return bytes.empty(); }
        size_t size() const noexcept { return bytes.size(); }

    private:
        std::optional<Bytes> takeIfComplete();

        Bytes bytes;
    };
} // namespace SysexDispatch
