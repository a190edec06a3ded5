#pragma once

#include "Bytes.h"
#include "FactoryContext.h"

namespace bankgen
{

    class Random;

    // Builders for the types whose records the program does not look into beyond the name:
    // plausible data of our own, sized to the planned record.
    void buildKeyMap (RecordWriter& record, Random& random, const FactoryContext& context);
    void buildShiftPattern (RecordWriter& record, Random& random, const FactoryContext& context);
    void buildVelocityPattern (RecordWriter& record, Random& random, const FactoryContext& context);
    void buildArpPreset (RecordWriter& record, Random& random, const FactoryContext& context);
    void buildSong (RecordWriter& record, Random& random, const FactoryContext& context);
    void buildAlgorithm (RecordWriter& record, Random& random, const FactoryContext& context);

    // Intonation tables take their name and tuning from their id.
    void buildIntonationTable (int id, RecordWriter& record, Random& random);

} // namespace bankgen
