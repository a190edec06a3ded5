/*
 * Assembles a bank image from a BankFormat, with the tag strings supplied by the BankImage
 * functions. Construction writes the head tag, each added object or empty slot appends one framed
 * record under a higher id than the last, and finish adds the tail tag and gives the buffer away,
 * so it is called once, at the end.
 */
#include "BankImageAssembler.h"

#include <stdexcept>
#include <utility>

namespace bankgen
{

    const BankFormat& bankFormatFor (int typeCode)
    {
        if (const auto* format = findBankFormat (typeCode))
            return *format;

        throw std::logic_error ("no bank image format for type " + std::to_string (typeCode));
    }

    BankImageAssembler::BankImageAssembler (const BankFormat& f, std::size_t expectedBytes)
        : format (f)
    {
        // This only reserves room: too low a figure costs a reallocation and does not change the
        // image.
        image.reserve (expectedBytes);
        append (BankImage::headTag (format));
    }

    void BankImageAssembler::append (const std::string& characters)
    {
        image.insert (image.end(), characters.begin(), characters.end());
    }

    void BankImageAssembler::addEmptySlot (int id)
    {
        addObject (id, 0, [] (RecordWriter&) {});
    }

    void BankImageAssembler::addObject (int id, std::size_t recordBytes, const RecordFiller& fill)
    {
        // The program's loader finds ids in one forward scan, so they must ascend.
        if (id <= lastId)
            throw std::logic_error ("bank image ids must ascend: " + std::to_string (id));

        // The tags have room for four digits only; a wider id would corrupt every tag.
        if (id > BankImage::maximumTagId)
            throw std::logic_error ("object id out of the four-digit range: " + std::to_string (id));

        // Set after both checks, so a refused id leaves the order and the image as they were. As
        // lastId starts at 0, the first id must be at least 1.
        lastId = id;
        append (BankImage::beginTag (format, id));
        append (BankImage::innerBeginTag (format));

        const std::size_t start = image.size();
        image.resize (start + recordBytes, 0);

        if (recordBytes > 0)
        {
            RecordWriter record (image.data() + start, recordBytes);
            fill (record);
        }

        append (BankImage::innerEndTag (format));
        append (BankImage::endTag (format, id));
    }

    std::vector<std::uint8_t> BankImageAssembler::finish()
    {
        append (BankImage::tailTag (format));
        return std::move (image);
    }

} // namespace bankgen
