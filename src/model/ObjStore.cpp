/*
 * Holds one bank image as a run of bytes and finds records in it through two tables indexed by id,
 * one of starts and one of ends. A load empties the store through reset, then takes over the
 * bytes, as its own storage or as memory that owner keeps alive, along with their tables. Storing
 * an object makes room through ownedBytes, moves the bytes behind the record and shifts the later
 * ids. The private helpers take no lock, so their callers must hold it; it is re-entrant, which
 * lets one locking method call another.
 */
#include "ObjStore.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "../format/BankImage.h"
#include "../format/BytePairScan.h"
#include "../format/RecordText.h"

//==============================================================================
void ObjStore::emptyImage()
{
    ++revision;
    storage.reset();
    owner.reset();
    // Must not outlive the two resets above, since it pointed into memory that either may just
    // have freed.
    bytes = nullptr;
    byteCount = 0;
}

// The size comes separately because storage may be larger than the image. Has to run after storage
// is replaced, or bytes would still point at the old block.
void ObjStore::adoptStorage (size_t size)
{
    bytes = static_cast<const uint8_t*> (storage.getData());
    byteCount = size;
}

// Returns writable room for at least newSize bytes with the present image at its front. byteCount
// stays as it was; the caller sets it once the new bytes are in place.
uint8_t* ObjStore::ownedBytes (size_t newSize)
{
    if (byteCount > 0 && bytes != storage.getData())
    {
        // The first change of an image read in place: from now on the store has its own copy,
        // with a little room for records that grow.
        juce::MemoryBlock copy (std::max (newSize, byteCount) + byteCount / 8, false);
        // An image of 8000 bytes that has to hold 8100 gets a block of 8100 + 1000 = 9100 bytes.
        std::memcpy (copy.getData(), bytes, byteCount);
        storage = std::move (copy);
        // Let go only after the copy, because bytes pointed into the memory it keeps alive.
        owner.reset();
        bytes = static_cast<const uint8_t*> (storage.getData());
    }
    else if (storage.getSize() < newSize)
    {
        // Room for a run of growing records: half as much again as the bank.
        storage.setSize (std::max (newSize, storage.getSize() + storage.getSize() / 2), false);
        // Growing keeps the contents but may move the block, so the pointer is taken again.
        bytes = static_cast<const uint8_t*> (storage.getData());
    }
    return static_cast<uint8_t*> (storage.getData());
}

// Returns null for an unknown type code. The store is then already emptied and its tables hold
// only zeros, so lookups find no object.
const BankFormat* ObjStore::reset (int code, int maximumId)
{
    emptyImage();
    changed = false;
    recordsBefore.clear();
    fileAsRead = {};
    idCount = maximumId + 1;
    typeCode = code;
    // One entry more than idCount, so that idCount itself is a valid index: a maximumId of 127
    // gives an idCount of 128 and 129 entries, for ids 0 to 128. A negative count still leaves one
    // entry.
    offsets.assign ((size_t) std::max (idCount, 0) + 1, 0);
    recordEnds.assign (offsets.size(), 0);

    const auto* format = findBankFormat (code);
    if (format == nullptr)
    {
        headerLength = tagOverhead = categoryOffset = category2Offset = 0;
        return nullptr;
    }

    headerLength = format->headerLength;
    tagOverhead = format->sizeSubtrahend - format->sizeAddend;
    categoryOffset = format->categoryOffset;
    category2Offset = format->category2Offset;
    return format;
}

void ObjStore::parseImage (int code, juce::MemoryBlock newImage, int maximumId)
{
    const juce::ScopedLock sl (lock);
    const auto* format = reset (code, maximumId);
    if (format == nullptr)
        return;

    // Read before the move, which takes the block's contents away.
    const auto size = newImage.getSize();
    storage = std::move (newImage);
    adoptStorage (size);
    std::vector<size_t> candidates;
    // Collects the places where these two bytes of the begin tag occur side by side; the index is
    // built from these candidates.
    BytePairScan::find (bytes, byteCount, (uint8_t) format->beginPrefix[8], (uint8_t) format->beginPrefix[9],
                        candidates);
    indexImage (*format, candidates);
}

