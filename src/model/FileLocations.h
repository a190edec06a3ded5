#pragma once

#include <juce_core/juce_core.h>

// Where the program keeps its own files: the folder "Draxon Zerva" beside the user's
// application-data folder (on Linux the home folder, since that folder is ~/.config).
juce::File programFolder();
juce::File programFolderFile (const juce::String& fileName);

juce::File settingsFile();
juce::File portsFile();
juce::File favoritesFile();
juce::File programDataFile();
juce::File setupDataFile();
juce::File fxChainDataFile();
juce::File keyMapDataFile();
juce::File patIntDataFile();
juce::File patShiftDataFile();
juce::File patVelDataFile();
juce::File songDataFile();
juce::File algDataFile();
juce::File arpDataFile();

// Writes bytes to a temporary file beside target and moves it over target only after the
// whole write succeeded, creating missing parent folders. A directory in target's place, or
// any failure, leaves what was there untouched and returns false.
bool replaceFileContent (const juce::File& target, const void* data, size_t size);
