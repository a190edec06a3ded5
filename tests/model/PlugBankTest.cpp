/*
 * Checks the store of arrangement records: names, access by record number, bulk overwriting, and
 * the conversion between a 300-byte record and the long parameter list. The store has 64 records
 * and exists only after setStoreToDefaults, which the fixture calls for each test. Reading a
 * record into parameters also leaves it behind as the work record, and writing parameters back
 * takes the bytes without a parameter from there, so the order of these two calls matters.
 */
#include <gtest/gtest.h>

#include "model/PlugBank.h"

namespace
{
    // The name fills the first 24 bytes with no terminator, so the length must be given. The
    // record must hold at least that many bytes.
    juce::String nameBytes (const juce::MemoryBlock& record)
    {
        return juce::String::fromUTF8 ((const char*) record.getData(), 24);
    }

    class PlugBankTest : public ::testing::Test
    {
    protected:
        PlugBankTest() { bank.setStoreToDefaults(); }
        PlugBank bank;
    };
} // namespace

TEST_F (PlugBankTest, NamesArePaddedCutAndWrittenAsInstrumentCharacters)
{
    struct Case
    {
        juce::String written;
        juce::String readBack;
    };
    // The name is cut at 24 characters or padded to them. A tab and the accented letter, two bytes
    // in UTF-8, each become one space, and the tilde stays.
    const Case cases[] = {
        { "", juce::String::repeatedString (" ", 24) },
        { "Jazz", "Jazz" + juce::String::repeatedString (" ", 20) },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVWX" },
        { "a\tb", "a b" + juce::String::repeatedString (" ", 21) },
        { juce::String::fromUTF8 ("caf\xc3\xa9~"), "caf ~" + juce::String::repeatedString (" ", 19) },
    };
    for (const auto& c : cases)
    {
        // The same record is written each time, so a short name after the 30-letter one must also
        // clear what that left.
        bank.setArrangementName (5, c.written);
        EXPECT_EQ (bank.arrangementName (5), c.readBack) << c.written;
    }
    EXPECT_EQ (bank.arrangementName (4), "------------------------");
}

TEST_F (PlugBankTest, RecordNumbersOutsideTheStoreChangeAndReadNothing)
{
    const auto before = bank.storeCopy();
    bank.setArrangementName (64, "X");
    bank.setArrangementName (-1, "X");
    // Valid numbers are 0 to 63, so 64 is the first one refused.
    bank.setRecord (64, bank.record (0));
    bank.setRecord (3, juce::MemoryBlock (10)); // a record of another size
    EXPECT_EQ (bank.storeCopy(), before);
    EXPECT_EQ (bank.arrangementName (64), "");
    EXPECT_TRUE (bank.record (-1).isEmpty());
}

TEST_F (PlugBankTest, AnEmptyStoreReadsAsNoRecords)
{
    PlugBank empty;
    EXPECT_EQ (empty.arrangementName (0), "");
    // Overwriting copies only into room the store already has, and here it has none.
    empty.overwriteStore ("abc", 3);
    EXPECT_EQ (empty.storeSize(), 0u);
}

TEST_F (PlugBankTest, OverwritingTheStoreNeverGrowsIt)
{
    juce::MemoryBlock big (ArrangementFormat::storeSize + 100);
    big.fillWith (0x41);
    bank.overwriteStore (big.getData(), big.getSize());
    EXPECT_EQ (bank.storeSize(), ArrangementFormat::storeSize);
    // The last record's name shows that the copy reached the end of the store and dropped just the
    // 100 bytes beyond it.
    EXPECT_EQ (bank.arrangementName (63), juce::String::repeatedString ("A", 24));

    bank.setStoreToDefaults();
    bank.overwriteStore ("XY", 2);
    // A short block replaces only the leading bytes; the M is the third letter of the default
    // name.
    EXPECT_EQ (bank.arrangementName (0), "XYM" + juce::String::repeatedString (" ", 21));
}

