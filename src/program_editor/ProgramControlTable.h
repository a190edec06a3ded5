#pragma once

#include <optional>

#include "../format/ByteSource.h"
#include "../widgets/ParamRow.h"

// One row of a program page's table: the control's row and where the program bytes keep its
// value.
struct ProgramParamRow
{
    ParamRow control;
    ByteSource source;
};

// Makes the control of a program page's row, as addRowControl does, its binding naming where the
// channel's edit buffer keeps the value (the program, or the layer of the binding's part).
MarvolenCont& addProgramControl (juce::Component& owner, juce::OwnedArray<MarvolenCont>& list, ParameterPort* port,
                                 const ProgramParamRow& row, EditRecord record);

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
