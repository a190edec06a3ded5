#include "BankImageCheck.h"

#include <algorithm>
#include <cstring>

namespace BankImage
{
    namespace
    {
        struct Nouns
        {
            int typeCode;
            const char* singular;
            const char* plural;
        };

        constexpr Nouns nouns[] = {
            { ObjTypeCode::intonationTable, "intonation table", "intonation tables" },
            { ObjTypeCode::song, "song", "songs" },
            { ObjTypeCode::keyMap, "key map", "key maps" },
            { ObjTypeCode::program, "program", "programs" },
            { ObjTypeCode::algorithm, "algorithm", "algorithms" },
            { ObjTypeCode::setup, "setup", "setups" },
            { ObjTypeCode::fxChain, "FX chain", "FX chains" },
            { ObjTypeCode::sample, "sample", "samples" },
            { ObjTypeCode::shiftPattern, "shift pattern", "shift patterns" },
            { ObjTypeCode::velocityPattern, "velocity pattern", "velocity patterns" },
            { ObjTypeCode::arpPreset, "arpeggiator preset", "arpeggiator presets" },
        };

        // Past this many stretches of lost ids, the rest are counted rather than listed.
        constexpr size_t stretchesListed = 8;

        bool bytesAre (const uint8_t* at, const char* text, size_t length)
        {
            return std::memcmp (at, text, length) == 0;
        }

        CheckResult unreadable (std::string why)
        {
            CheckResult result;
            result.verdict = Verdict::unreadable;
            result.reason = std::move (why);
            return result;
        }

        // Puts the stretches in ascending order, joined where they meet or overlap (an open one
        // takes in every stretch after its start).
        std::vector<LostIds> joined (std::vector<LostIds> lost)
        {
            std::sort (lost.begin(), lost.end(), [] (const LostIds& a, const LostIds& b) { return a.first < b.first; });
            std::vector<LostIds> result;
            for (const auto& ids : lost)
            {
                if (!result.empty() && (result.back().last == 0 || result.back().last + 1 >= ids.first))
                {
                    auto& previous = result.back();
                    if (previous.last != 0)
                        previous.last = ids.last == 0 ? 0 : std::max (previous.last, ids.last);
                    continue;
                }
                result.push_back (ids);
            }
            return result;
        }

        std::string stretchText (const LostIds& ids)
        {
            if (ids.last == 0)
                return "from " + groupedNumber (ids.first) + " on";
            if (ids.last == ids.first)
                return groupedNumber (ids.first);
            return groupedNumber (ids.first) + "-" + groupedNumber (ids.last);
        }

        // "programs 5, 12-40 and from 1,204 on could not be read".
        std::string lostText (const BankFormat& format, const std::vector<LostIds>& lost)
        {
            const bool one = lost.size() == 1 && lost[0].last == lost[0].first;
            std::string text = objectNoun (format, !one) + " ";
            const auto listed = std::min (lost.size(), stretchesListed);
            for (size_t i = 0; i < listed; ++i)
            {
                if (i > 0)
                    text += i + 1 == listed && listed == lost.size() ? " and " : ", ";
                text += stretchText (lost[i]);
            }
            if (listed < lost.size())
                text += " and " + groupedNumber ((int) (lost.size() - listed)) + " more stretches of them";
            return text + " could not be read";
        }
    } // namespace

    std::string objectNoun (const BankFormat& format, bool plural)
    {
        for (const auto& n : nouns)
            if (n.typeCode == format.typeCode)
                return plural ? n.plural : n.singular;
        return plural ? "objects" : "object";
    }

    std::string groupedNumber (int value)
    {
        auto digits = std::to_string (value < 0 ? -(long long) value : (long long) value);
        for (auto at = (int) digits.size() - 3; at > 0; at -= 3)
            digits.insert ((size_t) at, ",");
        return value < 0 ? "-" + digits : digits;
    }

    std::string headProblem (const BankFormat& format, const uint8_t* firstBytes, size_t size)
    {
        const auto banksOf = "a bank of " + objectNoun (format, true);
        if (firstBytes == nullptr || size < (size_t) headTagLength)
            return "it is too short to be " + banksOf;
        if (bytesAre (firstBytes, headTag (format).c_str(), headTagLength))
            return {};
        // A bank of another type where this one belongs (a file copied under the wrong name).
        for (const auto& n : nouns)
            if (const auto* other = findBankFormat (n.typeCode);
                other != nullptr && other != &format && bytesAre (firstBytes, headTag (*other).c_str(), headTagLength))
                return "it is a bank of " + objectNoun (*other, true) + ", not of " + objectNoun (format, true);
        return "it is not " + banksOf + ": it does not begin as one";
    }

