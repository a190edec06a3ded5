#pragma once

// The window system's close request is a message naming two atoms (WM_PROTOCOLS,
// WM_DELETE_WINDOW). JUCE looks them up when it opens the display, without creating them, and a
// window opened while the X server does not know them yet (a fresh server that no window
// manager runs on) neither asks for close requests nor understands one: closing it does
// nothing until the program is killed, and nothing is written. Made known before JUCE opens
// the display, they are there for it to find. Does nothing without a display.
void makeCloseRequestAtomsKnown();
