#include <gtest/gtest.h>

#include "model/BankClasses.h"
#include "model/ObjMultiClass.h"
#include "support/FactoryModel.h"

// Every zone of every factory setup is a zone a player can play at once: active, with every
// field the setup editor shows inside the range the editor gives it, so that the value shown
// is the zone's own and not one pushed to the nearest end of the range.
TEST (FactorySetups, EveryZonePlaysWithFieldsInTheEditorsRanges)
{
    struct Field
    {
        const char* name;
        int number; // the zone's numbered head and tail fields
        int low, high;
    };
    const Field fields[] = {
        { "Status (Active)", 2, 2, 2 },    { "Channel", 3, 1, 16 },
        { "Destination", 4, 1, 3 },        { "Pitch Bend Up", 5, -1, 127 },
        { "MIDI Bank", 11, 0, 127 },       { "MIDI Program", 12, 0, 127 },
        { "Entry Prog Change", 13, 0, 1 }, { "Bank Mode", 14, 0, 4 },
        { "Key Zone Low", 17, 0, 127 },    { "Key Zone High", 18, 0, 127 },
        { "Note Map", 19, 0, 12 },         { "Transpose (two octaves at most)", 21, -24, 24 },
        { "Volume", 26, 0, 127 },          { "Pan", 28, 0, 127 },
        { "Scale", 31, -300, 300 },        { "Offset", 33, -128, 127 },
        { "Velocity Low", 34, 0, 126 },    { "Velocity High (every velocity plays)", 35, 127, 127 },
        { "Velocity Curve", 36, 1, 9 },    { "Velocity Mode", 37, 0, 1 },
        { "fixed velocity", 38, 0, 127 },  { "Pitch Bend Down", 95, -1, 127 },
    };

    auto& qor = FactoryModel::get();
    ObjMultiClass buffer;
    int zones = 0;
    juce::StringArray faults;
    for (const int id : qor.setupBank->store.listIds (0, 0))
    {
        if (qor.setupBank->store.objectSize (id) <= 0)
            continue;
        qor.setupBank->loadSetup (id, buffer);
        for (int z = 0; z < 5; ++z, ++zones)
        {
            const auto& zone = *buffer.zones[z];
            const auto where = "setup " + juce::String (id) + " zone " + juce::String (z + 1) + ": ";
            for (const auto& f : fields)
                if (const int value = zone.getZoneParam (f.number); value < f.low || value > f.high)
                    faults.add (where + f.name + " " + juce::String (value));
            if (zone.getZoneParam (17) >= zone.getZoneParam (18))
                faults.add (where + "an empty key range");
            if (zone.getZoneParam (21) % 12 != 0)
                faults.add (where + "Transpose " + juce::String (zone.getZoneParam (21)) + ", not whole octaves");
        }
    }
    EXPECT_GT (zones, 0);
    const int count = faults.size();
    faults.removeRange (10, count);
    EXPECT_EQ (count, 0) << "the first of them:\n" << faults.joinIntoString ("\n");
}
