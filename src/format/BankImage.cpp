/*
 * Locates the records of a bank image by the tags around them, and turns the resulting index into
 * bytes and back. Candidate positions are first narrowed to whole begin tags, these give the
 * record starts in ascending id order, and the starts then bound the search for each end tag, so
 * starts must be complete before ends are looked for. Only positions are stored, never record
 * bytes, so an index means something only together with its image. Both tables are subscripted by
 * id, and 0 marks a position that was not found.
 */
#include "BankImage.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>

#include "BytePairScan.h"

namespace BankImage
{
    namespace
    {
        // Pads with leading zeros, so each tag has the same length: id 42 appends 0, 0, 4, 2. The
        // prefix must have at least prefixLength characters, as exactly that many are copied.
        std::string withDigits (const char* prefix, int id)
        {
            if (id < 0 || id > maximumTagId)
                return {};
            std::string tag (prefix, (size_t) prefixLength);
            for (int divisor = 1000; divisor > 0; divisor /= 10)
                tag += (char) ('0' + id / divisor % 10);
            return tag;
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
            std::vector<TagHit> hits;
            for (const auto markPos : candidates)
            {
                // The first test keeps start from going below zero, the second keeps the four
                // digits inside the image. A mark at 19 means a prefix at 10 to 19 and digits at
                // 20 to 23.
                if (markPos < prefixLength - 1 || markPos + 1 + idDigits > size)
                    continue;
                const auto start = markPos - (prefixLength - 1);
                // Compares the first eight bytes only; the last two are already known to match, as
                // that is what made the position a candidate.
                if (std::memcmp (data + start, prefix, prefixLength - 2) != 0)
                    continue;
                // The cast to int relies on index having turned away images larger than an int can
                // address.
                if (const int id = readIdDigits (data + markPos + 1); id >= 0)
                    hits.push_back ({ id, (int) start });
            }
            return hits;
        }

        // Returns null when the range is reversed, is shorter than the pattern or does not hold
        // it, so callers need not compare with the end of the range.
        const uint8_t* searchBytes (const uint8_t* from, const uint8_t* to, const uint8_t* pattern, size_t length)
        {
            if (to < from || (size_t) (to - from) < length)
                return nullptr;
            auto* hit =
                std::search (from, to, std::boyer_moore_horspool_searcher<const uint8_t*> (pattern, pattern + length));
            return hit == to ? nullptr : hit;
        }

        // An id outside the table reads as 0, the same as one not found, so the last id can ask
        // for its successor without a bounds check.
        int entry (const std::vector<int>& table, int id)
        {
            return id >= 0 && (size_t) id < table.size() ? table[(size_t) id] : 0;
        }

        // Ids are looked up in ascending order, each search resuming just past the previous hit:
        // the first tag of an id at or after that point wins, and a missing id leaves the point
        // where it was. Grouping the hits by id gives that result without a search per id.
        void findRecordStarts (const BankFormat& format, std::vector<TagHit> hits, Index& index)
        {
            const auto byId = [] (const TagHit& a, const TagHit& b) { return a.id < b.id; };
            // The sort must be stable: hits come in ascending position, and the search below takes
            // the first suitable one of each id. An image whose ids already ascend skips the sort.
            if (!std::is_sorted (hits.begin(), hits.end(), byId))
                std::stable_sort (hits.begin(), hits.end(), byId);

            const int idCount = (int) index.offsets.size() - 1;
            int scanPosition = 0;
            size_t next = 0;
            for (int id = 1; id <= idCount; ++id)
            {
                // Passes over id 0 and any hits left from the previous id, such as repeated tags
                // behind the one that was taken.
                while (next < hits.size() && hits[next].id < id)
                    ++next;

                for (auto i = next; i < hits.size() && hits[i].id == id; ++i)
                {
                    // With a 14-byte header and tags of ids 1, 3 and 2 at 10, 50 and 90, id 1
                    // moves the point to 24 and id 2 to 104. Id 3 at 50 then lies behind the point
                    // and stays 0.
                    if (hits[i].position >= scanPosition)
                    {
                        scanPosition = hits[i].position + format.headerLength;
                        index.offsets[(size_t) id] = scanPosition;
                        break;
                    }
                }
            }
        }

