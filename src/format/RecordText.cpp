/*
 * Turns fixed-width name fields into strings by dropping the bytes a chosen character set
 * excludes, and maps category numbers to fixed texts.
 */
#include "RecordText.h"

#include <iterator>

namespace RecordText
{
    namespace
    {
        bool takes (Characters kept, int c) noexcept
        {
            switch (kept)
            {
                case Characters::ascii: return c >= 1 && c <= 127;
                case Characters::printable: return c >= 0x20 && c < 0x7F;
                case Characters::latin1: return c != 0;
            }
            return false;
        }
    } // namespace

    std::string name (const ByteView& bytes, int64_t base, const RecordField& field, Characters kept)
    {
        std::string text;
        // A byte not taken does not end the loop: 'A', 0, 'B' gives "AB". Positions past the data
        // read as 0, which no set takes.
        for (int i = 0; i < field.size; ++i)
            if (const int c = bytes.byte (base + field.offset + i); takes (kept, c))
                text += (char) c;
        return text;
    }

    const char* programCategory (int value) noexcept
    {
        static const char* const names[] = { "-----------", "PIANO", "E. PIANO",    "CLAV",      "ORGAN", "STRINGS/PAD",
                                             "BRASS/WIND",  "SYNTH", "GUITAR/BASS", "DRUM/PERC", "MISC",  "FM" };
        // A negative value is refused too, since it would index before the array.
        return value >= 0 && value < (int) std::size (names) ? names[value] : nullptr;
    }
} // namespace RecordText
