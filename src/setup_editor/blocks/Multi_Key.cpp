/*
 * Lays out the assignment block of one key as a table, from which the base class builds, shows and
 * loads the fields. The controller and chord fields occupy the same area, since their modes
 * exclude each other.
 */
#include "Multi_Key.h"

namespace
{
    constexpr auto cc = ShownIn::midiCc;
    constexpr auto chord = ShownIn::chord;
    constexpr auto both = ShownIn::midiCc | ShownIn::chord;
    constexpr auto above = LabelPlace::above;
    constexpr auto left = LabelPlace::leftBy64;

    // Key k sits at x 388 + 47 k: the last, k = 7, at 717 with subIndex 17.
    constexpr BlockFieldRow chordKey (int k) { return chordKeyField (k, -1, 388, 47, 32); }

    // Mode must stay first, because ModeBlock takes field 0 as the mode. The table needs static
    // lifetime: the blocks keep pointers to its rows.
    const BlockFieldRow keyFields[] = {
        blockField ("Mode", 7, 17, 382, -1, 1, -1, 106, 11, 80, ShownIn::always, LabelPlace::leftBy40),
        blockField ("Type", 6, 6, 378, 0, 1, 0, 106, 42, 80, ShownIn::always, LabelPlace::leftBy40),
        blockField ("Do", 9, 18, 383, 0, 1, 0, 236, 11, 70, both, LabelPlace::leftBy30),
        blockField ("Key", 8, 19, 363, -1, 127, -1, 236, 42, 70, both, LabelPlace::leftBy30),
        blockField ("Destination", 0, 0, 337, -1, 181, -1, 336, 26, 130, cc, above),
        blockField ("ON Value", 2, 2, 783, -1, 127, -1, 561, 11, 50, cc, left),
        blockField ("OFF Value", 3, 3, 783, -1, 127, -1, 561, 42, 50, cc, left),
        blockField ("Entry State", 4, 4, 379, -1, 1, -1, 706, 11, 50, cc, left),
        blockField ("Exit State", 5, 5, 379, -1, 1, -1, 706, 42, 50, cc, left),
        blockField ("Velocity", 18, 20, 384, 0, 127, 0, 321, 32, 50, chord, above),
        chordKey (0),
        chordKey (1),
        chordKey (2),
        chordKey (3),
        chordKey (4),
        chordKey (5),
        chordKey (6),
        chordKey (7),
    };
} // namespace

Multi_Key::Multi_Key (EngineServices* d, const juce::String& t, int index)
    : ModeBlock (d, t, index, { 111, 100, ShownIn::always })
{
    buildFields (keyFields, (int) std::size (keyFields), { 111, 5, 3, index });
    finishConstruction();
}