        // A record ends where its own end tag begins (less the inner end tag of the types that
        // have one). Reading the end from the record's own tag, rather than from where the next
        // id's record starts, keeps the last object of an image and objects before a gap in the
        // ids present.
        void findRecordEnds (const BankFormat& format, const uint8_t* data, int searchEnd, Index& index)
        {
            const int idCount = (int) index.offsets.size() - 1;
            const auto& offsets = index.offsets;
            const int innerLength = format.innerEnd != nullptr ? prefixLength : 0;
            // The distance from the end of one record to the start of the next, used only when the
            // end must be estimated.
            const int tagOverhead = format.sizeSubtrahend - format.sizeAddend;

            // Where the next found record's begin tag starts, per id: the end tag of an id lies before it.
            std::vector<int> nextTagStart ((size_t) idCount + 2, searchEnd);
            // Filled downwards so that gaps inherit the value above them. If ids 1 and 4 are found
            // and the tag of 4 starts at 100, entries 1, 2 and 3 all become 100. The highest found
            // id keeps searchEnd.
            for (int id = idCount - 1; id >= 0; --id)
                nextTagStart[(size_t) id] = offsets[(size_t) id + 1] != 0
                                                ? offsets[(size_t) id + 1] - format.headerLength
                                                : nextTagStart[(size_t) id + 1];

            for (int id = 1; id <= idCount; ++id)
            {
                const int start = offsets[(size_t) id];
                if (start == 0)
                    continue;

                const auto tag = endTag (format, id);
                if (tag.empty())
                    continue;
                const auto* endTagBytes = reinterpret_cast<const uint8_t*> (tag.data());
                // A begin tag near the end of the image can put start past searchEnd when the
                // header is longer than the tag; the range searched is then empty instead of
                // reversed.
                const int limit = std::max (start, nextTagStart[(size_t) id]);

                // Usually the end tag sits right before the next begin tag: check there before searching.
                int endTagPos = -1;
                // With start 24 and limit 100, a 14-byte end tag is looked for at 86. The first
                // condition keeps the comparison from reaching back before the record. The last
                // record normally has the tail tag behind it, so it goes to the search.
                if (limit - beginTagLength >= start &&
                    std::memcmp (data + limit - beginTagLength, endTagBytes, beginTagLength) == 0)
                    endTagPos = limit - beginTagLength;
                else if (auto* hit = searchBytes (data + start, data + limit, endTagBytes, beginTagLength))
                    endTagPos = (int) (hit - data);

                // The inner end tag is allowed for by its length, not compared. If subtracting it
                // would put the end before the start, the end tag is not used and the estimate
                // below is tried.
                if (endTagPos >= 0 && endTagPos - innerLength >= start)
                    index.recordEnds[(size_t) id] = endTagPos - innerLength;
                else if (const int next = entry (offsets, id + 1); next != 0 && next - tagOverhead >= start)
                    index.recordEnds[(size_t) id] =
                        next - tagOverhead; // no end tag of its own: the next record bounds it
            }
        }
    } // namespace

    // Five characters are added here and in tailTag, so tagName must have five for both to match
    // the ten-byte head and tail lengths.
    std::string headTag (const BankFormat& format) { return std::string (format.tagName) + "Bank>"; }
    std::string tailTag (const BankFormat& format) { return "<" + std::string (format.tagName) + "Bank"; }

    std::string beginTag (const BankFormat& format, int id) { return withDigits (format.beginPrefix, id); }
    std::string endTag (const BankFormat& format, int id) { return withDigits (format.endPrefix, id); }

    // A null pointer becomes an empty string, so callers can join the inner tag to others without
    // asking which type they have.
    std::string innerBeginTag (const BankFormat& format)
    {
        return format.innerBegin != nullptr ? format.innerBegin : "";
    }

    std::string innerEndTag (const BankFormat& format) { return format.innerEnd != nullptr ? format.innerEnd : ""; }

    int tagBytesPerObject (const BankFormat& format) noexcept
    {
        // innerBegin alone decides here while findRecordEnds looks at innerEnd, so a format must
        // set both or neither.
        return 2 * beginTagLength + (format.innerBegin != nullptr ? 2 * prefixLength : 0);
    }

    // Reads four bytes without a length check, so the caller must know they are there. "0042"
    // gives 42 and " 042" gives -1, which stays distinct from the valid id 0.
    int readIdDigits (const uint8_t* digits) noexcept
    {
        int id = 0;
        for (int i = 0; i < idDigits; ++i)
        {
            if (digits[i] < '0' || digits[i] > '9')
                return -1;
            id = id * 10 + (digits[i] - '0');
        }
        return id;
    }

