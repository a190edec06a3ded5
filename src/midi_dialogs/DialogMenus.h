#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

// Shows a pop-up menu modally at the mouse in the look of every value menu and returns the
// chosen item id, 0 when dismissed. A dialog keeps a runner of this type so that a test can
// give the answer a user would have clicked.
using MenuRunner = std::function<int (const juce::PopupMenu&)>;

int showDialogMenu (const MenuRunner& runner, const juce::PopupMenu& menu);
