/*
 * Builds program records in two stages: a ProgramShape that says how many layers, named
 * controllers and parameter rows there are, then the bytes. The shape is either fitted at random
 * to the record size or put together by the caller, and writeProgram turns it into header, layers,
 * controller list, row table and filler. The rows in a shape are provisional: only the header
 * decides which FX chains the program uses, and namedRows then moves rows to subsystems and ids
 * that have a name. All random choices come from the one Random passed in, so adding, removing or
 * reordering a draw changes what later draws give.
 */
#include "ProgramBuilder.h"

#include "Names.h"
#include "Random.h"

#include "format/ProgramLayout.h"
#include "format/ProgramVpt.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace bankgen
{

    namespace PL = ProgramLayout;

    namespace
    {
        struct ControllerName
        {
            int controller;
            const char* text;
        };

        // Controllers a player expects to find named on a keyboard's program. Enough distinct
        // entries for the longest list a factory program holds.
        const std::vector<ControllerName>& controllerNames()
        {
            // Callers shuffle a copy and take entries from the front by index, up to
            // Vpt::maxEntries of them, so the table must not become shorter than that. Each
            // controller number stands here once, which is what keeps a program from naming one
            // twice.
            static const std::vector<ControllerName> names{
                { 64, "Sustain" },       { 67, "Soft" },          { 66, "Sostenuto" },    { 1, "Mod Wheel" },
                { 2, "Breath" },         { 4, "Foot" },           { 7, "Volume" },        { 11, "Expression" },
                { 74, "Brightness" },    { 71, "Resonance" },     { 73, "Attack" },       { 72, "Release" },
                { 75, "Decay" },         { 91, "Reverb Send" },   { 93, "Chorus Send" },  { 5, "Glide Time" },
                { 65, "Glide" },         { 12, "Effect Ctl 1" },  { 13, "Effect Ctl 2" }, { 16, "Slider 1" },
                { 17, "Slider 2" },      { 18, "Slider 3" },      { 19, "Slider 4" },     { 68, "Legato" },
                { 69, "Hold 2" },        { 70, "Variation" },     { 76, "Vibrato Rate" }, { 77, "Vibrato Depth" },
                { 78, "Vibrato Delay" }, { 80, "Switch 1" },      { 81, "Switch 2" },     { 82, "Switch 3" },
                { 83, "Switch 4" },      { 92, "Tremolo Depth" }, { 94, "Detune" },       { 95, "Phaser Depth" },
            };
            return names;
        }

        // Controllers that parameter rows get assigned to; -1 leaves a row unassigned.
        const std::vector<int>& rowControllers()
        {
            static const std::vector<int> controllers{ 1,  2,  4,  7,  11, 16, 17, 18, 19, 64, 66, 67,
                                                       70, 71, 72, 73, 74, 75, 76, 77, 91, 93, -1, -1 };
            return controllers;
        }

        // Finds the largest layer count, up to maxLayers, that still leaves 8 bytes for an empty
        // controller list and row table, then usually returns that or slightly less.
        // fitProgramShape relies on this when it subtracts the structure from the record size.
        int chooseLayers (std::size_t recordBytes, Random& random)
        {
            int fit = 0;

            // The smallest block the program accepts: two head words and two counts.
            while (fit < PL::maxLayers && (std::size_t) PL::vptStart (fit + 1) + 8 <= recordBytes)
                ++fit;

            if (fit == 0)
                throw std::logic_error ("program record too small for one layer: " + std::to_string (recordBytes));

            // Most programs use about all the room they have; some are small programs with
            // a lot of further data.
            if (random.percent (25))
                return random.between (1, fit);

            // Takes off at most two layers but never the last one: a fit of 20 gives 18 to 20, a
            // fit of 2 gives 1 or 2, and a fit of 1 stays 1.
            return fit - random.between (0, std::min (2, fit - 1));
        }

        NamedController namedController (const ControllerName& name, std::size_t textBytes, Random& random)
        {
            // About four entries in ten carry 0xFFFF, which lies outside the 0 to 127 the others
            // get.
            const int value = random.percent (40) ? 0xFFFF : random.between (0, 127);
            return { name.controller, value, name.text, textBytes };
        }

        std::vector<ControllerName> shuffledControllerNames (Random& random)
        {
            auto names = controllerNames();

            // Swaps each position, from the back, with one at or before it. The result is a
            // permutation, so any run taken from the front has no repeats.
            for (std::size_t i = names.size(); i > 1; --i)
                std::swap (names[i - 1], names[(std::size_t) random.below (i)]);

            return names;
        }

        // Level in bits 0-6, the out switch in bit 7.
        int auxSend (int lowLevel, int highLevel, int outPercent, Random& random)
        {
            // The level must stay below 128 or it would run into the switch bit. Level 100 with
            // the switch on is 0x64 | 0x80, or 0xE4.
            const int level = random.between (lowLevel, highLevel);
            return level | (random.percent (outPercent) ? 0x80 : 0);
        }

        // The FX chains of the program's mixer slots; 0 for an empty slot.
        struct SlotChains
        {
            int insert = 0, aux1 = 0, aux2 = 0;
        };

        SlotChains writeHeader (RecordWriter& record, const ProgramShape& shape, Random& random,
                                const FactoryContext& context)
        {
            record.text ((std::size_t) PL::marker.offset, PL::markerText);

            for (std::size_t i = 0; i < sizeof (PL::headerBytes); ++i)
                record.u8 ((std::size_t) PL::header.offset + i, PL::headerBytes[i]);

            record.put (PL::category, shape.category);
            record.put (PL::secondCategory, shape.variant);
            // This filler reaches up to the first layer, so it has to come before the single
            // fields below; written later, it would wipe out those that lie in its range.
            record.randomBytes ((std::size_t) PL::secondCategory.offset + 1, (std::size_t) PL::firstLayer, random, 0,
                                127);
            record.put (PL::layerCount, shape.layers);

            // The mixer strip that the program brings along when a channel selects it.
            const auto chain = [&] (int percent)
            { return random.percent (percent) && !context.fxChainIds.empty() ? random.pick (context.fxChainIds) : 0; };
            record.put (PL::level, random.between (-12, 0));
            record.put (PL::pan, random.percent (70) ? 0 : random.between (1, 20));
            record.put (PL::insertOut, random.between (0, 1));
            // The chosen chains are returned as well as written, because namedRows must look up
            // the parameter lists of exactly these chains.
            SlotChains chains;
            chains.insert = chain (60);
            record.put (PL::insertChain, chains.insert);
            record.put (PL::aux1, auxSend (40, 110, 80, random));
            record.put (PL::aux2, auxSend (20, 90, 60, random));
            chains.aux1 = chain (90);
            record.put (PL::aux1Chain, chains.aux1);
            chains.aux2 = chain (75);
            record.put (PL::aux2Chain, chains.aux2);
            record.put (PL::organMark, shape.organ ? PL::organMarkCharacter : 0);
            return chains;
        }

        // The program names a row by its own subsystem's list: the program's named controllers
        // for Synth, the insert, AUX 1 and AUX 2 chains' lists for the others. So each subsystem
        // may use only the ids its own list names, and of those none that a list before it
        // (program, insert, AUX 1, AUX 2) names too, which would be one parameter under two
        // names; Global and the layer inserts have no list at all, and a list too short for
        // the program to take names nothing. A row keeps its id when that
        // already holds, else takes one of its subsystem's ids; a row whose subsystem has none
        // moves to one that has. With nothing named anywhere the program gets no rows.
        std::vector<ParameterRow> namedRows (const ProgramShape& shape, const SlotChains& chains,
                                             const FactoryContext& context)
        {
            // Indexed by destination, usable holds the ids a row may carry there; searched marks
            // ids that an earlier list already names, and withNames collects the destinations with
            // at least one usable id. If the program names 7 and 64, an insert list of 1, 7 and 12
            // leaves the insert 1 and 12.
            std::vector<std::vector<int>> usable ((std::size_t) PL::VptTable::maxDestination + 1);
            std::vector<bool> searched (128, false);
            std::vector<int> withNames;

            const auto addGroup = [&] (int destination, const std::vector<int>& ids)
            {
                auto& own = usable[(std::size_t) destination];

                // Ids outside 1 to 127 are passed over, which also keeps the index into searched
                // in range. An id repeated within the list is stored once.
                for (const int id : ids)
                    if (id >= 1 && id <= 127 && !searched[(std::size_t) id] &&
                        std::find (own.begin(), own.end(), id) == own.end())
                        own.push_back (id);

                for (const int id : ids)
                    if (id >= 1 && id <= 127)
                        searched[(std::size_t) id] = true;

                // A list can be present and still add nothing: if AUX 2 uses the same chain as AUX
                // 1, all its ids are taken by then and its rows have to move.
                if (!own.empty())
                    withNames.push_back (destination);
            };
            const auto chainIds = [&] (int chain)
            {
                const auto found = context.fxChainParameterIds.find (chain);
                return chain > 0 && found != context.fxChainParameterIds.end() ? found->second : std::vector<int>{};
            };

            std::vector<int> controllerIds;
            for (const auto& entry : shape.controllers)
                controllerIds.push_back (entry.controller);

            // A list below the minimum length is passed as empty, so its controller ids are not
            // marked either and stay available to the chains.
            const bool listTaken = (int64_t) shape.controllerListBytes() >= ProgramVpt::shortestNamingList;
            // The calls follow the search order program, insert, AUX 1, AUX 2, not the destination
            // numbers. Swapping them would hand shared ids to the wrong subsystem.
            addGroup (1, listTaken ? controllerIds : std::vector<int>{});
            addGroup (4, chainIds (chains.insert));
            addGroup (2, chainIds (chains.aux1));
            addGroup (3, chainIds (chains.aux2));

            // Leaving here also keeps the modulo by withNames.size() below from dividing by zero.
            if (withNames.empty())
                return {};

            auto rows = shape.rows;

            for (std::size_t i = 0; i < rows.size(); ++i)
            {
                auto& row = rows[i];
                // The id as first drawn steers both replacements, so settling rows needs no
                // further random draws. The lower bound of 1 keeps drawn - 1 from wrapping round.
                const auto drawn = (std::size_t) std::max (row.parameterId, 1);

                // With destinations 1, 4 and 2 in withNames, row 5 with drawn id 9 takes entry (9
                // + 5) % 3 = 2, which is destination 2. If that one offers 30, 31, 35 and 40, id 9
                // is not among them and becomes entry (9 - 1) % 4 = 0, so 30.
                if (usable[(std::size_t) row.destination].empty())
                    row.destination = withNames[(drawn + i) % withNames.size()];

                const auto& own = usable[(std::size_t) row.destination];

                if (std::find (own.begin(), own.end(), row.parameterId) == own.end())
                    row.parameterId = own[(drawn - 1) % own.size()];
            }

            return rows;
        }

        // Names a player gives the layers of a program.
        constexpr const char* layerNames[] = {
            "Body",         "Hammer",  "Air",      "Sub Octave", "Bright Pad", "Strings Hi", "Bell Tone",
            "Breath Noise", "Release", "Warm Pad", "Sine Bass",  "Choir Ah",   "Brass Stab", "Reed",
            "Pluck",        "Click",   "Shimmer",  "Low Drone",  "Key Off",    "Tine",
        };

        // The fields the editor shows are made from the filler already drawn for them, so that
        // every later record of the bank keeps the bytes it had.
        void writeLayer (RecordWriter layer, int index, Random& random, const FactoryContext& context)
        {
            namespace LL = PL::Layer;
            const auto trailerAt = (std::size_t) PL::layerTag.offset;
            // The filler comes first because it is also the source of the values below: key maps,
            // level and name are each read from their own field's filler and then written over it.
            layer.randomBytes (0, trailerAt, random, 0, 127);
            layer.u8 (0, index);
            const int low = random.between (0, 60);
            layer.put (LL::keyZoneLow, low);
            layer.put (LL::keyZoneHigh, random.between (low + 24, 127));

            const auto drawn = [&] (const RecordField& field) { return layer.at ((std::size_t) field.offset); };
            const auto keyMap = [&] (const RecordField& field)
            {
                // Two filler bytes form one number up to 16,383. Bytes 3 and 10 give 394, which
                // picks entry 94 from a list of 100 key maps. Without any key map ids the number
                // is only brought into the range 0 to maxKeyMap.
                const int pick = drawn (field) * 128 + layer.at ((std::size_t) field.offset + 1);
                return context.keyMapIds.empty() ? pick % (LL::maxKeyMap + 1)
                                                 : context.keyMapIds[(std::size_t) pick % context.keyMapIds.size()];
            };
            layer.put (LL::firstKeyMap, keyMap (LL::firstKeyMap));
            layer.put (LL::secondKeyMap, keyMap (LL::secondKeyMap));
            // Gives 0 down to -24; a filler byte of 60 becomes -10.
            layer.put (LL::level, -(drawn (LL::level) % 25));

            std::string name = layerNames[(std::size_t) drawn (LL::name) % std::size (layerNames)];
            // Spaces fill the field to its full width, so no filler shows behind a short name.
            name.resize ((std::size_t) LL::name.size, ' ');
            layer.text ((std::size_t) LL::name.offset, name);
            layer.text (trailerAt, PL::layerTagText);
        }

        // Writes the controller list and right behind it the row table, and returns the offset
        // after the last row. The sizes stepped over here must agree with controllerListBytes and
        // vptBytes, which writeProgram uses to check that everything fits.
        std::size_t writeVpt (RecordWriter& record, std::size_t at, const ProgramShape& shape)
        {
            auto listHead = record.part (at, (std::size_t) PL::Vpt::firstEntry);
            listHead.put (PL::Vpt::headWord, PL::Vpt::headValue);
            listHead.put (PL::Vpt::entryCountWord, (int) shape.controllers.size());
            at += (std::size_t) PL::Vpt::firstEntry;

            for (const auto& entry : shape.controllers)
            {
                const auto entryBytes = (std::size_t) PL::VptEntry::fixedSize + entry.textBytes;
                auto named = record.part (at, entryBytes);
                named.put (PL::VptEntry::headWord, 0);
                named.put (PL::VptEntry::id, entry.controller);
                named.put (PL::VptEntry::value, entry.value);
                // This is the width of the stored field, not of the visible text: "Foot" in a
                // 16-byte field is recorded as 16 and padded with zeros.
                named.put (PL::VptEntry::textLengthWord, (int) entry.textBytes);
                named.zeroPaddedText ((std::size_t) PL::VptEntry::text, entry.textBytes, entry.text);
                at += entryBytes;
            }

            auto tableHead = record.part (at, (std::size_t) PL::VptTable::firstRow);
            tableHead.put (PL::VptTable::headWord, PL::VptTable::headValue);
            tableHead.put (PL::VptTable::rowCount, (int) shape.rows.size());
            at += (std::size_t) PL::VptTable::firstRow;

            for (const auto& row : shape.rows)
            {
                auto cells = record.part (at, (std::size_t) PL::VptTable::rowSize);
                cells.put (PL::VptTable::destination, row.destination);
                cells.put (PL::VptTable::parameterId, row.parameterId);
                cells.put (PL::VptTable::value, row.value);
                cells.put (PL::VptTable::controller, row.controller);
                at += (std::size_t) PL::VptTable::rowSize;
            }

            return at;
        }
    } // namespace

    std::size_t ProgramShape::controllerListBytes() const
    {
        // For program 1 this comes to 4 + 19 * 8 + 436 text bytes = 592.
        auto bytes = (std::size_t) PL::Vpt::firstEntry;

        for (const auto& entry : controllers)
            bytes += (std::size_t) PL::VptEntry::fixedSize + entry.textBytes;

        return bytes;
    }

    std::size_t ProgramShape::vptBytes() const
    {
        return controllerListBytes() + (std::size_t) PL::VptTable::firstRow +
               (std::size_t) PL::VptTable::rowSize * rows.size();
    }

    // Everything but the trailing filler. Program 1 needs 6,610 + 592 + 168 = 7,370 of its 7,680
    // bytes.
    std::size_t ProgramShape::structuralBytes() const { return (std::size_t) PL::vptStart (layers) + vptBytes(); }

    std::vector<ParameterRow> parameterRows (int count, const std::vector<NamedController>& controllers, Random& random)
    {
        std::vector<ParameterRow> rows;

        for (int i = 0; i < count; ++i)
        {
            ParameterRow row{};
            const int kind = (int) random.below (10);

            // Synth rows name the program's own controllers, the others parameters of the
            // FX chains. Which ids the chains name, and whether a subsystem has a list at all,
            // is known only once the program's chains are chosen: writing settles each row's
            // subsystem and id then.
            if (kind < 4)
            {
                row.destination = 1;
                row.parameterId = controllers.empty() ? random.between (1, 120) : random.pick (controllers).controller;
            }
            else if (kind < 7)
            {
                row.destination = random.between (2, 4);
                row.parameterId = random.between (1, 40);
            }
            else if (kind < 8)
            {
                // Destination 0, like those from 5 up, never gets a list in namedRows, so such a
                // row always ends up under another subsystem, or is dropped when nothing is named.
                row.destination = 0;
                row.parameterId = random.between (1, 60);
            }
            else
            {
                row.destination = random.between (5, PL::VptTable::maxDestination);
                row.parameterId = random.between (1, 40);
            }

            row.value = random.percent (30) ? -1 : random.between (0, 127);
            row.controller = random.pick (rowControllers());
            rows.push_back (row);
        }

        return rows;
    }

    std::vector<NamedController> namedControllersFilling (int count, std::size_t textBytesTotal, Random& random)
    {
        if (count <= 0 || count > PL::Vpt::maxEntries)
            throw std::logic_error ("named-controller count out of range");

        const auto names = shuffledControllerNames (random);
        std::vector<NamedController> entries;
        // The widths add up to exactly textBytesTotal, the remainder going one byte each to the
        // first entries. For 436 bytes and 19 entries the base is 22 with 18 left over: 18 fields
        // of 23 and one of 22.
        const std::size_t base = textBytesTotal / (std::size_t) count;
        const std::size_t longer = textBytesTotal % (std::size_t) count;

        for (int i = 0; i < count; ++i)
        {
            const std::size_t textBytes = base + ((std::size_t) i < longer ? 1 : 0);
            entries.push_back (namedController (names[(std::size_t) i], textBytes, random));

            // A text wider than its field is cut, so "Reverb Send" in 10 bytes becomes "Reverb
            // Sen".
            if (entries.back().text.size() > textBytes)
                entries.back().text.resize (textBytes);
        }

        return entries;
    }

    ProgramShape fitProgramShape (std::size_t recordBytes, Random& random)
    {
        ProgramShape shape;
        shape.layers = chooseLayers (recordBytes, random);
        shape.category = random.between (1, PL::categoryCount);
        shape.variant = random.between (1, 3);
        shape.organ = shape.category == 4 && random.percent (60);

        // The shape has no controllers or rows yet, so this takes off only the layers and the two
        // empty heads. chooseLayers made sure that much fits, so the unsigned subtraction cannot
        // wrap.
        std::size_t room = recordBytes - shape.structuralBytes();
        const auto names = shuffledControllerNames (random);
        const int wantedControllers = random.between (0, PL::Vpt::maxEntries);

        for (int i = 0; i < wantedControllers; ++i)
        {
            const auto& name = names[(std::size_t) i];
            const std::size_t length = std::string (name.text).size();
            // Some programs store their texts in fixed-width fields padded with zero bytes.
            const std::size_t textBytes = random.percent (30) ? std::max<std::size_t> (length, 16) : length;

            // Stops at the first entry that does not fit instead of trying shorter ones, and so
            // keeps room from wrapping below zero. The 8 must stay equal to VptEntry::fixedSize,
            // as the 4 in the row count must to VptTable::rowSize.
            if (8 + textBytes > room)
                break;

            shape.controllers.push_back (namedController (name, textBytes, random));
            room -= 8 + textBytes;
        }

        const int rowCount =
            (int) std::min<std::size_t> ((std::size_t) random.between (0, PL::VptTable::maxRows), room / 4);
        // Rows get only what the controllers left: with 30 bytes of room there are at most 7.
        shape.rows = parameterRows (rowCount, shape.controllers, random);
        return shape;
    }

    void writeProgram (RecordWriter& record, const std::string& name, const ProgramShape& shape, Random& random,
                       const FactoryContext& context)
    {
        // Checked before the first byte is written. Settling the rows later keeps their number or
        // drops them all, so the check still holds for what is written.
        if (shape.structuralBytes() > record.size())
            throw std::logic_error ("program shape needs " + std::to_string (shape.structuralBytes()) +
                                    " bytes, the record has " + std::to_string (record.size()));

        record.name (name);
        auto named = shape;
        // writeHeader runs as an argument, so the chains are drawn and written before namedRows
        // needs them. Only the copy gets the settled rows; the caller's shape stays as it was.
        named.rows = namedRows (shape, writeHeader (record, shape, random, context), context);

        for (int i = 0; i < shape.layers; ++i)
            writeLayer (record.part ((std::size_t) (PL::firstLayer + PL::layerSize * i), (std::size_t) PL::layerSize),
                        i, random, context);

        if (shape.layers != PL::maxLayers)
            record.u8 ((std::size_t) PL::vptStart (shape.layers) - 1, 0);

        // Takes the copy with the settled rows. If they were all dropped, the table ends earlier
        // and the filler below covers the difference.
        const std::size_t end = writeVpt (record, (std::size_t) PL::vptStart (shape.layers), named);

        // Further program data, which the program carries along without reading it.
        record.randomBytes (end, record.size(), random, 0, 127);
    }

    void buildProgram (RecordWriter& record, Random& random, const FactoryContext& context)
    {
        // The shape has to come first, since the name is drawn from the nouns of its category.
        const auto shape = fitProgramShape (record.size(), random);
        writeProgram (record, programName (shape.category, random), shape, random, context);
    }

} // namespace bankgen
