/*
 * Decides which ids of a bank get a record and how many bytes each record has, so that the sizes
 * add up exactly to the bank's total. BankPlan first chooses the ids, then turns sizes pinned by
 * id into sizes pinned by position and has planRecordSizes fill in the rest: shapeWeights draws
 * random weights and shareOut turns them into bytes. The random draws come from seeds, so their
 * order is part of the result: an added or moved draw changes the plan. A request that cannot be
 * met throws from planError.
 */
#include "BankPlanner.h"

#include "Random.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace bankgen
{

    namespace
    {
        [[noreturn]] void planError (const std::string& why) { throw std::runtime_error ("size plan: " + why); }

        std::uint64_t power (std::uint64_t base, int exponent)
        {
            std::uint64_t result = 1;

            for (int i = 0; i < exponent; ++i)
                result *= base;

            return result;
        }

        // Bytes above the minimum per record follow a skewed curve whose mean matches the bank's
        // average, so that most records sit near the typical size and a few run long (or short,
        // for banks whose average lies high in the range). Integer arithmetic throughout:
        // floating point could round differently on another machine.
        std::vector<std::uint64_t> shapeWeights (int count, std::int64_t extraTotal, std::int64_t span, Random& random)
        {
            // The mean of u to the power n, for u spread evenly over 0 to 1, is 1 / (n + 1), so
            // the exponent is about capacity / distance - 1. With 10 records, a span of 100 and
            // 200 extra bytes, capacity is 1000 and the exponent (1000 + 100) / 200 - 1 = 4, for a
            // mean of one fifth. With 800 extra bytes the distance is again 200, and the curve is
            // mirrored.
            const std::int64_t capacity = (std::int64_t) count * span;
            const bool leansLow = 2 * extraTotal <= capacity;
            const std::int64_t distance = leansLow ? extraTotal : capacity - extraTotal;
            const int exponent = (int) std::clamp<std::int64_t> (
                (capacity + distance / 2) / std::max<std::int64_t> (distance, 1) - 1, 1, 6);
            const int shift = std::max (0, 10 * exponent - 20); // keeps each weight within 2^20

            std::vector<std::uint64_t> weights ((std::size_t) count);

            for (auto& weight : weights)
            {
                const std::uint64_t u = 1 + random.below (1024);
                const std::uint64_t raw =
                    leansLow ? power (u, exponent) : power (1024, exponent) - power (1024 - u, exponent);
                // Adding 1 keeps a weight from being zero after the shift: with exponent 4 the
                // shift is 20, and a draw of 10 gives 10000, which shifts down to 0. Weights above
                // zero also keep the sum in shareOut above zero while any share is open.
                weight = (raw >> shift) + 1;
            }

            return weights;
        }

        // Shares extraTotal out by weight, no share above span: shares that would overflow are
        // capped and the rest is shared again among the others, until nothing overflows.
        std::vector<std::int64_t> shareOut (const std::vector<std::uint64_t>& weights, std::int64_t extraTotal,
                                            std::int64_t span)
        {
            // Weights 6, 1, 1 with 12 bytes and a span of 5: the first share would be 12 * 6 / 8 =
            // 9 and is capped at 5. The other two split the remaining 7 as 3 and 3, and the byte
            // lost in rounding goes to the first of them, which gives 5, 4, 3.
            std::vector<std::int64_t> shares (weights.size(), 0);
            std::vector<std::size_t> open (weights.size());

            for (std::size_t i = 0; i < open.size(); ++i)
                open[i] = i;

            std::int64_t remaining = extraTotal;

            for (;;)
            {
                std::uint64_t weightSum = 0;

                for (auto i : open)
                    weightSum += weights[i];

                std::vector<std::size_t> stillOpen;

                for (auto i : open)
                {
                    const auto share =
                        weightSum == 0 ? 0 : (std::int64_t) ((std::uint64_t) remaining * weights[i] / weightSum);

                    // A share equal to span counts as capped too. The shares left open are then
                    // strictly below span, so the extra byte handed out at the end cannot push one
                    // over it.
                    if (share >= span)
                        shares[i] = span;
                    else
                        stillOpen.push_back (i);
                }

                // A pass that caps nothing ends the loop; any other pass shortens the open list,
                // so the loop must end. With a span of 0, the first pass caps everything and the
                // second finds an empty list.
                if (stillOpen.size() == open.size())
                    break;

                remaining -= span * (std::int64_t) (open.size() - stillOpen.size());
                open = std::move (stillOpen);
            }

            std::uint64_t weightSum = 0;

            for (auto i : open)
                weightSum += weights[i];

            std::int64_t given = 0;

            for (auto i : open)
            {
                shares[i] = weightSum == 0 ? 0 : (std::int64_t) ((std::uint64_t) remaining * weights[i] / weightSum);
                given += shares[i];
            }

            // Rounding down leaves fewer bytes than there are open shares, each below span.
            for (auto i : open)
            {
                if (given == remaining)
                    break;

                ++shares[i];
                ++given;
            }

            // Reached with bytes left over only if the total exceeds what the shares can hold,
            // which planRecordSizes rules out before it calls this.
            if (given != remaining)
                planError ("could not place the last " + std::to_string (remaining - given) + " bytes");

            return shares;
        }

        // Returns the position of a random record whose size is not fixed yet; the caller has to
        // pin it, or a later call could pick it again.
        int pickUnpinned (const std::vector<bool>& pinned, Random& random)
        {
            std::vector<int> free;

            for (std::size_t i = 0; i < pinned.size(); ++i)
                if (!pinned[i])
                    free.push_back ((int) i);

            if (free.empty())
                planError ("no record left for the range's extreme sizes");

            return random.pick (free);
        }
    } // namespace

    std::vector<int> planRecordSizes (const SizePlanRequest& request)
    {
        if (request.count <= 0 || request.minBytes > request.maxBytes)
            planError ("empty bank or inverted size range");

        Random random (request.seed);
        std::vector<int> sizes ((std::size_t) request.count, 0);
        std::vector<bool> pinned ((std::size_t) request.count, false);

        for (const auto& [index, size] : request.pinnedSizes)
        {
            if (index < 0 || index >= request.count || size < request.minBytes || size > request.maxBytes)
                planError ("pinned size " + std::to_string (size) + " at index " + std::to_string (index) +
                           " is out of range");

            sizes[(std::size_t) index] = size;
            pinned[(std::size_t) index] = true;
        }

        // The range's ends are part of what the program expects of the bank: make both occur.
        for (const int extreme : { request.minBytes, request.maxBytes })
        {
            bool present = false;

            // Sizes not pinned yet still hold 0, so without the test of pinned a minimum of 0
            // would seem present already. If minimum and maximum are equal, the record pinned for
            // the first serves for the second as well.
            for (std::size_t i = 0; i < sizes.size(); ++i)
                present = present || (pinned[i] && sizes[i] == extreme);

            if (!present)
            {
                const int index = pickUnpinned (pinned, random);
                sizes[(std::size_t) index] = extreme;
                pinned[(std::size_t) index] = true;
            }
        }

        std::int64_t remaining = request.totalBytes;
        std::vector<std::size_t> free;

        for (std::size_t i = 0; i < sizes.size(); ++i)
        {
            if (pinned[i])
                remaining -= sizes[i];
            else
                free.push_back (i);
        }

        const std::int64_t span = request.maxBytes - request.minBytes;
        // What the free records must hold beyond their minimum. For 4 records of 10 to 20 bytes
        // and a total of 60, the pinned 10 and 20 leave 30 for two free records, so extraTotal is
        // 30 - 2 * 10 = 10, within the limit of 2 * 10. With no free record the limit is 0, so the
        // pinned sizes must match the total exactly.
        const std::int64_t extraTotal = remaining - (std::int64_t) free.size() * request.minBytes;

        if (extraTotal < 0 || extraTotal > (std::int64_t) free.size() * span)
            planError ("total of " + std::to_string (request.totalBytes) + " bytes cannot be reached with " +
                       std::to_string (request.count) + " records of " + std::to_string (request.minBytes) + " to " +
                       std::to_string (request.maxBytes) + " bytes");

        if (!free.empty())
        {
            const auto weights = shapeWeights ((int) free.size(), extraTotal, span, random);
            const auto shares = shareOut (weights, extraTotal, span);

            for (std::size_t k = 0; k < free.size(); ++k)
                sizes[free[k]] = request.minBytes + (int) shares[k];
        }

        return sizes;
    }

    std::vector<int> chooseRecordIds (const std::vector<int>& candidates, int count, const std::vector<int>& required,
                                      std::uint64_t seed)
    {
        // The candidates must be sorted in ascending order without duplicates, for the binary
        // search and for front and back to be the lowest and highest id. Both of these are always
        // chosen, hence the minimum count of 2.
        if (candidates.empty() || count < 2 || count > (int) candidates.size())
            planError ("cannot choose " + std::to_string (count) + " record ids");

        std::set<int> chosen (required.begin(), required.end());
        chosen.insert (candidates.front());
        chosen.insert (candidates.back());

        for (const int id : chosen)
            if (!std::binary_search (candidates.begin(), candidates.end(), id))
                planError ("required id " + std::to_string (id) + " lies outside the bank's record range");

        std::vector<int> pool;

        for (const int id : candidates)
            if (chosen.count (id) == 0)
                pool.push_back (id);

        // The set has merged duplicates, so an id that is both required and an end of the range
        // uses up one place only.
        const int wanted = count - (int) chosen.size();

        if (wanted < 0)
            planError ("more required ids than records");

        Random random (seed);

        // A partial Fisher-Yates shuffle: the first `wanted` entries become a uniform choice.
        for (int i = 0; i < wanted; ++i)
        {
            // Draws from position i to the end of the pool, so an entry already chosen is not
            // drawn again. As count does not exceed the number of candidates, at least one entry
            // is left at each step.
            const auto j = (std::size_t) i + (std::size_t) random.below (pool.size() - (std::size_t) i);
            std::swap (pool[(std::size_t) i], pool[j]);
            chosen.insert (pool[(std::size_t) i]);
        }

        // The set yields the ids in ascending order, which is also the order a bank image needs.
        return { chosen.begin(), chosen.end() };
    }

    BankPlan::BankPlan (const FactoryLayout& layout, const std::map<int, int>& pinnedSizesById,
                        const std::vector<int>& requiredIds)
    {
        std::vector<int> candidates;

        for (const int id : tagIdList (layout))
            if (layout.recordIds.contains (id))
                candidates.push_back (id);

        std::vector<int> required = requiredIds;

        // A pinned size needs a record to apply to, so its id becomes required; an id outside the
        // candidates makes chooseRecordIds throw.
        for (const auto& entry : pinnedSizesById)
            required.push_back (entry.first);

        ids = chooseRecordIds (candidates, layout.recordCount, required, seedFor (layout.typeCode, 0, 1));

        SizePlanRequest request;
        request.count = (int) ids.size();
        request.minBytes = layout.minRecordBytes;
        request.maxBytes = layout.maxRecordBytes;
        request.totalBytes = recordBytesTotal (layout);
        request.seed = seedFor (layout.typeCode, 0, 2);

        // The size plan knows positions only: with ids 1, 4 and 9, a size pinned for id 4 is
        // passed on under index 1. The loop after the planning maps positions back to ids.
        for (std::size_t index = 0; index < ids.size(); ++index)
        {
            const auto pinnedSize = pinnedSizesById.find (ids[index]);

            if (pinnedSize != pinnedSizesById.end())
                request.pinnedSizes[(int) index] = pinnedSize->second;
        }

        const auto sizes = planRecordSizes (request);

        for (std::size_t index = 0; index < ids.size(); ++index)
            sizeById[ids[index]] = sizes[index];
    }

    int BankPlan::recordBytes (int id) const
    {
        // An id without a record gives 0 rather than an error, so callers can ask for any id.
        const auto found = sizeById.find (id);
        return found != sizeById.end() ? found->second : 0;
    }

} // namespace bankgen
