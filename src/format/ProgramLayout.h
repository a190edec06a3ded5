#pragma once

#include "RecordFields.h"

// Where the fields of a program object lie, as far as the editor reads them.
namespace ProgramLayout
{
    constexpr RecordField name = textField ("name", 0, 20);
    constexpr RecordField marker = textField ("marker Qor", 20, 3);
    constexpr const char* markerText = "Qor";
    // Every program the instrument makes carries these bytes right after the marker.
    constexpr RecordField header = textField ("header", 23, 7);
    constexpr uint8_t headerBytes[] = { 4, 9, 'Q', 'o', 'r', 3, 3 };
    constexpr RecordField category = s8Field ("category", 30);
    constexpr int categoryCount = 11; // 1 "PIANO" to 11 "FM"
    constexpr RecordField secondCategory = s8Field ("second category", 31);
    constexpr RecordField song = s16Field ("song", 32);
    constexpr RecordField layerCount = s8Field ("layer count", 60);
    // The play flags share one byte, a bit each.
    constexpr RecordField playFlags = u8Field ("play flags", 61);
    namespace PlayFlag
    {
        constexpr int monophonic = 0, portamento = 1, globals = 2, attack = 3, legato = 4;
    } // namespace PlayFlag
    constexpr RecordField bendUp = s8Field ("pitch bend range up", 62);
    constexpr RecordField rate = u8Field ("portamento rate", 63);
    constexpr RecordField drumRemap = u8Field ("drum remap", 65);
    constexpr RecordField bendDown = s8Field ("pitch bend range down", 78); // kept negative
    constexpr RecordField level = s8Field ("level", 80);
    constexpr RecordField panMode = u8Field ("pan mode", 82);
    constexpr RecordField pan = s8Field ("pan", 83);
    // The insert output and the two sends' types share one byte, a bit each.
    constexpr RecordField insertOut = u8Field ("insert out and send types", 108);
    namespace OutputBit
    {
        constexpr int insertOut = 0, aux1Type = 1, aux2Type = 2;
    } // namespace OutputBit
    constexpr RecordField insertChain = u16Field ("insert FX chain", 109);
    constexpr RecordField aux1 = u8Field ("aux 1 level and out", 111); // level bits 0-6, out bit 7
    constexpr RecordField aux2 = u8Field ("aux 2 level and out", 112);
    constexpr int auxOutBit = 7;
    constexpr RecordField aux1Modulation = u8Field ("aux 1 modulation", 115);
    constexpr RecordField aux2Modulation = u8Field ("aux 2 modulation", 116);
    constexpr RecordField aux1Output = u8Field ("aux 1 output", 120); // main or secondary, bit 0
    constexpr RecordField aux1Chain = u16Field ("aux 1 FX chain", 121);
    constexpr RecordField aux2Output = u8Field ("aux 2 output", 132);
    constexpr RecordField aux2Chain = u16Field ("aux 2 FX chain", 133);
    constexpr RecordField organMark = u8Field ("organ-mode mark", 157);
    constexpr uint8_t organMarkCharacter = 'x';

    constexpr int firstLayer = 249;
    constexpr int layerSize = 318;
    constexpr int maxLayers = 32;
    // A full program has no zero byte between its last layer and the table block.
    constexpr int fullProgramTableStart = 10425;

    // Layer records end with this tag in every program the instrument makes.
    constexpr RecordField layerTag = textField ("layer tag LayerRFU", layerSize - 8, 8);
    constexpr const char* layerTagText = "LayerRFU";

    // Fields of one layer record, offsets from the layer's start.
    namespace Layer
    {
        constexpr RecordField keyZoneLow = s8Field ("key zone low", 2);
        constexpr RecordField keyZoneHigh = s8Field ("key zone high", 3);
        constexpr RecordField flags = u8Field ("flags", 7);
        constexpr int secondKeyMapFlag = 0x20;
        constexpr RecordField secondKeyMap = u16Field ("second key map", 138);
        constexpr RecordField firstKeyMap = u16Field ("first key map", 142);
        constexpr int maxKeyMap = 8191;
        constexpr RecordField level = s8Field ("level", 208); // dB, -96 to 24
        constexpr RecordField name = textField ("layer name", 290, 20);
    } // namespace Layer

    // The table block starts after the zero byte behind the last layer; a full program has none.
    constexpr int vptStart (int layers) noexcept
    {
        return layers == maxLayers ? fullProgramTableStart : firstLayer + 1 + layerSize * layers;
    }

    // Virtual parameter table block, offsets from its start.
    namespace Vpt
    {
        constexpr RecordField headWord = u16Field ("head word", 0);
        constexpr int headValue = 0x0102;
        constexpr RecordField entryCountWord = u16Field ("entry count", 2);
        // Only the low byte of the 16-bit count is read, as the instrument does.
        constexpr RecordField entryCount = u8Field ("entry count, low byte", 3);
        constexpr int firstEntry = 4;
        constexpr int maxEntries = 33;
    } // namespace Vpt

    // Named-controller entry, offsets from the entry's start.
    namespace VptEntry
    {
        constexpr RecordField id = u16Field ("controller id", 2);
        constexpr RecordField value = u16Field ("value", 4);
        constexpr RecordField headWord = u16Field ("head word", 0);
        constexpr RecordField textLengthWord = u16Field ("text length", 6);
        constexpr RecordField textLength = u8Field ("text length, low byte", 7);
        constexpr int text = 8;
        constexpr int fixedSize = 8;
        constexpr int maxTextLength = 128;
    } // namespace VptEntry

    // Parameter table, offsets from its start right after the named-controller list.
    namespace VptTable
    {
        constexpr RecordField headWord = u16Field ("head word", 0);
        constexpr int headValue = 3;
        constexpr RecordField rowCount = u16Field ("row count", 2);
        constexpr int firstRow = 4;
        constexpr int rowSize = 4;
        constexpr int maxRows = 45;
        constexpr int maxDestination = 12;
        constexpr RecordField destination = s8Field ("destination", 0);
        constexpr RecordField parameterId = s8Field ("parameter id", 1);
        constexpr RecordField value = s8Field ("value", 2);
        constexpr RecordField controller = s8Field ("controller", 3);
    } // namespace VptTable
} // namespace ProgramLayout
