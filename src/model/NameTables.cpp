// The instrument's fixed display names. Texts are exactly as the instrument shows them,
// abbreviations, letter case and blanks included.

#include "NameTables.h"

#include <algorithm>

#include "ParDes.h"

// Looks a number up by binary search, which works only because the entries stand in rising order;
// the static_asserts below hold the lists to that. The text returned is the entry's own string,
// not a copy, and nullptr means the number has no name. In the control sources, 4 gives "Foot",
// while 3 is absent and gives nullptr.
const char* NumberedNameList::find (int number) const noexcept
{
    const auto* end = entries + size;
    // Finds the first entry whose number is not below the one sought, which need not be equal to
    // it: for 3 among the control sources it stops at 4.
    const auto* found =
        std::lower_bound (entries, end, number, [] (const NumberedName& entry, int n) { return entry.number < n; });
    // The end has to be ruled out before the entry is read: for 200 among the control sources,
    // whose last number is 181, the search ends past the last entry. The comparison after it then
    // turns a near miss into nullptr.
    return found != end && found->number == number ? found->text : nullptr;
}

namespace
{
    // Twelve semitones from C at position 0 to B at 11, spelled with sharps only. Each text ends
    // in a blank, which belongs to the name: trimming it would join the note to whatever is
    // written after it.
    constexpr const char* noteNames[] = { "C ", "C# ", "D ", "D# ", "E ", "F ", "F# ", "G ", "G# ", "A ", "A# ", "B " };

    // In this and the other plain lists a text's position is its only number, counted from 0:
    // "-----" is 0, "Start" 5 and "Stop Wait" 10. A text put in or taken out anywhere but at the
    // end renumbers all that follow it.
    constexpr const char* triggerModes[] = { "-----",         "Down Beat", "Any Beat", "DownBeat Wait",
                                             "Any Beat Wait", "Start",     "Loop",     "Stop",
                                             "Start Wait",    "Loop Wait", "Stop Wait" };

    // The reversed curves are not the plain ones in the same order: Compress stands before Expand
    // at 1 and 2, but Rvrs Expand before Rvrs Compress at 6 and 7, and Bump has no reverse. Adding
    // 5 to a plain curve's position thus works for Linear and Crossfade, but turns Compress into
    // Rvrs Expand.
    constexpr const char* curves[] = { "Linear",      "Compress",    "Expand",        "Crossfade",     "Bump",
                                       "Rvrs Linear", "Rvrs Expand", "Rvrs Compress", "Rvrs Crossfade" };

    // The "k of n" texts run in groups of two, three and four, beginning at 2, 4 and 7, so "k of
    // n" stands at n * (n - 1) / 2 + k: "3 of 4" is at 6 + 3 = 9. Inverse and Constant follow at
    // 11 and 12.
    constexpr const char* alternates[] = { "OFF",    "Linear", "1 of 2", "2 of 2", "1 of 3",  "2 of 3",  "3 of 3",
                                           "1 of 4", "2 of 4", "3 of 4", "4 of 4", "Inverse", "Constant" };

    // The position plus one reads as a set of three bits, 1 for LOCAL, 2 for MIDI and 4 for
    // USB_MIDI. "USB_MIDI+LOCAL" at position 4 is 5, that is 4 + 1, and the last entry at 6 is 7,
    // all three. Sorting the list any other way would break this pattern.
    constexpr const char* midiRoutings[] = { "LOCAL",          "MIDI",          "MIDI+LOCAL",         "USB_MIDI",
                                             "USB_MIDI+LOCAL", "USB_MIDI MIDI", "USB_MIDI+MIDI+LOCAL" };

    // The three AUX 1 entries at 2 to 4 are matched by those of AUX 2 at 5 to 7, in the same
    // order, so the AUX 2 text is always three further on. The length, 11, is checked below.
    constexpr const char* globalParams[] = { "Playing Mode",  "Multi",          "AUX 1 Override",   "AUX 1 Ovr On/Off",
                                             "AUX 1 Ovr Mod", "AUX 2 Override", "AUX 2 Ovr On/Off", "AUX 2 Ovr Mod",
                                             "Multi Prog No", "Multi Bank No",  "RFU Multi" };

