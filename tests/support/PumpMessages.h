#pragma once

// Delivers the messages that come due in the next milliseconds from inside a call, as the
// message loop would, and returns after that time (at once when the loop was told to stop).
// Tests let time pass with it; the program itself never waits this way. Message thread only.
void pumpMessagesFor (int milliseconds);