    CheckResult check (const BankFormat& format, const uint8_t* image, size_t size, const Index& index)
    {
        if (auto why = headProblem (format, image, size); !why.empty())
            return unreadable (std::move (why));

        const auto tail = tailTag (format);
        const bool tailAtEnd = size >= (size_t) (headTagLength + tailTagLength) &&
                               bytesAre (image + size - tailTagLength, tail.c_str(), tailTagLength);
        const size_t bodyEnd = tailAtEnd ? size - tailTagLength : size;
        const size_t innerLength = format.innerBegin != nullptr ? prefixLength : 0;
        const size_t endTagBytes = innerLength + beginTagLength;
        const int idCount = std::min ((int) index.offsets.size(), (int) index.recordEnds.size()) - 1;

        // Whether the record the index found for id is framed by its own tags; where its frame ends.
        const auto framed = [&] (int id, size_t beginStart, size_t& frameEnd)
        {
            const auto start = (size_t) index.offsets[(size_t) id];
            const auto end = (size_t) std::max (index.recordEnds[(size_t) id], 0);
            if (start > size || end < start || end == 0 || end + endTagBytes > size)
                return false;
            if (!bytesAre (image + beginStart, format.beginPrefix, prefixLength) ||
                readIdDigits (image + beginStart + prefixLength) != id)
                return false;
            if (innerLength > 0 && (!bytesAre (image + beginStart + beginTagLength, format.innerBegin, innerLength) ||
                                    !bytesAre (image + end, format.innerEnd, innerLength)))
                return false;
            if (!bytesAre (image + end + innerLength, format.endPrefix, prefixLength) ||
                readIdDigits (image + end + innerLength + prefixLength) != id)
                return false;
            frameEnd = end + endTagBytes;
            return true;
        };

        // From the head tag on, each record found framed must begin where the last one ended:
        // bytes between them are the frames of ids that could not be read (a record found but
        // not framed lies among them).
        std::vector<LostIds> lost;
        std::vector<bool> wasFramed ((size_t) std::max (idCount, 0) + 1, false);
        int strayAfter = -1; // the id after whose frame stand bytes that frame no id at all
        size_t cursor = headTagLength;
        int lastFramed = 0;
        // Bytes from the cursor on frame none of the ids between the last framed one and next:
        // they may still open the frame of an id out of order, or of one beyond the index.
        const auto unframedBytes = [&] (int next)
        {
            if (lastFramed + 1 <= next - 1)
            {
                lost.push_back ({ lastFramed + 1, next - 1 });
                return;
            }
            const int id =
                cursor + beginTagLength <= size && bytesAre (image + cursor, format.beginPrefix, prefixLength)
                    ? readIdDigits (image + cursor + prefixLength)
                    : -1;
            if (id > 0 && (id > idCount || !wasFramed[(size_t) id]))
                lost.push_back ({ id, id });
            else if (strayAfter < 0)
                strayAfter = lastFramed;
        };
        for (int id = 1; id <= idCount; ++id)
        {
            const int offset = index.offsets[(size_t) id];
            if (offset < format.headerLength || (size_t) (offset - format.headerLength) < cursor)
                continue;
            const auto beginStart = (size_t) (offset - format.headerLength);
            size_t frameEnd = 0;
            if (!framed (id, beginStart, frameEnd))
                continue;
            if (beginStart != cursor)
                unframedBytes (id);
            cursor = frameEnd;
            lastFramed = id;
            wasFramed[(size_t) id] = true;
        }

        // Ids beyond the index may follow (an image may hold more ids than are asked for): they
        // are framed as well, though nothing reads them, and are found by their end tags.
        while (cursor + (size_t) format.headerLength <= bodyEnd &&
               bytesAre (image + cursor, format.beginPrefix, prefixLength))
        {
            const int id = readIdDigits (image + cursor + prefixLength);
            if (id <= std::max (lastFramed, idCount) ||
                (innerLength > 0 && !bytesAre (image + cursor + beginTagLength, format.innerBegin, innerLength)))
                break;
            const auto tag = innerEndTag (format) + endTag (format, id);
            const auto* from = image + cursor + format.headerLength;
            const auto* to = image + bodyEnd;
            const auto* hit =
                std::search (from, to, tag.begin(), tag.end(), [] (uint8_t a, char b) { return a == (uint8_t) b; });
            if (hit == to)
                break;
            cursor = (size_t) (hit - image) + tag.size();
            lastFramed = id;
        }

        if (lastFramed == 0 && !(tailAtEnd && cursor == bodyEnd))
            return unreadable ("not one of its " + objectNoun (format, true) + " could be read");

        // What follows the last framed record: the tail tag alone in a whole image. A file that
        // stops inside its tail tag has lost nothing but the rest of it.
        const bool stopsInTailTag = !tailAtEnd && cursor < size && size - cursor < (size_t) tailTagLength &&
                                    bytesAre (image + cursor, tail.c_str(), size - cursor);
        bool endMissing = !tailAtEnd;
        if ((cursor != bodyEnd || !tailAtEnd) && !stopsInTailTag)
        {
            if (lastFramed < idCount)
            {
                lost.push_back ({ lastFramed + 1, 0 });
                endMissing = false; // said by the open stretch
            }
            else if (cursor != bodyEnd)
            {
                unframedBytes (idCount + 1);
            }
        }
        lost = joined (std::move (lost));

        CheckResult result;
        if (lost.empty() && strayAfter < 0 && !endMissing)
            return result;

        result.verdict = Verdict::partlyReadable;
        std::vector<std::string> parts;
        if (!lost.empty())
            parts.push_back (lostText (format, lost));
        if (strayAfter >= 0)
            parts.push_back (strayAfter == 0
                                 ? "bytes before its first " + objectNoun (format, false) + " belong to none of them"
                                 : "bytes after " + objectNoun (format, false) + " " + groupedNumber (strayAfter) +
                                       " belong to none of its " + objectNoun (format, true));
        if (endMissing)
            parts.push_back ("the file ends before the bank's closing tag");
        for (size_t i = 0; i < parts.size(); ++i)
            result.reason += (i > 0 ? "; " : "") + parts[i];
        result.lost = std::move (lost);
        return result;
    }

    void forgetLost (const CheckResult& result, std::vector<int>& offsets, std::vector<int>& recordEnds)
    {
        const int idCount = (int) std::min (offsets.size(), recordEnds.size()) - 1;
        for (const auto& ids : result.lost)
        {
            const int last = ids.last == 0 ? idCount : std::min (ids.last, idCount);
            for (int id = std::max (ids.first, 1); id <= last; ++id)
            {
                offsets[(size_t) id] = 0;
                recordEnds[(size_t) id] = 0;
            }
        }
    }
} // namespace BankImage