void ObjStore::parseImageInPlace (int code, const void* data, size_t size, std::shared_ptr<const void> keeper,
                                  int maximumId)
{
    // The indexing finishes before adoptIndexed takes the lock, so other threads wait only for the
    // takeover.
    adoptIndexed (code, indexInPlace (code, data, size, std::move (keeper), maximumId), maximumId);
}

ObjStore::IndexedImage ObjStore::indexInPlace (int code, const void* data, size_t size,
                                               std::shared_ptr<const void> keeper, int maximumId)
{
    const auto* format = findBankFormat (code);
    // The empty result carries null data, which makes adoptIndexed leave the store without an
    // image.
    if (format == nullptr || data == nullptr || size == 0)
        return {};
    std::vector<size_t> candidates;
    BytePairScan::find (static_cast<const uint8_t*> (data), size, (uint8_t) format->beginPrefix[8],
                        (uint8_t) format->beginPrefix[9], candidates);
    return indexInPlace (code, data, size, std::move (keeper), maximumId, candidates);
}

ObjStore::IndexedImage ObjStore::indexInPlace (int code, const void* data, size_t size,
                                               std::shared_ptr<const void> keeper, int maximumId,
                                               const std::vector<size_t>& tagCandidates)
{
    IndexedImage image;
    const auto* format = findBankFormat (code);
    if (format == nullptr || data == nullptr || size == 0)
        return image;

    // The same count of ids that reset derives from maximumId; the tables made here later replace
    // the ones reset sized.
    auto index = BankImage::index (*format, static_cast<const uint8_t*> (data), size, maximumId + 1, tagCandidates);
    image.data = data;
    image.size = size;
    image.owner = std::move (keeper);
    image.offsets = std::move (index.offsets);
    image.recordEnds = std::move (index.recordEnds);
    return image;
}

// maximumId must be the value the image was indexed with, or idCount would not fit the tables
// taken over. A null or empty image still drops the old one.
void ObjStore::adoptIndexed (int code, IndexedImage image, int maximumId)
{
    const juce::ScopedLock sl (lock);
    const auto* format = reset (code, maximumId);
    if (format == nullptr || image.data == nullptr || image.size == 0)
        return;

    // The block counts as the store's own only if data points at its beginning. Moving it hands
    // over the same allocation, so the address stays valid.
    if (image.bytesOfItsOwn.getData() == image.data && image.bytesOfItsOwn.getSize() >= image.size)
    {
        storage = std::move (image.bytesOfItsOwn);
        adoptStorage (image.size);
    }
    else
    {
        owner = std::move (image.owner);
        bytes = static_cast<const uint8_t*> (image.data);
        byteCount = image.size;
    }
    offsets = std::move (image.offsets);
    recordEnds = std::move (image.recordEnds);
    // Comes after reset, which clears the stamp.
    fileAsRead = image.fileAsRead;
}

bool ObjStore::readsInPlace() const
{
    const juce::ScopedLock sl (lock);
    return byteCount > 0 && bytes != storage.getData();
}

void ObjStore::indexImage (const BankFormat& format, const std::vector<size_t>& candidates)
{
    auto index = BankImage::index (format, bytes, byteCount, idCount, candidates);
    offsets = std::move (index.offsets);
    recordEnds = std::move (index.recordEnds);
}

// Unlike reset, this leaves the tables without entries, so lookups end at the range check in
// entry. The type code keeps its last value.
void ObjStore::release()
{
    const juce::ScopedLock sl (lock);
    offsets.clear();
    recordEnds.clear();
    emptyImage();
    changed = false;
    recordsBefore.clear();
    fileAsRead = {};
    idCount = 0;
}

