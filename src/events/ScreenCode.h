#pragma once

// The codes a screen records as the current screen when it shows itself, and under which the
// main editor hosts its screens.
namespace ScreenCode
{
    constexpr int about = 102;
    constexpr int midiSetup = 104;
    constexpr int keyboardStrip = 105;
    constexpr int none = 110;
    constexpr int controllers = 111;
    constexpr int byObjectType = 112;
    constexpr int mixer = 113;
    constexpr int setupEditor = 114;
    constexpr int programEditor = 115;
    constexpr int algorithms = 116;
    constexpr int fxChains = 117;
    constexpr int keyMaps = 118;
    constexpr int intonationTables = 119;
    constexpr int shiftPatterns = 120;
    constexpr int velocityPatterns = 121;
    constexpr int programSelector = 122;
    constexpr int setupSelector = 123;
    constexpr int songs = 124;
    constexpr int organProgramEditor = 1151;
    constexpr int fxEditPopup = 1171;

    // Screens that open over others and are never recorded as current: only the host knows them
    // by these codes.
    constexpr int programWindow = 1301;
    constexpr int receiveWindow = 1302;
    constexpr int writeDialog = 1303;
    constexpr int vptViewer = 1304;
    constexpr int valueEntry = 1305;
    constexpr int zoneCopy = 1306;
    constexpr int layerCopy = 1307;
    // The library manager: a window of its own over the editor, not a child of it.
    constexpr int library = 1308;
} // namespace ScreenCode
