#pragma once

#include "B3drawers.h"
#include "ProgramEditorBase.h"
#include "../events/ScreenCode.h"

// The program editor of a channel whose program is in organ mode, with its drawbar panel.
class ProgramVuxEdit final : public ProgramEditorBase
{
public:
    explicit ProgramVuxEdit (MidiCntrState* d)
        : ProgramEditorBase (d, true, ScreenCode::organProgramEditor, "ORGAN PROGRAM EDIT")
    {
    }

    B3drawers drawbars;
};