// The ids come out in ascending order, as the map keeps them.
std::vector<int> ObjStore::changedIds() const
{
    const juce::ScopedLock sl (lock);
    std::vector<int> ids;
    for (const auto& [id, record] : recordsBefore)
        ids.push_back (id);
    return ids;
}

juce::MemoryBlock ObjStore::recordBefore (int id) const
{
    const juce::ScopedLock sl (lock);
    const auto found = recordsBefore.find (id);
    // An empty block can mean that the id was not stored or that its record was empty before;
    // changedIds tells the two apart.
    return found != recordsBefore.end() ? found->second : juce::MemoryBlock();
}

juce::MemoryBlock ObjStore::recordBytes (int id) const
{
    const juce::ScopedLock sl (lock);
    const int size = sizeUnlocked (id);
    const auto start = (size_t) entry (offsets, id);
    if (size <= 0 || start >= byteCount)
        return {};
    // A record running past the image's end is cut there: with 1000 image bytes, a start of 900
    // and a size of 200 give 100 bytes.
    return { bytes + start, std::min ((size_t) size, byteCount - start) };
}

bool ObjStore::hasSlot (int id) const
{
    const juce::ScopedLock sl (lock);
    // Needs the start alone, so a slot whose end is unknown counts here although objectSize gives
    // -1 for it.
    return entry (offsets, id) != 0;
}

//==============================================================================
int ObjStore::entry (const std::vector<int>& table, int id) const
{
    // Ids outside the table read as 0, the mark for absent, so callers need no range check of
    // their own.
    return id >= 0 && (size_t) id < table.size() ? table[(size_t) id] : 0;
}

int ObjStore::sizeUnlocked (int id) const
{
    const int start = entry (offsets, id);
    const int end = entry (recordEnds, id);
    // Keeps an absent object (-1) apart from a slot with an empty record, whose start and end are
    // equal and give 0.
    if (start == 0 || end == 0)
        return -1;
    return end - start;
}

int ObjStore::rawSpanUnlocked (int id) const
{
    const int size = sizeUnlocked (id);
    return size < 0 ? -1 : size + tagOverhead;
}

// Positions outside the image read as 0. Bytes from 128 up come out negative, so 0xFF gives -1.
int ObjStore::signedByteAt (int64_t position) const
{
    if (position < 0 || position >= (int64_t) byteCount)
        return 0;
    return (int) (int8_t) bytes[position];
}

int ObjStore::objectSize (int id) const
{
    const juce::ScopedLock sl (lock);
    return sizeUnlocked (id);
}

int ObjStore::rawSpan (int id) const
{
    const juce::ScopedLock sl (lock);
    return rawSpanUnlocked (id);
}

int ObjStore::offsetOf (int id) const
{
    const juce::ScopedLock sl (lock);
    return entry (offsets, id);
}

int ObjStore::categoryByte (int id) const
{
    const juce::ScopedLock sl (lock);
    // An absent object has a span of -1 and ends here too. The 0 returned cannot be told from a
    // stored category 0.
    if (rawSpanUnlocked (id) < 50)
        return 0;
    return signedByteAt ((int64_t) entry (offsets, id) + categoryOffset);
}

int ObjStore::secondCategoryByte (int id) const
{
    const juce::ScopedLock sl (lock);
    if (rawSpanUnlocked (id) < 50)
        return 0;
    return signedByteAt ((int64_t) entry (offsets, id) + category2Offset);
}

int ObjStore::getTypeCode() const
{
    const juce::ScopedLock sl (lock);
    return typeCode;
}

int ObjStore::getIdCount() const
{
    const juce::ScopedLock sl (lock);
    return idCount;
}

size_t ObjStore::getImageSize() const
{
    const juce::ScopedLock sl (lock);
    return byteCount;
}

//==============================================================================
juce::MemoryBlock ObjStore::extractObject (int id) const
{
    const juce::ScopedLock sl (lock);
    const int size = sizeUnlocked (id);
    if (size < 24)
        return {};

    // Has the record's full size and starts as zeros, so a record cut off by the image's end is
    // padded, where recordBytes would return a shorter block.
    juce::MemoryBlock result ((size_t) size, true);
    const auto start = (size_t) entry (offsets, id);
    if (start < byteCount)
        result.copyFrom (bytes + start, 0, std::min ((size_t) size, byteCount - start));
    return result;
}

