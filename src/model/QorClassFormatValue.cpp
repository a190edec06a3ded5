// Parameter values as the texts the instrument shows, for every display format code.
// The codes 300 to 399 belong to ParDes::formatCode3xx; the rest are the rule table below
// and the object references, which name objects from the banks in memory.

#include "QorClass.h"
#include "ValueRules.h"
#include "ValueScales.h"

namespace
{
    // "C 4": the note table's names carry the blank that separates the octave.
    juce::String spacedNoteName (int noteNumber)
    {
        // 60 gives row 0 and octave 4, hence "C 4". A negative remainder has no row and leaves the
        // octave alone, but the one rule that calls this, code 132, shows "None" for negative
        // values.
        const char* name = ParDes::NoteNameTable.row (noteNumber % 12);
        return NumberText::decimal (name != nullptr ? name : "", noteNumber / 12 - 1, "");
    }

    // Formats that several rows of the table share, named once so that the rows stay short. They
    // are constants, so the whole table is built at compile time.
    constexpr auto keyRate = Show::call (&ParDes::keyRateText);
    constexpr auto cents = Show::call (&ParDes::centsText);
    constexpr auto controlSource = Show::call (&ParDes::controlSourceName);
    constexpr auto noteName = Show::call (&ParDes::noteName);
    constexpr auto decimal = Show::decimal();
    constexpr auto empty = Show::empty();
    constexpr auto none = Show::text ("NONE");
    constexpr auto off = Show::text ("OFF");

    // Any value other than 0 shows "ON", negative ones included.
    constexpr ValueRule offOn (int code) { return forCode (code).is (0, off).otherwise (Show::text ("ON")); }
    constexpr ValueRule preOrPost (int code)
    {
        // As with offOn, only 0 is special: 1, 2 and -1 all show "Post".
        return forCode (code).is (0, Show::text ("Pre")).otherwise (Show::text ("Post"));
    }