    // Several runs repeat a fixed pattern. The three middle EQ bands take three places each, from
    // 6, 9 and 12, as gain, frequency and width. The compressor's LB, MB and HB groups take six
    // each, from 22, 28 and 34, as attack, release, smoothing, ratio, threshold and make-up: "Cmp
    // MB Ratio" is at 28 + 3 = 31. Bass and treble differ from each other: bass has its frequency
    // first, treble its gain.
    constexpr const char* stripParams[] = {
        "EQ In/Out",    "EQ Out Gain",    "EQ Bass Freq",     "EQ Bass Gain",    "EQ Treb Gain",  "EQ Treb Freq",
        "EQ Mid1 Gain", "EQ Mid1 Freq",   "EQ Mid1 Width",    "EQ Mid2 Gain",    "EQ Mid2 Freq",  "EQ Mid2 Width",
        "EQ Mid3 Gain", "EQ Mid3 Freq",   "EQ Mid3 Width",    "Cmp In/Out",      "Cmp SC Input",  "Cmp Fdbk Com Prs",
        "Cmp Out Gain", "Cmp ComPrsChar", "Cmp Crossover 1",  "Cmp Crossover 2", "Cmp LB Attack", "Cmp LB Release",
        "Cmp LB Smth",  "Cmp LB Ratio",   "Cmp LB Threshold", "Cmp LB MakeUp",   "Cmp MB Attack", "Cmp MB Release",
        "Cmp MB Smth",  "Cmp MB Ratio",   "Cmp MB Threshold", "Cmp MB MakeUp",   "Cmp HB Attack", "Cmp HB Release",
        "Cmp HB Smth",  "Cmp HB Ratio",   "Cmp HB Threshold", "Cmp HB MakeUp",   "EQ-Cmp Order",  "EQ-Cmp Bypass",
        "EQ-Cmp Mode"
    };

    // Ten texts, from "Keys" at 0 to "1NoteAutoHi" at 9. "Auto" at 4, "AutoHold" at 6 and the
    // three that begin with "1NoteAuto" from 7 on are separate entries, so a search by the
    // beginning of a text would not tell them apart.
    constexpr const char* arpLatches[] = { "Keys",   "Overplay", "Arpeg",     "Add",          "Auto",
                                           "Pedals", "AutoHold", "1NoteAuto", "1NoteAutoLow", "1NoteAutoHi" };

    // Nine texts, from "Played" at 0 to "Simultaneous" at 8. "UpDown" at 3 and "UpDown Repeat" at
    // 4 are two orders, not one with an option.
    constexpr const char* arpOrders[] = { "Played", "Upwards", "Downwards", "UpDown",      "UpDown Repeat",
                                          "Random", "Shuffle", "Walking",   "Simultaneous" };

    // Reset, Unipolar and Bipolar at 1 to 3 come again with "Float" at 4 to 6, each three places
    // on; Stop at 0 has no such partner.
    constexpr const char* arpShiftLimits[] = { "Stop",        "Reset",          "Unipolar",     "Bipolar",
                                               "Float Reset", "Float Unipolar", "Float Bipolar" };

    // The numbered families follow the single texts without a gap: Human1 to Human4 at 7 to 10,
    // Chimp1 to Chimp4 at 11 to 14 and MissNotes1 to MissNotes9 at 15 to 23. The position of a
    // MissNotes text is therefore its own number plus 14: MissNotes5 is at 19. An entry added to
    // an earlier family would shift the later ones.
    constexpr const char* arpVelocities[] = { "First",      "Played",     "Last",       "Aftertouch", "MIDI 109",
                                              "Fixed",      "Pattern",    "Human1",     "Human2",     "Human3",
                                              "Human4",     "Chimp1",     "Chimp2",     "Chimp3",     "Chimp4",
                                              "MissNotes1", "MissNotes2", "MissNotes3", "MissNotes4", "MissNotes5",
                                              "MissNotes6", "MissNotes7", "MissNotes8", "MissNotes9" };

