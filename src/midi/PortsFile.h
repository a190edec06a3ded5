#pragma once

#include <juce_core/juce_core.h>

// The ports file "zervaports.dat": the input's name, 0x0F, the output's name, 0x10, a third
// name, 0x11, each as UTF-8 with no lengths or line ends.
namespace PortsFile
{
    juce::MemoryBlock encode (const juce::StringArray& portNames);

    struct Names
    {
        juce::String input;
        juce::String output;
    };

    // The input and output names, or nothing when the file lacks either separator after its
    // first byte. A file whose separators are out of order gives an empty output name.
    std::optional<Names> decode (const juce::MemoryBlock& bytes);

    // Why bytes are not a ports file, in plain words, or an empty text when they are one: three
    // names of UTF-8 text, each closed by its own byte in order, and nothing after the third.
    juce::String problemWith (const juce::MemoryBlock& bytes);
} // namespace PortsFile
