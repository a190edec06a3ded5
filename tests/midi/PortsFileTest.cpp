/*
 * Fixes the byte format of the ports file through the three functions that handle it. encode()
 * writes three names, each followed by its own separator: 0x0F, 0x10 and 0x11. decode() is lenient
 * and takes the input and output names out of whatever it can, while problemWith() is strict and
 * gives a reason for a file that differs from what encode() writes.
 */
#include <gtest/gtest.h>

#include "midi/PortsFile.h"

namespace
{
    juce::MemoryBlock bytes (std::initializer_list<uint8_t> b) { return juce::MemoryBlock (std::data (b), b.size()); }

    // Takes the text without its closing zero byte, so the block holds just what the case spells
    // out.
    juce::MemoryBlock bytes (const juce::String& text)
    {
        return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }
} // namespace

TEST (PortsFileFormat, AFirstStartWritesThreeTimesNone)
{
    const auto encoded = PortsFile::encode ({ "NONE", "NONE", "NONE" });
    EXPECT_EQ (encoded,
               bytes ({ 0x4E, 0x4F, 0x4E, 0x45, 0x0F, 0x4E, 0x4F, 0x4E, 0x45, 0x10, 0x4E, 0x4F, 0x4E, 0x45, 0x11 }));
    EXPECT_EQ (PortsFile::encode ({ "In" }), bytes ({ 'I', 'n', 0x0F, 0x10, 0x11 })) << "missing names add no bytes";
}

TEST (PortsFileFormat, ReadsTheNamesBeforeTheLastSeparators)
{
    struct Case
    {
        juce::MemoryBlock file;
        bool names;
        const char* input;
        const char* output;
    };
    // Must outlive the cases, which keep raw pointers into its text.
    const juce::String umlaut = juce::CharPointer_UTF8 ("Gr\xc3\xbcn Port");
    const Case cases[] = {
        { bytes ("Synth In\x0fSynth Out\x10NONE\x11"), true, "Synth In", "Synth Out" },
        { bytes ({ 'A', 0x0F, 0x10 }), true, "A", "" },
        { bytes ({ 0x0F, 'A', 0x10 }), false, "", "" }, // the only 0x0F is the first byte
        { bytes ({ 'A', 'B', 0x0F }), false, "", "" },
        { bytes ({ 'I', 'n', 0, 'x', 0x0F, 'O', 0x10 }), true, "In", "O" }, // text ends at a zero byte
        { bytes ({ 'I', 'n', 0x10, 'O', 0x0F }), true, "In\x10O", "" },     // separators out of order
        { PortsFile::encode ({ umlaut, umlaut, "NONE" }), true, umlaut.toRawUTF8(), umlaut.toRawUTF8() },
    };

    for (const auto& c : cases)
    {
        const auto decoded = PortsFile::decode (c.file);
        // Stops the test on a mismatch, as the lines below read through decoded.
        ASSERT_EQ (decoded.has_value(), c.names) << c.file.toString();
        if (!c.names)
            continue;
        // The expected text is read as UTF-8 because the umlaut takes two bytes.
        EXPECT_EQ (decoded->input, juce::String::fromUTF8 (c.input)) << c.file.toString();
        EXPECT_EQ (decoded->output, juce::String::fromUTF8 (c.output)) << c.file.toString();
    }
}

TEST (PortsFileFormat, TheCheckWantsThreeNamesInTheirOrderAndNothingElse)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock file;
        const char* reason; // empty: a sound file
    };
    const auto written = PortsFile::encode ({ "Synth In", "Synth Out", "NONE" });
    auto cut = written;
    // Takes off the last two letters of NONE and the 0x11, so 24 bytes become 21 and the third
    // name has no end.
    cut.setSize (written.getSize() - 3);
    auto longer = written;
    longer.append ("\n", 1);
    const Case cases[] = {
        { "as written", written, "" },
        { "a first start's", PortsFile::encode ({ "NONE", "NONE", "NONE" }), "" },
        { "empty names", bytes ({ 0x0F, 0x10, 0x11 }), "" },
        { "UTF-8 names", PortsFile::encode ({ juce::String (juce::CharPointer_UTF8 ("Gr\xc3\xbcn")), "B", "NONE" }),
          "" },
        { "empty", {}, "it is empty" },
        { "cut short", cut, "it ends in the middle of its port names, as if cut short" },
        { "two bytes", bytes ("AB"), "it ends in the middle of its port names" },
        { "out of order", bytes ({ 'I', 0x10, 'O', 0x0F, 'T', 0x11 }), "not hold its three port names in their order" },
        { "a separator twice", bytes ({ 'I', 0x0F, 0x0F, 'O', 0x10, 0x11 }), "in their order" },
        { "a fourth name", bytes ({ 'I', 0x0F, 'O', 0x10, 'T', 0x11, 'X', 0x11 }), "more than the three port names" },
        { "a line end after", longer, "it holds bytes after its three port names" },
        { "a zero byte in a name", bytes ({ 'I', 0, 0x0F, 'O', 0x10, 0x11 }), "a port name in it is not text" },
        { "not UTF-8", bytes ({ 'I', 0xFF, 0x0F, 'O', 0x10, 0x11 }), "a port name in it is not text" },
    };

    for (const auto& c : cases)
    {
        const auto reason = PortsFile::problemWith (c.file);
        // An empty reason needs a comparison of its own: contains() with an empty text is true for
        // any string, so a sound file reported as faulty would pass.
        if (juce::String (c.reason).isEmpty())
        {
            EXPECT_EQ (reason, "") << c.name;
        }
        else
        {
            EXPECT_TRUE (reason.contains (c.reason)) << c.name << ": " << reason;
        }
    }
}
