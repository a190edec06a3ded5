#include <gtest/gtest.h>

#include "midi/PortsFile.h"

namespace
{
    juce::MemoryBlock bytes (std::initializer_list<uint8_t> b) { return juce::MemoryBlock (std::data (b), b.size()); }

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
        ASSERT_EQ (decoded.has_value(), c.names) << c.file.toString();
        if (!c.names)
            continue;
        EXPECT_EQ (decoded->input, juce::String::fromUTF8 (c.input)) << c.file.toString();
        EXPECT_EQ (decoded->output, juce::String::fromUTF8 (c.output)) << c.file.toString();
    }
}
