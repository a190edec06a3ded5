/*
 * Expands a compact list of id ranges into a flat table of fixed-width codes and answers lookups
 * from it. The table is built on first use and then shared: codeFor cuts one slot out of it and
 * trims the blanks, and presetIdsWithCode runs codeFor over the ids once and keeps the result.
 * familiesOf works on the trimmed code rather than on an id, so a caller goes from id to code to
 * family set.
 */
#include "FxEffectCodes.h"

#include <cstring>
#include <initializer_list>

namespace FxEffectCodes
{
    namespace
    {
        // Both ends are inclusive. A code may have at most codeLength characters, as expandTable
        // copies its full length and a longer one would run into the next id's slot.
        struct CodeRange
        {
            int first;
            int last;
            const char* code;
        };

        // Every id not listed is four blanks.
        const CodeRange codeRanges[] = {
            { 1, 2, "Rvrb" },     { 3, 3, "GRvb" },     { 4, 15, "Rvrb" },    { 50, 52, "RvCm" },
            { 53, 55, "Vocl" },   { 56, 56, "RvCm" },   { 100, 103, "Lvrb" }, { 104, 104, "GLvb" },
            { 105, 106, "DlyR" }, { 150, 156, "Dly" },  { 170, 174, "Dly" },  { 190, 192, "Dly" },
            { 200, 203, "Chor" }, { 225, 227, "Flng" }, { 250, 251, "Phsr" }, { 253, 259, "Phsr" },
            { 270, 272, "Trem" }, { 275, 278, "Pan" },  { 280, 282, "Ster" }, { 284, 284, "Filt" },
            { 285, 285, "Guit" }, { 290, 296, "Vux" },  { 297, 297, "Roto" }, { 298, 298, "Vuxa" },
            { 299, 299, "Vuxb" }, { 300, 305, "Dist" }, { 306, 307, "Shpr" }, { 308, 308, "QntA" },
            { 309, 309, "QntF" }, { 310, 316, "Guit" }, { 317, 317, "DstC" }, { 318, 318, "DstF" },
            { 319, 319, "DstC" }, { 320, 320, "DstF" }, { 321, 321, "FShp" }, { 322, 322, "ShpR" },
            { 323, 323, "Dist" }, { 327, 327, "Guit" }, { 330, 337, "Cmpr" }, { 340, 340, "Expd" },
            { 341, 342, "CmpX" }, { 343, 344, "Gate" }, { 345, 345, "Cmpr" }, { 347, 348, "Cmpr" },
            { 350, 354, "EQ" },   { 360, 368, "Filt" }, { 370, 371, "Enhc" }, { 372, 373, "Stim" },
            { 374, 375, "Expd" }, { 380, 380, "RMod" }, { 381, 382, "Pchr" }, { 383, 383, "PchR" },
            { 384, 384, "FPch" }, { 385, 386, "Freq" }, { 387, 387, "PLFO" }, { 388, 389, "Mod" },
            { 390, 390, "Kaos" }, { 392, 396, "Snth" }, { 400, 402, "CDly" }, { 403, 403, "CDRv" },
            { 404, 404, "CRvb" }, { 405, 407, "CDly" }, { 408, 408, "CDRv" }, { 409, 412, "PchC" },
            { 420, 422, "CDly" }, { 423, 423, "CDRv" }, { 425, 427, "CDly" }, { 428, 428, "CDRv" },
            { 429, 430, "PchC" }, { 450, 452, "FDly" }, { 453, 453, "FDRv" }, { 454, 454, "FRvb" },
            { 455, 457, "FDly" }, { 458, 458, "FDRv" }, { 459, 461, "PchF" }, { 470, 472, "FDly" },
            { 473, 473, "FDRv" }, { 475, 477, "FDly" }, { 478, 478, "FDRv" }, { 479, 480, "PchF" },
            { 498, 499, "Util" }, { 500, 502, "TDst" }, { 580, 580, "Vuxa" }, { 600, 600, "Reso" },
        };

        struct Family
        {
            const char* name;
            std::initializer_list<const char*> codes;
        };

        // A row's place is its family number and its bit in familiesOf, so moving a row changes
        // both. A code may stand in several rows; a row without codes has a name, but its bit is
        // never set.
        const Family families[familyCount] = {
            { "Reverb", { "Rvrb", "GRvb", "RvCm", "Lvrb", "DlyR", "RMod", "CDRv", "CRvb", "FDRv", "FRvb" } },
            { "Chorus", { "Chor", "DstC", "Pchr", "CDly", "CDRv", "CRvb", "PchC" } },
            { "Flanger", { "Flng", "FShp", "FDRv", "FRvb", "PchF" } },
            { "Phaser", { "Phsr", "PLFO" } },
            { "Tremolo", { "Trem" } },
            { "Panner", { "Pan", "Ster" } },
            { "Organ", { "Vux", "Vuxa", "Vuxb" } },
            { "Delay", { "Dly", "DlyR", "CDly", "FDly" } },
            { "Echo", {} },
            { "Distortion", { "Dist", "DstC", "Kaos" } },
            { "Compressor", { "RvCm", "Cmpr", "CmpX" } },
            { "Enhancer", { "Enhc" } },
            { "Filter", { "Filt" } },
            { "Drums", {} },
            { "Pitcher", { "Pchr", "Freq", "PchC" } },
            { "Guitar", { "GLvb", "Guit" } },
            { "EQ", { "EQ" } },
        };

        std::vector<uint8_t> expandTable()
        {
            std::vector<uint8_t> bytes ((size_t) (presetCount * codeLength), (uint8_t) ' ');
            // Copying without the terminating zero leaves the fill as padding: id 350 starts at
            // byte 1400, gets E and Q there and keeps blanks at 1402 and 1403. No bounds are
            // checked, so the last id of a range must stay below presetCount.
            for (const auto& range : codeRanges)
                for (int id = range.first; id <= range.last; ++id)
                    std::memcpy (bytes.data() + id * codeLength, range.code, std::strlen (range.code));
            return bytes;
        }

        bool isPresetId (int presetId) noexcept { return presetId >= 0 && presetId < presetCount; }
    } // namespace

    const std::vector<uint8_t>& table()
    {
        // Initialised once even if threads arrive together, and it lives until the program ends,
        // so the reference can be kept.
        static const std::vector<uint8_t> bytes = expandTable();
        return bytes;
    }

    std::string codeFor (int presetId)
    {
        if (!isPresetId (presetId))
            return {};
        const auto* first = reinterpret_cast<const char*> (table().data()) + presetId * codeLength;
        std::string code (first, (size_t) codeLength);
        // For an all-blank slot find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased. "EQ" with its two blanks is cut from index 2.
        code.erase (code.find_last_not_of (' ') + 1);
        return code;
    }

    const std::vector<int>& presetIdsWithCode()
    {
        static const std::vector<int> ids = []
        {
            std::vector<int> result;
            for (int id = 0; id < presetCount; ++id)
                if (!codeFor (id).empty())
                    result.push_back (id);
            return result;
        }();
        return ids;
    }

    const char* familyName (int family) { return family >= 0 && family < familyCount ? families[family].name : ""; }

    uint32_t familiesOf (const std::string& code)
    {
        // The comparison is exact, case included: "Pchr" sets bits 1 and 14 (16386), while "PchR"
        // sets none. A code in no row gives 0.
        uint32_t set = 0;
        for (int f = 0; f < familyCount; ++f)
            for (const char* member : families[f].codes)
                if (code == member)
                    set |= 1u << f;
        return set;
    }
} // namespace FxEffectCodes
