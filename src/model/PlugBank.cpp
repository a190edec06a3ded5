/*
 * Keeps arrangements as raw bytes and moves them between the store, the work record and parameter
 * values by row. Loading a record leaves its bytes in the work record; building one later writes
 * the name and the fields over those bytes, so whatever no field covers survives the round trip.
 * Putting a built record into the store is a separate step, setRecord. Callers get copies, not
 * references into the two blocks.
 */
#include "PlugBank.h"

#include "../format/RecordText.h"
#include "BlockFields.h"

int instrumentCharCode (const juce::String& text)
{
    // The test is on the character's code point: "A" gives 65, while "€" (8364) is out of range
    // and becomes a blank.
    if (text.length() == 1)
        if (const auto c = (int) text[0]; c >= 20 && c <= 159)
            return c;
    return 32;
}

namespace
{
    constexpr auto recordSize = ArrangementFormat::recordSize;

    bool isRecordNumber (int n) { return juce::isPositiveAndBelow (n, ArrangementFormat::recordCount); }

    void writeName (ArrangementFormat::Record& record, const juce::String& name)
    {
        // Cutting first keeps the name inside its 24 bytes; the blanks after a shorter name wipe
        // out the rest of the previous one.
        const auto cut = name.substring (0, (int) ArrangementFormat::nameLength);
        for (int i = 0; i < (int) ArrangementFormat::nameLength; ++i)
            record[(size_t) i] =
                (uint8_t) (i < cut.length() ? instrumentCharCode (juce::String::charToString (cut[i])) : ' ');
    }

    ArrangementFormat::Record toRecord (const juce::MemoryBlock& block)
    {
        // Zeroed first, so bytes that a short block lacks are 0.
        ArrangementFormat::Record record{};
        block.copyTo (record.data(), 0, recordSize);
        return record;
    }
} // namespace

void PlugBank::setStoreToDefaults()
{
    // Built before the lock is taken, so other threads wait only for the copy.
    const auto defaults = ArrangementFormat::defaultStore();
    const juce::ScopedLock sl (lock);
    store.replaceAll (defaults.data(), defaults.size());
}

void PlugBank::overwriteStore (const void* bytes, size_t size)
{
    const juce::ScopedLock sl (lock);
    // The smaller of the two sizes keeps the store at its length. A store not yet filled stays
    // empty, so setStoreToDefaults has to come first.
    if (bytes != nullptr && size > 0 && !store.isEmpty())
        store.copyFrom (bytes, 0, std::min (size, store.getSize()));
}

juce::MemoryBlock PlugBank::storeCopy() const
{
    const juce::ScopedLock sl (lock);
    juce::MemoryBlock copy;
    assignBytes (copy, store);
    return copy;
}

size_t PlugBank::storeSize() const
{
    const juce::ScopedLock sl (lock);
    return store.getSize();
}

juce::MemoryBlock PlugBank::record (int n) const
{
    const juce::ScopedLock sl (lock);
    const auto start = (size_t) n * recordSize;
    // The number is tested before the byte range, since a negative n makes start wrap to a huge
    // value. Record 63 covers bytes 18900 to 19199, the last of the store.
    if (!isRecordNumber (n) || start + recordSize > store.getSize())
        return {};
    return { static_cast<const char*> (store.getData()) + start, recordSize };
}

void PlugBank::setRecord (int n, const juce::MemoryBlock& newRecord)
{
    const juce::ScopedLock sl (lock);
    const auto start = (size_t) n * recordSize;
    // Only a whole record is taken, so a write never leaves a slot half changed or reaches into
    // the next one.
    if (isRecordNumber (n) && newRecord.getSize() == recordSize && start + recordSize <= store.getSize())
        store.copyFrom (newRecord.getData(), (int) start, recordSize);
}

void PlugBank::setArrangementName (int n, juce::String name)
{
    auto current = record (n);
    if (current.isEmpty())
        return;
    auto bytes = toRecord (current);
    writeName (bytes, name);
    setRecord (n, juce::MemoryBlock (bytes.data(), bytes.size()));
}

juce::String PlugBank::arrangementName (int n) const
{
    const auto current = record (n);
    constexpr auto nameField = textField ("arrangement name", 0, (int) ArrangementFormat::nameLength);
    return latin1Text (RecordText::name (ByteView::of (current), 0, nameField, RecordText::Characters::latin1));
}

void PlugBank::parametersToRecord (juce::MemoryBlock& out, const RowReader& valueOfRow, const juce::String& name, int n)
{
    const juce::ScopedLock sl (lock);
    // n counts only here. After record 5 has been loaded, building with n = 9 still keeps record
    // 5's bytes outside the name and the fields.
    if (work.getSize() != recordSize)
    {
        const auto start = (size_t) n * recordSize;
        work.setSize (recordSize, true);
        if (isRecordNumber (n) && start + recordSize <= store.getSize())
            work.copyFrom (static_cast<const char*> (store.getData()) + start, 0, recordSize);
        else
            work.fillWith (0);
    }

    auto bytes = toRecord (work);
    writeName (bytes, name);
    // valueOfRow runs with the lock held, so it must not wait for another thread that needs this
    // bank.
    for (const auto& field : ArrangementFormat::fields)
        ArrangementFormat::writeField (bytes, field, valueOfRow (field.row));
    work.replaceAll (bytes.data(), bytes.size());
    out.replaceAll (bytes.data(), bytes.size());
}

void PlugBank::parametersToRecord (juce::MemoryBlock& out, const juce::Array<int>& values, const juce::String& name,
                                   int n)
{
    parametersToRecord (
        out, [&values] (int row) { return values[row]; }, name, n);
}

void PlugBank::recordToParameters (const juce::MemoryBlock& newRecord, const RowWriter& setRow)
{
    {
        // The lock ends with this block, before setRow is called, so a slow callback does not hold
        // up other threads.
        const juce::ScopedLock sl (lock);
        // A record of another size is kept as it is; the next build then finds no whole work
        // record and starts from the store.
        assignBytes (work, newRecord);
    }
    const auto* bytes = static_cast<const uint8_t*> (newRecord.getData());
    for (const auto& field : ArrangementFormat::fields)
        setRow (field.row, ArrangementFormat::readField (bytes, newRecord.getSize(), field));
}

void PlugBank::recordToParameters (const juce::MemoryBlock& newRecord, juce::Array<int>& values)
{
    recordToParameters (newRecord,
                        [&values] (int row, int value)
                        {
                            if (row < values.size())
                                values.set (row, value);
                            else
                                values.add (value);
                        });
}

juce::MemoryBlock PlugBank::workRecordCopy() const
{
    const juce::ScopedLock sl (lock);
    juce::MemoryBlock copy;
    assignBytes (copy, work);
    return copy;
}
