#pragma once

// Delivers the messages that come due in the next milliseconds from inside a call, as the
// message loop would, and returns after that time (at once when the loop was told to stop).
// The program never waits in it for the user; tests let time pass with it. Message thread
// only.
void pumpMessagesFor (int milliseconds);

// Delivers the messages already waiting, and those that they post in turn, until none waits
// (at most a bounded number, against a message that posts itself for ever); returns at once
// when the loop was told to stop. Waits for no time: what comes due later is left for later.
void runWaitingMessages();