    // Codes without a row show the decimal in 100 to 299 and 401 to 599, and nothing in 600 to 2000.
    constexpr ValueRule rules[] = {
        forCode (103).otherwise (keyRate),
        forCode (104).otherwise (cents),
        forCode (105).otherwise (controlSource),
        forCode (106).is (0, Show::text ("Fixed")).is (1, Show::text ("+MIDI")).otherwise (keyRate),
        forCode (107).below (0, Show::negated ("L: ")).is (0, Show::text ("< 0 >")).otherwise (Show::decimal ("R: ")),
        forCode (108).otherwise (Show::withUnit (" dB")),
        forCode (109)
            .is (0, off)
            .is (1, Show::text ("Marvolen 1"))
            .is (2, Show::text ("Marvolen 2"))
            .otherwise (Show::withUnit (" dB")),
        forCode (112).otherwise (empty),
        forCode (117).otherwise (empty),
        forCodes (118, 119).is (0, off).otherwise (Show::withUnit (" dB", -96)),
        preOrPost (120),
        forCode (121).is (0, Show::text ("A")).otherwise (Show::text ("B")),
        offOn (122),
        forCodes (123, 125).otherwise (empty),
        forCode (126).is (0, Show::text ("dB")).is (1, Show::text ("%")).otherwise (Show::withUnit (" dB", -96)),
        forCode (127).otherwise (empty),
        forCode (130)
            .below (0, Show::text ("Current"))
            .is (0, Show::text ("Auto"))
            .otherwise (Show::decimal ("Channel ")),
        forCode (131)
            .below (0, Show::text ("Switch"))
            .is (0, Show::text ("Arp"))
            .is (1, Show::text ("CC Sequencer"))
            .is (2, Show::text ("Note/Chords"))
            .otherwise (Show::decimal ("", "", -1)),
        forCode (132).below (0, Show::text ("None")).otherwise (Show::call (spacedNoteName)),
        forCode (134).is (0, Show::text ("Off")).otherwise (Show::text ("On")),
        forCode (135).below (0, Show::text ("Per Note")).is (0, Show::text ("Auto")).otherwise (decimal),

        forCodes (202, 203).otherwise (empty),
        forCode (204).otherwise (cents),
        forCode (205).otherwise (empty),
        offOn (206),
        forCode (207).otherwise (Show::withUnit (" ST")),
        forCode (208).otherwise (empty),
        forCodes (209, 214).otherwise (controlSource),
        forCodes (216, 219).otherwise (empty),
        forCodes (221, 240).otherwise (empty),
        forCode (242).otherwise (empty),
        forCode (243).otherwise (controlSource),
        forCode (244).otherwise (empty),
        forCode (245).otherwise (Show::withUnit (" dB")),
        forCodes (246, 248).otherwise (empty),
        forCode (249).otherwise (controlSource),
        forCodes (250, 251).otherwise (empty),
        forCode (252).otherwise (controlSource),
        forCode (253).otherwise (empty),
        forCode (254).otherwise (cents),
        forCode (255).otherwise (Show::withUnit (" ST")),
        forCode (256).otherwise (Show::withUnit (" ct")),
        forCodes (257, 258).otherwise (empty),
        forCode (259).otherwise (cents),
        offOn (260),
        preOrPost (261),
        forCode (263).otherwise (empty),

        forCode (400).is (0, none).is (1, Show::text ("PROGRAM")).is (2, Show::text ("MULTI")).otherwise (decimal),

        offOn (500),
        forCode (501).otherwise (Show::row (ParDes::ArpLatchNames)),
        forCode (502).otherwise (Show::row (ParDes::ArpOrderNames)),
        forCode (504).otherwise (Show::decimal ("1/")),
        forCode (505).is (-1, Show::text ("Off")).is (0, Show::text ("Classic")).is (1, Show::text ("Step Sequencer")),
        forCode (506).otherwise (Show::row (ParDes::ArpShiftLimitNames)),
        forCode (507).is (0, Show::text ("Fixed")).otherwise (Show::text ("Pattern")),
        forCode (508).is (0, Show::text ("Alg")).is (1, Show::text ("Pattern")),
        forCode (509).otherwise (Show::withUnit ("%")),
        forCode (511).otherwise (Show::row (ParDes::ArpVelocityNames)),
        forCode (512).otherwise (Show::withUnit (" ST")),
        forCode (513)
            .range (-1, 0, none)
            .is (1, Show::text ("Long-Short"))
            .is (2, Show::text ("Long-2Short"))
            .is (3, Show::text ("Long-3Short"))
            .is (4, Show::text ("6 Short"))
            .is (5, Show::text ("8 Short"))
            .is (6, Show::text ("12 Short"))
            .is (7, Show::text ("16 Short"))
            .otherwise (decimal),
        forCode (515).below (20, Show::text ("System")).otherwise (Show::withUnit (" bpm")),
        // Hundredths written after the point: 5 ".05", 10 ".10", 100 ".100".
        forCode (516).below (10, Show::decimal (".0")).otherwise (Show::decimal (".")),
        forCode (518).below (0, none).otherwise (noteName),
        forCode (519).range (0, 1, none).is (2, Show::text ("Any Beat")).otherwise (decimal),

        forCode (744).otherwise (Show::decimal ("Bank ", "", 1)),
        forCode (777).otherwise (noteName),
        offOn (778),
        forCode (779).below (0, off).otherwise (decimal),
        forCode (780).otherwise (Show::withUnit (" ST")),
        forCode (781).otherwise (Show::withUnit (" ct")),
        forCode (782).otherwise (Show::withUnit ("%")),
        forCode (783).below (0, none).otherwise (decimal),
        forCode (784).otherwise (Show::withUnit (" dB")),
    };

    // The set that formatValue searches by code. A row found here settles the text, so the rows
    // with the empty format matter: they silence codes that would otherwise show a decimal.
    constexpr auto ruleSet = makeValueRuleSet (rules);
    // A row added out of place stops the build instead of making the lookup miss codes at run
    // time. Put a new row where its code belongs.
    static_assert (ruleSet.isSorted(), "rules must be sorted by code for the lookup");

    // Object-reference codes: the hundreds select the bank; XX00 shows number and name,
    // XX01 the name alone.
    struct ReferencedBank
    {
        // The code divided by 100, so 2200 and 2201 both carry 22.
        int hundreds;
        int typeCode;
    };

