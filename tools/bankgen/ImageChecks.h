#pragma once

#include "Bytes.h"
#include "CheckReport.h"
#include "FactoryTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bankgen
{

    struct RecordSpan
    {
        int id;
        std::size_t offset; // first record byte in the image
        std::size_t bytes;  // 0 for an empty slot
    };

    // A bank image taken apart tag by tag, exactly as the container format frames it.
    class ParsedImage final
    {
    public:
        ParsedImage (const FactoryLayout& layout, const std::vector<std::uint8_t>& image);

        const FactoryLayout& layout() const noexcept { return *bankLayout; }
        const std::vector<RecordSpan>& slots() const noexcept { return allSlots; }
        const RecordSpan* find (int id) const;
        ByteView record (const RecordSpan& span) const;
        ByteView whole() const;

        // Takes the image apart; false (with the reason in the report) when the framing is broken.
        bool parse (CheckReport& report);

    private:
        const FactoryLayout* bankLayout;
        const std::vector<std::uint8_t>* image;
        std::vector<RecordSpan> allSlots;
    };

    // Size, ids, record count, record sizes, names and the split point of the table's image.
    void checkAgainstLayout (const ParsedImage& parsed, CheckReport& report);

    // No record may hold its type's begin-tag prefix: the program finds records by searching for it.
    void checkNoTagsInRecords (const ParsedImage& parsed, CheckReport& report);

    // Indexes the image with the program's own bank index, up to the loader's maximum id, and
    // checks that it finds every record where it is.
    void checkStoreView (const ParsedImage& parsed, CheckReport& report);

    // Position of `pattern` at or after `from`, or npos.
    std::size_t findBytes (const ByteView& bytes, std::size_t from, const std::string& pattern);

} // namespace bankgen
