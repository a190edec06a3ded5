#pragma once

#include <functional>

#include <juce_core/juce_core.h>

#include "../format/ArrangementFormat.h"

// The processor's 64 arrangements: a store of 300-byte records, back to back, and the work
// record last read or built. Converts between a record and the host parameter values and
// reads and writes the record names.
//
// A host calls in on threads of its own while the library works on the message thread, so
// every access to the two blocks holds one lock.
class PlugBank final
{
public:
    using RowReader = std::function<int (int row)>;
    using RowWriter = std::function<void (int row, int value)>;

    PlugBank() = default;

    //==============================================================================
    // The record store: 64 records once filled, and never another size after that.
    void setStoreToDefaults();
    // Copies bytes over the start of the store; bytes past its end are dropped.
    void overwriteStore (const void* bytes, size_t size);
    juce::MemoryBlock storeCopy() const;
    size_t storeSize() const;

    // A copy of record n (0-63); empty for any other n.
    juce::MemoryBlock record (int n) const;
    // Writes a whole record into slot n (0-63); anything else, or a record of another size, is
    // ignored.
    void setRecord (int n, const juce::MemoryBlock& newRecord);

    //==============================================================================
    // Record names: 24 instrument character codes, padded with blanks. n outside 0-63 changes
    // nothing and reads as empty text.
    void setArrangementName (int n, juce::String name);
    juce::String arrangementName (int n) const;

    //==============================================================================
    // Builds a record from the values of the rows and the name into the work record and gives
    // out a copy. Bytes 67-299 keep the work record's, taken from record n when the work
    // record is not a whole record. The store is not written.
    void parametersToRecord (juce::MemoryBlock& out, const RowReader& valueOfRow, const juce::String& name, int n);
    // The same from a list of values indexed by row (a missing row reads as 0).
    void parametersToRecord (juce::MemoryBlock& out, const juce::Array<int>& values, const juce::String& name, int n);

    // Copies the record into the work record and its fields, in field order, into the rows.
    // Bytes a short record lacks read as 0.
    void recordToParameters (const juce::MemoryBlock& newRecord, const RowWriter& setRow);
    // The same into a list indexed by row. Where the list does not reach a field's row, the
    // value is appended instead, so an empty list receives the 24 fields in order.
    void recordToParameters (const juce::MemoryBlock& newRecord, juce::Array<int>& values);

    juce::MemoryBlock workRecordCopy() const;

private:
    mutable juce::CriticalSection lock;
    juce::MemoryBlock store;
    juce::MemoryBlock work;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugBank)
};

// The character code of a one-character text among the codes 20 to 159; 32 for anything else.
int instrumentCharCode (const juce::String& text);