    Index index (const BankFormat& format, const uint8_t* image, size_t size, int idCount,
                 const std::vector<size_t>& candidates)
    {
        Index result;
        // One more than the ids, as slot 0 is unused and an id is its own subscript. A negative
        // idCount counts as 0 and leaves tables of one entry.
        const auto entries = (size_t) std::max (idCount, 0) + 1;
        result.offsets.assign (entries, 0);
        result.recordEnds.assign (entries, 0);

        // Offsets are ints, as the instrument keeps them: a larger image is not indexed.
        if (image == nullptr || size > (size_t) std::numeric_limits<int>::max())
            return result;

        // candidates must be in ascending order, since the choice among repeated tags depends on
        // it.
        findRecordStarts (format, beginTagsAt (image, size, format.beginPrefix, candidates), result);
        findRecordEnds (format, image, (int) size, result);
        return result;
    }

    Index index (const BankFormat& format, const uint8_t* image, size_t size, int idCount)
    {
        std::vector<size_t> candidates;
        // Subscripts 8 and 9 are the last two of the ten prefix bytes, the pair that beginTagsAt
        // takes as already matched.
        BytePairScan::find (image, size, (uint8_t) format.beginPrefix[8], (uint8_t) format.beginPrefix[9], candidates);
        return index (format, image, size, idCount, candidates);
    }

    namespace
    {
        constexpr uint8_t indexMagic[] = { 'Z', 'I', 'D', 'X' };
        // Four magic bytes and two four-byte numbers make 12, so an index for 3 ids takes 12 + 8 *
        // 4 = 44 bytes.
        constexpr size_t indexHeaderBytes = sizeof (indexMagic) + 8;

        void appendNumber (std::vector<uint8_t>& bytes, uint32_t value)
        {
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back ((uint8_t) (value >> shift));
        }

        uint32_t numberAt (const uint8_t* bytes)
        {
            // Built byte by byte, so neither the machine's byte order nor alignment matters. Each
            // byte is widened before its shift, which keeps the top one out of the sign bit of an
            // int.
            return (uint32_t) bytes[0] | (uint32_t) bytes[1] << 8 | (uint32_t) bytes[2] << 16 |
                   (uint32_t) bytes[3] << 24;
        }
    } // namespace

    // The entry count is taken from offsets alone, so recordEnds must be equally long, as index
    // makes it.
    std::vector<uint8_t> encodeIndex (const Index& index, size_t imageSize)
    {
        std::vector<uint8_t> bytes (std::begin (indexMagic), std::end (indexMagic));
        bytes.reserve (indexHeaderBytes + 8 * index.offsets.size());
        appendNumber (bytes, (uint32_t) imageSize);
        appendNumber (bytes, (uint32_t) index.offsets.size());
        for (const auto* table : { &index.offsets, &index.recordEnds })
            for (const int value : *table)
                appendNumber (bytes, (uint32_t) value);
        return bytes;
    }

    bool decodeIndex (const uint8_t* bytes, size_t size, size_t imageSize, int idCount, Index& index)
    {
        const auto entries = (size_t) std::max (idCount, 0) + 1;
        // The order counts: null and the exact size are tested before the magic and the numbers
        // are read. The entry count must equal the one asked for, so an index made for another
        // idCount is refused.
        if (bytes == nullptr || size != indexHeaderBytes + 8 * entries ||
            !std::equal (std::begin (indexMagic), std::end (indexMagic), bytes) ||
            imageSize > (size_t) std::numeric_limits<int>::max() || numberAt (bytes + 4) != imageSize ||
            numberAt (bytes + 8) != entries)
            return false;

        // Filled apart from the caller's index, which is replaced only after the last entry has
        // passed.
        Index read;
        read.offsets.resize (entries);
        read.recordEnds.resize (entries);
        const auto* tables = bytes + indexHeaderBytes;
        for (size_t i = 0; i < entries; ++i)
        {
            // The ends follow all the offsets. With 4 entries, id 1 has its offset at byte 4 of
            // the tables and its end at byte 20.
            const auto offset = numberAt (tables + 4 * i), end = numberAt (tables + 4 * (entries + i));
            // Zeros pass, as they mean not found or unknown, and an end equal to its offset is an
            // empty record. Values within imageSize also fit an int, which the casts below need.
            if (offset > imageSize || end > imageSize || (offset != 0 && end != 0 && end < offset))
                return false;
            read.offsets[i] = (int) offset;
            read.recordEnds[i] = (int) end;
        }
        index = std::move (read);
        return true;
    }
} // namespace BankImage