    // 0 to 127 follow the MIDI controller numbers; 128 to 181 are the instrument's own
    // control destinations.
    constexpr NumberedName controlSourceEntries[] = { { 0, "Bank" },         { 1, "Mod Wheel" },
                                                      { 2, "Breath" },       { 4, "Foot" },
                                                      { 5, "Port Time" },    { 6, "Data" },
                                                      { 7, "Volume" },       { 8, "Balance" },
                                                      { 10, "Pan" },         { 11, "Expression" },
                                                      { 16, "Control A" },   { 17, "Control B" },
                                                      { 18, "Control C" },   { 19, "Control D" },
                                                      { 32, "Bank MSB" },    { 64, "Sustain" },
                                                      { 66, "Sostenut" },    { 67, "Soft Ped" },
                                                      { 68, "Legato Sw" },   { 69, "Freeze" },
                                                      { 84, "Portamento" },  { 91, "GM Reverb" },
                                                      { 93, "GM Chorus" },   { 96, "Data Incr" },
                                                      { 97, "Data Decr" },   { 98, "NRegParL" },
                                                      { 99, "NRegParM" },    { 100, "RegParL" },
                                                      { 101, "RegParM" },    { 120, "Sound OFF" },
                                                      { 121, "Rst Cntrs" },  { 122, "Local" },
                                                      { 123, "Notes OFF" },  { 124, "Poly" },
                                                      { 125, "Omni" },       { 126, "Mono ON" },
                                                      { 127, "Mono OFF" },   { 128, "Pitch" },
                                                      { 129, "Pitch Rev" },  { 130, "Pitch Up" },
                                                      { 131, "Pitch Down" }, { 132, "Pressure" },
                                                      { 133, "Tempo" },      { 134, "Key Num" },
                                                      { 135, "Key Vel" },    { 136, "Prog Incr" },
                                                      { 137, "Prog Decr" },  { 138, "Prog Goto" },
                                                      { 139, "Multi Incr" }, { 140, "Multi Decr" },
                                                      { 141, "Multi GoTo" }, { 142, "Start" },
                                                      { 143, "Stop" },       { 144, "Continue" },
                                                      { 145, "Transp Up" },  { 146, "Transp Down" },
                                                      { 147, "Arp ON" },     { 148, "Unused" },
                                                      { 149, "Mute Zn" },    { 150, "Arp Order" },
                                                      { 151, "Arp Beats" },  { 152, "Arp Shift" },
                                                      { 153, "Arp Limit" },  { 154, "Arp Lmt Op" },
                                                      { 155, "Arp Vel" },    { 156, "Arp Dur" },
                                                      { 157, "Latch" },      { 158, "Latch 2" },
                                                      { 159, "Arp Gliss" },  { 160, "Sus Latch" },
                                                      { 161, "Panic" },      { 162, "Solo Zone" },
                                                      { 163, "Unused" },     { 164, "Unused" },
                                                      { 165, "Unused" },     { 166, "Unused" },
                                                      { 167, "Unused" },     { 168, "Tap Tempo" },
                                                      { 169, "Vux Mutes" },  { 170, "-Arp Shift" },
                                                      { 171, "Shift Patt" }, { 172, "Shift Bank" },
                                                      { 173, "Vel Patt" },   { 174, "Vel Bank" },
                                                      { 175, "Vel Fixed" },  { 176, "Shift Key Num" },
                                                      { 177, "Shift Key" },  { 178, "Shift Key Num+Vel" },
                                                      { 179, "Favorites" },  { 180, "ChInt" },
                                                      { 181, "ChIntKey" } };

