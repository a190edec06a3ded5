#include "UserBankFiles.h"

#include "FileLocations.h"
#include "ObjStore.h"

#include <cstring>
#include <optional>

namespace
{
    // The largest image a type's bank can hold: every one of its 8,192 ids with a record of
    // the largest size the type allows (a few times its largest factory record), with the
    // tags around it. Real banks stay far below; only something that is not a bank comes near.
    constexpr juce::int64 largestImage (juce::int64 largestRecord)
    {
        constexpr juce::int64 ids = 8192, tagBytes = 68;
        return ids * (largestRecord + tagBytes);
    }
} // namespace

namespace UserBankFiles
{
    namespace
    {
        // Compared by hand: JUCE would pass a null pointer to memcmp for two empty blocks.
        bool sameBytes (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
        {
            return a.getSize() == b.getSize() &&
                   (a.isEmpty() || std::memcmp (a.getData(), b.getData(), a.getSize()) == 0);
        }

        // The file as it stands on disk now with this session's changed objects put in; nothing
        // when the file cannot be read whole or has no place for one of them (this session's
        // bank is then written whole, as it holds every object).
        std::optional<juce::MemoryBlock> mergedWithFile (const ObjStore& store, const juce::File& file,
                                                         juce::Array<int>* othersReplaced)
        {
            const auto* entry = entryFor (store.getTypeCode());
            if (entry == nullptr)
                return std::nullopt;
            auto onDisk = readWholeFile (file, entry->maximumFileSize);
            if (onDisk.status != FileReadStatus::ok)
                return std::nullopt;

            ObjStore disk;
            disk.parseImage (store.getTypeCode(), std::move (onDisk.bytes), store.getIdCount() - 1);
            juce::Array<int> replaced;
            for (const int id : store.changedIds())
            {
                if (!disk.hasSlot (id))
                    return std::nullopt;
                const auto theirs = disk.recordBytes (id);
                const auto ours = store.recordBytes (id);
                if (!sameBytes (theirs, store.recordBefore (id)) && !sameBytes (theirs, ours))
                    replaced.add (id);
                disk.replaceObject (id, ours);
            }
            if (othersReplaced != nullptr)
                othersReplaced->addArray (replaced);

            juce::MemoryBlock merged;
            disk.withImage ([&] (const ByteView& image) { merged.append (image.getData(), (size_t) image.getSize()); });
            return merged;
        }
    } // namespace

    const juce::Array<Entry>& entries()
    {
        static const juce::Array<Entry> table = {
            Entry{ ObjTypeCode::program, programDataFile, true, true, largestImage (16384) },
            Entry{ ObjTypeCode::setup, setupDataFile, true, true, largestImage (65536) },
            Entry{ ObjTypeCode::fxChain, fxChainDataFile, true, true, largestImage (4096) },
            Entry{ ObjTypeCode::keyMap, keyMapDataFile, true, true, largestImage (8192) },
            Entry{ ObjTypeCode::intonationTable, patIntDataFile, true, true, largestImage (128) },
            Entry{ ObjTypeCode::shiftPattern, patShiftDataFile, true, true, largestImage (256) },
            Entry{ ObjTypeCode::velocityPattern, patVelDataFile, true, true, largestImage (256) },
            Entry{ ObjTypeCode::song, songDataFile, false, true, largestImage (131072) },
            Entry{ ObjTypeCode::algorithm, algDataFile, false, true, largestImage (128) },
            Entry{ ObjTypeCode::arpPreset, arpDataFile, true, false, largestImage (1024) },
        };
        return table;
    }

    const Entry* entryFor (int typeCode)
    {
        for (const auto& e : entries())
            if (e.typeCode == typeCode)
                return &e;
        return nullptr;
    }

    juce::File fileFor (int typeCode)
    {
        const auto* e = entryFor (typeCode);
        return e != nullptr ? e->location() : juce::File();
    }

    FileWriteResult write (ObjStore& store, const juce::File& file, juce::Array<int>* othersReplaced)
    {
        FileWriteResult result{ true, {} };
        store.withImage (
            [&] (const ByteView& image)
            {
                const bool missing = !file.exists();
                if (!missing && (image.getSize() == 0 || !store.isChanged()))
                    return; // nothing new: the file keeps its bytes, its time and its mode

                const auto merged =
                    missing || store.isChangedWhole() ? std::nullopt : mergedWithFile (store, file, othersReplaced);
                result = merged ? replaceFileContent (file, merged->getData(), merged->getSize())
                                : replaceFileContent (file, image.getData(), (size_t) image.getSize());
                if (result)
                    store.markSaved();
            });
        return result;
    }
} // namespace UserBankFiles
