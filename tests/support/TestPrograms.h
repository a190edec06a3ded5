#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include <juce_core/juce_core.h>

// Program records made for a test, with a parameter block of named controllers and a parameter
// table: `make` one layer with the given bytes set, as a bank holds it (name first);
// `makeProgram` an unnamed one of any layer count.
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

    struct NamedController
    {
        int id;
        std::vector<uint8_t> text;
    };

    inline void put16 (std::vector<uint8_t>& bytes, int value)
    {
        bytes.push_back ((uint8_t) (value >> 8));
        bytes.push_back ((uint8_t) value);
    }

    // A program of the given layer count whose table block holds the named controllers and
    // parameter rows {destination, id, value, controller}.
    inline juce::MemoryBlock makeProgram (int layers, const std::vector<NamedController>& controllers = {},
                                          const std::vector<std::array<int8_t, 4>>& rows = {})
    {
        const int start = layers == 32 ? 10425 : 250 + 318 * layers;
        std::vector<uint8_t> bytes ((size_t) start, 0);
        bytes[60] = (uint8_t) layers;
        for (int i = 0; i < layers; ++i)
            bytes[(size_t) (249 + 318 * i)] = (uint8_t) (i + 1); // marks each layer's first byte

        put16 (bytes, 0x0102);
        put16 (bytes, (int) controllers.size());
        for (const auto& c : controllers)
        {
            put16 (bytes, 0);
            put16 (bytes, c.id);
            put16 (bytes, 0xFFFF);
            put16 (bytes, (int) c.text.size());
            bytes.insert (bytes.end(), c.text.begin(), c.text.end());
        }
        put16 (bytes, 3);
        put16 (bytes, (int) rows.size());
        for (const auto& row : rows)
            for (const auto b : row)
                bytes.push_back ((uint8_t) b);
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }
} // namespace TestPrograms
