#pragma once

// The window's own state, which the engine neither reads nor writes (message thread only). The
// processor keeps one for every editor a host opens and closes in turn, so that the about panel
// shows for the first editor only; the main editor holds the whole, and each screen or control
// is handed the part it uses.

// The screen shown last and the one before it. A screen records its code as it shows itself;
// closing a browser or popup lays out the previous one again.
struct ScreenHistory
{
    int current = 0;
    int previous = 0;

    void record (int code) noexcept
    {
        previous = current;
        current = code;
    }
};

// The on-screen keyboard's state, shared by all its keys: they play octave * 12 + key index on
// the current channel. A held key lets the pointer play the keys it slides over.
struct KeyboardPlayState
{
    int octave = 3;
    bool touchMode = false;
    bool keyHeld = false;
};

struct WindowSession
{
    ScreenHistory screens;
    KeyboardPlayState keyboard;
    // Set while the main editor shows the keyboard strip.
    bool keyStripShown = false;
    // The start-up about panel belongs to the first editor of the processor only.
    bool aboutShown = false;
};
