/*
 * Takes a finished bank image apart again and compares it with its layout. ParsedImage::parse
 * walks the tags in the order of the id list and notes where each record lies; the check functions
 * then work on those slots, so parse must have succeeded before they run. Findings go to the
 * CheckReport, and a check carries on after a failure so that one run shows as many as possible.
 * The last check compares the slots with the result of a separate index scan over the same bytes.
 */
#include "ImageChecks.h"

#include "BankImageAssembler.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace bankgen
{

    namespace
    {
        std::string where (const FactoryLayout& layout, int id)
        {
            return "type " + std::to_string (layout.typeCode) + " id " + std::to_string (id) + ": ";
        }

        bool isPrintable (int byte) { return byte >= 0x20 && byte <= 0x7e; }

        // Counts only slots with bytes; an empty slot is a listed id without a record. The size
        // limits must be met exactly as well as respected: at least one record has the minimum
        // size and one the maximum. Where both are equal, as with 24 for type 149, a single record
        // satisfies both.
        void checkRecordIds (const ParsedImage& parsed, CheckReport& report)
        {
            const auto& layout = parsed.layout();
            int records = 0;
            bool minSeen = false;
            bool maxSeen = false;

            for (const auto& slot : parsed.slots())
            {
                if (slot.bytes == 0)
                    continue;

                ++records;
                minSeen = minSeen || slot.bytes == (std::size_t) layout.minRecordBytes;
                maxSeen = maxSeen || slot.bytes == (std::size_t) layout.maxRecordBytes;

                if (!layout.recordIds.contains (slot.id) || slot.id >= firstUserId)
                    report.fail (where (layout, slot.id) + "holds a record outside the factory id range");

                if (slot.bytes < (std::size_t) layout.minRecordBytes ||
                    slot.bytes > (std::size_t) layout.maxRecordBytes)
                    report.fail (where (layout, slot.id) + "record of " + std::to_string (slot.bytes) +
                                 " bytes is out of range");
            }

            if (records != layout.recordCount)
                report.fail ("type " + std::to_string (layout.typeCode) + ": " + std::to_string (records) +
                             " records instead of " + std::to_string (layout.recordCount));

            if (!minSeen || !maxSeen)
                report.fail ("type " + std::to_string (layout.typeCode) +
                             ": no record of the range's minimum or maximum size");

            // Keeps the layout's id range tight: a range wider than the ids really used would pass
            // the containment test above but fails here.
            for (const int id : { layout.recordIds.first, layout.recordIds.last })
            {
                const auto* slot = parsed.find (id);

                if (slot == nullptr || slot->bytes == 0)
                    report.fail (where (layout, id) + "the first and last id of the record range must hold records");
            }
        }

        void checkNames (const ParsedImage& parsed, CheckReport& report)
        {
            if (!bankFormatFor (parsed.layout().typeCode).recordsHaveName)
                return;

            for (const auto& slot : parsed.slots())
            {
                if (slot.bytes == 0)
                    continue;

                const auto record = parsed.record (slot);
                // A record shorter than a name fails at once, and the loop condition then keeps
                // its bytes from being read. A leading blank is refused although blanks are
                // allowed further on.
                bool printable = record.size() >= nameLength && record.u8 (0) != ' ';

                for (std::size_t i = 0; i < nameLength && printable; ++i)
                    printable = isPrintable (record.u8 ((long long) i));

                if (!printable)
                    report.fail (where (parsed.layout(), slot.id) + "name is not printable ASCII");
            }
        }

        // The setup image ships in two files; the program joins them. The cut must fall inside
        // one record's bytes, never inside the tags around them.
        void checkSplitPoints (const ParsedImage& parsed, CheckReport& report)
        {
            const auto& layout = parsed.layout();
            std::size_t total = 0;

            for (const auto& file : layout.files)
                total += file.bytes;

            if (total != layout.imageBytes)
                report.fail ("type " + std::to_string (layout.typeCode) + ": the files do not add up to the image");

            std::size_t cut = 0;

            // Visits the boundaries between files, not the end of the last one, so an image with a
            // single file has no cut to check. Type 155 has one, at 9000000.
            for (std::size_t f = 0; f + 1 < layout.files.size(); ++f)
            {
                cut += layout.files[f].bytes;
                // Both comparisons are strict: a cut exactly at a record's first byte or just
                // after its last would lie against a tag and is refused. An empty slot can never
                // satisfy them.
                const bool insideRecord = std::any_of (parsed.slots().begin(), parsed.slots().end(),
                                                       [cut] (const RecordSpan& slot)
                                                       { return slot.offset < cut && cut < slot.offset + slot.bytes; });

                if (!insideRecord)
                    report.fail ("type " + std::to_string (layout.typeCode) + ": split at " + std::to_string (cut) +
                                 " does not fall inside a record");
            }
        }
    } // namespace

    // Returns the first match at or after the given position, or npos if there is none, if the
    // pattern is empty or longer than the data, or if the start lies too far back for a match.
    std::size_t findBytes (const ByteView& bytes, std::size_t from, const std::string& pattern)
    {
        const std::size_t size = bytes.size();

        if (pattern.empty() || pattern.size() > size)
            return std::string::npos;

        const auto first = (unsigned char) pattern[0];
        const std::size_t lastStart = size - pattern.size();

        while (from <= lastStart)
        {
            // The search for the first byte ends at the last position where the whole pattern
            // still fits, so the memcmp below cannot read past the end. With 10 bytes and a
            // pattern of 3, lastStart is 7 and 8 positions are searched.
            const void* hit = std::memchr (bytes.data() + from, first, lastStart - from + 1);

            if (hit == nullptr)
                return std::string::npos;

            const auto at = (std::size_t) (static_cast<const std::uint8_t*> (hit) - bytes.data());

            if (std::memcmp (bytes.data() + at, pattern.data(), pattern.size()) == 0)
                return at;

            // Advances by one byte, not by the pattern's length, so overlapping candidates are
            // seen: for aab in aaab the try at 0 fails and the one at 1 matches.
            from = at + 1;
        }

        return std::string::npos;
    }

    // Keeps pointers to both arguments, so the layout and the vector must outlive this object and
    // the bytes must not change after parse().
    ParsedImage::ParsedImage (const FactoryLayout& layout, const std::vector<std::uint8_t>& bytes)
        : bankLayout (&layout)
        , image (&bytes)
    {
    }

    ByteView ParsedImage::whole() const { return ByteView (image->data(), image->size()); }

    ByteView ParsedImage::record (const RecordSpan& span) const { return whole().part (span.offset, span.bytes); }

    // The binary search relies on slots ascending by id, which holds because parse() adds them in
    // tagIdList order. A listed id without a record gives a slot of 0 bytes; nullptr means the id
    // was not listed or parsing stopped before it.
    const RecordSpan* ParsedImage::find (int id) const
    {
        const auto found = std::lower_bound (allSlots.begin(), allSlots.end(), id,
                                             [] (const RecordSpan& slot, int wanted) { return slot.id < wanted; });
        return found != allSlots.end() && found->id == id ? &*found : nullptr;
    }

    // Stops at the first structural error, since later positions depend on earlier ones; slots
    // found up to then stay in the list. Call it once per object, because a second call would
    // append every slot again.
    bool ParsedImage::parse (CheckReport& report)
    {
        const auto& format = bankFormatFor (bankLayout->typeCode);
        const auto bytes = whole();
        const auto ids = tagIdList (*bankLayout);
        const std::string type = "type " + std::to_string (bankLayout->typeCode) + ": ";

        if (!bytes.holds (0, BankImage::headTag (format)))
        {
            report.fail (type + "head tag missing");
            return false;
        }

        std::size_t pos = BankImage::headTagLength;

        for (std::size_t k = 0; k < ids.size(); ++k)
        {
            const std::string opening = BankImage::beginTag (format, ids[k]) + BankImage::innerBeginTag (format);

            if (!bytes.holds ((long long) pos, opening))
            {
                report.fail (where (*bankLayout, ids[k]) + "begin tag missing at " + std::to_string (pos));
                return false;
            }

            const std::size_t start = pos + opening.size();
            // The search pattern runs on into the following begin tag, or the tail tag after the
            // last id. Record data that happens to contain the end tags alone therefore does not
            // cut the record short.
            const std::string closing =
                BankImage::innerEndTag (format) + BankImage::endTag (format, ids[k]) +
                (k + 1 < ids.size() ? BankImage::beginTag (format, ids[k + 1]) : BankImage::tailTag (format));
            // Starts right at the record's first byte, so an empty slot matches immediately and
            // gets end equal to start, a size of 0.
            const std::size_t end = findBytes (bytes, start, closing);

            if (end == std::string::npos)
            {
                report.fail (where (*bankLayout, ids[k]) + "end tags missing");
                return false;
            }

            allSlots.push_back ({ ids[k], start, end - start });
            // Lands on the following begin or tail tag, which was part of the pattern but is still
            // to be checked by the next step. The end tag is counted with beginTagLength, so both
            // kinds of tag must be equally long.
            pos = end + BankImage::innerEndTag (format).size() + (std::size_t) beginTagLength;
        }

        // The tail tag must also be the last thing in the image; even one extra byte fails.
        if (!bytes.holds ((long long) pos, BankImage::tailTag (format)) ||
            pos + BankImage::tailTagLength != bytes.size())
        {
            report.fail (type + "end tag missing or bytes after it");
            return false;
        }

        return true;
    }

    void checkAgainstLayout (const ParsedImage& parsed, CheckReport& report)
    {
        const auto& layout = parsed.layout();

        if (parsed.whole().size() != layout.imageBytes)
            report.fail ("type " + std::to_string (layout.typeCode) + ": image of " +
                         std::to_string (parsed.whole().size()) + " bytes instead of " +
                         std::to_string (layout.imageBytes));

        checkRecordIds (parsed, report);
        checkNames (parsed, report);
        checkSplitPoints (parsed, report);
    }

    // Looks for the prefix alone, without an id, so text that begins like a tag for any id is
    // reported. Each search stays inside its record and cannot hit the real tags around it.
    void checkNoTagsInRecords (const ParsedImage& parsed, CheckReport& report)
    {
        const std::string prefix = bankFormatFor (parsed.layout().typeCode).beginPrefix;

        for (const auto& slot : parsed.slots())
            if (slot.bytes > 0 && findBytes (parsed.record (slot), 0, prefix) != std::string::npos)
                report.fail (where (parsed.layout(), slot.id) + "record holds the begin-tag text " + prefix);
    }

    // Runs BankImage::index over the whole image and holds its offsets against the slots from
    // parse(), so that two separate ways of locating records must agree.
    void checkStoreView (const ParsedImage& parsed, CheckReport& report)
    {
        const auto& layout = parsed.layout();
        const auto& format = bankFormatFor (layout.typeCode);
        const auto bytes = parsed.whole();
        const int idCount = format.maximumId + 1;
        const auto index = BankImage::index (format, bytes.data(), bytes.size(), idCount);

        // The store lists an object whose record holds at least this many bytes.
        constexpr long long presentFrom = 21;
        int present = 0;

        // Ids count from 1 up to and including idCount, so the index arrays need an element at
        // that position; element 0 is not read.
        for (int id = 1; id <= idCount; ++id)
        {
            const long long start = index.offsets[(std::size_t) id];
            const long long end = index.recordEnds[(std::size_t) id];
            // An offset of 0 means not found. The size then becomes -1, which can neither count as
            // present nor equal a real record's size.
            const long long size = start != 0 && end != 0 ? end - start : -1;
            const auto* slot = parsed.find (id);
            present += size >= presentFrom ? 1 : 0;

            if (slot != nullptr && slot->bytes > 0 &&
                (start != (long long) slot->offset || size != (long long) slot->bytes))
                report.fail (where (layout, id) + "the program's scan finds this record elsewhere");
        }

        // Works as a count of records because the smallest minimum in the table, 24 bytes for type
        // 149, is above the threshold of 21. An empty slot in which the scan sees 21 bytes or more
        // shows up here as a surplus.
        if (present != layout.recordCount)
            report.fail ("type " + std::to_string (layout.typeCode) + ": the program's scan sees " +
                         std::to_string (present) + " objects instead of " + std::to_string (layout.recordCount));
    }

} // namespace bankgen
