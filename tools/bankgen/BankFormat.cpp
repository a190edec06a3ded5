/*
 * Builds a bank image in memory: a head tag, then the objects' records between tags that carry
 * type and four-digit id, then a tail tag. bankTagsFor picks the type's row from a fixed table,
 * and the tag functions derive their strings from that row. The assembler writes the head tag on
 * construction, takes objects in ascending id order, and hands the image over in finish, which
 * comes last.
 */
#include "BankFormat.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace bankgen
{

    namespace
    {
        // Each prefix must be exactly ten characters long: endTag cuts it at nine, and idTagLength
        // counts it with the four digits as 14. A null inner pair means that the type has only the
        // outer tags.
        const BankTags allTags[] = {
            { 103, "IntT*", "IntT*Dat*>", nullptr, nullptr },
            { 112, "Song*", "Song*Dat*>", nullptr, nullptr },
            { 133, "KeyM*", "KeyM*Dat*>", nullptr, nullptr },
            { 138, "Prog*", "Prog*Dat*>", "Prog_Dat*>", "<Prog_Dat*" },
            { 149, "Alg**", "Alg**Data>", nullptr, nullptr },
            { 155, "Set**", "Set**Dat*>", "Set*-Dat*>", "<Set*-Dat*" },
            { 156, "FX***", "FX***Data>", "FX*-*Data>", "<FX*-*Data" },
            { 163, "PatS*", "PatS*Dat*>", nullptr, nullptr },
            { 164, "PatV*", "PatV*Dat*>", nullptr, nullptr },
            { 168, "Arp *", "Arp *Dat*>", nullptr, nullptr },
        };

        std::string fourDigits (int id)
        {
            // The container has room for four digits only; a wider id would corrupt every tag.
            if (id < 0 || id > 9999)
                throw std::logic_error ("object id out of the four-digit range: " + std::to_string (id));

            char digits[8];
            std::snprintf (digits, sizeof (digits), "%04d", id);
            return digits;
        }
    } // namespace

    const BankTags& bankTagsFor (int typeCode)
    {
        for (const auto& tags : allTags)
            if (tags.typeCode == typeCode)
                return tags;

        throw std::logic_error ("no bank image format for type " + std::to_string (typeCode));
    }

    std::string headTag (const BankTags& tags) { return std::string (tags.name) + "Bank>"; }
    std::string tailTag (const BankTags& tags) { return "<" + std::string (tags.name) + "Bank"; }

    std::string beginTag (const BankTags& tags, int id) { return tags.beginPrefix + fourDigits (id); }

    std::string endTag (const BankTags& tags, int id)
    {
        // Nine characters leave out the prefix's closing bracket, and the leading one makes up for
        // it, so begin and end tags are equally long: 1 + 9 + 4 = 14.
        return "<" + std::string (tags.beginPrefix, 9) + fourDigits (id);
    }

    std::string innerBeginTag (const BankTags& tags) { return tags.innerBegin != nullptr ? tags.innerBegin : ""; }
    std::string innerEndTag (const BankTags& tags) { return tags.innerEnd != nullptr ? tags.innerEnd : ""; }

    std::size_t tagBytesPerObject (const BankTags& tags)
    {
        return 2 * idTagLength + innerBeginTag (tags).size() + innerEndTag (tags).size();
    }

    BankImageAssembler::BankImageAssembler (const BankTags& t, std::size_t expectedBytes)
        : tags (t)
    {
        image.reserve (expectedBytes);
        append (headTag (tags));
    }

    void BankImageAssembler::append (const std::string& characters)
    {
        image.insert (image.end(), characters.begin(), characters.end());
    }

    void BankImageAssembler::addEmptySlot (int id)
    {
        // A length of 0 keeps the filler from being called, so the slot is just its tags; its id
        // still counts for the ascending order.
        addObject (id, 0, [] (RecordWriter&) {});
    }

    void BankImageAssembler::addObject (int id, std::size_t recordBytes, const RecordFiller& fill)
    {
        // The program's loader finds ids in one forward scan, so they must ascend.
        if (id <= lastId)
            throw std::logic_error ("bank image ids must ascend: " + std::to_string (id));

        lastId = id;
        append (beginTag (tags, id));
        append (innerBeginTag (tags));

        const std::size_t start = image.size();
        image.resize (start + recordBytes, 0);

        if (recordBytes > 0)
        {
            // The pointer is taken after the resize, which may move the buffer. The filler writes
            // straight into the image, so it must not add objects to this assembler meanwhile.
            RecordWriter record (image.data() + start, recordBytes);
            fill (record);
        }

        append (innerEndTag (tags));
        append (endTag (tags, id));
    }

    std::vector<std::uint8_t> BankImageAssembler::finish()
    {
        append (tailTag (tags));
        // A member is not moved implicitly on return; without std::move the whole image would be
        // copied.
        return std::move (image);
    }

} // namespace bankgen
