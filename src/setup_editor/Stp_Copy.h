#pragma once

#include "../program_editor/CopyPanel.h"

// The zone copy panel: a zone of a stored setup copied into the edited setup.
class Stp_Copy final : public CopyPanel
{
public:
    explicit Stp_Copy (MidiCntrState* d)
        : CopyPanel (d, "Copy to Zone")
    {
    }
};
