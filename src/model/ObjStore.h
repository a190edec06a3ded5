#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include <juce_core/juce_core.h>

#include "../format/ObjTypeCode.h"
#include "../format/RecordFields.h"
#include "SafeFiles.h"

// One object type's bank image and the table that finds each object's record in it by id.
//
// The image is kept exactly as the bank file holds it, so that it can be written back
// byte for byte. Every operation locks the store: the MIDI input thread reads programs and
// FX chains while a transfer on the message thread replaces objects in the same stores.
class ObjStore final
{
public:
    ObjStore() = default;

    // Takes the image as the store's bank and indexes ids 1 to maximumId + 1. Whatever the
    // bytes hold, the parse succeeds: an image without begin tags gives a store without objects.
    void parseImage (int typeCode, juce::MemoryBlock image, int maximumId);

    // The same for an image that stays where it lies (a factory image compiled into the
    // program): nothing is copied at load. The store takes a copy of its own when the first
    // object is stored, and reads the bytes in place until then. owner keeps the bytes alive for
    // as long as the store reads them (empty for bytes that live as long as the program).
    void parseImageInPlace (int typeCode, const void* data, size_t size, std::shared_ptr<const void> owner,
                            int maximumId);

    // An image read in place and indexed without a store, so that the reading and indexing can
    // run on another thread while the store goes on serving; adoptIndexed takes it over at once.
    struct IndexedImage
    {
        const void* data = nullptr;
        size_t size = 0;
        std::shared_ptr<const void> owner;
        // Set instead of owner when the bytes were read for this store alone (a user file): the
        // store keeps the block as its own room, so that its first change copies nothing.
        juce::MemoryBlock bytesOfItsOwn;
        std::vector<int> offsets;
        std::vector<int> recordEnds;
        FileStamp fileAsRead; // the user file the bytes were read from, as it was then
    };
    static IndexedImage indexInPlace (int typeCode, const void* data, size_t size, std::shared_ptr<const void> owner,
                                      int maximumId);
    // The same, with the positions of the pairs ending the type's begin tag found beforehand
    // (BytePairScan), as the image's reading finds them.
    static IndexedImage indexInPlace (int typeCode, const void* data, size_t size, std::shared_ptr<const void> owner,
                                      int maximumId, const std::vector<size_t>& tagCandidates);
    void adoptIndexed (int typeCode, IndexedImage image, int maximumId);

    // Whether the store reads its image where it was loaded from, without a copy of its own.
    bool readsInPlace() const;

    void release();

    juce::MemoryBlock extractObject (int id) const;
    juce::MemoryBlock readObjectBytes (int id, int start, int length) const;
    juce::String objectName (int id) const;
    juce::String categoryName (int id) const;
    juce::Array<int> listIds (int mode, int argument) const;

    // The name bytes 1..127 of a record whose raw span is at least 50 (absent and empty
    // slots give an empty text). The program and setup banks name their objects this way.
    juce::String bankName (int id) const;

    void replaceObject (int id, const juce::MemoryBlock& block, const void* prefix = nullptr, int prefixLength = 0);
    void shiftOffsets (int firstId, int delta);

    // Record length of an object; negative when the object is absent.
    int objectSize (int id) const;
    // Record length plus the tag bytes around it; negative when the object is absent.
    int rawSpan (int id) const;
    int offsetOf (int id) const;
    // The signed category byte of a record (0 when the record is too short to hold one).
    int categoryByte (int id) const;
    int secondCategoryByte (int id) const;

    int getTypeCode() const;
    int getIdCount() const;
    size_t getImageSize() const;

    // Runs fn with a view of the whole image while the store is locked (used to write it out
    // or decode records without a copy). The view is valid only inside fn.
    template <typename Fn> void withImage (Fn&& fn) const
    {
        const juce::ScopedLock sl (lock);
        fn (ByteView (bytes, (int64_t) byteCount));
    }

    juce::CriticalSection& getLock() const noexcept { return lock; }

    // Whether the image differs from the one last parsed or saved: every stored object sets
    // it, so that only changed banks are written back. Mark a save inside withImage, under
    // the same lock as the bytes written.
    bool isChanged() const noexcept { return changed; }
    // The image stands in for a user file that is missing or empty: a save creates the file from
    // it. Should another session have made the file meanwhile, the save puts only the objects
    // this session changed into that file, as for any file that is no longer the one read.
    void markStandingInForFile() noexcept { changed = true; }
    // savedAs: the file the image was saved as, now the one the image stands for (see fileAsRead).
    void markSaved (const FileStamp& savedAs = {})
    {
        const juce::ScopedLock sl (lock);
        changed = false;
        recordsBefore.clear();
        fileAsRead = savedAs;
    }

    // The user file whose bytes the image was made from (read at load, or written by the last
    // save), as it stood then; unknown for any other image. While the file on disk is still that
    // one, the image with this session's changes is exactly what a save of them into the file
    // gives.
    FileStamp getFileAsRead() const
    {
        const juce::ScopedLock sl (lock);
        return fileAsRead;
    }

    // This session's changes object by object, so that a save can put them into the file as
    // another instance may have left it: the ids stored since the last parse or save, and
    // each one's record as it was before this session first stored it.
    std::vector<int> changedIds() const;
    juce::MemoryBlock recordBefore (int id) const;
    // A record's bytes exactly as the image holds them (empty for an empty slot), and whether
    // the image has a slot for the id at all.
    juce::MemoryBlock recordBytes (int id) const;
    bool hasSlot (int id) const;

    // Grows with every change of the image or its index (a parse, a release, a stored object),
    // so that what is derived from the bank can tell that it is out of date.
    uint32_t getRevision() const noexcept { return revision.load(); }

private:
    const BankFormat* reset (int typeCode, int maximumId);
    void indexImage (const BankFormat& format, const std::vector<size_t>& candidates);
    int sizeUnlocked (int id) const;
    int rawSpanUnlocked (int id) const;
    int signedByteAt (int64_t position) const;
    int entry (const std::vector<int>& table, int id) const;
    uint8_t* ownedBytes (size_t newSize);
    void adoptStorage (size_t size);
    void emptyImage();

    mutable juce::CriticalSection lock;
    // The image is byteCount bytes at bytes, which point into storage or, for an image read in
    // place, into memory that owner keeps alive. storage is only the room: it may be larger
    // than the image, so that a record that grows moves the bytes after it once instead of
    // reallocating the whole bank each time.
    juce::MemoryBlock storage;
    std::shared_ptr<const void> owner;
    const uint8_t* bytes = nullptr;
    size_t byteCount = 0;
    int typeCode = 0;
    std::vector<int> offsets;    // record start per id, 0 = begin tag not found
    std::vector<int> recordEnds; // one past the record's last byte, 0 = unknown
    int idCount = 0;
    std::atomic<bool> changed{ false };
    std::map<int, juce::MemoryBlock> recordsBefore;
    FileStamp fileAsRead;
    std::atomic<uint32_t> revision{ 0 };
    int headerLength = 0;
    int tagOverhead = 0; // bytes of tags between two consecutive records
    int categoryOffset = 0;
    int category2Offset = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjStore)
};

// Names of the program category byte: 0 "-----------", 1 "PIANO" .. 11 "FM", else the number.
juce::String programCategoryName (int value);

// length bytes of block from start (the caller keeps them inside the block).
juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& block, int start, int length);

// Text of length bytes from start, skipping a leading length or control byte (below 15 as a
// signed byte) and every byte that is not 1..127. Bytes past the block's end are skipped too.
juce::String blockText (const juce::MemoryBlock& block, int start, int length);
