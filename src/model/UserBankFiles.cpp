#include "UserBankFiles.h"

#include "FileLocations.h"
#include "ObjStore.h"

namespace UserBankFiles
{
    const juce::Array<Entry>& entries()
    {
        static const juce::Array<Entry> table = {
            Entry{ ObjTypeCode::program, programDataFile, true, true },
            Entry{ ObjTypeCode::setup, setupDataFile, true, true },
            Entry{ ObjTypeCode::fxChain, fxChainDataFile, true, true },
            Entry{ ObjTypeCode::keyMap, keyMapDataFile, true, true },
            Entry{ ObjTypeCode::intonationTable, patIntDataFile, true, true },
            Entry{ ObjTypeCode::shiftPattern, patShiftDataFile, true, true },
            Entry{ ObjTypeCode::velocityPattern, patVelDataFile, true, true },
            Entry{ ObjTypeCode::song, songDataFile, false, true },
            Entry{ ObjTypeCode::algorithm, algDataFile, false, true },
            Entry{ ObjTypeCode::arpPreset, arpDataFile, true, false },
        };
        return table;
    }

    juce::File fileFor (int typeCode)
    {
        for (const auto& e : entries())
            if (e.typeCode == typeCode)
                return e.location();
        return {};
    }

    juce::MemoryBlock read (const juce::File& file)
    {
        if (!file.existsAsFile())
            return {};

        // One read straight into a block of the file's size: a bank file is tens of megabytes.
        juce::FileInputStream in (file);
        const auto size = in.openedOk() ? in.getTotalLength() : 0;
        if (size <= 0)
            return {};

        juce::MemoryBlock block ((size_t) size, false);
        if (in.read (block.getData(), (int) size) != (int) size)
            return {};
        return block;
    }

    bool write (const ObjStore& store, const juce::File& file)
    {
        if (file.isDirectory())
            return false;

        bool written = false;
        store.withImage (
            [&] (const juce::MemoryBlock& image)
            {
                if (image.isEmpty() && file.existsAsFile())
                {
                    written = true; // nothing of ours to write: the user's file stays as it is
                    return;
                }
                written = replaceFileContent (file, image.getData(), image.getSize());
            });
        return written;
    }
} // namespace UserBankFiles
