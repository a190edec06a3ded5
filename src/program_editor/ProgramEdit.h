#pragma once

#include "ProgramEditorBase.h"
#include "../events/ScreenCode.h"

// The ordinary program editor of a channel.
class ProgramEdit final : public ProgramEditorBase
{
public:
    explicit ProgramEdit (MidiCntrState* d)
        : ProgramEditorBase (d, false, ScreenCode::programEditor, "PROGRAM EDIT")
    {
    }
};
