#pragma once

#include <optional>

#include "../widgets/ParamRow.h"

// Where a program control's value lives in the program's (or a layer's) bytes. The same
// description reads the value at a refresh and writes an edit back, so that the edit buffer
// shows what was sent when the page is reloaded before the instrument has answered.
struct ByteSource
{
    enum Reading
    {
        none,         // not held in the bytes
        signedByte,   // a signed byte
        unsignedByte, // a byte 0-255
        negatedByte,  // a signed byte shown negated
        bit,          // one bit of a byte: 0 or 1
        lowSevenBits, // bits 0-6 of a byte (bit 7 belongs to another control)
        bigEndian16,  // a signed 16-bit big-endian number
        mirrorBit     // one bit read for display only: another control owns it
    };

    Reading reading = none;
    int offset = 0;
    int bitIndex = 0;

    // The value in bytes; a byte the block does not hold reads as 0.
    int read (const juce::MemoryBlock& bytes) const noexcept;
    // Stores value where read finds it, keeping the byte's other bits. Returns false, changing
    // nothing, when the block does not hold the bytes or the value lives nowhere.
    bool write (juce::MemoryBlock& bytes, int value) const noexcept;
};

// One row of a program page's table: the control's row and where the program bytes keep its
// value.
struct ProgramParamRow
{
    ParamRow control;
    ByteSource source;
};

// Shows a page's controls on the page's background, the page listening to each.
void showPageControls (juce::OwnedArray<MarvolenCont>& controls, juce::ChangeListener& page,
                       const juce::Image& background);

// The FX chain and song boxes: white, bold, centred text on the 181 x 22 box image.
void useChainBoxLook (MarvolenCont& control);

// The index in controls of the control that broadcast source; -1 for none.
int indexOfBroadcaster (const juce::OwnedArray<MarvolenCont>& controls, const juce::ChangeBroadcaster* source);

// What a page does with the words a control queued, which it empties: a value-entry request
// moves to the page's own list; otherwise it tells whether the user edited the value.
enum class ControlReport
{
    nothing,
    valueEntry,
    edited
};
ControlReport takeControlEvents (MarvolenCont& control, juce::Array<ControlEvent::Word>& pageEvents);

// The first value-entry request among a control's queued events, if any.
std::optional<ControlEvent::Word> firstValueEntryRequest (const juce::Array<ControlEvent::Word>& events);
