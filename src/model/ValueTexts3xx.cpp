// Display rules of the format codes 300 to 399: setup, zone, controller, effect-routing,
// compressor and master parameters. Codes without a row show the plain decimal.

#include "ParDes.h"
#include "ValueRules.h"
#include "ValueScales.h"

namespace
{
    // ValueTextFunction is a plain function pointer and cannot carry the scale it reads, so each
    // scale used here gets a free function. A value the scale does not cover comes back as the
    // empty text: 256 for the envelope times, 152 for the small numbers, 90 for the ratios.
    juce::String envelopeTimeText (int value) { return ValueScales::envelopeTime.text (value); }
    juce::String smallNumberText (int value) { return ValueScales::smallNumber.text (value); }
    juce::String ratioText (int value) { return ValueScales::ratio.text (value); }

    // frequencyHz answers with a number for any value, so this text is never empty: 57 gives "440
    // Hz", -10 gives "8 Hz" and 128 gives "0 Hz".
    juce::String frequencyText (int value) { return NumberText::decimal ("", ValueScales::frequencyHz (value), " Hz"); }

    // Levels in half decibels, except the lowest steps, which the instrument spreads in whole
    // decibels below -48 dB.
    juce::String levelText (int value)
    {
        // Tested first, as the halving below would otherwise show -64.0 dB for it.
        if (value == -128)
            return "OFF";
        // The two formulas meet at -96, where both give -48.0: one step up is -47.5, one step down
        // is -49.0, and the lowest step before OFF, -127, is -79.0.
        const double decibels = value >= -127 && value <= -96 ? value + 48.0 : value * 0.5;
        // One decimal is written even for whole levels, so 0 shows "0.0 dB" and 3 shows "1.5 dB".
        return NumberText::fixed (decibels, 1) + " dB";
    }

    // Holds just the function's address; the text is made when a value is formatted, so the rule
    // table can still be a compile-time constant.
    constexpr auto ms = Show::call (&ParDes::msText);
    constexpr auto controlSource = Show::call (&ParDes::controlSourceName);
    // Shown for values under -1 in the rules where -1 has a text of its own, and from -1 down in
    // codes 383 and 384. below() leaves its limit out, so below (-1, perKey) starts at -2.
    constexpr auto perKey = Show::text ("PER KEY");
    // In codes 354 and 363 every negative value shows this; the other rules using it give it to -1
    // alone.
    constexpr auto none = Show::text ("NONE");
    constexpr auto decimal = Show::decimal();

