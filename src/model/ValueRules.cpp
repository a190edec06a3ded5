/*
 * Turns a parameter value into its display text by reading rule tables: the set finds the rule
 * covering a format code, the rule takes its first value case that contains the value, and that
 * case's ValueText builds the string.
 */
#include "ValueRules.h"

#include <algorithm>

#include "ValueScales.h"

juce::String ValueText::format (int value) const
{
    switch (kind)
    {
        case Kind::empty: return {};
        case Kind::text: return juce::String (text);
        case Kind::decimal: return NumberText::decimal (text, (juce::int64) sign * value + offset, unit);
        case Kind::row:
        {
            const auto index = (juce::int64) value + offset;
            if (table != nullptr && index >= 0 && index < table->size)
                return juce::String (table->texts[index]);
            return {};
        }
        case Kind::function: return function != nullptr ? function (value) : juce::String();
    }
    return {};
}

juce::String ValueRule::format (int value) const
{
    for (int i = 0; i < caseCount; ++i)
        if (value >= cases[i].first && value <= cases[i].last)
            return cases[i].shown.format (value);
    return other.format (value);
}

const ValueRule* ValueRuleSet::find (int code) const noexcept
{
    const auto* end = rules + size;
    // Finds the first rule whose lastCode is not below code; a code in a gap lands on the next
    // rule, which the firstCode test rejects.
    const auto* found =
        std::lower_bound (rules, end, code, [] (const ValueRule& rule, int c) { return rule.lastCode < c; });
    return found != end && found->firstCode <= code ? found : nullptr;
}
