#pragma once

#include <benchmark/benchmark.h>

#include "model/ObjStore.h"

// What the listing benchmarks share: the floor they are measured against (a plain pass over a
// bank's offset table) and the plain runner of a work function.

// One offset read per id 1..lastId of the store's table, passes times.
inline void offsetTablePass (const ObjStore& store, int lastId, int passes = 1)
{
    for (int p = 0; p < passes; ++p)
        for (int id = 1; id <= lastId; ++id)
            benchmark::DoNotOptimize (store.offsetOf (id));
}

template <void (*work)()> void BM_Run (benchmark::State& state)
{
    for (auto _ : state)
        work();
}