    // The first case that contains the value wins. Offsets turn a value into the shown number or
    // row: code 355 shows 20 as "Arp 3" (20 - 17), code 376 shows 20 as "4 MIDI" (20 - 16), and
    // code 328 reads row 0 for value 1. A rule without otherwise() shows nothing for values
    // outside its cases, such as 3 for code 312. New rules must go in code order, and one with
    // more than eight cases does not compile, because the throw in range() is no constant
    // expression.
    constexpr ValueRule rules[] = {
        forCode (303).is (0, Show::text ("MASTER")).is (1, Show::text ("MULTI")).otherwise (ms),
        forCode (304).is (0, Show::text ("EQ=>Compressor")).is (1, Show::text ("Compressor=>EQ")).otherwise (ms),
        forCode (305).is (0, Show::text ("Master FX Enabled")).is (1, Show::text ("Master FX Bypassed")).otherwise (ms),
        forCode (306).otherwise (ms),
        forCode (307).otherwise (Show::call (envelopeTimeText)),
        forCode (308).otherwise (Show::call (smallNumberText)),
        forCode (309).otherwise (Show::call (frequencyText)),
        forCode (310).otherwise (Show::call (ratioText)),
        forCode (311).otherwise (Show::call (levelText)),
        forCode (312).is (0, Show::text ("OUT")).is (1, Show::text ("IN")).is (2, Show::text ("RIGHT")),
        forCode (313).is (0, Show::text ("L+R")).is (1, Show::text ("LEFT")).is (2, Show::text ("RIGHT")),
        forCode (314).is (0, Show::text ("(L + R) / 2")).is (1, Show::text ("LEFT")).is (2, Show::text ("RIGHT")),
        forCode (315).is (0, Show::text ("N")).is (1, Show::text ("(Y)")).is (2, Show::text ("Y")),
        forCode (317).is (0, Show::text ("Auto")).is (1, Show::text ("Main")).is (2, Show::text ("Sub")),
        forCode (318).is (0, Show::text ("NO")).is (1, Show::text ("YES")).otherwise (controlSource),
        forCode (319).otherwise (controlSource),
        forCode (320).is (0, Show::text ("Zone Mutes ")).is (1, Show::text ("Vux Control")).is (2, Show::text ("Once")),
        forCode (321).is (0, Show::text ("None")).is (1, Show::text ("Forever")).is (2, Show::text ("Once")),
        forCode (324).otherwise (Show::decimal ("Channel ", "", 1)),
        forCode (327)
            .is (1, Show::text ("Muted"))
            .is (2, Show::text ("Active"))
            .is (5, Show::text ("Solo + Muted"))
            .is (6, Show::text ("Solo")),
        forCode (328).range (1, 7, Show::row (ParDes::MidiRoutingNames, -1)),
        forCode (329)
            .is (0, Show::text ("---"))
            .is (1, Show::text ("Ctl 0"))
            .is (2, Show::text ("Ctl 32"))
            .is (3, Show::text ("Ctl 0/32"))
            .is (4, Show::text ("Nelvar")),
        forCode (330).is (-1, none).otherwise (decimal),
        forCode (331).otherwise (Show::withUnit (" ST")),
        forCode (332).otherwise (Show::row (ParDes::AlternateNames)),
        forCode (333).otherwise (Show::withUnit ("%")),
        forCode (336).otherwise (Show::row (ParDes::CurveNames, -1)),
        forCode (337).otherwise (controlSource),
        forCode (338).otherwise (Show::empty()),
        forCode (339)
            .below (-1, perKey)
            .is (-1, none)
            .is (0, Show::text ("Absolute"))
            .is (1, Show::text ("Relative"))
            .range (2, 9, Show::row (ParDes::CurveNames, -1))
            .otherwise (decimal),
        forCode (340)
            .below (-1, perKey)
            .is (-1, none)
            .is (0, Show::text ("One Section"))
            .is (1, Show::text ("Three Sections"))
            .range (2, 9, Show::row (ParDes::CurveNames, -1))
            .otherwise (decimal),
        forCodes (341, 343).otherwise (Show::empty()),
        forCode (344).is (0, Show::text ("OFF")).otherwise (Show::decimal ("Arp ")),
        forCode (352).below (0, Show::text ("PROG")).otherwise (Show::withUnit (" ST")),
        forCode (353).below (0, Show::text ("PROG")).otherwise (Show::withUnit (" ct")),
        forCode (354).below (0, none).otherwise (decimal),
        forCode (355)
            .is (0, Show::text ("First Available"))
            .range (1, 16, Show::decimal ("Riff "))
            .is (17, Show::text ("Main Seq."))
            .range (18, 33, Show::decimal ("Arp ", "", -17))
            .is (34, Show::text ("First Riff Avl"))
            .is (35, Show::text ("First Arp Avl")),
        forCode (356).otherwise (Show::decimal ("1/")),
        forCode (357).otherwise (Show::row (ParDes::TriggerModeNames)),
        forCode (358).is (-1, Show::text ("ALL")).otherwise (Show::decimal ("", "", 1)),
        forCode (359).otherwise (Show::withUnit (" bpm")),
        forCode (363).below (0, none).otherwise (Show::call (&ParDes::noteName)),
        forCode (364).is (-1, Show::text ("PRG")).otherwise (decimal),
        forCode (365).is (0, Show::text ("OFF")).otherwise (Show::text ("ON")),
        forCode (366).otherwise (Show::withUnit ("%")),
        forCode (367).otherwise (Show::empty()),
        forCode (368).is (0, Show::text ("Internal")).is (1, Show::text ("External")),
        forCode (369).otherwise (Show::empty()),
        forCode (370).is (0, Show::text ("AUTO")).otherwise (decimal),
        forCode (371).is (0, Show::text ("This Zone")).is (1, Show::text ("All Zones")).is (2, Show::text ("PRE")),
        forCode (372).is (0, Show::text ("Start/Stop")).is (1, Show::text ("One Shot")).is (2, Show::text ("PRE")),
        forCode (373).is (0, Show::text ("Parameter")).is (1, Show::text ("Controller")).is (2, Show::text ("PRE")),
        forCode (375).is (0, Show::text ("PRG")).is (1, Show::text ("POST")).is (2, Show::text ("PRE")),
        forCode (376)
            .below (1, Show::text ("None"))
            .range (1, 16, Show::withUnit (" Local + MIDI"))
            .range (17, 32, Show::withUnit (" MIDI", -16))
            .is (33, Show::text ("Any Local + MIDI"))
            .is (34, Show::text ("Any MIDI")),
        forCode (377)
            .below (-1, perKey)
            .is (-1, none)
            .is (0, Show::text ("Momentary"))
            .range (1, 9, Show::row (ParDes::CurveNames, -1))
            .otherwise (decimal),
        forCode (378)
            .below (-1, perKey)
            .is (-1, none)
            .is (0, Show::text ("Momentary"))
            .is (1, Show::text ("Toggled"))
            .otherwise (decimal),
        forCode (379)
            .below (-1, perKey)
            .is (-1, none)
            .is (0, Show::text ("OFF"))
            .is (1, Show::text ("ON"))
            .otherwise (decimal),
        forCode (380)
            .is (-2, Show::text ("SEQUENCE"))
            .is (-1, Show::text ("MULTI"))
            .is (0, Show::text ("EXTERNAL"))
            .otherwise (Show::text ("BPM")),
        forCode (381).otherwise (Show::call (&ParDes::modSourceName)),
        forCode (382)
            .below (-1, perKey)
            .is (-1, Show::text ("OFF"))
            .is (0, Show::text ("MIDI CC"))
            .is (1, Show::text ("Chord"))
            .otherwise (decimal),
        forCode (383).below (0, perKey).is (0, Show::text ("Both")).is (1, Show::text ("Only SW")).otherwise (decimal),
        forCode (384).below (0, perKey).is (0, Show::text ("AUTO")).otherwise (decimal),
        forCode (385).is (0, Show::text ("Traditional")).otherwise (Show::text ("Fixed")),
    };

    constexpr auto ruleSet = makeValueRuleSet (rules);
    // A rule out of order could be missed by the binary search without any sign at run time. The
    // check also refuses overlaps: after forCodes (341, 343) the next rule must start at 344 or
    // later.
    static_assert (ruleSet.isSorted(), "rules must be sorted by code for the lookup");
} // namespace

// A rule decides the whole answer, even when its text is empty: code 342 shows nothing for any
// value, while code 316 has no rule and shows 7 as "7". Code 352 shows -1 as "PROG" and 3 as "3
// ST".
juce::String ParDes::formatCode3xx (int code, int value)
{
    if (const auto* rule = ruleSet.find (code))
        return rule->format (value);
    // Codes outside 300 to 399 also end here, since the range is not checked before the lookup.
    return NumberText::decimal (value);
}
