#pragma once

// Delivers the messages already waiting, and those that they post in turn, until none waits
// (at most a bounded number, against a message that posts itself for ever); returns at once
// when the loop was told to stop. Waits for no time: what comes due later is left for later.
void runWaitingMessages();
