#pragma once

// JUCE reads the display connection only when poll() says its socket is readable. Any other X
// call on the message thread that waits for the server (a pointer query, the repaint timer's
// wait for a shared-memory paint) also reads whatever input has arrived into the X library's own
// queue: the socket is then empty, poll() never wakes, and a click, a key or a close request
// waits there until the next input arrives from the server (the player moves the mouse).
//
// While this object lives, each event the X library takes off the wire also asks the message
// loop to run JUCE's own display callback, which dispatches everything queued. One at a time;
// made on the message thread once the display is open (the session does so).
class StrandedInputWake final
{
public:
    StrandedInputWake();
    ~StrandedInputWake();

    // Dispatches at once whatever input waits on the display connection or in the X library's
    // queue, as the message loop would on its next turn.
    static void handleWaitingInput();

private:
    bool hooked = false;

    StrandedInputWake (const StrandedInputWake&) = delete;
    StrandedInputWake& operator= (const StrandedInputWake&) = delete;
};
