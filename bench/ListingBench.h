#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <utility>
#include <vector>

#include "model/ObjStore.h"

// What the listing benchmarks share: the floor they are measured against (a plain pass over a
// bank's offset table) and the plain runner of a work function.

// The store's offsets for ids 0..lastId, read once: the floor walks this plain copy, so that it
// pays neither the store's lock nor a call per id, only the reads any listing must make.
inline const std::vector<int>& plainOffsetTable (const ObjStore& store, int lastId)
{
    static std::map<std::pair<const ObjStore*, int>, std::vector<int>> tables;
    auto& table = tables[{ &store, lastId }];
    if (table.empty())
        for (int id = 0; id <= lastId; ++id)
            table.push_back (store.offsetOf (id));
    return table;
}

// One offset read per id 1..lastId of the store's table, passes times.
inline void offsetTablePass (const ObjStore& store, int lastId, int passes = 1)
{
    const auto& table = plainOffsetTable (store, lastId);
    for (int p = 0; p < passes; ++p)
    {
        int present = 0;
        for (size_t id = 1; id < table.size(); ++id)
            present += table[id] != 0 ? 1 : 0;
        benchmark::DoNotOptimize (present);
    }
}

template <void (*work)()> void BM_Run (benchmark::State& state)
{
    for (auto _ : state)
        work();
}
