#pragma once

#include <string>

#include "ObjTypeCode.h"
#include "RecordFields.h"

// How names and category bytes of the instrument's records read as text. A name is a padded
// run of bytes with no terminator: a byte the reader does not take is skipped, not an end.
namespace RecordText
{
    // Which bytes of a name become characters; the others are skipped.
    enum class Characters
    {
        ascii,     // 1 to 127, as the banks and the edit buffers show their names
        printable, // 0x20 to 0x7E: control bytes left out as well
        latin1,    // every byte but 0, one ISO 8859-1 character each
    };

    // The name every object record begins with.
    constexpr RecordField recordName = textField ("name", 0, bankNameLength);

    // The text field at base + its offset, byte by byte with the zero rule; one byte per
    // character (ISO 8859-1 for the latin1 reading).
    std::string name (const ByteView& bytes, int64_t base = 0, const RecordField& field = recordName,
                      Characters kept = Characters::ascii);

    // The name of a program category value: "-----------" for 0, "PIANO" to "FM" for 1 to 11;
    // nullptr for any other value.
    const char* programCategory (int value) noexcept;
} // namespace RecordText
