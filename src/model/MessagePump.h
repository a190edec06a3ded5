#pragma once

// Delivers the messages that come due in the next milliseconds from inside a call, as the
// message loop would, and returns after that time (at once when the loop was told to stop).
// The program never waits in it for the user; its shutdown lets the messages its windows
// posted on their way out run, and tests let time pass with it. Message thread only.
void pumpMessagesFor (int milliseconds);