juce::MemoryBlock ObjStore::readObjectBytes (int id, int start, int length) const
{
    const juce::ScopedLock sl (lock);
    if (rawSpanUnlocked (id) < 20 || start < 0 || length <= 0)
        return {};

    // start counts from the record's first byte. The sum is made in 64 bits so that large
    // arguments cannot overflow.
    const auto from = (int64_t) entry (offsets, id) + start;
    // All or nothing: a range that passes the image's end gives an empty block, not a shortened
    // one.
    if ((int64_t) byteCount < from + length)
        return {};
    return juce::MemoryBlock (bytes + from, (size_t) length);
}

juce::String ObjStore::objectName (int id) const
{
    const juce::ScopedLock sl (lock);
    const auto start = (int64_t) entry (offsets, id);
    // The whole name field has to lie inside the image, whatever the record's size says.
    if (sizeUnlocked (id) < 25 || (int64_t) byteCount < start + bankNameLength)
        return {};
    return RecordText::name (ByteView (bytes, (int64_t) byteCount), start);
}

juce::String ObjStore::bankName (int id) const
{
    const juce::ScopedLock sl (lock);
    if (rawSpanUnlocked (id) < 50)
        return {};

    return RecordText::name (ByteView (bytes, (int64_t) byteCount), (int64_t) entry (offsets, id));
}

juce::String ObjStore::categoryName (int id) const
{
    const juce::ScopedLock sl (lock);
    // Only programs have named categories; other types give an empty text.
    if (sizeUnlocked (id) < 24 || typeCode != ObjTypeCode::program)
        return {};
    return programCategoryName (signedByteAt ((int64_t) entry (offsets, id) + categoryOffset));
}

juce::Array<int> ObjStore::listIds (int mode, int argument) const
{
    const juce::ScopedLock sl (lock);
    juce::Array<int> ids;
    // A record below 21 bytes counts as absent in the lists that ask for presence.
    const auto isPresent = [this] (int id) { return sizeUnlocked (id) >= 21; };
    constexpr int userRangeStart = 4096;

    switch (mode)
    {
        // Lists the ids whether or not they hold an object.
        case 0:
            for (int id = 1; id <= idCount; ++id)
                ids.add (id);
            break;

        // Splits the ids at 4096: argument 0 lists the objects below it, 1 those from it upwards,
        // and 100 all ids from it upwards, empty slots included. Other arguments give an empty
        // list.
        case 1:
            if (argument == 0)
            {
                for (int id = 0; id < userRangeStart && id <= idCount; ++id)
                    if (isPresent (id))
                        ids.add (id);
            }
            else if ((argument == 1 || argument == 100) && idCount >= userRangeStart)
            {
                for (int id = userRangeStart; id <= idCount; ++id)
                    if (argument == 100 || isPresent (id))
                        ids.add (id);
            }
            break;

        case 2:
            for (int id = 0; id < idCount; ++id)
            {
                // Absent and short records count as category 0, so an argument of 0 lists them as
                // well.
                const int category =
                    rawSpanUnlocked (id) >= 50 ? signedByteAt ((int64_t) entry (offsets, id) + categoryOffset) : 0;
                if (category == argument)
                    ids.add (id);
            }
            break;

        case 4:
            for (int id = 1; id <= idCount; ++id)
                if (isPresent (id))
                    ids.add (id);
            break;

        default: break;
    }
    return ids;
}

