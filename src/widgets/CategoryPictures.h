#pragma once

#include <juce_graphics/juce_graphics.h>

// How a program's category (the byte the model names with programCategoryName) and its
// variant (the second category byte) look on screen: which cell of the category picture
// sheets shows them, and the variant's name after the category's. The object display's
// pictures, the program grid's icons, the display's category line and the write dialog's
// variant menu all read this one table, so that one program shows one category everywhere;
// the skin painter reads it too, to paint each cell with the motif of the category that
// uses it.
//
// Both sheets hold 21 columns and 5 rows.
namespace CategoryPictures
{
    constexpr int columns = 21, rows = 5;
    constexpr juce::Point<int> setupsAndChains{ 0, 1 }; // the picture of every setup and FX chain
    constexpr int anyVariant = -1;
    constexpr int namedCategories = 12; // 0 "-----------" .. 11 "FM"

    struct Row
    {
        int category;
        int variant; // anyVariant: every variant without a row of its own
        int column, row;
        const char* variantName; // nullptr: shown by the category's name alone
    };

    // Named variants run 1, 2, 3 ... without gaps: the write dialog offers them in this order.
    inline constexpr Row table[] = {
        { 0, anyVariant, 0, 0, nullptr },
        { 1, 1, 1, 0, "German" },
        { 1, 2, 1, 1, "Japanese" },
        { 1, 3, 1, 2, "Triple" },
        { 1, 4, 1, 3, nullptr },
        { 1, anyVariant, 1, 0, nullptr },
        { 2, 1, 2, 1, "77 Rhodes" },
        { 2, 2, 2, 2, "73 Rhodes" },
        { 2, 3, 2, 3, "Wurly" },
        { 2, anyVariant, 2, 0, nullptr },
        { 3, 1, 3, 0, "Clavier" },
        { 3, 2, 3, 1, "Harpsichord" },
        { 3, 3, 3, 0, "Celeste" },
        { 3, anyVariant, 3, 0, nullptr },
        { 4, 1, 4, 0, "B3" },
        { 4, 2, 4, 1, "Farsifa" },
        { 4, 3, 4, 2, "Vox" },
        { 4, 4, 4, 3, "Pipe" },
        { 4, anyVariant, 4, 0, nullptr },
        { 5, 1, 9, 0, "Strings" },
        { 5, 2, 6, 0, "Pad" },
        { 5, anyVariant, 9, 0, nullptr },
        { 6, 2, 11, 0, nullptr },
        { 6, anyVariant, 10, 0, nullptr },
        { 7, 2, 5, 0, nullptr },
        { 7, 3, 8, 0, nullptr },
        { 7, anyVariant, 7, 0, nullptr },
        { 8, 1, 13, 1, "Acoustic" },
        { 8, 2, 14, 1, "Electric" },
        { 8, anyVariant, 13, 0, nullptr },
        { 9, 1, 15, 0, "Drum" },
        { 9, 2, 16, 0, "Perc" },
        { 9, anyVariant, 15, 0, nullptr },
        { 10, anyVariant, 20, 0, nullptr },
        { 11, anyVariant, 12, 0, nullptr },
    };

    // The row that shows a category and variant. Categories without a name (negative, or 12
    // and above, which the write dialog lets a user give) have no motif and get the blank
    // picture of category 0, as their name is only their number.
    inline const Row& rowFor (int category, int variant)
    {
        const Row* fallback = &table[0];
        for (const auto& r : table)
            if (r.category == category)
            {
                if (r.variant == variant)
                    return r;
                if (r.variant == anyVariant)
                    fallback = &r;
            }
        return *fallback;
    }

    inline juce::Point<int> cellFor (int category, int variant)
    {
        const auto& r = rowFor (category, variant);
        return { r.column, r.row };
    }

    // The name of a variant, empty when it has none.
    inline juce::String variantName (int category, int variant)
    {
        const auto& r = rowFor (category, variant);
        return r.variant == variant && r.variantName != nullptr ? juce::String (r.variantName) : juce::String();
    }

    // The variant names of a category in the order of their numbers (1, 2, ...).
    inline juce::StringArray variantNames (int category)
    {
        juce::StringArray names;
        for (const auto& r : table)
            if (r.category == category && r.variantName != nullptr)
                names.add (r.variantName);
        return names;
    }

    // The table row whose picture a cell shows; nullptr for a cell no program uses.
    inline const Row* owner (juce::Point<int> cell)
    {
        for (const auto& r : table)
            if (r.column == cell.x && r.row == cell.y)
                return &r;
        return nullptr;
    }

    inline bool isOnSheet (juce::Point<int> cell)
    {
        return juce::isPositiveAndBelow (cell.x, columns) && juce::isPositiveAndBelow (cell.y, rows);
    }
} // namespace CategoryPictures
