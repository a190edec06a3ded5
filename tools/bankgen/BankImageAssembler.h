#pragma once

#include "Bytes.h"

#include "format/BankImage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bankgen
{

    // The bank image format of a type; stops the run for a type without one.
    const BankFormat& bankFormatFor (int typeCode);

    // Appends objects in ascending id order to one bank image.
    class BankImageAssembler final
    {
    public:
        using RecordFiller = std::function<void (RecordWriter&)>;

        BankImageAssembler (const BankFormat& format, std::size_t expectedBytes);

        void addEmptySlot (int id);
        void addObject (int id, std::size_t recordBytes, const RecordFiller& fill);

        std::vector<std::uint8_t> finish();

    private:
        void append (const std::string& characters);

        const BankFormat& format;
        std::vector<std::uint8_t> image;
        int lastId = 0;
    };

} // namespace bankgen
