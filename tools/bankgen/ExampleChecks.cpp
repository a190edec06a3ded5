/*
 * Compares chosen objects of the generated banks with figures fixed in the code, then confirms
 * that referenced and pinned objects are present. checkWorkedExamples goes through a table of type
 * code, id and check function, finds each record and hands it over with an Expectations object
 * that puts the object's name before each failure. The check functions read through shared
 * walkers, decoders and field tables, so a failure can come from the generated bytes or from a
 * change in those readers.
 */
#include "ExampleChecks.h"

#include "PinnedObjects.h"
#include "Readers.h"

#include "format/FxChainRecord.h"
#include "format/ProgramLayout.h"
#include "format/ZoneFields.h"
#include "format/ZoneWalk.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bankgen
{

    namespace
    {
        // Collects the differences between what an object holds and what the example says.
        class Expectations final
        {
        public:
            Expectations (CheckReport& r, std::string s)
                : report (r)
                , subject (std::move (s))
            {
            }

            // A mismatch is reported and the check goes on, so one run can list several wrong
            // figures for an object.
            void equal (const char* what, long long actual, long long expected)
            {
                if (actual != expected)
                    report.fail (subject + ": " + what + " is " + std::to_string (actual) + ", expected " +
                                 std::to_string (expected));
            }

        private:
            CheckReport& report;
            std::string subject;
        };

        // The figures hang together: the list starts at 6610 and takes 592 bytes, so its last byte
        // is 6610 + 592 - 1 = 7201. Changing the start or the length means changing the last byte
        // with it.
        void program1 (const ByteView& program, Expectations& expect)
        {
            const VptView vpt = readVpt (program);
            expect.equal ("layer count", program.read (0, ProgramLayout::layerCount), 20);
            expect.equal ("table block start", (long long) vpt.start, 6610);
            expect.equal ("named controllers", vpt.entries, 19);
            expect.equal ("named-controller list bytes", (long long) vpt.listBytes, 592);
            expect.equal ("parameter table bytes", (long long) vpt.tableBytes, 168);
            expect.equal ("last byte of the named-controller list", (long long) (vpt.start + vpt.listBytes - 1), 7201);
        }

        void setup1 (const ByteView& setup, Expectations& expect)
        {
            const ZoneIndex index = indexZones (setup);
            // The zones lie back to back, so each offset plus its length gives the next offset:
            // 462 + 3001 = 3463, and 3463 + 2032 = 5495.
            const std::vector<long long> offsets{ 462, 3463, 5495, 8512, 11525 };
            const std::vector<long long> lengths{ 3001, 2032, 3017, 3013, 3021 };
            expect.equal ("zone count", (long long) index.offsets.size(), 5);

            // The second bound keeps the loop inside an index with fewer zones, which the zone
            // count above has already reported.
            for (std::size_t z = 0; z < offsets.size() && z < index.offsets.size(); ++z)
            {
                expect.equal (("zone " + std::to_string (z) + " offset").c_str(), index.offsets[z], offsets[z]);
                expect.equal (("zone " + std::to_string (z) + " length").c_str(), index.lengths[z], lengths[z]);
            }

            // The setup editor walks its own copy of zone 0.
            const auto zone = setup.part (462, 3001);
            // Positions from this walk count from the zone's first byte, so 2820 in the zone is
            // 462 + 2820 = 3282 in the record.
            const ZoneWalk walk = walkZone (zone);
            expect.equal ("zone 0 arpeggiator base", walk.arpBase, 2820);
            expect.equal ("zone 0 tail position", walk.tail, 2889);
            // Together with the tail position this fixes tailFieldsStep: 2934 - 2889 = 45.
            expect.equal ("zone 0 tail fields", walk.tail + ZoneLayout::tailFieldsStep, 2934);
            expect.equal ("zone 0 slot cursor", walk.slotCursor, 1085);
            expect.equal ("zone 0 entry count", walk.entryCount, 28);
            expect.equal ("zone 0 slot count", walk.slotCount, 30);
            expect.equal ("zone 0 tail entries", walk.tailEntryCount, 14);

            // The fields as the setup editor reads them, from the program's own field tables.
            const long long entry0 = ZoneLayout::entryCursor + 8 + 1;
            // Both lookups give -1 for a number missing from its table. That differs from the
            // values expected below, so a lost table row shows up as a failure.
            const auto entryField = [&] (int number)
            {
                const auto* row = findRow (ZoneFields::entryFields, number);
                return row != nullptr ? zone.read (entry0, row->field) : -1;
            };
            const auto tailField = [&] (int number)
            {
                const auto* row = findRow (ZoneFields::headFields, number);
                // A field measured from another base gives -1 as well, since its offset would mean
                // nothing when counted from the tail.
                return row != nullptr && row->base == ZoneFields::Base::tail ? zone.read (walk.tail, row->field) : -1;
            };
            expect.equal ("zone 0 entry 0 field 0", entryField (0), 130);
            expect.equal ("zone 0 entry 0 field 2", entryField (2), 100);
            expect.equal ("zone 0 number 26", tailField (26), 127);
            expect.equal ("zone 0 number 28", tailField (28), 64);
        }

        // Both example chains hold a single effect at 380, so the list end follows from its
        // length: 380 + 34 = 414 for preset id 4, and 380 + 78 = 458 for preset id 6.
        void chainWithOneEffect (const ByteView& chain, Expectations& expect, int presetId, long long length,
                                 long long listEnd)
        {
            const auto decoded = decodeFxChainRecord (chain, (int) chain.size());
            expect.equal ("effect count", decoded.count, 1);

            // The count has been compared by now; without a decoded effect there is no element 0
            // to read.
            if (decoded.effects.empty())
                return;

            expect.equal ("effect start", (long long) decoded.effects[0].start, 380);
            expect.equal ("FX preset id", decoded.effects[0].presetId, presetId);
            expect.equal ("effect length", (long long) decoded.effects[0].length, length);
            expect.equal ("list end", (long long) decoded.listEnd, listEnd);
        }

        struct Example
        {
            int typeCode;
            int id;
            std::function<void (const ByteView&, Expectations&)> check;
        };

        const std::vector<Example>& examples()
        {
            // Built once, on the first call, and handed out by reference afterwards.
            static const std::vector<Example> list{
                { 138, 1, program1 },
                { 155, 1, setup1 },
                { 156, 1, [] (const ByteView& c, Expectations& e) { chainWithOneEffect (c, e, 4, 34, 414); } },
                { 156, 2, [] (const ByteView& c, Expectations& e) { chainWithOneEffect (c, e, 6, 78, 458); } },
            };
            return list;
        }

        // Gives nullptr alike for a type without an image, an id without a slot and a slot without
        // bytes, so callers need a single test for a missing object.
        const RecordSpan* findRecord (const std::map<int, const ParsedImage*>& images, int type, int id)
        {
            const auto image = images.find (type);

            if (image == images.end())
                return nullptr;

            const auto* slot = image->second->find (id);
            return slot != nullptr && slot->bytes > 0 ? slot : nullptr;
        }
    } // namespace

    void checkWorkedExamples (const std::map<int, const ParsedImage*>& imagesByType, CheckReport& report)
    {
        for (const auto& example : examples())
        {
            const std::string subject =
                "type " + std::to_string (example.typeCode) + " object " + std::to_string (example.id);
            const auto* slot = findRecord (imagesByType, example.typeCode, example.id);

            if (slot == nullptr)
            {
                report.fail (subject + ": missing");
                continue;
            }

            Expectations expect (report, subject);
            // The at() call finds its image, because findRecord has just returned a slot from the
            // same map entry.
            example.check (imagesByType.at (example.typeCode)->record (*slot), expect);
        }

        // Objects that others refer to by number must be there to be found.
        for (const auto& layout : factoryLayouts())
            for (const int id : referencedIds (layout.typeCode))
                if (findRecord (imagesByType, layout.typeCode, id) == nullptr)
                    report.fail ("type " + std::to_string (layout.typeCode) + " object " + std::to_string (id) +
                                 " is referred to but missing");

        // Every pinned object must have come out at its fixed size.
        for (const auto& pinned : pinnedObjects())
        {
            // The null test below comes before the size is read, so a missing pinned object gets
            // the same message as one of the wrong size.
            const auto* slot = findRecord (imagesByType, pinned.typeCode, pinned.id);

            if (slot == nullptr || slot->bytes != (std::size_t) pinned.recordBytes)
                report.fail ("type " + std::to_string (pinned.typeCode) + " object " + std::to_string (pinned.id) +
                             " is not at its fixed size");
        }
    }

} // namespace bankgen
