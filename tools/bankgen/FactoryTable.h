#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bankgen
{

    struct IdRange
    {
        int first;
        int last;

        bool contains (int id) const noexcept { return id >= first && id <= last; }
    };

    struct OutputFile
    {
        const char* name;
        std::size_t bytes; // this file's share of the image
    };

    // What the program expects of one factory image: its exact size, which ids it lists as tag
    // pairs, how many of them hold a record, and how large those records are.
    struct FactoryLayout
    {
        int typeCode;
        std::size_t imageBytes;
        std::vector<IdRange> tagIds;
        int recordCount;
        IdRange recordIds;
        int minRecordBytes;
        int maxRecordBytes;
        std::vector<OutputFile> files; // the image in order; one file, or the setup image in two parts
        const char* indexFile;         // where the image's records lie, so that the program need not search it
    };

    const std::vector<FactoryLayout>& factoryLayouts();
    const FactoryLayout& factoryLayoutFor (int typeCode);

    // Every id the image lists as a tag pair, ascending.
    std::vector<int> tagIdList (const FactoryLayout& layout);

    // The bytes left for records once all tags are in place; the size plan must hit it exactly.
    std::int64_t recordBytesTotal (const FactoryLayout& layout);

    // Objects the factory images fill all lie below the user range.
    constexpr int firstUserId = 4096;

} // namespace bankgen
