#pragma once

#include <optional>

#include "../events/ParamBinding.h"

class ObjMultiClass;

// Where the setup edit buffer keeps a parameter control's value, found by the control's group
// and subIndex: a byte of the common part, a setup parameter number, a field whose place
// follows the common part's layout, or one of a zone's parameter lists. One lookup serves the
// read and the write, so that an edit lands where the next refresh reads it.
namespace SetupParamAccess
{
    // 0 where the setup keeps no such parameter; nothing when a zone parameter names a zone
    // the setup does not hold.
    std::optional<int> read (const ObjMultiClass& setup, const ParamAddress& address, int zone);
    // Stores value where read finds it, if that place takes writes.
    void write (ObjMultiClass& setup, const ParamAddress& address, int zone, int value);
    // The common-part byte a control of single common bytes (group 3) shows; nothing for any
    // other control.
    std::optional<int> commonByteOf (const ParamAddress& address);
} // namespace SetupParamAccess
