#pragma once

#include "Bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bankgen
{

    // How one object type frames its records inside a bank image.
    struct BankTags
    {
        int typeCode;
        const char* name;        // five characters, e.g. "Prog*"
        const char* beginPrefix; // ten characters, followed by the four id digits
        const char* innerBegin;  // ten characters, or nullptr for the one-tag types
        const char* innerEnd;
    };

    const BankTags& bankTagsFor (int typeCode);

    std::string headTag (const BankTags& tags); // "Prog*Bank>"
    std::string tailTag (const BankTags& tags); // "<Prog*Bank"
    std::string beginTag (const BankTags& tags, int id);
    std::string endTag (const BankTags& tags, int id);
    std::string innerBeginTag (const BankTags& tags);
    std::string innerEndTag (const BankTags& tags);

    // Tag bytes around one record: 48 for programs, setups and FX chains, 28 for the others.
    std::size_t tagBytesPerObject (const BankTags& tags);

    constexpr std::size_t headTagLength = 10;
    constexpr std::size_t tailTagLength = 10;
    constexpr std::size_t idTagLength = 14;

    // Appends objects in ascending id order to one bank image.
    class BankImageAssembler final
    {
    public:
        using RecordFiller = std::function<void (RecordWriter&)>;

        BankImageAssembler (const BankTags& tags, std::size_t expectedBytes);

        void addEmptySlot (int id);
        void addObject (int id, std::size_t recordBytes, const RecordFiller& fill);

        std::vector<std::uint8_t> finish();

    private:
        void append (const std::string& characters);

        const BankTags& tags;
        std::vector<std::uint8_t> image;
        int lastId = 0;
    };

} // namespace bankgen
