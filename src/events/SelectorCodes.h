#pragma once

#include "ControlEvent.h"
#include "ScreenCode.h"

// The object type a selector screen carries; its grid puts it into the words it queues.
namespace SelectorTypeCode
{
    constexpr int fxInsert = 0;
    constexpr int fxAux1 = 3;
    constexpr int fxAux2 = 6;
    constexpr int programs = 11;
    constexpr int intonationTables = 103;
    constexpr int songs = 112;
    constexpr int setups = 114;
    constexpr int keyMaps = 133;
    constexpr int shiftPatterns = 163;
    constexpr int velocityPatterns = 164;
    constexpr int algorithms = 787;
} // namespace SelectorTypeCode

// The kinds of the words selector screens report.
namespace SelectorEventKind
{
    constexpr int commit = 7;
    constexpr int close = 13;
    constexpr int select = 14;
    constexpr int edit = 15;
    constexpr int info = 16;
    constexpr int valueEntry = 19;
    constexpr int favouriteRecall = 24;
    constexpr int parameters = 25;
} // namespace SelectorEventKind
