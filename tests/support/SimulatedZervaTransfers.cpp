// The simulated instrument's side of object transfers: object requests answered with the
// object's info (size and name) or a status, chunk reads with 7-bit packed data blocks, and
// stores by name message, which keep the channel's program (or the current setup) under the
// new number and name.

#include "SimulatedZerva.h"

#include "FactoryModel.h"
#include "format/Packed7Bit.h"

namespace
{
    constexpr uint8_t transferCommand = 0x5A;
    constexpr uint8_t objectRequestSub = 0x20, chunkReadSub = 0x00;
    constexpr uint8_t infoSub = 5, dataSub = 1, statusSub = 3;
    constexpr int nameBytes = 20;
    constexpr int storedNameBytes = 16;
    constexpr uint8_t nameOperation = 0x11;

    // Reads count 7-bit groups starting at m[at], least significant group first, so the loop runs
    // from the last byte back. Bytes 0x01 0x02 give 2 * 128 + 1 = 257. The caller must have
    // checked that m is long enough.
    int number7 (const Bytes& m, size_t at, int count)
    {
        int value = 0;
        for (int i = count; --i >= 0;)
            value = (value << 7) | (m[at + (size_t) i] & 0x7F);
        return value;
    }

    // The inverse of number7: 300 in two groups becomes 0x2C 0x02. Bits above 7 * count are
    // dropped, so three groups carry at most 2097151.
    void put7 (Bytes& m, int value, int count)
    {
        for (int i = 0; i < count; ++i)
            m.push_back ((uint8_t) ((value >> (7 * i)) & 0x7F));
    }

    // Decides whether the first 20 bytes of a record are split off as its name; an algorithm's
    // record is data from its first byte.
    bool hasName (int type) { return type != ObjTypeCode::algorithm; }

    const ObjStore* factoryStore (int type)
    {
        if (type != ObjTypeCode::program && type != ObjTypeCode::setup && type != ObjTypeCode::fxChain)
            return nullptr;
        const auto* bank = FactoryModel::get().bankFor (type);
        return bank != nullptr ? &bank->store : nullptr;
    }
} // namespace

void SimulatedZerva::setObject (int type, int number, const Bytes& record)
{
    const std::lock_guard<std::mutex> lock (mutex);
    storedObjects[{ type, number }] = record;
}

// Keeps an empty entry instead of erasing it, so that objectRecord stops there and a factory
// object with the same number does not show through.
void SimulatedZerva::removeObject (int type, int number)
{
    const std::lock_guard<std::mutex> lock (mutex);
    storedObjects[{ type, number }] = std::nullopt;
}

// An entry in storedObjects wins over the factory bank, even an empty one left by removeObject.
// The lock is taken here, so callers must not already hold the mutex.
std::optional<Bytes> SimulatedZerva::objectRecord (int type, int number) const
{
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (const auto it = storedObjects.find ({ type, number }); it != storedObjects.end())
            return it->second;
    }
    if (const auto* store = factoryStore (type); store != nullptr && store->objectSize (number) > 0)
    {
        const auto block = store->extractObject (number);
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return Bytes (data, data + block.getSize());
    }
    return std::nullopt;
}

// A code of 0 lifts the refusal. Only object requests look at refusals; chunk reads of the same
// object are still answered.
void SimulatedZerva::refuseObject (int type, int number, int nackCode)
{
    const std::lock_guard<std::mutex> lock (mutex);
    if (nackCode == 0)
        refusals.erase ({ type, number });
    else
        refusals[{ type, number }] = nackCode;
}

// Changes only the size told in the info reply; chunk reads still deliver the object's data.
void SimulatedZerva::announceZeroSize (int type, int number)
{
    const std::lock_guard<std::mutex> lock (mutex);
    zeroSized[{ type, number }] = true;
}

void SimulatedZerva::sendStrayBlocks (bool stray)
{
    const std::lock_guard<std::mutex> lock (mutex);
    strayBlocks = stray;
}

