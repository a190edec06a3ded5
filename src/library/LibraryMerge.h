#pragma once

#include <optional>
#include <vector>

#include "../format/ArrangementLibrary.h"

// Puts one session's changes to an arrangement library into the library as another instance of
// the program may have saved it meanwhile. Library entries carry no identity of their own: an
// entry is known by its bytes, and an entry whose bytes changed by the place it had.
namespace LibraryMerge
{
    using Entries = std::vector<ArrangementLibrary::Bytes>;

    struct Result
    {
        Entries entries;
        // The entries as found (their indexes there) that the other instance had changed or
        // removed and this session changed or removed too: this session's change stands.
        std::vector<int> replaced;
    };

    // found: the library as this session read it; ours: its entries now, each with the index of
    // the found entry it came from (nothing for an entry this session added); theirs: the file
    // as it stands now. The result is theirs with this session's changes, removals and additions
    // (at the end) put in.
    Result merge (const Entries& found, const Entries& ours, const std::vector<std::optional<int>>& ourOrigins,
                  const Entries& theirs);
} // namespace LibraryMerge
