#pragma once

// The engine's port interface: open a port of either direction by its position in the list.
class MIDI_OUTListener
{
public:
    virtual ~MIDI_OUTListener() = default;
    virtual void openPort (bool input, int index) = 0;
};
