#pragma once

#include <cstddef>

// A constant list of texts selected by row number. Rows outside the list have no text, so a
// value read from the instrument can never index past the end.
struct NameTable
{
    const char* const* texts;
    int size;

    // The text of row, or nullptr when the row is not in the table.
    constexpr const char* row (int index) const noexcept { return index >= 0 && index < size ? texts[index] : nullptr; }
};

template <std::size_t N> constexpr NameTable makeNameTable (const char* const (&texts)[N]) noexcept
{
    return { texts, (int) N };
}

// A name given to one number of a sparse range (controller numbers, modulation sources, ...).
struct NumberedName
{
    int number;
    const char* text;
};

// Numbered names sorted by number, searched by halving.
struct NumberedNameList
{
    const NumberedName* entries;
    int size;

    // The name of number, or nullptr when the list does not name it.
    const char* find (int number) const noexcept;

    constexpr bool isSorted() const noexcept
    {
        for (int i = 1; i < size; ++i)
            if (entries[i - 1].number >= entries[i].number)
                return false;
        return true;
    }
};

template <std::size_t N> constexpr NumberedNameList makeNumberedNameList (const NumberedName (&entries)[N]) noexcept
{
    return { entries, (int) N };
}

// The sparse name lists behind ParDes::controlSourceName, modSourceName and masterFxParamName.
namespace NumberedNames
{
    extern const NumberedNameList controlSources;
    extern const NumberedNameList modSources;
    extern const NumberedNameList masterFxParams;
} // namespace NumberedNames
