#include "UserBankFiles.h"

#include "FileLocations.h"
#include "ObjStore.h"

#include "../format/BankImageCheck.h"

#include <cstring>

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

        enum class Merge
        {
            done,
            writeWhole, // the file cannot be read whole or has no place for one of the objects
            refused     // what stands there now is not a whole bank: it is kept, never written over
        };

        // Puts this session's changed objects into the file as it stands on disk now, in disk.
        // Where the file cannot be read whole or has no place for one of them, this session's
        // bank is written whole, as it holds every object. A file another program left that is no
        // whole bank is kept as it is: why goes into damage.
        Merge mergeIntoFile (const ObjStore& store, const juce::File& file, ObjStore& disk,
                             juce::Array<int>* othersReplaced, juce::String& damage)
        {
            const auto* entry = entryFor (store.getTypeCode());
            const auto* format = findBankFormat (store.getTypeCode());
            if (entry == nullptr || format == nullptr)
                return Merge::writeWhole;
            auto onDisk = readWholeFile (file, entry->maximumFileSize);
            if (onDisk.status != FileReadStatus::ok)
                return Merge::writeWhole;

            const auto* bytes = static_cast<const uint8_t*> (onDisk.bytes.getData());
            const auto size = onDisk.bytes.getSize();
            const auto checked =
                BankImage::check (*format, bytes, size, BankImage::index (*format, bytes, size, store.getIdCount()));
            if (checked.verdict != BankImage::Verdict::whole)
            {
                damage = juce::String (checked.reason);
                return Merge::refused;
            }

            disk.parseImage (store.getTypeCode(), std::move (onDisk.bytes), store.getIdCount() - 1);
            juce::Array<int> replaced;
            for (const int id : store.changedIds())
            {
                if (!disk.hasSlot (id))
                    return Merge::writeWhole;
                const auto theirs = disk.recordBytes (id);
                const auto ours = store.recordBytes (id);
                if (!sameBytes (theirs, store.recordBefore (id)) && !sameBytes (theirs, ours))
                    replaced.add (id);
                disk.replaceObject (id, ours);
            }
            if (othersReplaced != nullptr)
                othersReplaced->addArray (replaced);
            return Merge::done;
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
        FileWriteResult result;
        result.ok = true;
        store.withImage (
            [&] (const ByteView& image)
            {
                const bool exists = file.exists();
                if (exists && (image.getSize() == 0 || !store.isChanged()))
                    return; // nothing new: the file keeps its bytes, its time and its mode
                // An empty file holds nothing anyone could lose: it is written as a missing one.
                const bool missing = !exists || file.getSize() == 0;

                const auto writeImage = [&]
                {
                    result = replaceFileContent (file, image.getData(), (size_t) image.getSize());
                    if (result)
                        store.markSaved (result.written);
                };

                // A file still the one this image was read from (or last saved as) holds nobody
                // else's edits: this session's changes put into it give this very image, without
                // reading and parsing the whole bank again.
                if (missing || store.getFileAsRead().sameFileAs (currentStamp (file)))
                    return writeImage();

                // Any other file is another session's (or one that was missing or empty at start
                // and has been made since): only this session's changed objects go into it.
                ObjStore disk;
                juce::String damage;
                const auto merge = mergeIntoFile (store, file, disk, othersReplaced, damage);
                if (merge == Merge::refused)
                {
                    result = { false, "what now stands there is not a whole bank: " + damage, {} };
                    return;
                }
                if (merge == Merge::writeWhole)
                    return writeImage();
                if (store.changedIds().empty())
                {
                    // Nothing of this session's to put in: the other's file stays as it is.
                    store.markSaved();
                    return;
                }
                disk.withImage ([&] (const ByteView& merged)
                                { result = replaceFileContent (file, merged.getData(), (size_t) merged.getSize()); });
                // The file now holds the other instance's edits besides this image: the next save
                // merges again.
                if (result)
                    store.markSaved();
            });
        return result;
    }
} // namespace UserBankFiles