    // Apart from the control sources, because the same number can mean something else here: 32 is
    // "Chan St" here but "Bank MSB" there, and 96 is "Note St" but "Data Incr" there. Others, such
    // as 1 and 64, agree. The numbers have gaps, the widest from 132 to 252, so each entry carries
    // its own instead of relying on its position. New entries go in by number, not at the end.
    constexpr NumberedName modSourceEntries[] = { { 1, "Mod Wheel" },
                                                  { 2, "Breath" },
                                                  { 4, "Foot" },
                                                  { 5, "Port Time" },
                                                  { 6, "Data" },
                                                  { 7, "Volume" },
                                                  { 8, "Balance" },
                                                  { 10, "Pan" },
                                                  { 11, "Expression" },
                                                  { 16, "Control A" },
                                                  { 17, "Control B" },
                                                  { 18, "Control C" },
                                                  { 19, "Control D" },
                                                  { 32, "Chan St" },
                                                  { 33, "MPress" },
                                                  { 34, "BMPRESS" },
                                                  { 35, "PWheel" },
                                                  { 36, "Bi-Mw1" },
                                                  { 37, "AbsPw1" },
                                                  { 43, "Vol Ctl" },
                                                  { 44, "Bal Ctl" },
                                                  { 45, "Pan Ctl" },
                                                  { 46, "Chan Cnt" },
                                                  { 47, "A Clk4" },
                                                  { 48, "~AClk4" },
                                                  { 49, "BClk4" },
                                                  { 50, "~BCkl4" },
                                                  { 51, "A CLk2" },
                                                  { 52, "~A Ckl2" },
                                                  { 53, "BCkl2" },
                                                  { 54, "~BCkl2" },
                                                  { 55, "Tempo" },
                                                  { 56, "AClock" },
                                                  { 57, "~A Clk" },
                                                  { 58, "BClock" },
                                                  { 59, "~ Bckl" },
                                                  { 60, "GPhase1" },
                                                  { 61, "GPhase2" },
                                                  { 62, "GRand1" },
                                                  { 63, "GRand2" },
                                                  { 64, "Sustain" },
                                                  { 65, "Port Sw" },
                                                  { 66, "Sos Ped" },
                                                  { 67, "Soft Ped" },
                                                  { 68, "Legato Sw" },
                                                  { 69, "Frez Pd" },
                                                  { 80, "Control E" },
                                                  { 81, "Control F" },
                                                  { 82, "Control G" },
                                                  { 83, "Control H" },
                                                  { 91, "FX Depth" },
                                                  { 96, "Note St" },
                                                  { 97, "Key St" },
                                                  { 98, "Key Num" },
                                                  { 99, "BKeyNum" },
                                                  { 100, "Attvel" },
                                                  { 101, "InvAVel" },
                                                  { 102, "PPress" },
                                                  { 103, "BPPress" },
                                                  { 104, "RelVel" },
                                                  { 105, "B-AVel" },
                                                  { 106, "VTrig1" },
                                                  { 107, "VTrig2" },
                                                  { 108, "RandV1" },
                                                  { 109, "RandV2" },
                                                  { 110, "ASR1" },
                                                  { 111, "ASR2" },
                                                  { 112, "FUN1" },
                                                  { 113, "FUN2" },
                                                  { 114, "LFO1" },
                                                  { 115, "LFO1PH" },
                                                  { 116, "LFO2" },
                                                  { 117, "Data+MP" },
                                                  { 118, "FUN 3" },
                                                  { 119, "FUN 4" },
                                                  { 120, "AMPENV" },
                                                  { 121, "ENV2" },
                                                  { 122, "ENV3" },
                                                  { 123, "Loop St" },
                                                  { 124, "PB Rate" },
                                                  { 125, "Atk State" },
                                                  { 126, "Rel Stat" },
                                                  { 127, "ON" },
                                                  { 128, "-ON" },
                                                  { 129, "GKeyNum" },
                                                  { 130, "GAttVel" },
                                                  { 131, "GLowKey" },
                                                  { 132, "GHiKey" },
                                                  { 252, "Roll Off" },
                                                  { 253, "MPrs+MW" },
                                                  { 254, "Slider 5 + Sw 5" },
                                                  { 255, "Soft Pd+ MW" } };

