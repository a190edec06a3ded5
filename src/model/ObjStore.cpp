#include "ObjStore.h"

#include <algorithm>
#include <limits>
#include <cstring>
#include <vector>

#include "BytePairScan.h"

namespace
{
    constexpr int idDigits = 4;

    void writeIdDigits (char* dest, int id)
    {
        for (int i = idDigits - 1; i >= 0; --i)
        {
            dest[i] = (char) ('0' + id % 10);
            id /= 10;
        }
    }

    // The id written in four ASCII digits at p, or -1 when they are not four digits.
    int readIdDigits (const uint8_t* p)
    {
        int id = 0;
        for (int i = 0; i < idDigits; ++i)
        {
            if (p[i] < '0' || p[i] > '9')
                return -1;
            id = id * 10 + (p[i] - '0');
        }
        return id;
    }

    struct TagHit
    {
        int id;
        int position;
    };

    // The begin tags among the candidate positions (where the prefix's last two bytes stand),
    // in ascending position.
    std::vector<TagHit> beginTagsAt (const uint8_t* data, size_t size, const char* prefix,
                                     const std::vector<size_t>& candidates)
    {
        constexpr size_t prefixLength = 10;
        std::vector<TagHit> hits;
        for (const auto markPos : candidates)
        {
            if (markPos < prefixLength - 1 || markPos + 1 + idDigits > size)
                continue;
            const auto start = markPos - (prefixLength - 1);
            if (std::memcmp (data + start, prefix, prefixLength - 2) != 0)
                continue;
            if (const int id = readIdDigits (data + markPos + 1); id >= 0)
                hits.push_back ({ id, (int) start });
        }
        return hits;
    }

    const uint8_t* searchBytes (const uint8_t* from, const uint8_t* to, const uint8_t* pattern, size_t length)
    {
        if (to < from || (size_t) (to - from) < length)
            return nullptr;
        auto* hit =
            std::search (from, to, std::boyer_moore_horspool_searcher<const uint8_t*> (pattern, pattern + length));
        return hit == to ? nullptr : hit;
    }
} // namespace

