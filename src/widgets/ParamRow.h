#pragma once

#include "MarvolenCont.h"

// Where a control stands on its page.
struct ParamPlace
{
    int x = 0, y = 0, width = 0, height = 0;
};

// One row of an editor's control table, the same for every editor: the caption, the binding,
// the look and the place. controlDrawsLabel: the control draws its caption itself; otherwise
// the page draws it or shows none.
struct ParamRow
{
    const char* label = "";
    ParamBinding binding;
    int look = MarvolenContLook::valueBox;
    ParamPlace place;
    bool controlDrawsLabel = false;
};

// Makes the control of a row, laid out and added to list and to owner as a hidden child. A row
// with a negative look is not laid out: its control holds a value and is never shown.
MarvolenCont& addRowControl (juce::Component& owner, juce::OwnedArray<MarvolenCont>& list, ParameterPort* port,
                             const ParamRow& row);
