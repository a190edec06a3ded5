/*
 * Turns the layout table into finished bank images, one per layout and in table order. Each type
 * is planned first, so the ids and sizes of all records are settled before a byte is written. The
 * id lists of three of those plans go into a shared context, which the builders receive read-only.
 * The type 156 image is built ahead of the rest and parsed again to complete that context. Each
 * record gets its own random generator, so this change of order does not disturb the random values
 * of the others.
 */
#include "FactoryBanks.h"

#include "BankImageAssembler.h"
#include "BankPlanner.h"
#include "FxChainBuilder.h"
#include "ImageChecks.h"
#include "PinnedObjects.h"
#include "PlainBuilders.h"
#include "ProgramBuilder.h"
#include "Random.h"
#include "Readers.h"
#include "SetupBuilder.h"

#include <map>
#include <stdexcept>
#include <string>

namespace bankgen
{

    namespace
    {
        using TypeBuilder = void (*) (int id, RecordWriter& record, Random& random, const FactoryContext& context);

        struct DefaultBuilder
        {
            int typeCode;
            TypeBuilder build;
        };

        // The lambdas level out the builders' differing parameter lists: type 103 alone uses the
        // id, and it alone takes no context. They capture nothing, which is what lets them convert
        // to the plain function pointer TypeBuilder.
        const DefaultBuilder defaultBuilders[] = {
            { 138, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildProgram (r, g, c); } },
            { 155, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildSetup (r, g, c); } },
            { 156, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildFxChain (r, g, c); } },
            { 133, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildKeyMap (r, g, c); } },
            { 103,
              [] (int id, RecordWriter& r, Random& g, const FactoryContext&) { buildIntonationTable (id, r, g); } },
            { 163, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildShiftPattern (r, g, c); } },
            { 164, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildVelocityPattern (r, g, c); } },
            { 168, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildArpPreset (r, g, c); } },
            { 112, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildSong (r, g, c); } },
            { 149, [] (int, RecordWriter& r, Random& g, const FactoryContext& c) { buildAlgorithm (r, g, c); } },
        };

        // A type without an entry ends the run with a logic_error, even if all its records are
        // pinned, because buildImage asks for the builder before it looks at any id.
        TypeBuilder defaultBuilderFor (int typeCode)
        {
            for (const auto& entry : defaultBuilders)
                if (entry.typeCode == typeCode)
                    return entry.build;

            throw std::logic_error ("no record builder for type " + std::to_string (typeCode));
        }

        const PinnedObject* findPinned (int typeCode, int id)
        {
            for (const auto& pinned : pinnedObjects())
                if (pinned.typeCode == typeCode && pinned.id == id)
                    return &pinned;

            return nullptr;
        }

        // Gives the planner the fixed sizes by id. If an id were pinned twice for one type, the
        // last size would win here while findPinned takes the first builder, so a pair of type and
        // id must appear once.
        std::map<int, int> pinnedSizes (int typeCode)
        {
            std::map<int, int> sizes;

            for (const auto& pinned : pinnedObjects())
                if (pinned.typeCode == typeCode)
                    sizes[pinned.id] = pinned.recordBytes;

            return sizes;
        }

        std::vector<std::uint8_t> buildImage (const FactoryLayout& layout, const BankPlan& plan,
                                              const FactoryContext& context)
        {
            const int type = layout.typeCode;
            const TypeBuilder typeBuilder = defaultBuilderFor (type);
            BankImageAssembler assembler (bankFormatFor (type), layout.imageBytes);

            // Ids without a record still get a slot: type 103 lists 132 ids but holds 18 records,
            // which leaves 114 empty slots.
            for (const int id : tagIdList (layout))
            {
                const int bytes = plan.recordBytes (id);

                if (bytes == 0)
                {
                    assembler.addEmptySlot (id);
                    continue;
                }

                // Seeded from type and id alone, so an extra random draw in one object cannot
                // shift the sequence of another.
                Random random (seedFor (type, id));
                const PinnedObject* pinned = findPinned (type, id);

                assembler.addObject (id, (std::size_t) bytes,
                                     [&] (RecordWriter& record)
                                     {
                                         try
                                         {
                                             if (pinned != nullptr)
                                                 pinned->build (record, random, context);
                                             else
                                                 typeBuilder (id, record, random, context);
                                         }
                                         catch (const std::exception& e)
                                         {
                                             // Adds type and id to the message, since a builder is
                                             // not told which pinned object or type it works for.
                                             // The exception leaves as a runtime_error whatever
                                             // its type was.
                                             throw std::runtime_error ("type " + std::to_string (type) + " object " +
                                                                       std::to_string (id) + ": " + e.what());
                                         }
                                     });
            }

            return assembler.finish();
        }

        // Takes the ids from the finished image, so they reflect the bytes as written. Empty slots
        // get no entry, so a lookup must allow for a missing chain id.
        std::map<int, std::vector<int>> parameterIdsByChain (const FactoryLayout& layout,
                                                             const std::vector<std::uint8_t>& image)
        {
            std::map<int, std::vector<int>> ids;
            ParsedImage parsed (layout, image);
            CheckReport ignored;

            // A broken image is reported by the self-check; programs then simply find no names.
            if (!parsed.parse (ignored))
                return ids;

            for (const auto& slot : parsed.slots())
                if (slot.bytes > 0)
                    ids[slot.id] = chainParameterIds (parsed.record (slot));

            return ids;
        }
    } // namespace

    std::vector<FactoryImage> buildFactoryImages()
    {
        std::map<int, BankPlan> plans;

        for (const auto& layout : factoryLayouts())
            plans.emplace (layout.typeCode,
                           BankPlan (layout, pinnedSizes (layout.typeCode), referencedIds (layout.typeCode)));

        FactoryContext context;
        // These lists must be filled before the first buildImage call, which hands the context on
        // as it is then. at() throws out_of_range if the table lacks one of the three types.
        context.programIds = plans.at (138).recordIds();
        context.fxChainIds = plans.at (156).recordIds();
        context.keyMapIds = plans.at (133).recordIds();

        // The chains come first: the programs' parameter tables refer to what they name.
        std::map<int, std::vector<std::uint8_t>> built;

        // Programs (138) stand before chains (156) in the table, so building in plain table order
        // would give them an empty parameter map.
        for (const auto& layout : factoryLayouts())
            if (layout.typeCode == 156)
            {
                built[156] = buildImage (layout, plans.at (156), context);
                context.fxChainParameterIds = parameterIdsByChain (layout, built[156]);
            }

        std::vector<FactoryImage> images;

        for (const auto& layout : factoryLayouts())
        {
            const auto done = built.find (layout.typeCode);
            // Moves the chain image out instead of building it twice. The layout pointer refers to
            // the static table and stays valid after the return.
            images.push_back ({ &layout, done != built.end()
                                             ? std::move (done->second)
                                             : buildImage (layout, plans.at (layout.typeCode), context) });
        }

        return images;
    }

} // namespace bankgen