void SimulatedZerva::duplicateBlocks (bool twice)
{
    const std::lock_guard<std::mutex> lock (mutex);
    doubledBlocks = twice;
}

void SimulatedZerva::setReplyDelay (int milliseconds)
{
    const std::lock_guard<std::mutex> lock (mutex);
    replyDelayMs = milliseconds;
}

void SimulatedZerva::holdReplies (bool hold)
{
    std::vector<Bytes> waiting;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        repliesHeld = hold;
        // The swap empties the queue under the lock, so no held reply goes out twice; sending then
        // happens with the mutex free.
        if (!hold)
            waiting.swap (heldReplies);
    }
    for (const auto& reply : waiting)
        sendReply (reply);
}

//==============================================================================
Bytes SimulatedZerva::objectInfoReply (int type, int number, int size, const Bytes& name) const
{
    Bytes m{ 0xF0, 0x07, 0x46, 0x03, 0x00, transferCommand, infoSub, 0x00 };
    put7 (m, type, 2);
    put7 (m, number, 2);
    put7 (m, size, 3);
    m.push_back (0x00);
    // Names shorter than 20 characters are filled up with spaces, and the top bit is cleared
    // because data bytes inside a SysEx message must stay below 0x80.
    for (size_t i = 0; i < (size_t) nameBytes; ++i)
        m.push_back (i < name.size() ? (uint8_t) (name[i] & 0x7F) : (uint8_t) ' ');
    m.push_back (0xF7);
    return m;
}

Bytes SimulatedZerva::dataBlockReply (int type, int number, int offset, const Bytes& data) const
{
    Bytes m{ 0xF0, 0x07, 0x46, 0x03, 0x00, transferCommand, dataSub, 0x00 };
    put7 (m, type, 2);
    put7 (m, number, 2);
    put7 (m, offset, 3);
    // The count is that of the bytes before packing, not of the packed bytes that follow.
    put7 (m, (int) data.size(), 3);
    const auto packed = Packed7Bit::pack (data.data(), data.size());
    m.insert (m.end(), packed.begin(), packed.end());
    m.push_back (0x00);
    m.push_back (0x00);
    m.push_back (0xF7);
    return m;
}

Bytes SimulatedZerva::statusReply (int code)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, transferCommand, statusSub, (uint8_t) (code & 0x7F), 0xF7 };
}

//==============================================================================
std::optional<std::vector<Bytes>> SimulatedZerva::transferAnswers (const Bytes& m)
{
    // m[5] and m[6] are read before the length is known, so m must hold at least seven bytes. The
    // exact length check then covers the number7 reads: 8 header bytes, two 2-byte numbers and the
    // closing 0xF7 make 13.
    if (m[5] == transferCommand && m[6] == objectRequestSub && m.size() == 13)
        return answerObjectRequest (number7 (m, 8, 2), number7 (m, 10, 2));
    if (m[5] == transferCommand && m[6] == chunkReadSub && m.size() == 19)
        return answerChunkRead (number7 (m, 8, 2), number7 (m, 10, 2), number7 (m, 12, 3), number7 (m, 15, 3));
    if ((m[5] == 0x02 || m[5] == 0x0B) && m.size() == 31 && m[11] == nameOperation)
    {
        storeNamed (m);
        // An empty list means the message was handled and has no answer, while nullopt below means
        // it is not one of these transfers.
        return std::vector<Bytes>();
    }
    return std::nullopt;
}

