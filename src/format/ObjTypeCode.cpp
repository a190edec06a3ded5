/*
 * Holds the per-type layout facts for bank images as one constant table, plus a lookup by type
 * code. The pointer handed out refers to a row of that table, so it stays valid for the whole run
 * and must not be freed.
 */
#include "ObjTypeCode.h"

namespace
{
    // Types with inner tags have a header length of 24, the 14-byte begin tag plus the
    // ten-character inner tag; the others stop at 14. Each code must appear once, since the lookup
    // returns the first match.
    constexpr BankFormat bankFormats[] = {
        // code  tag      begin prefix   inner begin   inner end     end prefix   hdr sub add cat cat2 maxId  name
        { 103, "IntT*", "IntT*Dat*>", nullptr, nullptr, "<IntT*Dat*", 14, 28, 0, 50, 50, 127, true },
        { 112, "Song*", "Song*Dat*>", nullptr, nullptr, "<Song*Dat*", 14, 28, 0, 50, 50, 8191, true },
        { 133, "KeyM*", "KeyM*Dat*>", nullptr, nullptr, "<KeyM*Dat*", 14, 28, 0, 50, 50, 8192, true },
        { 138, "Prog*", "Prog*Dat*>", "Prog_Dat*>", "<Prog_Dat*", "<Prog*Dat*", 24, 68, 20, 30, 31, 8191, true },
        { 149, "Alg**", "Alg**Data>", nullptr, nullptr, "<Alg**Data", 14, 28, 0, 50, 50, 2560, false },
        { 155, "Set**", "Set**Dat*>", "Set*-Dat*>", "<Set*-Dat*", "<Set**Dat*", 24, 68, 20, 26, 26, 8191, true },
        { 156, "FX***", "FX***Data>", "FX*-*Data>", "<FX*-*Data", "<FX***Data", 24, 68, 20, 26, 26, 8192, true },
        { 158, "Samp*", "Samp*Dat*>", nullptr, nullptr, "<Samp*Dat*", 14, 28, 0, 50, 50, 8191, true },
        { 163, "PatS*", "PatS*Dat*>", nullptr, nullptr, "<PatS*Dat*", 14, 28, 0, 50, 50, 8191, true },
        { 164, "PatV*", "PatV*Dat*>", nullptr, nullptr, "<PatV*Dat*", 14, 28, 0, 50, 50, 8191, true },
        { 168, "Arp *", "Arp *Dat*>", nullptr, nullptr, "<Arp *Dat*", 14, 28, 0, 50, 50, 8191, true },
    };
}

// Callers must test for nullptr: 151, for example, has an enumerator but no row here.
const BankFormat* findBankFormat (int typeCode) noexcept
{
    for (const auto& format : bankFormats)
        if (format.typeCode == typeCode)
            return &format;
    return nullptr;
}
