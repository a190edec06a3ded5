#pragma once

#include "Bytes.h"
#include "FactoryContext.h"

#include <functional>
#include <vector>

namespace bankgen
{

    class Random;

    using RecordBuilder = std::function<void (RecordWriter& record, Random& random, const FactoryContext& context)>;

    // A factory object whose size and structure are fixed, because the program's behaviour on
    // the factory data is described through it. To add one: give it a row here with its size and
    // a builder (usually a fixed shape handed to the type's writer), and a check in
    // ExampleChecks.cpp that states what it must satisfy.
    struct PinnedObject
    {
        int typeCode;
        int id;
        int recordBytes;
        RecordBuilder build;
    };

    const std::vector<PinnedObject>& pinnedObjects();

    // Ids that other factory objects refer to by number and that must therefore hold a record.
    std::vector<int> referencedIds (int typeCode);

} // namespace bankgen
