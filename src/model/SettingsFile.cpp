/*
 * Turns the list of settings into one run of marked text and back, and judges whether bytes from
 * disk are such a text. Reading is lenient: parse passes over stray characters between entries and
 * cuts or pads the list to its stored length. problemWith is strict: it walks the raw bytes mark
 * by mark and stops at the first thing out of place, giving the reason as a clause that starts
 * with "it". No state is kept between calls.
 */
#include "SettingsFile.h"

#include <cstring>
#include <string_view>

#include "TextFromBytes.h"

namespace
{
    juce::String somethingElseAfter (int entries)
    {
        if (entries == 0)
            return "it does not begin with a setting";
        return "it holds something other than settings after its first " + juce::String (entries) +
               (entries == 1 ? " setting" : " settings");
    }
} // namespace

namespace SettingsFile
{
    juce::StringArray defaults()
    {
        juce::StringArray list{ "1.0.0 - 0 3 6", "-1", "-1", "-1", "100", "0", "", "", "1" };
        while (list.size() < storedEntryCount)
            list.add ("0");
        // Has to follow the padding: set on an index past the end appends instead, so on the nine
        // entries above the "1" would land at index 9.
        list.set (47, "1");
        return list;
    }

    // Entries are written without escaping, so one that contains "|^" would be read back cut off
    // at that mark.
    juce::String join (const juce::StringArray& entries)
    {
        juce::String text;
        for (const auto& e : entries)
            text << "^|" << e << "|^";
        return text;
    }

    std::optional<juce::StringArray> parse (const juce::String& text)
    {
        if (text.length() < 6)
            return std::nullopt;

        juce::StringArray entries;
        int position = 0;
        while (position < text.length())
        {
            // In "^|1|^^|2|^" the first pass finds the marks at 0 and 3 and adds "1". The search
            // goes on at 4, the last character of the closing mark, and finds the next pair at 5
            // and 8, which gives "2".
            const int open = text.indexOf (position, "^|");
            const int close = text.indexOf (position, "|^");
            if (open < 0 || close < 1)
                break;

            entries.add (close > open ? text.substring (open + 2, close) : juce::String());
            position = close + 1;
        }

        if (entries.size() < 3)
            return std::nullopt;

        // Trimming from the end keeps the first entries, so a file of 87 gives its first 55.
        while (entries.size() > storedEntryCount)
            entries.remove (entries.size() - 1);
        while (entries.size() < storedEntryCount)
            entries.add ("0");
        return entries;
    }

    std::optional<juce::StringArray> parse (const juce::MemoryBlock& fileBytes)
    {
        return parse (textFromBytes (fileBytes.getData(), fileBytes.getSize()));
    }

    juce::String problemWith (const juce::MemoryBlock& fileBytes)
    {
        const auto* bytes = static_cast<const char*> (fileBytes.getData());
        const auto size = fileBytes.getSize();
        if (size == 0)
            return "it is empty";
        // textFromBytes stops at a zero byte and reads invalid UTF-8 one character per byte, so
        // parse would accept such bytes but give other entries than the file holds.
        if (std::memchr (bytes, 0, size) != nullptr || !juce::CharPointer_UTF8::isValidString (bytes, (int) size))
            return "it is not text";

        const std::string_view text (bytes, size);
        const std::string_view open = "^|", close = "|^";
        int count = 0;
        for (size_t position = 0; position < size;)
        {
            if (text.compare (position, open.size(), open) != 0)
            {
                // True only for a lone "^" as the last byte, the first half of an opening mark.
                if (open.substr (0, size - position) == text.substr (position))
                    return "it ends in the middle of a setting, as if cut short";
                return somethingElseAfter (count);
            }
            // An entry that begins with "^" would be read as an empty one and the rest of it lost.
            const auto end = text.find (close, position + 1);
            if (end == std::string_view::npos)
                return "it ends in the middle of a setting, as if cut short";
            // The search began on the "|" of the opening mark, so in "^|^a|^" it finds a closing
            // mark at 1, inside the opening one, and the entry is refused.
            if (end < position + open.size())
                return somethingElseAfter (count);
            if (++count > mostEntries)
                return "it holds more than " + juce::String (mostEntries) + " settings, more than the program writes";
            position = end + close.size();
        }
        if (count < fewestEntries)
            return "it holds only " + juce::String (count) + (count == 1 ? " setting" : " settings") +
                   ", where the program writes at least " + juce::String (fewestEntries);
        return {};
    }

    juce::String entry (const juce::StringArray& entries, int index)
    {
        return juce::isPositiveAndBelow (index, entries.size()) ? entries[index] : juce::String();
    }

    void setEntry (juce::StringArray& entries, int index, const juce::String& value)
    {
        if (index < 0)
            return;
        // Setting index 5 in a list of three first adds empty entries at 3, 4 and 5, so that set
        // replaces an entry at the right place.
        while (entries.size() <= index)
            entries.add ({});
        entries.set (index, value);
    }
} // namespace SettingsFile

juce::String joinSettings (const juce::StringArray& entries) { return SettingsFile::join (entries); }
