#include "LibraryMerge.h"

#include <algorithm>

namespace LibraryMerge
{
    Result merge (const Entries& found, const Entries& ours, const std::vector<std::optional<int>>& ourOrigins,
                  const Entries& theirs)
    {
        const auto foundCount = found.size();

        // What became of each found entry here: nothing when this session removed it.
        std::vector<std::optional<ArrangementLibrary::Bytes>> ourVersion (foundCount);
        Entries added;
        for (size_t i = 0; i < ours.size(); ++i)
        {
            const auto origin = i < ourOrigins.size() ? ourOrigins[i] : std::nullopt;
            if (origin && *origin >= 0 && (size_t) *origin < foundCount && !ourVersion[(size_t) *origin])
                ourVersion[(size_t) *origin] = ours[i];
            else
                added.push_back (ours[i]);
        }

        // Which found entry each of theirs is: first the same bytes (at the same place when the
        // bytes repeat), then, for an entry they changed, the place it had.
        std::vector<std::optional<size_t>> theirOrigin (theirs.size());
        std::vector<bool> matched (foundCount, false);
        const auto claim = [&] (size_t k, size_t j)
        {
            theirOrigin[k] = j;
            matched[j] = true;
        };
        for (size_t k = 0; k < theirs.size(); ++k)
            if (k < foundCount && theirs[k] == found[k])
                claim (k, k);
        for (size_t k = 0; k < theirs.size(); ++k)
            for (size_t j = 0; j < foundCount && !theirOrigin[k]; ++j)
                if (!matched[j] && theirs[k] == found[j])
                    claim (k, j);
        for (size_t k = 0; k < theirs.size() && k < foundCount; ++k)
            if (!theirOrigin[k] && !matched[k])
                claim (k, k);

        Result result;
        const auto changedHere = [&] (size_t j) { return !ourVersion[j] || *ourVersion[j] != found[j]; };
        // Found entries the other instance removed: one this session changed comes back with this
        // session's change, at the place it had among the entries around it.
        size_t nextFound = 0;
        const auto bringBackUpTo = [&] (size_t end)
        {
            for (; nextFound < end; ++nextFound)
                if (!matched[nextFound] && ourVersion[nextFound] && changedHere (nextFound))
                {
                    result.replaced.push_back ((int) nextFound);
                    result.entries.push_back (*ourVersion[nextFound]);
                }
        };
        for (size_t k = 0; k < theirs.size(); ++k)
        {
            if (!theirOrigin[k])
            {
                result.entries.push_back (theirs[k]); // their addition
                continue;
            }
            const auto j = *theirOrigin[k];
            bringBackUpTo (std::max (j, nextFound));
            if (!changedHere (j))
            {
                result.entries.push_back (theirs[k]);
                continue;
            }
            if (theirs[k] != found[j] && (!ourVersion[j] || *ourVersion[j] != theirs[k]))
                result.replaced.push_back ((int) j);
            if (ourVersion[j])
                result.entries.push_back (*ourVersion[j]);
        }
        bringBackUpTo (foundCount);
        result.entries.insert (result.entries.end(), added.begin(), added.end());
        return result;
    }
} // namespace LibraryMerge