    // Searched from the top, so the order is free. Hundreds that are not listed, such as 20 or 30,
    // have no bank, and their codes show only the number.
    constexpr ReferencedBank referencedBanks[] = {
        { 21, ObjTypeCode::program },      { 22, ObjTypeCode::fxChain },         { 23, ObjTypeCode::song },
        { 24, ObjTypeCode::shiftPattern }, { 25, ObjTypeCode::velocityPattern }, { 26, ObjTypeCode::intonationTable },
        { 27, ObjTypeCode::keyMap },       { 28, ObjTypeCode::setup },           { 29, ObjTypeCode::arpPreset },
    };

    // Code 2000 is still below this: it has no rule and gives the empty text.
    constexpr int firstReferenceCode = 2001;
    // An exception to the XX00 and XX01 pattern: it ends in 02 but shows number and name, as 2100
    // does.
    constexpr int programNumberAndNameCode = 2102;
    // Under this code the value 1 stands for the edited arpeggio and not for a numbered preset.
    // Code 2901 has no such exception and shows the name of object 1.
    constexpr int arpPresetCode = 2900;
    constexpr int editedArpValue = 1;

    int referencedType (int hundreds)
    {
        for (const auto& bank : referencedBanks)
            if (bank.hundreds == hundreds)
                return bank.typeCode;
        // 0 means no bank to objectReferenceText, so no entry of the table may have 0 as its type
        // code.
        return 0;
    }

    juce::String objectName (const QorClass& qor, int typeCode, int number)
    {
        // Before the banks exist there is nothing to name.
        if (const auto* bank = qor.bankFor (typeCode))
            return bank->store.objectName (number);
        return {};
    }

    // With value 5, code 2101 gives the name of program 5 alone, 2100 and 2102 give "5 " and the
    // name, and 2103 gives just "5 ". A code without a bank, such as 3000, gives "5 " as well.
    juce::String objectReferenceText (const QorClass& qor, int code, int value)
    {
        // Tested before the code is looked at, so 0 and negative values show "NONE" under every
        // reference code, even one that has no bank.
        if (value <= 0)
            return "NONE";
        if (code == arpPresetCode && value == editedArpValue)
            return "Edited Arp";

        const int typeCode = referencedType (code / 100);
        const int kind = code % 100;
        const bool numberAndName = kind == 0 || code == programNumberAndNameCode;

        // The name alone needs a bank. A code such as 3001 has none and falls through to the
        // number, so the text is not left empty.
        if (typeCode != 0 && kind == 1)
            return objectName (qor, typeCode, value);

        // The blank that separates number and name is part of the number's text, so it stays at
        // the end when no name follows.
        auto text = NumberText::decimal ("", value, " ");
        if (typeCode != 0 && numberAndName)
            text += objectName (qor, typeCode, value);
        return text;
    }

    // Both ranges include their ends. 300 to 399 are missing because formatValue has handed them
    // on before it asks, and 400 has a rule of its own.
    bool showsDecimalByDefault (int code) { return (code >= 100 && code <= 299) || (code >= 401 && code <= 599); }
} // namespace

// The tests run from the fixed ranges to the general default, and the first that applies gives the
// text. The rule table is asked only for codes from 100 to 2000 outside 300 to 399.
juce::String QorClass::formatValue (int code, int value) const
{
    // Takes in negative codes too, so every code below 100 shows the plain value.
    if (code <= 99)
        return NumberText::decimal (value);
    // Has to come before the lookup: the table has no rows for these codes, and without this test
    // they would end in the empty text.
    if (code >= 300 && code <= 399)
        return ParDes::formatCode3xx (code, value);
    // From here on the text can depend on the banks, so the caller must not let them be changed by
    // another thread during the call.
    if (code >= firstReferenceCode)
        return objectReferenceText (*this, code, value);
    // Comes before the default: code 112 lies between 100 and 299, but its rule gives the empty
    // text, so its value is not shown as a decimal.
    if (const auto* rule = ruleSet.find (code))
        return rule->format (value);
    // Only codes without a rule get here: with value 7, code 110 shows "7" and code 650 shows
    // nothing.
    return showsDecimalByDefault (code) ? NumberText::decimal (value) : juce::String();
}
