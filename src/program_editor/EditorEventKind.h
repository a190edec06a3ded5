#pragma once

#include "../events/ControlEvent.h"

// What the program editors and the setup editor report to the main editor: the kind of each
// word they queue (bits 48-63 of a ControlEvent word).
namespace EditorEventKind
{
    constexpr int close = 13;
    constexpr int info = 16;
    constexpr int valueEntry = 19;
    constexpr int write = 20;
    constexpr int copyOrImport = 22; // a layer copy into the program, a zone import into the setup

    // The program editors put the program group, their channel and the program number into
    // every word they build.
    constexpr int programGroup = 11;

    constexpr ControlEvent::Word programWord (int kind, int item, int channel, int programNumber)
    {
        return ControlEvent::make (kind, item, programGroup, channel, programNumber);
    }
} // namespace EditorEventKind
