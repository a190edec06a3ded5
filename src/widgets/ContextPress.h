#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Whether a press asks for a context menu: the right button, or the left button with ctrl.
// juce::ModifierKeys::isPopupMenu() counts ctrl-left only on macOS, but the kit's lists
// take it as a context press everywhere, so that a one-button mouse reaches them too.
inline bool isContextPress (const juce::ModifierKeys& mods)
{
    return mods.isPopupMenu() || (mods.isLeftButtonDown() && mods.isCtrlDown());
}
