#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BankImage.h"

// Whether a bank image is framed as the format has it, and if not, what of it can still be used:
// its head tag at the start, its tail tag at the end, and between them nothing but records, each
// framed by the begin and end tags of its own id (and the inner tags of the two-tag types), in
// ascending id order, one right after the other. The format has no lengths and no checksum: a
// record whose bytes changed inside intact tags cannot be told from any other, and a record runs
// to the last end tag of its id before the next record, as the instrument reads it, whatever
// bytes that look like tags stand inside it.
namespace BankImage
{
    enum class Verdict
    {
        whole,          // framed as the format has it
        partlyReadable, // some records could not be read (or its end is missing): the others can be used
        unreadable      // not a bank of this type, or not one record of it could be read
    };

    // Ids first to last whose records could not be read; last 0: first and every id after it.
    struct LostIds
    {
        int first = 0;
        int last = 0;

        bool operator== (const LostIds& o) const noexcept { return first == o.first && last == o.last; }
    };

    struct CheckResult
    {
        Verdict verdict = Verdict::whole;
        // For an image not whole: what is wrong in plain words ("it is not a program bank", "programs
        // 1,204-2,000 could not be read").
        std::string reason;
        // For a partly readable image: the ids lost, in ascending order.
        std::vector<LostIds> lost;
    };

    // Whether the first bytes of a file (a head tag's length will do) can open a bank of the
    // format: empty when they can, else why not in plain words. Asked before a file is read
    // whole, so that a large file that is no bank is never read.
    std::string headProblem (const BankFormat& format, const uint8_t* firstBytes, size_t size);

    // The frame of a whole image, walked once along the index that was made of it (ids 1 to
    // index.offsets.size() - 1; an image with ids beyond those is not whole).
    CheckResult check (const BankFormat& format, const uint8_t* image, size_t size, const Index& index);

    // Takes the lost ids out of an index, so that a record which could not be read is absent
    // rather than read from bytes that are not its own.
    void forgetLost (const CheckResult& result, std::vector<int>& offsets, std::vector<int>& recordEnds);

    // "program" and "programs", and the like, for the player.
    std::string objectNoun (const BankFormat& format, bool plural);
    // 1204 as "1,204".
    std::string groupedNumber (int value);
} // namespace BankImage
