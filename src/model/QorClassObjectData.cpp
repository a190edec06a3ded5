#include "QorClass.h"

#include "../format/ProgramVpt.h"
#include "BlockFields.h"

void QorClass::getProgramVpt (int programNumber, juce::MemoryBlock& output) const
{
    output.reset();
    if (programBank == nullptr)
        return;

    const auto& store = programBank->store;
    if (store.objectSize (programNumber) < 21)
        return;

    // An empty slot's bytes all read as zeros: its list is the 4-byte empty one at 250.
    constexpr int minimumRawSpan = 50;
    store.withImage (
        [&] (const ByteView& image)
        {
            const auto record = store.rawSpan (programNumber) >= minimumRawSpan
                                    ? image.from (store.offsetOf (programNumber))
                                    : ByteView();
            output = blockOf (ProgramVpt::namedList (record));
        });
}
