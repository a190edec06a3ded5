#pragma once

#include <functional>

// Checks that a timed window lasts its full time, on the clock the program judges it by.

// Runs the message loop until condition holds; the milliseconds that took, or -1 when the
// condition did not hold within timeoutMs.
double millisecondsUntil (const std::function<bool()>& condition, int timeoutMs = 5000,
                          const char* file = __builtin_FILE(), int line = __builtin_LINE());

// Leaves JUCE's timer thread with a clock about ms old (below 300), so that a timer started
// next is charged with time it never waited: the worst case of a plain juce::Timer, which
// counts a new timer down from when its thread last woke. A timer is made due while the
// message thread is kept busy, so the thread waits for that callback without reading its
// clock. Start the window under test right after this call, before the loop runs again.
void makeTimerThreadClockStale (int ms = 250);
