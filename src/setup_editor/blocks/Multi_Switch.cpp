/*
 * Builds the block for one on/off controller from a fixed table of sixteen field rows. The
 * constructor passes title and index to ModeBlock, hands the table to buildFields and then calls
 * finishConstruction. The ShownIn value in a row ties that field to a mode.
 */
#include "Multi_Switch.h"

namespace
{
    constexpr auto cc = ShownIn::midiCc;
    constexpr auto chord = ShownIn::chord;
    constexpr auto above = LabelPlace::above;
    constexpr auto left = LabelPlace::leftBy64;

    // The keys of the chord differ in k alone; the other four arguments are common to them.
    constexpr BlockFieldRow chordKey (int k) { return chordKeyField (k, 0, 318, 52, 28); }

    // Velocity and Destination share their place: a mode shows one of them.
    const BlockFieldRow switchFields[] = {
        blockField ("Mode", 7, 17, 382, -1, 1, -1, 136, 12, 80, ShownIn::always, LabelPlace::leftBy40),
        blockField ("Type", 6, 6, 378, 0, 1, 0, 136, 42, 80, ShownIn::always, LabelPlace::leftBy40),
        blockField ("Destination", 0, 0, 337, -1, 181, -1, 246, 28, 180, cc, above, ParamFanOut::secondField),
        blockField ("ON Value", 2, 2, 783, -1, 127, -1, 516, 12, 50, cc, left),
        blockField ("OFF Value", 3, 3, 783, -1, 127, -1, 516, 42, 50, cc, left),
        blockField ("Entry State", 4, 4, 379, -1, 1, -1, 666, 12, 50, cc, left),
        blockField ("Exit State", 5, 5, 379, -1, 1, -1, 666, 42, 50, cc, left),
        blockField ("Velocity", 18, 20, 384, 0, 127, 0, 236, 28, 64, chord, above),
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

Multi_Switch::Multi_Switch (EngineServices* d, const juce::String& t, int index)
    : ModeBlock (d, t, index, { 39, 100, ShownIn::always })
{
    // The count is taken from the table, so adding or removing a row needs no second edit here.
    buildFields (switchFields, (int) std::size (switchFields), { 39, 5, 3, index });
    finishConstruction();
}
