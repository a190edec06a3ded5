/*
 * Turns port names into bytes, reads the first two back, and explains what is wrong with bytes
 * that do not fit the layout. decode() is the lenient reader: it looks for the last input and
 * output separators and does not need the third. problemWith() goes through the bytes in order and
 * is strict, so it can reject bytes that decode() still reads.
 */
#include "PortsFile.h"

#include <cstring>

#include "../model/TextFromBytes.h"

namespace
{
    constexpr uint8_t inputEnd = 0x0F, outputEnd = 0x10, thirdEnd = 0x11;

    int lastIndexOf (const juce::MemoryBlock& bytes, uint8_t value)
    {
        for (int i = (int) bytes.getSize(); --i >= 0;)
            if ((uint8_t) bytes[(size_t) i] == value)
                return i;
        return -1;
    }

    // UTF-8 text of bytes [from, to), ending at its first zero byte.
    juce::String textBetween (const juce::MemoryBlock& bytes, int from, int to)
    {
        if (to <= from)
            return {};
        return textFromBytes (static_cast<const char*> (bytes.getData()) + from, (size_t) (to - from));
    }
} // namespace

namespace PortsFile
{
    juce::MemoryBlock encode (const juce::StringArray& portNames)
    {
        juce::MemoryOutputStream out;
        const uint8_t ends[] = { inputEnd, outputEnd, thirdEnd };
        // A missing name still gets its closing byte, and names past the third are dropped: the
        // names A and B alone give 41 0F 42 10 11 in hex.
        for (int i = 0; i < 3; ++i)
        {
            if (i < portNames.size())
                out << portNames[i]; // MemoryOutputStream writes a String as its UTF-8 bytes
            out.writeByte ((char) ends[i]);
        }
        return out.getMemoryBlock();
    }

    std::optional<Names> decode (const juce::MemoryBlock& bytes)
    {
        const int a = lastIndexOf (bytes, inputEnd);
        const int b = lastIndexOf (bytes, outputEnd);
        // Index 0 is refused as well as -1, so an empty input name gives nothing.
        if (a < 1 || b < 1)
            return std::nullopt;
        return Names{ textBetween (bytes, 0, a), textBetween (bytes, a + 1, b) };
    }

    juce::String problemWith (const juce::MemoryBlock& bytes)
    {
        const auto* data = static_cast<const char*> (bytes.getData());
        const auto size = bytes.getSize();
        if (size == 0)
            return "it is empty";

        const uint8_t ends[] = { inputEnd, outputEnd, thirdEnd };
        size_t nameStart = 0, closed = 0;
        for (size_t i = 0; i < size; ++i)
        {
            // Looking at single bytes is enough: UTF-8 builds its longer characters from bytes of
            // 0x80 and up, so a separator cannot be part of one.
            const auto byte = (uint8_t) data[i];
            if (byte != inputEnd && byte != outputEnd && byte != thirdEnd)
                continue;
            // Must come before the next test, which would otherwise read ends[3], past the array.
            if (closed == 3)
                return "it holds more than the three port names";
            if (byte != ends[closed])
                return "it does not hold its three port names in their order";
            const auto* name = data + nameStart;
            const auto length = i - nameStart;
            // isValidString stops at a zero byte and would accept whatever follows it, hence the
            // separate search for one.
            if (std::memchr (name, 0, length) != nullptr || !juce::CharPointer_UTF8::isValidString (name, (int) length))
                return "a port name in it is not text";
            ++closed;
            nameStart = i + 1;
        }
        if (closed < 3)
            return "it ends in the middle of its port names, as if cut short";
        if (nameStart != size)
            return "it holds bytes after its three port names";
        return {};
    }
} // namespace PortsFile
