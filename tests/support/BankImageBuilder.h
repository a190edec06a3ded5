#pragma once

#include <juce_core/juce_core.h>

// Builds small bank images in the bank file format for tests: a head tag, each object framed
// by its tags, and the end tag.
class BankImageBuilder final
{
public:
    explicit BankImageBuilder (int typeCode);

    // An object with the given record bytes (empty for an empty slot).
    BankImageBuilder& object (int id, const juce::MemoryBlock& record);
    // An object whose record is a 20-byte name followed by filler bytes up to size.
    BankImageBuilder& namedObject (int id, const juce::String& name, int size, uint8_t filler = 0x11);
    BankImageBuilder& emptySlots (int firstId, int lastId);
    // Raw bytes, for malformed images.
    BankImageBuilder& raw (const juce::String& text);

    juce::MemoryBlock build (bool withEndTag = true) const;

    static juce::MemoryBlock namedRecord (const juce::String& name, int size, uint8_t filler = 0x11);
    // A user program bank past the size whose read the application holds back (8 MB): programs
    // 1 to 3,000, named "Program <id>".
    static juce::MemoryBlock largeProgramBank();

private:
    int typeCode;
    juce::MemoryOutputStream body; // grows by doubling: images of thousands of slots stay cheap to build
};
