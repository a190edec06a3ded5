#include "SettingsFile.h"

#include "TextFromBytes.h"

namespace SettingsFile
{
    juce::StringArray defaults()
    {
        juce::StringArray list{ "1.0.0 - 0 3 6", "-1", "-1", "-1", "100", "0", "", "", "1" };
        while (list.size() < storedEntryCount)
            list.add ("0");
        list.set (47, "1");
        return list;
    }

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
            const int open = text.indexOf (position, "^|");
            const int close = text.indexOf (position, "|^");
            if (open < 0 || close < 1)
                break;

            entries.add (close > open ? text.substring (open + 2, close) : juce::String());
            position = close + 1;
        }

        if (entries.size() < 3)
            return std::nullopt;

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

    juce::String entry (const juce::StringArray& entries, int index)
    {
        return juce::isPositiveAndBelow (index, entries.size()) ? entries[index] : juce::String();
    }

    void setEntry (juce::StringArray& entries, int index, const juce::String& value)
    {
        if (index < 0)
            return;
        while (entries.size() <= index)
            entries.add ({});
        entries.set (index, value);
    }
} // namespace SettingsFile

juce::String joinSettings (const juce::StringArray& entries) { return SettingsFile::join (entries); }
