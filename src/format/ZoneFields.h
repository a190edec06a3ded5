/*
 * Maps the numbers that address values in a zone record to the bytes that hold them. A lookup has
 * to pick the table by block code before it searches for the number, because numbers repeat
 * between tables: 2 is in both the head and the arpeggiator table. The row found gives an offset
 * and, for the zone tables, the position it counts from and how the shown value is derived.
 * Everything here is a compile-time constant, so there is no state to keep.
 */
#pragma once

#include "RecordFields.h"

// The numbered fields of a zone record, as the setup editor's controls address them: the zone
// head and tail, the tail fields, the arpeggiator block, and the fields of one entry and of one
// slot. Numbers not in a table have no field.
namespace ZoneFields
{
    // What a field's offset counts from. The tail and the arpeggiator block follow lists of
    // varying length, so their positions differ between zones and must come from a walk of the
    // zone before such a field can be reached.
    enum class Base
    {
        zoneStart,
        // ZoneWalk::tail. Level and pan, at 56 and 60, are the bytes after the controller numbers
        // of the first two 4-byte tail entries, which start at 54 and 58, so they mean volume and
        // pan while those two controllers come first.
        tail,
        // ZoneWalk::arpBase, 5 bytes past the end of the typed items.
        arpeggiator
    };

    // How the shown value differs from the stored one. Tail number 276 gives the raw value at
    // offset 19 and 292 the tempo made from the same bytes: a stored 12000 shows as 120.
    enum class Derived
    {
        none,
        tempo,        // hundredths stored; a value below 20 or missing shows the default 120
        // Arpeggiator numbers 17 and 18 share offset 16: a stored 1234 is 1234 for the first and
        // 34 for the second.
        lastTwoDigits // the number modulo 100
    };

    // Two numbers may name one place: 272 and 274 both lie at tail offset 17, so a write through
    // one changes what the other reads.
    struct ZoneField
    {
        int number;
        Base base;
        RecordField field;
        Derived derived = Derived::none;
    };

    // Zone head and tail, block code 43.
    inline constexpr ZoneField headFields[] = {
        { 2, Base::zoneStart, s8Field ("", 2) },    { 3, Base::zoneStart, u8Field ("", 3) },
        { 4, Base::zoneStart, s8Field ("", 5) },    { 5, Base::zoneStart, s8Field ("", 6) },
        { 11, Base::zoneStart, s16Field ("", 11) }, { 12, Base::zoneStart, u8Field ("", 13) },
        { 13, Base::zoneStart, s8Field ("", 14) },  { 14, Base::zoneStart, s8Field ("", 15) },
        { 17, Base::zoneStart, u8Field ("", 18) },  { 18, Base::zoneStart, u8Field ("", 19) },
        { 19, Base::zoneStart, s8Field ("", 20) },  { 21, Base::zoneStart, s16Field ("", 21) },
        { 22, Base::zoneStart, s8Field ("", 23) },  { 26, Base::tail, s8Field ("level", 56) },
        { 28, Base::tail, s8Field ("pan", 60) },    { 31, Base::zoneStart, s16Field ("", 27) },
        { 33, Base::zoneStart, s16Field ("", 29) }, { 34, Base::zoneStart, u8Field ("", 31) },
        { 35, Base::zoneStart, u8Field ("", 32) },  { 36, Base::zoneStart, u8Field ("", 33) },
        { 37, Base::zoneStart, u8Field ("", 34) },  { 38, Base::zoneStart, u8Field ("", 35) },
        { 93, Base::tail, s16Field ("", 45) },      { 95, Base::tail, s8Field ("", 47) },
    };

