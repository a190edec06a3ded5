#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include <juce_core/juce_core.h>

// Program records made for a test: one layer, the given bytes set, and a parameter block with
// named controllers and a parameter table, as a bank holds them (name first).
namespace TestPrograms
{
    struct TableRow
    {
        int destination, paramId, value, controller;
    };

    struct NamedEntry
    {
        int id, value;
        const char* text;
    };

    inline juce::MemoryBlock make (std::initializer_list<std::pair<int, int>> bytes, std::vector<NamedEntry> named,
                                   std::vector<TableRow> table)
    {
        juce::MemoryBlock data (2000, true);
        auto* b = static_cast<uint8_t*> (data.getData());
        std::memcpy (b, "Test Program        Qor", 23);
        b[60] = 1;
        for (const auto& [offset, value] : bytes)
            b[offset] = (uint8_t) value;

        int p = 250 + 318;
        const auto put16 = [&] (int value)
        {
            b[p++] = (uint8_t) (value >> 8);
            b[p++] = (uint8_t) value;
        };
        put16 (0x0102);
        put16 ((int) named.size());
        for (const auto& e : named)
        {
            put16 (0);
            put16 (e.id);
            put16 (e.value);
            put16 ((int) std::strlen (e.text));
            for (const char* c = e.text; *c != 0; ++c)
                b[p++] = (uint8_t) *c;
        }
        put16 (3);
        put16 ((int) table.size());
        for (const auto& r : table)
            for (const int v : { r.destination, r.paramId, r.value, r.controller })
                b[p++] = (uint8_t) v;
        return data;
    }

    // The table with rows of no controller added up to four rows: a table of fewer rows is too
    // short to count as one.
    inline std::vector<TableRow> padded (std::vector<TableRow> table)
    {
        while (table.size() < 4)
            table.push_back ({ 0, 99, 0, 0 });
        return table;
    }
} // namespace TestPrograms
