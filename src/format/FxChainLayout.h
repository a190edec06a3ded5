#pragma once

#include "RecordFields.h"

// Where the fields of an FX chain record lie.
namespace FxChainLayout
{
    constexpr RecordField name = textField ("name", 0, 20);
    constexpr int header = 20;                                // the chain's settings start after the name
    constexpr RecordField category = s8Field ("picture", 26); // the picture of the chain displays

    // The list marker 0, 0, 20 sits at 18 + i for the first i below 40 that fits.
    constexpr int markerSearchStart = 18;
    constexpr int markerSearchCount = 40;
    constexpr uint8_t markerBytes[] = { 0, 0, 20 };

    // Offsets from the marker.
    constexpr RecordField effectCount = s8Field ("effect count", 351);
    constexpr int effectList = 352;
    constexpr int maxEffects = 8;

    // Offsets from an effect's start.
    namespace Effect
    {
        constexpr RecordField presetId = u16Field ("FX preset id", 0);
        constexpr RecordField parameterCount = u16Field ("parameter count", 6);
        constexpr int fixedSize = 8;
        constexpr int parameterSize = 2;
    } // namespace Effect

    // The shortest record that can hold a chain.
    constexpr int minimumRecord = 21;
} // namespace FxChainLayout
