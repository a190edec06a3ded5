#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

// The look of every value-choice pop-up menu: white text on black, a mid-grey highlight.
// The caller owns it and must keep it alive while any menu uses it.
std::unique_ptr<juce::LookAndFeel_V2> createPopupLookAndFeel();