//==============================================================================
void ObjStore::replaceObject (int id, const juce::MemoryBlock& block, const void* prefix, int prefixLength)
{
    const juce::ScopedLock sl (lock);
    // Only existing slots can be filled; an id without one is ignored, and no record is added to
    // the image.
    if (entry (offsets, id) == 0)
        return;
    // Only the first store of an id since the last parse or save is kept, and it has to be read
    // before the bytes below are overwritten.
    if (recordsBefore.count (id) == 0)
        recordsBefore.emplace (id, recordBytes (id));

    // The new record takes the old one's place: the bytes after it move once, by the
    // difference of the sizes, and not at all when the size stays the same.
    const size_t prefixBytes = prefix != nullptr && prefixLength > 0 ? (size_t) prefixLength : 0;
    const size_t newSize = prefixBytes + block.getSize();
    const int start = offsets[(size_t) id];
    const int oldSize = std::max (sizeUnlocked (id), 0);
    // Both values are held inside the image so that the unsigned tail cannot wrap when a record
    // reaches past the end.
    const size_t at = std::min ((size_t) start, byteCount);
    const size_t removed = std::min ((size_t) oldSize, byteCount - at);
    const size_t tail = byteCount - at - removed;
    // In an image of 5000 bytes, a record at 1000 growing from 200 to 230 bytes leaves a tail of
    // 3800, which moves from 1200 to 1230, and a total of 5030.
    const size_t newTotal = byteCount - removed + newSize;

    // May reallocate, so prefix must not point into this image.
    auto* data = ownedBytes (newTotal);
    if (newSize != removed)
        std::memmove (data + at + newSize, data + at + removed, tail);
    if (prefixBytes > 0)
        std::memcpy (data + at, prefix, prefixBytes);
    if (block.getSize() > 0)
        std::memcpy (data + at + prefixBytes, block.getData(), block.getSize());
    // Set only now, because ownedBytes copies as many bytes as the old count says.
    byteCount = newTotal;

    // The record's own start stays, so the shift begins with the next id. This relies on higher
    // ids lying further back in the image.
    if ((int) newSize != oldSize)
        shiftOffsets (id + 1, (int) newSize - oldSize);
    recordEnds[(size_t) id] = start + (int) newSize;
    changed = true;
    // shiftOffsets may already have raised it, so one store can add 2: compare revisions for
    // equality, don't count stores by them.
    ++revision;
}

void ObjStore::shiftOffsets (int firstId, int delta)
{
    const juce::ScopedLock sl (lock);
    if (firstId < 0 || (size_t) firstId >= offsets.size())
        return;

    ++revision;
    for (auto id = (size_t) firstId; id < offsets.size(); ++id)
    {
        // A 0 has to stay 0: adding a delta of 30 would make an absent object look like a record
        // at offset 30.
        if (offsets[id] != 0)
            offsets[id] += delta;
        if (recordEnds[id] != 0)
            recordEnds[id] += delta;
    }
}

//==============================================================================
juce::String programCategoryName (int value)
{
    if (const auto* name = RecordText::programCategory (value))
        return name;
    return juce::String (value);
}

juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& block, int start, int length)
{
    if (block.isEmpty() || length <= 0 || start < 0 || (size_t) start >= block.getSize())
        return {};
    // Cut at the block's end: 5 bytes from position 8 of a 10-byte block give 2.
    const auto available = std::min ((size_t) length, block.getSize() - (size_t) start);
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + start, available);
}

juce::String blockText (const juce::MemoryBlock& block, int start, int length)
{
    if (length <= 0 || start < 0)
        return {};

    // Positions past the end read as 0, which the loop below skips. Bytes from 128 up are negative
    // and are skipped too.
    const auto byteAt = [&block] (int64_t i) -> int
    { return i < (int64_t) block.getSize() ? (int) static_cast<const int8_t*> (block.getData())[i] : 0; };

    // Skipping the leading byte moves the window without shortening it: for the bytes 4, A, B, C,
    // D, a start of 0 and a length of 4 give ABCD.
    const int64_t from = byteAt (start) < 15 ? (int64_t) start + 1 : start;
    juce::String text;
    for (int64_t i = from; i < from + length; ++i)
        if (const int c = byteAt (i); c > 0)
            text += (juce::juce_wchar) c;
    return text;
}
