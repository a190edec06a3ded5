#pragma once

#include "FactoryTable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace bankgen
{

    // Record sizes for one bank: `count` sizes within [minBytes, maxBytes] that add up to exactly
    // `totalBytes`, with the given sizes at the given indexes and at least one record at each end
    // of the range. The result depends on nothing but the request.
    struct SizePlanRequest
    {
        int count = 0;
        int minBytes = 0;
        int maxBytes = 0;
        std::int64_t totalBytes = 0;
        std::map<int, int> pinnedSizes; // index -> size
        std::uint64_t seed = 0;
    };

    std::vector<int> planRecordSizes (const SizePlanRequest& request);

    // `count` ids out of the ascending `candidates`, always including the first and the last
    // candidate and every id of `required`. Ascending.
    std::vector<int> chooseRecordIds (const std::vector<int>& candidates, int count, const std::vector<int>& required,
                                      std::uint64_t seed);

    // Which ids of a factory bank hold a record, and how large each record is.
    class BankPlan final
    {
    public:
        BankPlan (const FactoryLayout& layout, const std::map<int, int>& pinnedSizesById,
                  const std::vector<int>& requiredIds);

        const std::vector<int>& recordIds() const noexcept { return ids; }

        // 0 for an id without a record.
        int recordBytes (int id) const;

    private:
        std::vector<int> ids;
        std::map<int, int> sizeById;
    };

} // namespace bankgen