std::vector<Bytes> SimulatedZerva::answerObjectRequest (int type, int number)
{
    {
        // A refusal is checked before the object is looked up, so it applies whether or not the
        // object exists. The scope ends before objectRecord, which locks the same non-recursive
        // mutex.
        const std::lock_guard<std::mutex> lock (mutex);
        if (const auto it = refusals.find ({ type, number }); it != refusals.end())
            return { statusReply (it->second) };
    }
    const auto record = objectRecord (type, number);
    if (!record)
        return { statusReply (3) };

    // The name travels in its own field and is left out of the announced size: a 1000-byte program
    // is announced as 980 bytes.
    const size_t nameLength = hasName (type) ? std::min ((size_t) nameBytes, record->size()) : 0;
    const Bytes name (record->begin(), record->begin() + (ptrdiff_t) nameLength);
    bool zero = false;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        zero = zeroSized.count ({ type, number }) > 0;
    }
    return { objectInfoReply (type, number, zero ? 0 : (int) (record->size() - nameLength), name) };
}

std::vector<Bytes> SimulatedZerva::answerChunkRead (int type, int number, int offset, int size)
{
    const auto record = objectRecord (type, number);
    if (!record)
        return { statusReply (3) };

    // Offsets count from the end of the name, matching the announced size. For a 100-byte program,
    // offset 70 and size 20 give start 20, first 70 and count 10, which are record bytes 90 to 99.
    // An offset past the end gives an empty block, not a status.
    const size_t start = hasName (type) ? std::min ((size_t) nameBytes, record->size()) : 0;
    const size_t dataSize = record->size() - start;
    const size_t first = std::min ((size_t) offset, dataSize);
    const size_t count = std::min ((size_t) std::max (size, 0), dataSize - first);
    const Bytes chunk (record->begin() + (ptrdiff_t) (start + first),
                       record->begin() + (ptrdiff_t) (start + first + count));

    bool stray = false, twice = false;
    {
        const std::lock_guard<std::mutex> lock (mutex);
        stray = strayBlocks;
        twice = doubledBlocks;
    }

    std::vector<Bytes> answers;
    if (stray)
    {
        // Each stray differs from the wanted block in just one of number, offset and type, and
        // comes before it, so a reader has to compare all three to pick the right one.
        answers.push_back (dataBlockReply (type, number + 1, offset, Bytes (count, 0xEE)));
        answers.push_back (dataBlockReply (type, number, offset + 1, Bytes (count, 0xDD)));
        answers.push_back (dataBlockReply (type == ObjTypeCode::program ? ObjTypeCode::setup : ObjTypeCode::program,
                                           number, offset, Bytes (count, 0xCC)));
    }
    answers.push_back (dataBlockReply (type, number, offset, chunk));
    // The last answer is the wanted block, so strays are not doubled.
    if (twice)
        answers.push_back (answers.back());
    return answers;
}

// The store keeps what the instrument is playing, the channel's program or the current setup,
// under the new number, named with the message's 16 characters.
void SimulatedZerva::storeNamed (const Bytes& m)
{
    const bool program = m[5] == 0x02;
    const int type = program ? ObjTypeCode::program : ObjTypeCode::setup;
    // The high part comes first here, unlike in number7: bytes 1 and 2 mean 130.
    const int number = m[6] * 128 + m[7];
    // A setup is stored as the instrument plays it, with the zones the program sent and the
    // zone commands it carried out.
    auto source =
        program ? objectRecord (type, channelProgram (m[8] & 0x0F)) : std::optional<Bytes> (currentSetupBytes());
    // Setup bytes arrive wrapped in an optional that is always filled, so emptiness is the sign
    // that there is nothing to store; the message then changes nothing.
    if (source && source->empty())
        source.reset();
    if (!source)
        return;

    auto& record = *source;
    // Bytes 0 to 15 come from m[12] to m[27], and bytes 16 to 19 become spaces so that nothing of
    // the old name remains. A record shorter than the name field is not extended.
    for (size_t i = 0; i < (size_t) nameBytes && i < record.size(); ++i)
        record[i] = i < (size_t) storedNameBytes ? m[12 + i] : (uint8_t) ' ';
    // The renamed record is a copy, so the source program keeps its own name; the new entry hides
    // any factory object of that number.
    setObject (type, number, record);
}
