#pragma once

#include <climits>
#include <stdexcept>

#include <juce_core/juce_core.h>

#include "NameTables.h"

// The display rules of the format codes, written as data: each code has a list of value
// cases, tried in order, and a text for every other value. One interpreter reads them all.

using ValueTextFunction = juce::String (*) (int value);

// What is shown for the values of one case.
struct ValueText
{
    enum class Kind : unsigned char
    {
        empty,
        text,    // the fixed text
        decimal, // text, the decimal of sign * value + offset, unit
        row,     // the table's row value + offset (empty outside the table)
        function // what the function gives for the value
    };

    Kind kind = Kind::empty;
    const char* text = "";
    const char* unit = "";
    int sign = 1;
    int offset = 0;
    const NameTable* table = nullptr;
    ValueTextFunction function = nullptr;

    juce::String format (int value) const;
};

// Builders for the rule tables.
namespace Show
{
    constexpr ValueText empty() { return {}; }

    constexpr ValueText text (const char* fixedText)
    {
        ValueText shown;
        shown.kind = ValueText::Kind::text;
        shown.text = fixedText;
        return shown;
    }

    constexpr ValueText decimal (const char* prefix = "", const char* unit = "", int offset = 0)
    {
        ValueText shown;
        shown.kind = ValueText::Kind::decimal;
        shown.text = prefix;
        shown.unit = unit;
        shown.offset = offset;
        return shown;
    }

    constexpr ValueText withUnit (const char* unit, int offset = 0) { return decimal ("", unit, offset); }

    // The decimal of -value: for texts that show the size and say the side ("L: 64").
    constexpr ValueText negated (const char* prefix)
    {
        auto shown = decimal (prefix);
        shown.sign = -1;
        return shown;
    }

    constexpr ValueText row (const NameTable& table, int offset = 0)
    {
        ValueText shown;
        shown.kind = ValueText::Kind::row;
        shown.table = &table;
        shown.offset = offset;
        return shown;
    }

    constexpr ValueText call (ValueTextFunction function)
    {
        ValueText shown;
        shown.kind = ValueText::Kind::function;
        shown.function = function;
        return shown;
    }
} // namespace Show

struct ValueCase
{
    int first;
    int last;
    ValueText shown;
};

struct ValueRule
{
    static constexpr int maxCases = 8;

    int firstCode = 0;
    int lastCode = 0;
    ValueCase cases[maxCases]{};
    int caseCount = 0;
    ValueText other{};

    constexpr ValueRule range (int first, int last, ValueText shown) const
    {
        if (caseCount >= maxCases)
            throw std::length_error ("a rule has more value cases than it can hold");
        auto rule = *this;
        rule.cases[rule.caseCount++] = { first, last, shown };
        return rule;
    }

    constexpr ValueRule is (int value, ValueText shown) const { return range (value, value, shown); }
    constexpr ValueRule below (int limit, ValueText shown) const { return range (INT_MIN, limit - 1, shown); }

    constexpr ValueRule otherwise (ValueText shown) const
    {
        auto rule = *this;
        rule.other = shown;
        return rule;
    }

    juce::String format (int value) const;
};

constexpr ValueRule forCodes (int firstCode, int lastCode)
{
    ValueRule rule;
    rule.firstCode = firstCode;
    rule.lastCode = lastCode;
    return rule;
}

constexpr ValueRule forCode (int code) { return forCodes (code, code); }

// A table of rules sorted by code, their code ranges not overlapping.
struct ValueRuleSet
{
    const ValueRule* rules;
    int size;

    // The rule that covers code, or nullptr.
    const ValueRule* find (int code) const noexcept;

    constexpr bool isSorted() const noexcept
    {
        for (int i = 0; i < size; ++i)
            if (rules[i].firstCode > rules[i].lastCode || (i > 0 && rules[i - 1].lastCode >= rules[i].firstCode))
                return false;
        return true;
    }
};

template <std::size_t N> constexpr ValueRuleSet makeValueRuleSet (const ValueRule (&rules)[N]) noexcept
{
    return { rules, (int) N };
}
