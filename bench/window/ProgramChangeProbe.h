#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainWindow;

// Compiled only into the benchmark's build of the program. When the environment variable
// ZERVA_BENCH_CHANGE_PROGRAM names a program number, that program's record in the program bank
// changes once Program mode is up in the window: one character of its name, as when the instrument sends
// the program back edited, so that the bank is a changed bank the program writes at exit. The
// moment is reported on the standard output as "zerva-program-changed <steady clock ns>".
// Nothing happens without the variable.
void changeOneProgramWhenAsked (juce::Component::SafePointer<MainWindow> window);
