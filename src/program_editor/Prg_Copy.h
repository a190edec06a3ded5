#pragma once

#include "CopyPanel.h"

// The layer copy panel: a layer of a stored program copied into the edited program.
class Prg_Copy final : public CopyPanel
{
public:
    explicit Prg_Copy (MidiCntrState* d)
        : CopyPanel (d, "Copy to Layer")
    {
    }
};
