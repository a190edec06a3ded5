#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

// Gives the item id the user picked from a menu, 0 when dismissed. A screen keeps one of these
// empty; a test puts the answer a user would have clicked there, and it is taken at once.
using MenuRunner = std::function<int (const juce::PopupMenu&)>;

// Shows a pop-up menu in the look of every value menu and returns at once: `chosen` gets the
// picked item id (0 when dismissed) after the menu closes, and only while `owner` still exists,
// so a screen closed under its menu is never called back. With a runner, the runner answers in
// place of the menu before this returns.
void showChoiceMenu (juce::Component& owner, const juce::PopupMenu& menu, const juce::PopupMenu::Options& options,
                     const MenuRunner& runner, std::function<void (int chosen)> chosen);
