/*
 * Cuts the bytes at the first zero, then takes them whole as UTF-8 or, failing that, one by one,
 * so no input is refused.
 */
#include "TextFromBytes.h"

#include <cstring>

juce::String textFromBytes (const void* bytes, size_t size)
{
    if (bytes == nullptr || size == 0)
        return {};

    // A zero byte ends the text.
    const auto* chars = static_cast<const char*> (bytes);
    if (const auto* zero = static_cast<const char*> (std::memchr (chars, 0, size)))
        size = (size_t) (zero - chars);
    if (size == 0)
        return {};

    if (size < (size_t) std::numeric_limits<int>::max() && juce::CharPointer_UTF8::isValidString (chars, (int) size))
        return juce::String (juce::CharPointer_UTF8 (chars), juce::CharPointer_UTF8 (chars + size));

    juce::String text;
    text.preallocateBytes (size * 2);
    // The cast to uint8_t matters where char is signed: byte 0xE9 must become character 233, not a
    // negative number.
    for (size_t i = 0; i < size; ++i)
        text += (juce::juce_wchar) (uint8_t) chars[i];
    return text;
}
