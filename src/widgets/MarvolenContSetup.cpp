// The parameter control's access to the setup edit buffer, by its group and subIndex.
#include "MarvolenCont.h"

#include "../midi/MidiCntrState.h"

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
        bool writable;
    };
    constexpr LayoutField layoutFields[] = {
        { 27, u8Field ("", 301), u8Field ("", 217), true },    { 29, u8Field ("", 307), u8Field ("", 221), true },
        { 31, u8Field ("", 303), u8Field ("", 219), true },    { 33, u8Field ("", 309), u8Field ("", 223), true },
        { 271, u8Field ("", 312), u8Field ("", 224), true },   { 311, u8Field ("", 313), u8Field ("", 225), true },
        { 272, s16Field ("", 294), s16Field ("", 212), true }, { 312, s16Field ("", 296), s16Field ("", 214), true },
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

    enum class Zone
    {
        none,
        entry,
        slot,
        head,
        tail,
        arpeggiator
    };

    Zone zoneAccess (int group)
    {
        switch (group)
        {
            case 7:
            case 37:
            case 70:
            case 441: return Zone::entry;
            case 39:
            case 41:
            case 111: return Zone::slot;
            case 43: return Zone::head;
            case 35: return Zone::tail;
            case 470: return Zone::arpeggiator;
            default: return Zone::none;
        }
    }

    const CommonByte* findRibbonByte (int subIndex)
    {
        for (const auto& row : ribbonBytes)
            if (row.subIndex == subIndex)
                return &row;
        return nullptr;
    }

    template <typename Row, size_t count> const Row* findGroup (const Row (&rows)[count], int group)
    {
        for (const auto& row : rows)
            if (row.group == group)
                return &row;
        return nullptr;
    }

    // Group 4: the arpeggiator's tempo word of zone 0, split the way the setup pages show it.
    int arpTempoPart (const subObjZone& zone0, int subIndex)
    {
        const int word = zone0.getParam470 (17);
        switch (subIndex)
        {
            case 100: return word >= 2000 ? word / 100 : 19;
            case 101: return word < 2000 ? 1 : 0;
            case 102: return word % 100;
            default: return 0;
        }
    }
} // namespace

void MarvolenCont::readParamFromSetup (int zone)
{
    if (device == nullptr || device->qor.setupEditBuffer == nullptr)
        return;
    auto& setup = *device->qor.setupEditBuffer;
    auto& common = setup.common;

    const auto access = zoneAccess (group);
    // The pages pass one of the sixteen zones; any other index leaves the control as it is.
    if (access != Zone::none && !juce::isPositiveAndBelow (zone, setup.zones.size()))
        return;

    int read = 0;
    if (group == 3)
    {
        if (const auto* row = findRibbonByte (subIndex))
            read = common.readField (u8Field ("", row->offset));
    }
    else if (group == 4)
    {
        if (setup.zones.size() > 0)
            read = arpTempoPart (*setup.zones[0], subIndex);
    }
    else if (const auto* numbered = findGroup (numberedGroups, group))
    {
        read = common.getParam (numbered->firstNumber + subIndex);
    }
    else if (const auto* layoutField = findGroup (layoutFields, group))
    {
        read = common.readField (common.layoutFlag ? layoutField->withFlag : layoutField->withoutFlag);
    }
    else if (access != Zone::none)
    {
        const auto& z = *setup.zones[zone];
        switch (access)
        {
            case Zone::entry: read = z.getEntryParam (subIndex); break;
            case Zone::slot: read = z.getSlotParam (subIndex); break;
            case Zone::head: read = z.getZoneParam (subIndex); break;
            case Zone::tail: read = z.getParam35 (firstTailNumber + subIndex); break;
            case Zone::arpeggiator: read = z.getParam470 (subIndex); break;
            case Zone::none: break;
        }
    }

    setParamValue (read);
}

void MarvolenCont::writeParamToSetup (int zone)
{
    if (device == nullptr || device->qor.setupEditBuffer == nullptr)
        return;
    auto& setup = *device->qor.setupEditBuffer;
    auto& common = setup.common;

    const auto access = zoneAccess (group);
    if (access != Zone::none && !juce::isPositiveAndBelow (zone, setup.zones.size()))
        return;

    if (group == 3)
    {
        if (const auto* row = findRibbonByte (subIndex))
            common.writeField (u8Field ("", row->offset), value);
    }
    else if (const auto* numbered = findGroup (numberedGroups, group))
    {
        // The common part itself decides which numbers it stores.
        common.setParam (numbered->firstNumber + subIndex, value);
    }
    else if (const auto* layoutField = findGroup (layoutFields, group))
    {
        if (layoutField->writable)
            common.writeField (common.layoutFlag ? layoutField->withFlag : layoutField->withoutFlag, value);
    }
    else if (access == Zone::entry)
    {
        setup.zones[zone]->setEntryParam (subIndex, value);
    }
    else if (access == Zone::slot)
    {
        setup.zones[zone]->setSlotParam (subIndex, value);
    }
    else if (access == Zone::head)
    {
        for (int number : writableZoneNumbers)
            if (number == subIndex)
                setup.zones[zone]->setZoneParam (subIndex, value);
    }
}