    // Tail fields, block code 35.
    inline constexpr ZoneField tailFieldTable[] = {
        { 257, Base::tail, s8Field ("", 2) },   { 260, Base::tail, s32Field ("", 3) },
        { 262, Base::tail, s8Field ("", 7) },   { 263, Base::tail, s8Field ("", 8) },
        { 264, Base::tail, s8Field ("", 9) },   { 265, Base::tail, s8Field ("", 10) },
        { 266, Base::tail, s8Field ("", 11) },  { 267, Base::tail, s8Field ("", 12) },
        { 268, Base::tail, s8Field ("", 13) },  { 269, Base::tail, s8Field ("", 14) },
        { 270, Base::tail, s8Field ("", 15) },  { 271, Base::tail, s8Field ("", 16) },
        { 272, Base::tail, s8Field ("", 17) },  { 273, Base::tail, s8Field ("", 18) },
        { 274, Base::tail, s8Field ("", 17) },  { 275, Base::tail, s8Field ("", 18) },
        { 276, Base::tail, s16Field ("", 19) }, { 278, Base::tail, s8Field ("", 23) },
        { 281, Base::tail, s32Field ("", 27) }, { 285, Base::tail, s32Field ("", 31) },
        { 288, Base::tail, s8Field ("", 33) },  { 290, Base::tail, s16Field ("", 34) },
        { 291, Base::tail, s16Field ("", 36) }, { 292, Base::tail, s16Field ("tempo", 19), Derived::tempo },
    };

    // Arpeggiator block, block code 470.
    inline constexpr ZoneField arpFields[] = {
        { 1, Base::arpeggiator, u8Field ("", 13) },
        { 2, Base::arpeggiator, u8Field ("", 15) },
        { 3, Base::arpeggiator, u8Field ("", 37) },
        { 4, Base::arpeggiator, u8Field ("", 39) },
        { 5, Base::arpeggiator, u8Field ("", 5) },
        { 6, Base::arpeggiator, u8Field ("", 4) },
        { 7, Base::arpeggiator, u8Field ("", 7) },
        { 8, Base::arpeggiator, u8Field ("", 23) },
        { 9, Base::arpeggiator, s8Field ("", 41) },
        { 11, Base::arpeggiator, u8Field ("", 8) },
        { 12, Base::arpeggiator, s8Field ("", 21) },
        { 13, Base::arpeggiator, u8Field ("", 22) },
        { 14, Base::arpeggiator, u8Field ("", 26) },
        { 15, Base::arpeggiator, u8Field ("", 45) },
        { 16, Base::arpeggiator, u8Field ("", 6) },
        { 17, Base::arpeggiator, u16Field ("", 16) },
        { 18, Base::arpeggiator, u16Field ("", 16), Derived::lastTwoDigits },
        { 19, Base::arpeggiator, u8Field ("", 18) },
        { 20, Base::arpeggiator, u8Field ("", 19) },
        { 21, Base::arpeggiator, u8Field ("", 11) },
    };

    // A field of a repeated item. It carries no base because the caller supplies the start of the
    // chosen entry or slot. The offsets suit full-size items: a short entry has bytes 0 to 2, so
    // number 7, at offset 2, is the one entry field inside it.
    struct ItemField
    {
        int number;
        RecordField field;
    };

    // Fields of an entry (block codes 7, 37, 70, 441), from the entry's first byte.
    inline constexpr ItemField entryFields[] = {
        { 0, s16Field ("program", 3) }, { 2, s16Field ("level", 13) }, { 3, s16Field ("", 15) },
        { 4, s8Field ("", 20) },        { 5, s8Field ("", 22) },       { 6, s8Field ("", 17) },
        { 7, s8Field ("", 2) },
    };

    // Fields of a slot (block codes 39, 41, 111), from the slot's first byte.
    inline constexpr ItemField slotFields[] = {
        { 0, s16Field ("", 4) },  { 2, s16Field ("", 24) }, { 3, s16Field ("", 26) }, { 4, s8Field ("", 32) },
        { 5, s8Field ("", 34) },  { 6, s8Field ("", 2) },   { 7, s8Field ("", 3) },   { 8, s8Field ("", 53) },
        { 9, s8Field ("", 54) },  { 10, s8Field ("", 45) }, { 11, s8Field ("", 46) }, { 12, s8Field ("", 47) },
        { 13, s8Field ("", 48) }, { 14, s8Field ("", 49) }, { 15, s8Field ("", 50) }, { 16, s8Field ("", 51) },
        { 17, s8Field ("", 52) }, { 18, s8Field ("", 44) }, { 19, s8Field ("", 53) },
    };
} // namespace ZoneFields
