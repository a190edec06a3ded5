#pragma once

#include <memory>

// Makes sure no input from the window system waits in the X library's queue while the message
// loop sleeps.
//
// JUCE's message loop reads the display connection only when poll() says its socket is readable.
// Every other X call on the message thread (a round trip while the editor is built, the repaint
// timer's wait for a shared-memory paint) reads whatever has already arrived into Xlib's own
// queue as a side effect: the socket is then empty, poll() never wakes, and a click, a key or
// the window system's close request waits there until something else arrives from the server
// (the player moves the mouse). While this object lives, each event the X library takes off the
// wire also wakes the message loop through a pipe, and the wake hands the queue to JUCE's own
// display callback, which dispatches everything queued.
//
// One at a time per process; made on the message thread once the display is open (the
// application's session does), it undoes all of it when it goes.
class StrandedInputWake final
{
public:
    StrandedInputWake();
    ~StrandedInputWake();

    // Handles at once whatever input waits on the display connection or in the X library's
    // queue, as the message loop would on its next turn (nothing without the hook).
    void handleWaitingInput();

    // Whether the hook is in place (false without a display or an X library).
    bool isActive() const noexcept;

private:
    struct Hook;
    std::unique_ptr<Hook> hook;

    StrandedInputWake (const StrandedInputWake&) = delete;
    StrandedInputWake& operator= (const StrandedInputWake&) = delete;
};
