#pragma once

#include "RecordFields.h"

// The numbered fields of a setup's common part, as the setup editor's controls address them:
// runs of fields, one per channel or a single one, and whether the editor may read or write them.
namespace SetupCommonFields
{
    enum class Access
    {
        readWrite,
        readOnly,
        writeOnly
    };

    // A run of count common-part fields numbered from first, stride bytes apart.
    struct CommonFieldRun
    {
        int first;
        int count;
        int stride;
        RecordField field;
        Access access;
        int addendOffset = -1; // the channel's program offset, added when the program byte is set
    };

    inline constexpr CommonFieldRun commonFields[] = {
        { 3000, 16, 1, u8Field ("channel program", 70), Access::readOnly, 86 },
        { 3100, 16, 2, u8Field ("", 199), Access::readOnly },
        { 3162, 1, 0, s16Field ("", 294), Access::readWrite },
        { 3164, 1, 0, s16Field ("", 296), Access::readWrite },
        { 3167, 1, 0, u8Field ("", 301), Access::readWrite },
        { 3169, 1, 0, u8Field ("", 303), Access::writeOnly },
        { 3171, 1, 0, u8Field ("", 307), Access::readWrite },
        { 3173, 1, 0, u8Field ("", 309), Access::readWrite },
        { 3174, 1, 0, u8Field ("", 312), Access::readWrite },
        { 3175, 1, 0, u8Field ("", 313), Access::readWrite },
        { 3200, 16, 2, u8Field ("", 231), Access::readOnly },
        { 3300, 16, 2, s16Field ("", 102), Access::readWrite },
        { 3400, 16, 2, s16Field ("", 134), Access::readWrite },
    };

    struct CommonFieldAt
    {
        const CommonFieldRun* run = nullptr;
        int base = 0; // k x stride
    };

    inline CommonFieldAt findCommonField (int number) noexcept
    {
        for (const auto& run : commonFields)
            if (number >= run.first && number < run.first + run.count)
                return { &run, (number - run.first) * run.stride };
        return {};
    }
} // namespace SetupCommonFields
