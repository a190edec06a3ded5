// Feeds arbitrary bytes to the readers of the three arrangement file types, as a user can hand
// the program any file: library, preset bank and preset. What a reader accepts is written back
// and read again, which must give the same entries (for a library, the same bytes).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "format/ArrangementLibrary.h"
#include "format/Preset.h"
#include "format/PresetBank.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (const auto entries = ArrangementLibrary::readLibrary (data, size))
    {
        for (const auto& entry : *entries)
        {
            (void) ArrangementLibrary::entryName (entry.data(), entry.size());
            const auto payload = ArrangementLibrary::entryPayload (entry.data(), entry.size());
            (void) ArrangementLibrary::isArrangementPayload (payload.data(), payload.size());
        }
        // Only a whole library is taken, so writing it back gives the very same bytes.
        const auto image = ArrangementLibrary::writeLibrary (*entries);
        if (image.size() != size || !std::equal (image.begin(), image.end(), data))
            std::abort();
    }

    if (const auto chunk = PresetBank::readBankFile (data, size))
        if (PresetBank::readBankFile (chunk->data(), chunk->size()) != chunk)
            std::abort();

    if (const auto record = Preset::readPresetFile (data, size))
    {
        const auto file = Preset::writePresetFile (*record);
        if (Preset::readPresetFile (file.data(), file.size()) != record)
            std::abort();
    }
    return 0;
}