TEST_F (PlugBankTest, RecordToParametersIntoAnEmptyListGivesTheFieldsInOrder)
{
    juce::Array<int> values;
    bank.recordToParameters (bank.record (0), values);
    // Must stop on a wrong size, since juce::Array reads 0 outside its range and the check of
    // entry 21 would pass.
    ASSERT_EQ (values.size(), 24);
    EXPECT_EQ (values[0], 42);
    EXPECT_EQ (values[5], 1373);
    EXPECT_EQ (values[15], 1346);
    EXPECT_EQ (values[16], 1); // setup
    EXPECT_EQ (values[17], 1); // playing mode
    EXPECT_EQ (values[21], 0);

    juce::Array<int> placeholder;
    bank.recordToParameters (bank.record (9), placeholder);
    EXPECT_EQ (placeholder[21], 32512);
    EXPECT_EQ (placeholder[23], 64);
}

TEST_F (PlugBankTest, RecordToParametersChangesOnlyTheRowsOfItsFields)
{
    juce::Array<int> values;
    // No field of this record has the value -7, so each row written counts as changed.
    for (int row = 0; row < 2314; ++row)
        values.add (-7);
    bank.recordToParameters (bank.record (2), values);

    ASSERT_EQ (values.size(), 2314);
    int changed = 0;
    for (int row = 0; row < values.size(); ++row)
        changed += values[row] != -7;
    EXPECT_EQ (changed, 24);
    EXPECT_EQ (values[11], 14);
    EXPECT_EQ (values[251], 606);
    EXPECT_EQ (values[2305], 1);
    EXPECT_EQ (values[2311], 0);
}

TEST_F (PlugBankTest, AListEndingRightAtAFieldsRowIsAppendedTo)
{
    // Eleven entries: row 11 is the first past the end, so its value joins the list's end.
    juce::Array<int> values;
    for (int i = 0; i < 11; ++i)
        values.add (-1);
    // Setting a juce::Array entry past the end appends it, so all 24 values follow the eleven in
    // field order, whatever their row numbers.
    bank.recordToParameters (bank.record (0), values);
    EXPECT_EQ (values.size(), 11 + 24);
    EXPECT_EQ (values[11], 42);
}

TEST_F (PlugBankTest, ParametersToRecordFillsTheFieldsAndKeepsTheCarriedBytes)
{
    juce::Array<int> values;
    for (int row = 0; row < 2314; ++row)
        values.add (0);
    values.set (11, 1373);
    values.set (2306, 300);
    values.set (2305, 2);

    juce::MemoryBlock out;
    // The empty name overwrites the name of record 3 with spaces. Two-byte fields go out high byte
    // first: 1373 is 0x055D and 300 is 0x012C. All other rows are 0, so the 64 at byte 69 cannot
    // come from the list.
    bank.parametersToRecord (out, values, "", 3);
    ASSERT_EQ (out.getSize(), 300u);
    EXPECT_EQ (nameBytes (out), juce::String::repeatedString (" ", 24));
    EXPECT_EQ ((uint8_t) out[24], 0x05);
    EXPECT_EQ ((uint8_t) out[25], 0x5D);
    EXPECT_EQ ((uint8_t) out[58], 2);
    EXPECT_EQ ((uint8_t) out[59], 0x01);
    EXPECT_EQ ((uint8_t) out[60], 0x2C);
    EXPECT_EQ ((uint8_t) out[69], 64); // carried from record 3
    const auto placeholder = ArrangementFormat::defaultRecord (3);
    EXPECT_EQ (bank.record (3), juce::MemoryBlock (placeholder.data(), placeholder.size())); // the store is not written
}

TEST_F (PlugBankTest, TheWorkRecordKeepsTheBytesOfTheRecordLastRead)
{
    auto marked = bank.record (3);
    // Only this copy is marked, not the store, and byte 200 belongs to no parameter. The 99 can
    // reach the output only through the work record, which wins over record 9 named in the call.
    marked[200] = 99;
    juce::Array<int> values;
    bank.recordToParameters (marked, values);

    juce::MemoryBlock out;
    bank.parametersToRecord (out, values, "Mine", 9);
    EXPECT_EQ ((uint8_t) out[200], 99);
    EXPECT_EQ (bank.workRecordCopy(), out);
}
