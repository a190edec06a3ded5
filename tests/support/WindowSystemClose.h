#pragma once

// Asks a window to close as a window manager does when the user closes it: a WM_DELETE_WINDOW
// message through the X server, from a connection of its own (this process's JUCE display is
// not used). False when there is no display to send it through.
bool sendWindowSystemClose (unsigned long windowId);