//==============================================================================
const BankFormat* ObjStore::reset (int code, int maximumId)
{
    offsets.clearQuick();
    recordEnds.clearQuick();
    image.reset();
    changed = false;
    idCount = maximumId + 1;
    typeCode = code;
    offsets.insertMultiple (0, 0, idCount + 1);
    recordEnds.insertMultiple (0, 0, idCount + 1);

    const auto* format = findBankFormat (code);
    if (format == nullptr)
    {
        headerLength = tagOverhead = categoryOffset = category2Offset = searchEnd = 0;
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

    image = std::move (newImage);
    std::vector<size_t> candidates;
    BytePairScan::find (static_cast<const uint8_t*> (image.getData()), image.getSize(),
                        (uint8_t) format->beginPrefix[8], (uint8_t) format->beginPrefix[9], candidates);
    indexImage (*format, candidates);
}

void ObjStore::parseImage (int code, const std::vector<ImagePiece>& pieces, int maximumId)
{
    const juce::ScopedLock sl (lock);
    const auto* format = reset (code, maximumId);
    if (format == nullptr)
        return;

    size_t total = 0;
    for (const auto& piece : pieces)
        total += piece.size;
    image.setSize (total, false);

    // Copying and looking for the tags in the same pass reads the bytes from memory once.
    std::vector<size_t> candidates;
    size_t position = 0;
    for (const auto& piece : pieces)
    {
        BytePairScan::copyAndFind (static_cast<uint8_t*> (image.getData()), position,
                                   static_cast<const uint8_t*> (piece.data), piece.size,
                                   (uint8_t) format->beginPrefix[8], (uint8_t) format->beginPrefix[9], candidates);
        position += piece.size;
    }
    indexImage (*format, candidates);
}

bool ObjStore::parseImage (int code, juce::InputStream& stream, int maximumId)
{
    const juce::ScopedLock sl (lock);
    const auto* format = reset (code, maximumId);
    const auto total = stream.getTotalLength();
    if (format == nullptr || total <= 0 || total > std::numeric_limits<int>::max())
        return false;

    image.setSize ((size_t) total, false);
    auto* data = static_cast<uint8_t*> (image.getData());
    std::vector<size_t> candidates;
    constexpr int chunk = 1 << 20;

    for (int64_t position = 0; position < total;)
    {
        const int wanted = (int) std::min<int64_t> (chunk, total - position);
        if (stream.read (data + position, wanted) != wanted)
        {
            reset (code, maximumId);
            return false;
        }

        // Pairs that end in this piece: the scan starts at the byte before it.
        const auto from = position == 0 ? 0 : (size_t) position - 1;
        std::vector<size_t> found;
        BytePairScan::find (data + from, (size_t) (position + wanted) - from, (uint8_t) format->beginPrefix[8],
                            (uint8_t) format->beginPrefix[9], found);
        for (const auto p : found)
            candidates.push_back (from + p);
        position += wanted;
    }

    indexImage (*format, candidates);
    return true;
}

void ObjStore::indexImage (const BankFormat& format, const std::vector<size_t>& candidates)
{
    searchEnd = (int) image.getSize();
    auto hits =
        beginTagsAt (static_cast<const uint8_t*> (image.getData()), image.getSize(), format.beginPrefix, candidates);

    // Ids are looked up in ascending order, each search resuming just past the previous hit:
    // the first tag of an id at or after that point wins, and a missing id leaves the point
    // where it was. Grouping the hits by id gives that result without a search per id.
    const auto byId = [] (const TagHit& a, const TagHit& b) { return a.id < b.id; };
    if (!std::is_sorted (hits.begin(), hits.end(), byId))
        std::stable_sort (hits.begin(), hits.end(), byId);

    int scanPosition = 0;
    size_t next = 0;
    for (int id = 1; id <= idCount; ++id)
    {
        while (next < hits.size() && hits[next].id < id)
            ++next;

        for (auto i = next; i < hits.size() && hits[i].id == id; ++i)
        {
            if (hits[i].position >= scanPosition)
            {
                scanPosition = hits[i].position + headerLength;
                offsets.set (id, scanPosition);
                break;
            }
        }
    }

    findRecordEnds (format);
}

// A record ends where its own end tag begins (less the inner end tag of the types that have
// one). Reading the end from the record's own tag, rather than from where the next id's record
// starts, keeps the last object of an image and objects before a gap in the ids present.
void ObjStore::findRecordEnds (const BankFormat& format)
{
    const auto* data = static_cast<const uint8_t*> (image.getData());
    const int innerLength = format.innerEnd != nullptr ? 10 : 0;
    uint8_t endTag[beginTagLength];
    std::memcpy (endTag, format.endPrefix, 10);

    // Where the next found record's begin tag starts, per id: the end tag of an id lies before it.
    std::vector<int> nextTagStart ((size_t) idCount + 2, searchEnd);
    for (int id = idCount - 1; id >= 0; --id)
        nextTagStart[(size_t) id] =
            offsets[id + 1] != 0 ? offsets[id + 1] - headerLength : nextTagStart[(size_t) id + 1];

    for (int id = 1; id <= idCount; ++id)
    {
        const int start = offsets[id];
        if (start == 0)
            continue;

        writeIdDigits (reinterpret_cast<char*> (endTag) + 10, id);
        const int limit = std::max (start, nextTagStart[(size_t) id]);

        // Usually the end tag sits right before the next begin tag: check there before searching.
        int endTagPos = -1;
        if (limit - beginTagLength >= start && std::memcmp (data + limit - beginTagLength, endTag, beginTagLength) == 0)
            endTagPos = limit - beginTagLength;
        else if (auto* hit = searchBytes (data + start, data + limit, endTag, beginTagLength))
            endTagPos = (int) (hit - data);

        if (endTagPos >= 0 && endTagPos - innerLength >= start)
            recordEnds.set (id, endTagPos - innerLength);
        else if (const int next = entry (offsets, id + 1); next != 0 && next - tagOverhead >= start)
            recordEnds.set (id, next - tagOverhead); // no end tag of its own: the next record bounds it
    }
}

void ObjStore::release()
{
    const juce::ScopedLock sl (lock);
    offsets.clear();
    recordEnds.clear();
    image.reset();
    changed = false;
    idCount = 0;
    searchEnd = 0;
}

//==============================================================================
int ObjStore::entry (const juce::Array<int>& table, int id) const
{
    return juce::isPositiveAndBelow (id, table.size()) ? table.getUnchecked (id) : 0;
}

int ObjStore::sizeUnlocked (int id) const
{
    const int start = entry (offsets, id);
    const int end = entry (recordEnds, id);
    if (start == 0 || end == 0)
        return -1;
    return end - start;
}

int ObjStore::rawSpanUnlocked (int id) const
{
    const int size = sizeUnlocked (id);
    return size < 0 ? -1 : size + tagOverhead;
}

int ObjStore::signedByteAt (int64_t position) const
{
    if (position < 0 || position >= (int64_t) image.getSize())
        return 0;
    return (int) static_cast<const int8_t*> (image.getData())[position];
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
    return image.getSize();
}

//==============================================================================
juce::MemoryBlock ObjStore::extractObject (int id) const
{
    const juce::ScopedLock sl (lock);
    const int size = sizeUnlocked (id);
    if (size < 24)
        return {};

    juce::MemoryBlock result ((size_t) size, true);
    const auto start = (size_t) entry (offsets, id);
    if (start < image.getSize())
        result.copyFrom (static_cast<const char*> (image.getData()) + start, 0,
                         std::min ((size_t) size, image.getSize() - start));
    return result;
}

juce::MemoryBlock ObjStore::readObjectBytes (int id, int start, int length) const
{
    const juce::ScopedLock sl (lock);
    if (rawSpanUnlocked (id) < 20 || start < 0 || length <= 0)
        return {};

    const auto from = (int64_t) entry (offsets, id) + start;
    if ((int64_t) image.getSize() < from + length)
        return {};
    return juce::MemoryBlock (static_cast<const char*> (image.getData()) + from, (size_t) length);
}

juce::String ObjStore::objectName (int id) const
{
    const juce::ScopedLock sl (lock);
    const auto start = (int64_t) entry (offsets, id);
    if (sizeUnlocked (id) < 25 || (int64_t) image.getSize() < start + bankNameLength)
        return {};

    juce::String name;
    for (int i = 0; i < bankNameLength; ++i)
        if (const int c = signedByteAt (start + i); c > 0)
            name += (juce::juce_wchar) c;
    return name;
}

juce::String ObjStore::bankName (int id) const
{
    const juce::ScopedLock sl (lock);
    if (rawSpanUnlocked (id) < 50)
        return {};

    const auto start = (int64_t) entry (offsets, id);
    juce::String name;
    for (int i = 0; i < bankNameLength; ++i)
        if (const int c = signedByteAt (start + i); c > 0)
            name += (juce::juce_wchar) c;
    return name;
}

juce::String ObjStore::categoryName (int id) const
{
    const juce::ScopedLock sl (lock);
    if (sizeUnlocked (id) < 24 || typeCode != ObjTypeCode::program)
        return {};
    return programCategoryName (signedByteAt ((int64_t) entry (offsets, id) + categoryOffset));
}

juce::Array<int> ObjStore::listIds (int mode, int argument) const
{
    const juce::ScopedLock sl (lock);
    juce::Array<int> ids;
    const auto isPresent = [this] (int id) { return sizeUnlocked (id) >= 21; };
    constexpr int userRangeStart = 4096;

    switch (mode)
    {
        case 0:
            for (int id = 1; id <= idCount; ++id)
                ids.add (id);
            break;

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
    if (!juce::isPositiveAndBelow (id, offsets.size()) || offsets[id] == 0)
        return;

    juce::MemoryBlock newBytes;
    if (prefix != nullptr && prefixLength > 0)
        newBytes.append (prefix, (size_t) prefixLength);
    newBytes.append (block.getData(), block.getSize());

    const int start = offsets[id];
    const int oldSize = sizeUnlocked (id);
    if (oldSize > 0)
    {
        image.removeSection ((size_t) start, (size_t) oldSize);
        shiftOffsets (id + 1, -oldSize);
    }

    image.insert (newBytes.getData(), newBytes.getSize(), (size_t) std::min ((size_t) start, image.getSize()));
    shiftOffsets (id + 1, (int) newBytes.getSize());
    recordEnds.set (id, start + (int) newBytes.getSize());
    changed = true;
}

void ObjStore::shiftOffsets (int firstId, int delta)
{
    const juce::ScopedLock sl (lock);
    if (firstId < 0 || firstId >= offsets.size())
        return;

    for (int id = firstId; id < offsets.size(); ++id)
    {
        if (offsets[id] != 0)
            offsets.set (id, offsets[id] + delta);
        if (recordEnds[id] != 0)
            recordEnds.set (id, recordEnds[id] + delta);
    }
}

//==============================================================================
juce::String programCategoryName (int value)
{
    static const char* const names[] = { "-----------", "PIANO", "E. PIANO",    "CLAV",      "ORGAN", "STRINGS/PAD",
                                         "BRASS/WIND",  "SYNTH", "GUITAR/BASS", "DRUM/PERC", "MISC",  "FM" };
    if (juce::isPositiveAndBelow (value, (int) std::size (names)))
        return names[value];
    return juce::String (value);
}

juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& block, int start, int length)
{
    if (block.isEmpty() || length <= 0 || start < 0 || (size_t) start >= block.getSize())
        return {};
    const auto available = std::min ((size_t) length, block.getSize() - (size_t) start);
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + start, available);
}

juce::String blockText (const juce::MemoryBlock& block, int start, int length)
{
    if (length <= 0 || start < 0)
        return {};

    const auto byteAt = [&block] (int64_t i) -> int
    { return i < (int64_t) block.getSize() ? (int) static_cast<const int8_t*> (block.getData())[i] : 0; };

    const int64_t from = byteAt (start) < 15 ? (int64_t) start + 1 : start;
    juce::String text;
    for (int64_t i = from; i < from + length; ++i)
        if (const int c = byteAt (i); c > 0)
            text += (juce::juce_wchar) c;
    return text;
}