    // Numbers run from 200 to 217 without 214, so 17 entries cover 18 numbers and a lookup of 214
    // gives nullptr. Taking 200 from a number to get a position would go wrong from 215 on, which
    // stands at 14, not 15.
    constexpr NumberedName masterFxParamEntries[] = {
        { 200, "Insert" },      { 201, "Insert Out" }, { 202, "FX Alloc" },     { 203, "AUX 1 FXC" },
        { 204, "Aux 1 Level" }, { 205, "AUX 1 Out" },  { 206, "AUX 2 FXC" },    { 207, "Aux 2 Level" },
        { 208, "AUX 2 Out" },   { 209, "Pan" },        { 210, "Level" },        { 211, "Program" },
        { 212, "Solo" },        { 213, "Mute" },       { 215, "Program Bank" }, { 216, "RFU" },
        { 217, "Program No." }
    };

    // A misplaced entry stops the build here; otherwise the binary search could miss names that
    // are in the list, and only for some numbers.
    static_assert (makeNumberedNameList (controlSourceEntries).isSorted());
    static_assert (makeNumberedNameList (modSourceEntries).isSorted());
    static_assert (makeNumberedNameList (masterFxParamEntries).isSorted());
    // Neighbouring string literals with no comma between them are joined into one by the language,
    // so a lost comma would shorten a list silently and move every later name up by one. The fixed
    // counts catch that, and a text added or dropped by mistake; a wanted change of length needs
    // its count changed here too.
    static_assert (std::size (stripParams) == 43 && std::size (globalParams) == 11);
    // 24 is 7 single texts and families of 4, 4 and 9; 13 is OFF and Linear, the nine "k of n"
    // texts, Inverse and Constant.
    static_assert (std::size (arpVelocities) == 24 && std::size (alternates) == 13);
} // namespace

namespace NumberedNames
{
    // The lists refer to the arrays above, which last as long as the program, so a text found
    // through them can be kept without copying. Which list is asked decides the meaning of a
    // number: 7 is "Volume" in this one and the next, but has no name among the master effect
    // parameters.
    const NumberedNameList controlSources = makeNumberedNameList (controlSourceEntries);
    const NumberedNameList modSources = makeNumberedNameList (modSourceEntries);
    const NumberedNameList masterFxParams = makeNumberedNameList (masterFxParamEntries);
} // namespace NumberedNames

// From here on each array gets the public name under which the rest of the program finds it. No
// length is written out: it comes from the array's type, so a table follows its array when that
// grows.
const NameTable ParDes::NoteNameTable = makeNameTable (noteNames);
const NameTable ParDes::TriggerModeNames = makeNameTable (triggerModes);
const NameTable ParDes::CurveNames = makeNameTable (curves);
const NameTable ParDes::AlternateNames = makeNameTable (alternates);
const NameTable ParDes::MidiRoutingNames = makeNameTable (midiRoutings);
const NameTable ParDes::GlobalParamNames = makeNameTable (globalParams);
// Its 43 names and the 11 of the table before it are held to those counts by the assertion above.
const NameTable ParDes::StripParamNames = makeNameTable (stripParams);
const NameTable ParDes::ArpLatchNames = makeNameTable (arpLatches);
const NameTable ParDes::ArpOrderNames = makeNameTable (arpOrders);
const NameTable ParDes::ArpShiftLimitNames = makeNameTable (arpShiftLimits);
// The arrays are private to this source file, so these tables are the way to them from elsewhere;
// a new list needs its array above, a line here and its declaration in ParDes.
const NameTable ParDes::ArpVelocityNames = makeNameTable (arpVelocities);
