#include "PinnedObjects.h"

#include "FxChainBuilder.h"
#include "ProgramBuilder.h"
#include "Random.h"
#include "SetupBuilder.h"

namespace bankgen
{

    namespace
    {

        // Program 1, the one every channel plays after start-up: 20 layers, so its table block
        // starts at 6,610; 19 named controllers in 592 bytes (6,610 to 7,201), then 41 parameter
        // rows in 168 bytes.
        void buildProgram1 (RecordWriter& record, Random& random, const FactoryContext& context)
        {
            ProgramShape shape;
            shape.layers = 20;
            shape.category = 1;
            shape.variant = 2;
            shape.controllers = namedControllersFilling (19, 592 - 4 - 19 * 8, random);
            shape.rows = parameterRows (41, shape.controllers, random);
            writeProgram (record, "Zerva Concert Grand", shape, random, context);
        }

        // Setup 1, loaded into the setup editor at start: zones of 3,001, 2,032, 3,017, 3,013 and
        // 3,021 bytes. Zone 0: 19 full entries and 9 short ones, 10 full slots and 20 short ones,
        // typed items of type 0, an arpeggiator with empty variable blocks and 14 tail entries;
        // its first entry plays program 130 at level 100, and it sends level 127 and pan 64.
        void buildSetup1 (RecordWriter& record, Random& random, const FactoryContext& context)
        {
            ZoneShape first;
            first.fullEntries = entryPattern (FactorySetup::standardEntryCount, 19, random);
            first.fullSlots = slotPattern (30, 10, random);
            first.itemType = 0;
            first.arpPattern = false;
            first.arpSpans = { 0, 0, 0, 0 };
            first.tailEntries = 14;
            first.level = 127;
            first.pan = 64;
            first.firstProgram = 130;
            first.firstLevel = 100;

            auto shape =
                setupShapeForZones ({ 2032, 3017, 3013, 3021 }, FactorySetup::standardEntryCount, random, context);
            shape.zones.insert (shape.zones.begin(), first);
            writeSetup (record, "Zerva Stage Split", shape, random, context);
        }

        // The one factory setup whose zones hold 25 entries instead of 28.
        void buildShortEntrySetup (RecordWriter& record, Random& random, const FactoryContext& context)
        {
            const auto shape = fitSetupShape (record.size(), FactorySetup::shortEntryCount, random, context);
            writeSetup (record, "Compact Five Zones", shape, random, context);
        }

        void buildChainWith (RecordWriter& record, Random& random, int presetId, int parameters, const char* name)
        {
            ChainShape shape;
            shape.effects.push_back ({ presetId, parameters });
            writeChain (record, name, shape, random);
        }
    } // namespace

    const std::vector<PinnedObject>& pinnedObjects()
    {
        static const std::vector<PinnedObject> objects{
            { 138, 1, 7680, buildProgram1 },
            { 155, 1, 15360, buildSetup1 },
            { 155, 7, 12800, buildShortEntrySetup },
            // FX chains 1 and 2: a single reverb each, 13 and 35 parameters, so their lists end
            // at 414 and 458.
            { 156, 1, 480,
              [] (RecordWriter& r, Random& random, const FactoryContext&)
              { buildChainWith (r, random, 4, 13, "Warm Hall"); } },
            { 156, 2, 540,
              [] (RecordWriter& r, Random& random, const FactoryContext&)
              { buildChainWith (r, random, 6, 35, "Bright Plate"); } },
        };
        return objects;
    }

    std::vector<int> referencedIds (int typeCode)
    {
        // Setup 1's first zone entry plays program 130.
        if (typeCode == 138)
            return { 130 };

        return {};
    }

} // namespace bankgen
