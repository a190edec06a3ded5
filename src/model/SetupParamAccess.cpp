#include "SetupParamAccess.h"

#include "ObjMultiClass.h"

namespace
{
    // Group 3: single unsigned bytes of the common part, the same in both layouts.
    struct CommonByte
    {
        int subIndex;
        int offset;
    };
    constexpr CommonByte ribbonBytes[] = { { 15, 38 }, { 16, 39 }, { 22, 46 }, { 24, 48 }, { 26, 26 },
                                           { 27, 27 }, { 28, 28 }, { 30, 30 }, { 31, 31 }, { 32, 32 },
                                           { 34, 34 }, { 35, 35 }, { 36, 36 } };

    // Groups that name one field of the common part, at one position when the layout flag is
    // set and another when it is clear.
    struct LayoutField
    {
        int group;
        RecordField withFlag;
        RecordField withoutFlag;
    };
    constexpr LayoutField layoutFields[] = {
        { 27, u8Field ("", 301), u8Field ("", 217) },    { 29, u8Field ("", 307), u8Field ("", 221) },
        { 31, u8Field ("", 303), u8Field ("", 219) },    { 33, u8Field ("", 309), u8Field ("", 223) },
        { 271, u8Field ("", 312), u8Field ("", 224) },   { 311, u8Field ("", 313), u8Field ("", 225) },
        { 272, s16Field ("", 294), s16Field ("", 212) }, { 312, s16Field ("", 296), s16Field ("", 214) },
    };

    // Common parameters reached through the setup parameter numbers.
    struct NumberedGroup
    {
        int group;
        int firstNumber;
    };
    constexpr NumberedGroup numberedGroups[] = { { 13, 3000 }, { 17, 3300 }, { 19, 3100 }, { 23, 3400 }, { 25, 3200 } };

    // The zone's tail fields (riff, tempo) are numbered from 256; a control's subIndex, one
    // byte, holds the number past that.
    constexpr int firstTailNumber = 256;

    // Zone parameters (group 43) that a control may write back; the zone writes each where
    // getZoneParam reads it, the 16-bit ones high byte first.
    constexpr int writableZoneNumbers[] = { 2,  3,  4,  11, 12, 13, 14, 17, 18, 19, 21,
                                            22, 26, 28, 31, 33, 34, 35, 36, 37, 38, 93 };

    enum class Where
    {
        nowhere,
        commonField,  // field: a fixed place of the common part
        commonNumber, // number: a setup parameter number of the common part
        arpTempo,     // number: which part of zone 0's arpeggiator tempo word
        zoneEntry,
        zoneSlot,
        zoneHead,
        zoneTail,
        zoneArpeggiator
    };

    struct Place
    {
        Where where = Where::nowhere;
        RecordField field{};
        int number = 0;
    };

    Where zoneList (int group)
    {
        switch (group)
        {
            case 7:
            case 37:
            case 70:
            case 441: return Where::zoneEntry;
            case 39:
            case 41:
            case 111: return Where::zoneSlot;
            case 43: return Where::zoneHead;
            case 35: return Where::zoneTail;
            case 470: return Where::zoneArpeggiator;
            default: return Where::nowhere;
        }
    }

    template <typename Row, size_t count> const Row* findGroup (const Row (&rows)[count], int group)
    {
        for (const auto& row : rows)
            if (row.group == group)
                return &row;
        return nullptr;
    }

    // Nothing when a zone list names a zone the setup does not hold.
    std::optional<Place> locate (const ObjMultiClass& setup, const ParamAddress& a, int zone)
    {
        if (const auto list = zoneList (a.group); list != Where::nowhere)
        {
            if (!juce::isPositiveAndBelow (zone, setup.zones.size()))
                return std::nullopt;
            const int number = list == Where::zoneTail ? firstTailNumber + a.subIndex : a.subIndex;
            return Place{ list, {}, number };
        }
        if (a.group == 3)
        {
            for (const auto& row : ribbonBytes)
                if (row.subIndex == a.subIndex)
                    return Place{ Where::commonField, u8Field ("", row.offset), 0 };
            return Place{};
        }
        if (a.group == 4)
            return Place{ Where::arpTempo, {}, a.subIndex };
        if (const auto* numbered = findGroup (numberedGroups, a.group))
            return Place{ Where::commonNumber, {}, numbered->firstNumber + a.subIndex };
        if (const auto* f = findGroup (layoutFields, a.group))
            return Place{ Where::commonField, setup.common.layoutFlag ? f->withFlag : f->withoutFlag, 0 };
        return Place{};
    }

    // Group 4: the arpeggiator's tempo word of zone 0, split the way the setup pages show it.
    int arpTempoPart (const subObjZone& zone0, int part)
    {
        const int word = zone0.getParam470 (17);
        switch (part)
        {
            case 100: return word >= 2000 ? word / 100 : 19;
            case 101: return word < 2000 ? 1 : 0;
            case 102: return word % 100;
            default: return 0;
        }
    }
} // namespace

std::optional<int> SetupParamAccess::read (const ObjMultiClass& setup, const ParamAddress& address, int zone)
{
    const auto place = locate (setup, address, zone);
    if (!place)
        return std::nullopt;

    switch (place->where)
    {
        case Where::commonField: return setup.common.readField (place->field);
        case Where::commonNumber: return setup.common.getParam (place->number);
        case Where::arpTempo: return setup.zones.isEmpty() ? 0 : arpTempoPart (*setup.zones[0], place->number);
        case Where::zoneEntry: return setup.zones[zone]->getEntryParam (place->number);
        case Where::zoneSlot: return setup.zones[zone]->getSlotParam (place->number);
        case Where::zoneHead: return setup.zones[zone]->getZoneParam (place->number);
        case Where::zoneTail: return setup.zones[zone]->getParam35 (place->number);
        case Where::zoneArpeggiator: return setup.zones[zone]->getParam470 (place->number);
        case Where::nowhere: break;
    }
    return 0;
}

void SetupParamAccess::write (ObjMultiClass& setup, const ParamAddress& address, int zone, int value)
{
    const auto place = locate (setup, address, zone);
    if (!place)
        return;

    switch (place->where)
    {
        case Where::commonField: setup.common.writeField (place->field, value); break;
        // The common part itself decides which numbers it stores.
        case Where::commonNumber: setup.common.setParam (place->number, value); break;
        case Where::zoneEntry: setup.zones[zone]->setEntryParam (place->number, value); break;
        case Where::zoneSlot: setup.zones[zone]->setSlotParam (place->number, value); break;
        case Where::zoneHead:
            for (int number : writableZoneNumbers)
                if (number == place->number)
                    setup.zones[zone]->setZoneParam (place->number, value);
            break;
        // Shown only: the tempo split, the zone's tail and its arpeggiator list are written by
        // their own editors.
        case Where::arpTempo:
        case Where::zoneTail:
        case Where::zoneArpeggiator:
        case Where::nowhere: break;
    }
}

std::optional<int> SetupParamAccess::commonByteOf (const ParamAddress& address)
{
    if (address.group != 3)
        return std::nullopt;
    for (const auto& row : ribbonBytes)
        if (row.subIndex == address.subIndex)
            return row.offset;
    return std::nullopt;
}
